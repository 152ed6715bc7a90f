/*
 * Turns a file or the clipboard into a rota source: text, tables, raw csv bytes, or one message
 * saying why not. Files pass through a chain of checks whose order matters, from the suffix
 * through the size to the first bytes, and the first that applies decides. Web pages and tables
 * copied as HTML share rotaFromHtml(), while a spreadsheet's text is made from its rows by
 * rotaTableText(). Failures travel in the returned source's `error`, so callers test ok() before
 * using the rest.
 */
#include "model/rota/RotaSource.h"

#include "model/rota/HtmlText.h"
#include "model/rota/RotaDates.h"
#include "model/rota/TextBytes.h"
#include "model/rota/sheets/Spreadsheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString rotaFileShown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

RotaSource failedRotaSource(const QString &name, const QString &error)
{
    RotaSource source;
    source.name = name;
    source.error = error;
    return source;
}

QString documentAdvice(const QString &path, const QString &kind)
{
    return QStringLiteral("Plik %1 to dokument %2, którego program nie czyta. Otwórz go, zaznacz cały tekst "
                          "(Ctrl+A), skopiuj go (Ctrl+C) i użyj polecenia „Dyżur → Wklej harmonogram…” "
                          "(Ctrl+Shift+V).")
        .arg(rotaFileShown(path), kind);
}

QString rotaTooLong(qsizetype bytes, const QString &what)
{
    return QStringLiteral("%1 ma %2 MB — harmonogram dyżurów na cały rok to najwyżej kilkaset kilobajtów. "
                          "Skopiuj sam harmonogram.")
        .arg(what)
        .arg(double(bytes) / (1024 * 1024), 0, 'f', 1);
}

QString rotaTooWide(int columns, const QString &what)
{
    return QStringLiteral("%1 ma tabelę o %2 kolumnach — to nie jest harmonogram dyżurów (najwyżej %3 kolumn).")
        .arg(what)
        .arg(columns)
        .arg(kMostRotaColumns);
}

int widestRow(const std::vector<QStringList> &rows)
{
    int widest = 0;
    for (const QStringList &row : rows)
        widest = std::max(widest, int(row.size()));
    return widest;
}

RotaSource rotaFromHtml(const QString &name, const QString &html, const QString &what)
{
    const HtmlText page = readHtml(html);
    if (page.widestTable > kMostRotaColumns)
        return failedRotaSource(name, rotaTooWide(page.widestTable, what));
    RotaSource source;
    source.name = name;
    source.text = page.text;
    // The table the schedule file's import may read: the one with most rows.
    const HtmlTable *largest = nullptr;
    for (const HtmlTable &table : page.tables)
        if (!largest || table.rows.size() > largest->rows.size())
            largest = &table;
    // A table of a single row is not offered for import; the page's text is still there to be
    // read.
    if (largest && largest->rows.size() > 1)
        source.tables.push_back({QString(), largest->rows});
    return source;
}

bool isDateCell(const QString &cell)
{
    // Anything left after the dates makes the cell ordinary text, so a cell with a date and a
    // pharmacy is not taken for the end of a range.
    const LeadingDates dates = readLeadingDates(cell);
    return dates.kind != LeadingDates::None && dates.rest.isEmpty();
}

} // namespace

QString rotaTableText(const std::vector<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        QString line;
        bool previousDate = false;
        for (const QString &raw : row) {
            QString cell = raw.trimmed();
            // An empty cell is passed over without touching previousDate, so two dates with a
            // blank cell between them still make a range.
            if (cell.isEmpty())
                continue;
            // One row must stay one line, since the rota's reader works line by line.
            cell.replace(QLatin1Char('\n'), QStringLiteral("; "));
            const bool date = isDateCell(cell);
            // The cells "01.01.2027", "07.01.2027" and "Apteka A" become "01.01.2027 – 07.01.2027
            // Apteka A".
            if (!line.isEmpty())
                line += previousDate && date ? QStringLiteral(" – ") : QStringLiteral("  ");
            line += cell;
            previousDate = date;
        }
        // A row with no filled cell gives an empty line, which in the rota's reader ends an entry
        // that already has a pharmacy.
        text += line + u'\n';
    }
    return text;
}

RotaSource withRotaTable(const RotaSource &source, size_t table)
{
    RotaSource one = source;
    // The index must be within source.tables: at() throws for any other.
    one.tables = {source.tables.at(table)};
    one.text = rotaTableText(one.tables.front().rows);
    return one;
}

RotaSource rotaSourceOfFile(const QString &path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    // These kinds are refused by suffix alone, before the disk is looked at, so the advice appears
    // even for a file that cannot be opened.
    if (suffix == QLatin1String("pdf"))
        return failedRotaSource(path, documentAdvice(path, QStringLiteral("PDF")));
    if (suffix == QLatin1String("doc") || suffix == QLatin1String("docx") || suffix == QLatin1String("odt")
        || suffix == QLatin1String("rtf"))
        return failedRotaSource(path, documentAdvice(path, QStringLiteral("edytora tekstu")));
    if (!info.exists())
        return failedRotaSource(path, QStringLiteral("Nie ma pliku %1.").arg(rotaFileShown(path)));
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return failedRotaSource(path, QStringLiteral("Nie można otworzyć pliku %1.").arg(rotaFileShown(path)));
    const bool sheet = suffix == QLatin1String("xlsx") || suffix == QLatin1String("ods");
    // Spreadsheets of both kinds are zip archives that may carry much besides the cells, and get
    // 64 MB against the 8 MB of other files.
    const qint64 most = sheet ? 8 * kMostRotaBytes : kMostRotaBytes;
    if (file.size() > most)
        return failedRotaSource(path, rotaTooLong(file.size(), QStringLiteral("Plik %1").arg(rotaFileShown(path))));
    // The read is bounded as well, so a file that grows after the size check cannot fill the
    // memory.
    const QByteArray bytes = file.read(most + 1);
    if (file.error() != QFileDevice::NoError)
        return failedRotaSource(path, QStringLiteral("Nie można odczytać pliku %1.").arg(rotaFileShown(path)));

    // This stands before the tests of the first bytes, so a .csv file goes on to its import
    // whatever it holds.
    if (suffix == QLatin1String("csv")) {
        RotaSource source; // the schedule file's import says what else it is
        source.name = path;
        source.csvFile = true;
        source.csvBytes = bytes;
        return source;
    }
    // From here the content counts, which catches documents saved under another suffix,
    // spreadsheet suffixes included.
    if (bytes.startsWith("%PDF"))
        return failedRotaSource(path, documentAdvice(path, QStringLiteral("PDF")));
    if (bytes.startsWith("\xD0\xCF\x11\xE0"))
        return failedRotaSource(path, documentAdvice(path, QStringLiteral("edytora tekstu")));
    if (sheet) {
        const Spreadsheet book =
            readSpreadsheet(bytes, suffix == QLatin1String("xlsx") ? SpreadsheetKind::Xlsx : SpreadsheetKind::Ods, path);
        if (!book.ok())
            return failedRotaSource(path, book.error);
        RotaSource source;
        source.name = path;
        for (const Sheet &s : book.sheets) {
            if (!s.hasData())
                continue;
            // One sheet that is too wide refuses the whole workbook, even if the others would do.
            if (widestRow(s.rows) > kMostRotaColumns)
                return failedRotaSource(path, rotaTooWide(widestRow(s.rows), QStringLiteral("Arkusz „%1”").arg(s.name)));
            source.tables.push_back({s.name, s.rows});
        }
        if (source.tables.empty())
            return failedRotaSource(path, QStringLiteral("W pliku %1 nie ma żadnego wypełnionego arkusza.").arg(rotaFileShown(path)));
        // A lone sheet gets its text at once. With several, `text` stays empty until the caller
        // picks one and calls withRotaTable().
        if (source.tables.size() == 1)
            return withRotaTable(source, 0);
        return source;
    }
    // This test must follow the spreadsheet branch, because .xlsx and .ods files are zip archives
    // too and begin with the same bytes.
    if (bytes.startsWith("PK\x03\x04"))
        return failedRotaSource(path, documentAdvice(path, QStringLiteral("edytora tekstu")));
    if (looksBinary(bytes))
        return failedRotaSource(path, QStringLiteral("Plik %1 nie jest tekstem ani stroną WWW — to nie jest harmonogram.")
                                .arg(rotaFileShown(path)));
    // With another suffix, a page is known by a tag in its first 1024 bytes, compared in lower
    // case.
    const bool html = suffix == QLatin1String("htm") || suffix == QLatin1String("html")
        || bytes.left(1024).toLower().contains("<html") || bytes.left(1024).toLower().contains("<table");
    if (html)
        return rotaFromHtml(path, decodeHtml(bytes), QStringLiteral("Strona %1").arg(rotaFileShown(path)));
    RotaSource source;
    source.name = path;
    source.text = decodeTextBytes(bytes, TextEncoding::Detect);
    return source;
}

RotaSource rotaSourceOfClipboard(const QString &html, const QString &text)
{
    const qsizetype size = std::max(html.size(), text.size());
    if (size > kMostRotaBytes)
        return failedRotaSource({}, rotaTooLong(size, QStringLiteral("Skopiowany tekst")));
    // "<td" is looked for as well, so copied cells without their table tag still count as a table.
    if (html.contains(QLatin1String("<table"), Qt::CaseInsensitive)
        || html.contains(QLatin1String("<td"), Qt::CaseInsensitive))
        return rotaFromHtml({}, html, QStringLiteral("Skopiowany tekst"));
    RotaSource source;
    // Without a table the plain text is preferred, and the HTML is read only when there is none.
    source.text = text.isEmpty() ? readHtml(html).text : text;
    if (source.text.trimmed().isEmpty())
        return failedRotaSource({}, QStringLiteral("Schowek jest pusty. Zaznacz harmonogram w pliku PDF albo na stronie, "
                                         "skopiuj go (Ctrl+C) i wklej ponownie."));
    return source;
}
