// A web page's tables and text as the rota's import reads them.
#include "model/rota/HtmlText.h"
#include "model/rota/RotaSource.h"
#include "model/rota/TextBytes.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlText, TablesCellsSpansAndTheText)
{
    const HtmlText page = readHtml(QStringLiteral(
        "<html><head><title>Dyżury</title><style>td{}</style></head><body>"
        "<h1>Dyżury aptek &ndash; 2027</h1><!-- <table><tr><td>nie</td></tr></table> -->"
        "<table><tr><th>Data<th>Apteka</tr>"
        "<tr><td rowspan=2>3.02.2027<td>Apteka &bdquo;Pod Lwem&rdquo;<br>ul. Rynek&nbsp;1</td></tr>"
        "<tr><td>Apteka Zdrowie</td></tr>"
        "<tr><td colspan=\"2\">Strona 1</td></tr></table>"
        "<p>Apteka &#261; &#x142;</p><script>var a = '<td>';</script></body></html>"));
    // The table inside the HTML comment and the '<td>' in the script aren't read, which leaves one
    // table.
    ASSERT_EQ(page.tables.size(), 1u);
    // A rowspan repeats its value in each row it covers, so both pharmacies get 3.02.2027; a
    // colspan leaves the further cell blank, so the page number isn't doubled.
    const std::vector<QStringList> rows = {
        {"Data", "Apteka"},
        {"3.02.2027", "Apteka „Pod Lwem”\nul. Rynek 1"},
        {"3.02.2027", "Apteka Zdrowie"},
        {"Strona 1", ""},
    };
    EXPECT_EQ(page.tables[0].rows, rows);
    // The title, style and script stay out of the text. Cells are joined by two spaces, a line
    // break inside a cell becomes "; ", and a trailing blank cell adds nothing.
    EXPECT_EQ(page.text, QStringLiteral("Dyżury aptek – 2027\nData  Apteka\n3.02.2027  Apteka „Pod Lwem”; ul. Rynek 1\n"
                                        "3.02.2027  Apteka Zdrowie\nStrona 1\nApteka ą ł\n"));
    EXPECT_EQ(page.widestTable, 2);
}

TEST(HtmlText, TheCharsetOfThePage)
{
    // Byte A1 is Ą in ISO-8859-2 but not in Windows-1250, so this shows the declared charset being
    // used.
    EXPECT_EQ(decodeHtml("<meta charset=\"iso-8859-2\"><p>\xA1\xB3</p>"), QStringLiteral("<meta charset=\"iso-8859-2\"><p>Ął</p>"));
    EXPECT_EQ(decodeHtml("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\xB9"),
              QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">ą"));
    EXPECT_EQ(decodeHtml(QStringLiteral("<p>ą</p>").toUtf8()), QStringLiteral("<p>ą</p>"));
    EXPECT_EQ(decodeHtml("<p>\xB9</p>"), QStringLiteral("<p>ą</p>")); // no charset, no UTF-8: Windows-1250
}

TEST(HtmlText, TableRowsAsTextTwoDateCellsAreARange)
{
    // A leading blank cell leaves no separator behind, so the second line starts at pon.
    EXPECT_EQ(rotaTableText({{"04.01.2027", "11.01.2027", "Apteka A"}, {"", "pon", "Apteka B\nul. Długa 1"}}),
              QStringLiteral("04.01.2027 – 11.01.2027  Apteka A\npon  Apteka B; ul. Długa 1\n"));
}

TEST(TextBytes, BinaryAndEncodings)
{
    // The length is given because the data holds a zero byte, where a plain literal would end.
    EXPECT_TRUE(looksBinary(QByteArray("PK\x03\x04\x00\x01", 6)));
    EXPECT_FALSE(looksBinary("3.02.2027\tApteka\r\n"));
    EXPECT_EQ(decodeTextBytes("\xEF\xBB\xBFz\xC5\xBC", TextEncoding::Detect), QStringLiteral("zż"));
    EXPECT_EQ(decodeTextBytes("\xBF", TextEncoding::Detect), QStringLiteral("ż"));
    // FF FE marks little-endian UTF-16; the mark itself is dropped.
    EXPECT_EQ(decodeTextBytes(QByteArray("\xFF\xFE" "a\0", 4), TextEncoding::Detect), QStringLiteral("a"));
}

} // namespace
