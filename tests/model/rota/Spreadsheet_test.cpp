// .xlsx and .ods files made by the test: date cells (Excel's serial numbers
// and OpenDocument's date values), merged cells, shared strings, a second
// sheet, repeated rows and cells, and what is refused.
#include "RotaTestZip.h"
#include "model/rota/sheets/Spreadsheet.h"

#include <gtest/gtest.h>

namespace {

// The caller's sheet1 must close sheetData itself, so that a test can put mergeCells after it,
// while sheet2 is wrapped whole. Leaving sheet2 out gives a second worksheet without rows.
QByteArray xlsxOf(const QByteArray &sheet1, const QByteArray &sheet2 = {}, bool date1904 = false)
{
    // Each r:id is looked up in the relationships below, so rId1 and rId2 must stay the same in
    // both parts. The tests expect book.sheets in the order of these sheet elements.
    const QByteArray book =
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        + QByteArray(date1904 ? "<workbookPr date1904=\"1\"/>" : "")
        + "<sheets><sheet name=\"Styczeń\" sheetId=\"1\" r:id=\"rId1\"/>"
          "<sheet name=\"Luty\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>";
    // One target is relative to xl/, the other starts at the root of the archive. The second is
    // called other.xml, so a reader that made up sheet2.xml from the sheet's position would not
    // find it.
    const QByteArray rels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"worksheet\" Target=\"/xl/worksheets/other.xml\"/></Relationships>";
    // Cells with t="s" refer to these entries by position, counted from 0. Entry 1 is split into
    // two formatted runs that have to be joined into "Apteka Zdrowie".
    const QByteArray strings =
        "<sst><si><t>Apteka „Pod Lwem”</t></si><si><r><t>Apteka </t></r><r><t>Zdrowie</t></r></si>"
        "<si><t>data</t></si></sst>";
    // Style 0: general; 1: a built-in date (14); 2: a custom date format.
    const QByteArray styles = "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy;@\"/></numFmts>"
                              "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/></cellXfs>"
                              "</styleSheet>";
    return rotaTestZip({{QStringLiteral("xl/workbook.xml"), book},
                        {QStringLiteral("xl/_rels/workbook.xml.rels"), rels},
                        {QStringLiteral("xl/sharedStrings.xml"), strings},
                        {QStringLiteral("xl/styles.xml"), styles},
                        {QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData>" + sheet1 + "</worksheet>"},
                        {QStringLiteral("xl/worksheets/other.xml"),
                         "<worksheet><sheetData>" + sheet2 + "</sheetData></worksheet>"}});
}

// The three namespaces are declared here because the fragments passed in use their prefixes; a
// namespace-aware XML reader would reject content.xml without them.
QByteArray odsOf(const QByteArray &tables)
{
    return rotaTestZip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                        {QStringLiteral("content.xml"),
                         "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                         "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
                         "<office:spreadsheet>" + tables + "</office:spreadsheet></office:body>"
                         "</office:document-content>"}});
}

// A sheet index past the end gives no rows, so a comparison fails with a message instead of
// reading outside the vector.
std::vector<QStringList> sheetRows(const Spreadsheet &book, size_t sheet)
{
    return sheet < book.sheets.size() ? book.sheets[sheet].rows : std::vector<QStringList>{};
}

TEST(Spreadsheet, XlsxDatesSharedStringsAndMergedCells)
{
    // 46391 is 4 January 2027 in Excel's 1900 system; A2:A3 merged.
    const QByteArray sheet = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>2</v></c></row>"
                             "<row r=\"2\"><c r=\"A2\" s=\"1\"><v>46391</v></c><c r=\"B2\" t=\"s\"><v>0</v></c>"
                             "<c r=\"C2\" s=\"2\"><v>46392.5</v></c></row>"
                             "<row r=\"3\"><c r=\"B3\" t=\"s\"><v>1</v></c><c r=\"C3\"><v>36.6</v></c></row>"
                             "<row r=\"5\"><c r=\"B5\" t=\"inlineStr\"><is><t>Apteka\nNocna</t></is></c></row>"
                             "</sheetData><mergeCells><mergeCell ref=\"A2:A3\"/></mergeCells>";
    const Spreadsheet book = readSpreadsheet(xlsxOf(sheet), SpreadsheetKind::Xlsx, QStringLiteral("r.xlsx"));
    // Stops the test here on an error, with the reader's own message, since the lines below index
    // into book.sheets.
    ASSERT_TRUE(book.ok()) << book.error.toStdString();
    ASSERT_EQ(book.sheets.size(), 2u);
    EXPECT_EQ(book.sheets[0].name, QStringLiteral("Styczeń"));
    // A3 has no cell of its own and takes the date of A2 through the merge. C2 is 46392.5: the
    // half day is dropped and 05.01.2027 stays. C3 has no date style, so 36.6 remains a number.
    // Row 4 is absent from the XML but keeps its place as an empty row, and B5 gets an empty cell
    // before it.
    const std::vector<QStringList> expected = {
        {"data"},
        {"04.01.2027", "Apteka „Pod Lwem”", "05.01.2027"},
        {"04.01.2027", "Apteka Zdrowie", "36.6"},
        {},
        {"", "Apteka\nNocna"},
    };
    EXPECT_EQ(sheetRows(book, 0), expected);
    // A sheet without rows still counts as a sheet, so it is listed and merely reports no data.
    EXPECT_FALSE(book.sheets[1].hasData());
}

TEST(Spreadsheet, XlsxSerialNumbersOfBothDateSystems)
{
    // The serials lie on both sides of 60, which Excel's 1900 system gives to 29 February 1900, a
    // day that did not exist. So 59 is 28 February and 61 is 1 March, two serials but one real day
    // apart.
    const QByteArray sheet = "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>59</v></c><c r=\"B1\" s=\"1\"><v>61</v></c>"
                             "<c r=\"C1\" s=\"1\"><v>1</v></c></row></sheetData>";
    const Spreadsheet book1900 = readSpreadsheet(xlsxOf(sheet), SpreadsheetKind::Xlsx, QStringLiteral("a.xlsx"));
    EXPECT_EQ(sheetRows(book1900, 0), (std::vector<QStringList>{{"28.02.1900", "01.03.1900", "01.01.1900"}}));
    // The same cells with the 1904 flag set. There serial 0 is 1 January 1904, so 1 is 2 January,
    // 59 is 29 February of a real leap year and 61 is 2 March.
    const Spreadsheet book1904 =
        readSpreadsheet(xlsxOf(sheet, {}, true), SpreadsheetKind::Xlsx, QStringLiteral("a.xlsx"));
    EXPECT_EQ(sheetRows(book1904, 0), (std::vector<QStringList>{{"29.02.1904", "02.03.1904", "02.01.1904"}}));
}

TEST(Spreadsheet, OdsDatesSpansRepeatsAndASecondSheet)
{
    // The first table claims 1048576 rows of 16384 empty cells, about 17 thousand million, so the
    // repeats of empty content can't be expanded one by one. The second table ends with the same
    // kind of filler, in a row of 1000 blank cells and in 1048570 blank rows.
    const QByteArray tables =
        "<table:table table:name=\"Pusty\"><table:table-row table:number-rows-repeated=\"1048576\">"
        "<table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row></table:table>"
        "<table:table table:name=\"Dyżury\">"
        "<table:table-row><table:table-cell office:value-type=\"date\" office:date-value=\"2027-01-04\" "
        "table:number-rows-spanned=\"2\"><text:p>pon 4.01</text:p></table:table-cell>"
        "<table:table-cell><text:p>Apteka</text:p><text:p>ul.<text:s text:c=\"2\"/>Długa 1</text:p>"
        "</table:table-cell></table:table-row>"
        "<table:table-row><table:covered-table-cell/><table:table-cell table:number-columns-repeated=\"2\">"
        "<text:p>B</text:p></table:table-cell><table:table-cell table:number-columns-repeated=\"1000\"/>"
        "</table:table-row>"
        "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell><text:p>x</text:p>"
        "</table:table-cell></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell/></table:table-row>"
        "</table:table>";
    const Spreadsheet book = readSpreadsheet(odsOf(tables), SpreadsheetKind::Ods, QStringLiteral("r.ods"));
    ASSERT_TRUE(book.ok()) << book.error.toStdString();
    ASSERT_EQ(book.sheets.size(), 2u);
    EXPECT_FALSE(book.sheets[0].hasData());
    EXPECT_EQ(book.sheets[1].name, QStringLiteral("Dyżury"));
    // The date comes from date-value, not from the shown text "pon 4.01", and the covered cell
    // below repeats it. Two paragraphs join with a line end, and text:s with a count of 2 gives
    // two spaces. Repeated cells and rows with text are written out, while the blank ones at the
    // end of a row or sheet are dropped.
    const std::vector<QStringList> expected = {
        {"04.01.2027", "Apteka\nul.  Długa 1"},
        {"04.01.2027", "B", "B"},
        {"x"},
        {"x"},
    };
    EXPECT_EQ(sheetRows(book, 1), expected);
}

TEST(Spreadsheet, WhatIsNoSpreadsheetOrTooLargeGetsOneMessage)
{
    const Spreadsheet notZip = readSpreadsheet("not a zip at all", SpreadsheetKind::Xlsx, QStringLiteral("x.xlsx"));
    EXPECT_FALSE(notZip.ok());
    // The message has to name the file the user chose.
    EXPECT_TRUE(notZip.error.contains(QStringLiteral("x.xlsx"))) << notZip.error.toStdString();

    // A sound archive, but without the content.xml that an .ods file needs.
    const Spreadsheet noBook = readSpreadsheet(rotaTestZip({{QStringLiteral("a.txt"), "a"}}),
                                               SpreadsheetKind::Ods, QStringLiteral("y.ods"));
    EXPECT_FALSE(noBook.ok());

    // A cell in the 10,000th column.
    const Spreadsheet wide = readSpreadsheet(
        xlsxOf("<row r=\"1\"><c r=\"NTP1\" t=\"inlineStr\"><is><t>x</t></is></c></row></sheetData>"),
        SpreadsheetKind::Xlsx, QStringLiteral("w.xlsx"));
    // NTP is 14 * 676 + 20 * 26 + 16 = 10000. The format itself allows 16384 columns, so it is the
    // reader's own limit that refuses this cell.
    EXPECT_FALSE(wide.ok());
    // Here the message names the sheet, which tells the user where the stray cell is.
    EXPECT_TRUE(wide.error.contains(QStringLiteral("Styczeń"))) << wide.error.toStdString();
}

} // namespace
