/*
 * Checks that text which a spreadsheet could take for a formula is written with an apostrophe in
 * front, and that reading the cell back restores the text exactly.
 */
#include "model/schedule/ScheduleCell.h"

#include <gtest/gtest.h>

namespace {

struct CellCase
{
    const char *text;
    const char *cell;
};

class ScheduleCellTest : public ::testing::TestWithParam<CellCase> {};

// Written as the cell, and read back to the same text.
TEST_P(ScheduleCellTest, KeepsFormulasOutAndComesBack)
{
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(cellForSpreadsheet(text), QString::fromUtf8(GetParam().cell));
    EXPECT_EQ(cellFromSpreadsheet(cellForSpreadsheet(text)), text);
}

// Text already starting with an apostrophe gets another only where reading would otherwise strip
// it: '=A would come back as =A, while 'ZWYKŁY stays unchanged.
INSTANTIATE_TEST_SUITE_P(Texts, ScheduleCellTest, ::testing::Values(
    CellCase{"=SUMA(A1)", "'=SUMA(A1)"}, CellCase{"+48 123", "'+48 123"}, CellCase{"-24H-", "'-24H-"},
    CellCase{"@NOC", "'@NOC"}, CellCase{"'=A", "''=A"}, CellCase{"''", "'''"}, CellCase{"'", "'"},
    CellCase{"'ZWYKŁY", "'ZWYKŁY"}, CellCase{"APTEKA", "APTEKA"}, CellCase{"", ""},
    CellCase{" =A", " =A"}, CellCase{"=A\nB", "'=A\nB"}));

} // namespace
