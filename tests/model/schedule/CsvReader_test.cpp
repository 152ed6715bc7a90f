/*
 * Feeds raw bytes to readCsv and checks the separator and encoding it finds, the cells of each row
 * and the line number it gives them. Most inputs are entries of one table that run through a
 * single parameterised test, which also requires that no quote is left open and that the bytes
 * count as text. Inputs that break one of those two conditions therefore have tests of their own
 * at the end. The results are copied into a local row type, so that whole tables can be compared
 * and printed.
 */
#include "model/schedule/CsvReader.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Holds the parts of a CsvRow that the cases state, with an equality that lets GoogleTest compare
// whole vectors.
struct Row
{
    int line;
    QStringList cells;
    bool operator==(const Row &) const = default;
};

// GoogleTest finds this overload through the argument's type, so it must stay in the same
// namespace as Row. Without it a failure would show the bytes of the object.
void PrintTo(const Row &row, std::ostream *os)
{
    *os << "line " << row.line << ": [" << row.cells.join(QStringLiteral("|")).toStdString() << "]";
}

struct CsvCase
{
    const char *name;
    QByteArray bytes;
    char separator;
    // False means that the bytes were read as Windows-1250. Plain ASCII and empty input count as
    // UTF-8.
    bool utf8;
    std::vector<Row> rows;
};

void PrintTo(const CsvCase &c, std::ostream *os)
{
    *os << c.name;
}

std::vector<Row> rowsOf(const CsvTable &table)
{
    std::vector<Row> rows;
    for (const CsvRow &row : table.rows)
        rows.push_back({row.line, row.cells});
    return rows;
}

class ReadCsvTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(ReadCsvTest, FindsRowsCellsAndLines)
{
    const CsvTable table = readCsv(GetParam().bytes);
    // These are EXPECT checks, so one run shows a wrong separator, encoding and rows together.
    EXPECT_EQ(table.separator, GetParam().separator);
    EXPECT_EQ(table.utf8, GetParam().utf8);
    EXPECT_EQ(rowsOf(table), GetParam().rows);
    // Lines count from 1, so 0 is free to mean that every quote was closed.
    EXPECT_EQ(table.unclosedQuoteLine, 0);
    EXPECT_FALSE(table.notText);
}

// The same word is written as UTF-8 in some cases and as the bytes AF D3 A3 57 in the Windows-1250
// one; both must decode to this string.
const QString kTurtle = QStringLiteral("ŻÓŁW");

// The first row that has a separator settles it for the file: with commas, "C;D" stays one cell,
// and a lone "data" leaves the choice to the next row. Blank lines give no row but are counted, so
// rows can start at 3 and 5. Line ends inside quotes are not counted, and CR LF counts once. A
// separator at the end of a line adds an empty cell, so ";" alone gives two. Without any separator
// the answer is a semicolon.
INSTANTIATE_TEST_SUITE_P(Files, ReadCsvTest, ::testing::Values(
    CsvCase{"semicolons", "2027-01-01;A;B\r\n2027-01-02;C;D\r\n", ';', true,
            {{1, {"2027-01-01", "A", "B"}}, {2, {"2027-01-02", "C", "D"}}}},
    CsvCase{"commas", "2027-01-01,A,B\n2027-01-02,C;D\n", ',', true,
            {{1, {"2027-01-01", "A", "B"}}, {2, {"2027-01-02", "C;D"}}}},
    CsvCase{"tabs", "2027-01-01\tA B\tC\n", '\t', true, {{1, {"2027-01-01", "A B", "C"}}}},
    // The separator is the first one outside quotes.
    CsvCase{"separator inside quotes", "\"a;b\",c;d\n", ',', true, {{1, {"a;b", "c;d"}}}},
    CsvCase{"no separator in the first row", "data\r\n2027-01-01;A\r\n", ';', true,
            {{1, {"data"}}, {2, {"2027-01-01", "A"}}}},
    CsvCase{"doubled quotes", "2027-01-01;\"APTEKA \"\"POD LWEM\"\"\";\"\"\"\"\r\n", ';', true,
            {{1, {"2027-01-01", "APTEKA \"POD LWEM\"", "\""}}}},
    // A spreadsheet shows the row after a cell of three lines as row 2.
    CsvCase{"line ends inside quotes", "2027-01-01;\"A\r\nB\";\"C\n\nD\"\r\n2027-01-02;E\r\n", ';', true,
            {{1, {"2027-01-01", "A\r\nB", "C\n\nD"}}, {2, {"2027-01-02", "E"}}}},
    CsvCase{"blanks after a closing quote", "2027-01-01;\"A\" ;\"B\"\t\r\n2027-01-02;C\r\n", ';', true,
            {{1, {"2027-01-01", "A", "B"}}, {2, {"2027-01-02", "C"}}}},
    CsvCase{"text after a closing quote", "2027-01-01;\"A\" x;\"B\"C\r\n2027-01-02;\"D\"\r\n", ';', true,
            {{1, {"2027-01-01", "A x", "BC"}}, {2, {"2027-01-02", "D"}}}},
    CsvCase{"a quote inside an unquoted cell", "2027-01-01;A \"B\";C\r\n", ';', true,
            {{1, {"2027-01-01", "A \"B\"", "C"}}}},
    CsvCase{"empty lines and no last line end", "\r\n\r\n2027-01-01;A\r\n\r\n2027-01-02;B", ';', true,
            {{3, {"2027-01-01", "A"}}, {5, {"2027-01-02", "B"}}}},
    CsvCase{"CR, LF and CR LF", "a;1\rb;2\nc;3\r\nd;4", ';', true,
            {{1, {"a", "1"}}, {2, {"b", "2"}}, {3, {"c", "3"}}, {4, {"d", "4"}}}},
    CsvCase{"spaces kept", "2027-01-01; A ;\"  B\";  \r\n", ';', true,
            {{1, {"2027-01-01", " A ", "  B", "  "}}}},
    CsvCase{"empty cells", "2027-01-01;;B;\r\n;\r\n", ';', true,
            {{1, {"2027-01-01", "", "B", ""}}, {2, {"", ""}}}},
    CsvCase{"UTF-8 with a byte order mark", "\xEF\xBB\xBF" "data;apteka 1\r\n2027-01-01;" + kTurtle.toUtf8(),
            ';', true, {{1, {"data", "apteka 1"}}, {2, {"2027-01-01", kTurtle}}}},
    CsvCase{"UTF-8 without a byte order mark", "2027-01-01;" + kTurtle.toUtf8() + "\n", ';', true,
            {{1, {"2027-01-01", kTurtle}}}},
    CsvCase{"Windows-1250", "2027-01-01;\xAF\xD3\xA3W;\x8C\x8F\r\n", ';', false,
            {{1, {"2027-01-01", kTurtle, QStringLiteral("ŚŹ")}}}},
    // Ó Ł are a UTF-8 lead and continuation byte: valid UTF-8 of "ӣ", which
    // no Polish schedule holds.
    CsvCase{"Windows-1250 that is valid UTF-8", "2027-01-01;P\xD3\xA3NOCNA\r\n", ';', false,
            {{1, {"2027-01-01", QStringLiteral("PÓŁNOCNA")}}}},
    // A character Windows-1250 lacks is the text's own, not a sign of the
    // code page: the Polish letters around it stay what they are.
    CsvCase{"UTF-8 with a character Windows-1250 lacks", "2027-01-01;APTEKA \xC5\xB9R\xC3\x93" "D\xC5\x81O \xE2\x86\x92\r\n",
            ';', true, {{1, {"2027-01-01", QStringLiteral("APTEKA ŹRÓDŁO →")}}}},
    CsvCase{"UTF-8 with an emoji and no Polish letter", "2027-01-01;APTEKA \xF0\x9F\x98\x80\r\n2027-01-02;" + kTurtle.toUtf8(),
            ';', true, {{1, {"2027-01-01", QStringLiteral("APTEKA 😀")}}, {2, {"2027-01-02", kTurtle}}}},
    CsvCase{"empty file", "", ';', true, {}},
    CsvCase{"a byte order mark alone", "\xEF\xBB\xBF", ';', true, {}},
    CsvCase{"empty lines alone", "\r\n\n\r", ';', true, {}}));

// The open field takes the rest of the file, so the row is the last one.
TEST(ReadCsv, NamesTheLineOfAQuoteThatNeverCloses)
{
    const CsvTable table = readCsv("2027-01-01;A\r\n2027-01-02;\"B;C\r\n2027-01-03;D\r\n");
    // The third line has no row of its own, because the quote opened before B swallows it. The
    // check must stop the test on failure, as rows[1] is read next.
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[1].line, 2);
    // The separator after B is plain text inside the open quote. Just the start is compared, which
    // leaves the end of the swallowed text open.
    EXPECT_TRUE(table.rows[1].cells.at(1).startsWith(QStringLiteral("B;C")));
    EXPECT_EQ(table.unclosedQuoteLine, 2);
}

TEST(ReadCsv, TellsBytesThatAreNoText)
{
    // The length is given because the bytes hold zeros, at which a plain C string would end. The
    // 16 bytes are the 8 of the PNG signature, a 4-byte length and the 4 letters IHDR.
    EXPECT_TRUE(readCsv(QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)).notText);
    // Control characters are enough to refuse the input, even without a zero byte.
    EXPECT_TRUE(readCsv(QByteArray(100, '\x01')).notText);
    // A single form feed in otherwise ordinary text must not have the file refused.
    EXPECT_FALSE(readCsv("2027-01-01;A\f\r\n").notText);
}

} // namespace
