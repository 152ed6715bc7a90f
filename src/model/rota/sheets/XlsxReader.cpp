/*
 * Turns the XML parts of an .xlsx archive into tables of text. The parts that concern the whole
 * workbook come first and fill one XlsxWorkbook: the sheet list, the date system, the shared
 * strings and the styles that show dates. Each sheet is then streamed into a SheetGrid, its cells
 * pointing into that struct by index, so the struct must be filled before the first sheet is read.
 * A sheet beyond the bounds fails the whole file.
 */
#include "model/rota/sheets/XlsxReader.h"

#include "model/rota/sheets/SheetGrid.h"
#include "model/rota/sheets/ZipArchive.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

constexpr qint64 kMostPartBytes = 64 * 1024 * 1024;

struct XlsxWorkbook
{
    std::vector<std::pair<QString, QString>> sheets; // name, member
    bool date1904 = false;
    QStringList sharedStrings;
    std::vector<bool> dateStyles; // by the cell's style index (s)
};

// A cell reference "AB12" as a 0-based row and column; false when it is none.
bool xlsxCellAt(const QString &reference, int &row, int &column)
{
    // Letters are digits in base 26 with A as 1, so "AB12" gives 1 * 26 + 2 = 28, column 27, and
    // row 11. A fifth letter stays in the row part and makes it no number. The row limit keeps the
    // narrowing to int exact.
    qsizetype i = 0;
    qint64 col = 0;
    while (i < reference.size() && reference.at(i).isLetter() && i < 4)
        col = col * 26 + (reference.at(i++).toUpper().unicode() - 'A' + 1);
    bool ok = false;
    const qint64 r = reference.mid(i).toLongLong(&ok);
    if (i == 0 || !ok || r < 1 || r > 2000000)
        return false;
    row = int(r - 1);
    column = int(col - 1);
    return true;
}

QStringList xlsxSharedStrings(const QByteArray &xml)
{
    // A string may be split into several runs, each with its own t, which are joined here. Text
    // inside rPh is a reading aid and is left out. An empty si is still appended, because cells
    // refer to strings by position.
    QStringList strings;
    QXmlStreamReader reader(xml);
    QString current;
    int phonetic = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("si"))
                current.clear();
            else if (reader.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (reader.name() == QLatin1String("t") && phonetic == 0)
                current += reader.readElementText();
        } else if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("si"))
                strings.append(current);
            else if (reader.name() == QLatin1String("rPh"))
                --phonetic;
        }
    }
    return strings;
}

// Whether a number format shows a date: Excel's built-in date formats, or a
// format code with a day, month or year outside quotes and brackets.
bool xlsxIsDateFormat(int id, const QString &code)
{
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return true;
    if (code.isEmpty())
        return false;
    // Literals go first, or the "d" of "[Red]0.00" would turn a number into a date.
    static const QRegularExpression literal(QStringLiteral("\"[^\"]*\"|\\[[^]]*\\]|\\\\."));
    const QString bare = QString(code).remove(literal).toLower();
    // An m beside an h is taken for minutes: "h:mm" is no date, while "dd.mm hh:mm" is one by its
    // d.
    return bare.contains(u'd') || bare.contains(u'y') || (bare.contains(u'm') && !bare.contains(u'h'));
}

std::vector<bool> xlsxDateStyles(const QByteArray &xml)
{
    // One pass is enough because numFmts precedes cellXfs in a styles part. The flag keeps out the
    // xf elements of cellStyleXfs, which would shift the indexes that cells refer to.
    QHash<int, QString> codes;
    std::vector<bool> styles;
    QXmlStreamReader reader(xml);
    bool inCellXfs = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("numFmt"))
                codes.insert(sheetAttribute(reader, QLatin1StringView("numFmtId")).toInt(),
                             sheetAttribute(reader, QLatin1StringView("formatCode")));
            else if (reader.name() == QLatin1String("cellXfs"))
                inCellXfs = true;
            else if (inCellXfs && reader.name() == QLatin1String("xf")) {
                const int id = sheetAttribute(reader, QLatin1StringView("numFmtId")).toInt();
                styles.push_back(xlsxIsDateFormat(id, codes.value(id)));
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
    }
    return styles;
}

QString xlsxDate(double serial, bool date1904)
{
    // The fraction is the time of day and is dropped: 45292.75 gives 45292, which is 01.01.2024.
    const qint64 days = qint64(std::floor(serial));
    QDate date;
    // The 1900 system needs two bases a day apart: 59 is 28 February 1900 from the later one, 61
    // is 1 March from the earlier.
    if (date1904)
        date = QDate(1904, 1, 1).addDays(days);
    else if (days >= 61)
        date = QDate(1899, 12, 30).addDays(days); // Excel counts a 29 February 1900
    else if (days >= 1)
        date = QDate(1899, 12, 31).addDays(days);
    // A serial below 1 in the 1900 system, such as the time 0.5, has no day and stays a number.
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString::number(serial, 'g', 15);
}

QString xlsxMember(const QString &target)
{
    // Member names in the archive have no leading slash. Other targets are relative to xl/, so
    // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
    if (target.startsWith(u'/'))
        return target.mid(1);
    return QDir::cleanPath(QStringLiteral("xl/") + target);
}

void xlsxReadBook(const ZipArchive &zip, XlsxWorkbook &book)
{
    QByteArray xml;
    QHash<QString, QString> targets;
    // Relationships are read ahead of the workbook, whose sheet elements name their parts only by
    // these ids.
    if (zip.read(QStringLiteral("xl/_rels/workbook.xml.rels"), xml, kMostPartBytes) == ZipArchive::Read) {
        QXmlStreamReader rels(xml);
        while (!rels.atEnd())
            if (rels.readNext() == QXmlStreamReader::StartElement && rels.name() == QLatin1String("Relationship"))
                targets.insert(sheetAttribute(rels, QLatin1StringView("Id")),
                               xlsxMember(sheetAttribute(rels, QLatin1StringView("Target"))));
    }
    if (zip.read(QStringLiteral("xl/workbook.xml"), xml, kMostPartBytes) == ZipArchive::Read) {
        QXmlStreamReader reader(xml);
        int n = 0;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == QLatin1String("workbookPr")) {
                const QString value = sheetAttribute(reader, QLatin1StringView("date1904"));
                book.date1904 = value == QLatin1String("1") || value == QLatin1String("true");
            } else if (reader.name() == QLatin1String("sheet")) {
                ++n;
                const QString id = sheetAttribute(reader, QLatin1StringView("id"));
                // Without a matching relationship, the third sheet is looked for as
                // xl/worksheets/sheet3.xml.
                book.sheets.emplace_back(sheetAttribute(reader, QLatin1StringView("name")),
                                         targets.value(id, QStringLiteral("xl/worksheets/sheet%1.xml").arg(n)));
            }
        }
    }
    // A workbook may lack this part or the styles; the list in question then stays empty.
    if (zip.read(QStringLiteral("xl/sharedStrings.xml"), xml, kMostPartBytes) == ZipArchive::Read)
        book.sharedStrings = xlsxSharedStrings(xml);
    if (zip.read(QStringLiteral("xl/styles.xml"), xml, kMostPartBytes) == ZipArchive::Read)
        book.dateStyles = xlsxDateStyles(xml);
}

SheetGrid xlsxSheet(const QByteArray &xml, const XlsxWorkbook &book)
{
    SheetGrid grid;
    QXmlStreamReader reader(xml);
    // Position attributes are optional, so the last position is kept and counted on from: after
    // C5, a cell without a reference is D5. Starting at -1 makes the first row or cell 0.
    int row = -1;
    int column = -1;
    QString type;
    int style = 0;
    QString value;
    bool inCell = false;
    while (!reader.atEnd() && !grid.tooLarge()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("row")) {
                bool ok = false;
                const int r = sheetAttribute(reader, QLatin1StringView("r")).toInt(&ok);
                row = ok ? r - 1 : row + 1;
                column = -1;
            } else if (name == QLatin1String("c")) {
                int r = row;
                int c = column + 1;
                if (!xlsxCellAt(sheetAttribute(reader, QLatin1StringView("r")), r, c)) {
                    r = row;
                    c = column + 1;
                }
                row = r;
                column = c;
                type = sheetAttribute(reader, QLatin1StringView("t"));
                style = sheetAttribute(reader, QLatin1StringView("s")).toInt();
                value.clear();
                inCell = true;
            } else if (inCell && (name == QLatin1String("v") || name == QLatin1String("t"))) {
                // A v holds a plain value, an index or a formula's stored result; a t holds inline
                // text, whose runs add up.
                value += reader.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (name == QLatin1String("mergeCell")) {
                // Merges come after the cells in a sheet part, so the values to copy are already
                // in the grid. "B2:B4" gives top 1, left 1 and bottom 3; the right edge only has
                // to parse.
                const QStringList corners = sheetAttribute(reader, QLatin1StringView("ref")).split(u':');
                int top = 0, left = 0, bottom = 0, right = 0;
                if (corners.size() == 2 && xlsxCellAt(corners[0], top, left) && xlsxCellAt(corners[1], bottom, right))
                    grid.fillDown(top, left, bottom);
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("c") && inCell) {
            inCell = false;
            QString text = value;
            if (type == QLatin1String("s")) {
                text = book.sharedStrings.value(value.toInt());
            } else if (type == QLatin1String("b")) {
                text = value == QLatin1String("1") ? QStringLiteral("PRAWDA") : QStringLiteral("FAŁSZ");
            } else if (type == QLatin1String("d")) {
                text = sheetDateText(value);
            } else if ((type.isEmpty() || type == QLatin1String("n")) && !value.isEmpty()) {
                bool ok = false;
                const double number = value.toDouble(&ok);
                const bool isDate = style >= 0 && size_t(style) < book.dateStyles.size() && book.dateStyles[size_t(style)];
                // Fifteen digits hide binary rounding: a stored 0.30000000000000004 becomes "0.3".
                // A value that does not parse stays as written.
                if (ok)
                    text = isDate ? xlsxDate(number, book.date1904) : QString::number(number, 'g', 15);
            }
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            grid.set(row, column, text);
        }
    }
    return grid;
}

} // namespace

Spreadsheet readXlsx(const ZipArchive &zip, const QString &fileName)
{
    Spreadsheet result;
    XlsxWorkbook book;
    xlsxReadBook(zip, book);
    // Other zip archives get this far too; one without a sheet in xl/workbook.xml, such as an
    // .ods, is refused here.
    if (book.sheets.empty()) {
        result.error = QStringLiteral("Plik %1 nie jest skoroszytem Excela (.xlsx) albo jest uszkodzony.")
                           .arg(QDir::toNativeSeparators(fileName));
        return result;
    }
    for (const auto &[name, member] : book.sheets) {
        QByteArray xml;
        const ZipArchive::Status status = zip.read(member, xml, kMostPartBytes);
        if (status == ZipArchive::TooLarge) {
            result.error = sheetTooLargeError(name, fileName);
            return result;
        }
        if (status != ZipArchive::Read)
            continue;
        const SheetGrid grid = xlsxSheet(xml, book);
        // The grid stopped early, so its rows are incomplete and are not handed on.
        if (grid.tooLarge()) {
            result.error = sheetTooLargeError(name, fileName);
            return result;
        }
        result.sheets.push_back({name, grid.rows()});
    }
    return result;
}
