/*
 * Reads HTML in one forward pass into tables of cell texts and a plain text of lines.
 * HtmlReader::read cuts the page with one regular expression and sends the pieces in page order to
 * text and tag. Open tables form a stack; words go into the cell open in the innermost table, or
 * into a pending line when no row is open. Starting a cell or row, or ending a table, first
 * finishes the cell or row still open, which is how unclosed tags are handled. decodeHtml is the
 * separate step that turns a page's bytes into a string readHtml can take.
 */
#include "model/rota/HtmlText.h"

#include "model/rota/TextBytes.h"

#include <QHash>
#include <QRegularExpression>

#include <map>

namespace {

// Gives the text for a reference without its '&' and ';': "#261" and "#x105" both give "ą". A null
// string means unknown, and decodeEntities then keeps the reference as written.
QString entity(const QString &name)
{
    static const QHash<QString, QString> named = {
        {QStringLiteral("nbsp"), QStringLiteral(" ")},    {QStringLiteral("amp"), QStringLiteral("&")},
        {QStringLiteral("lt"), QStringLiteral("<")},      {QStringLiteral("gt"), QStringLiteral(">")},
        {QStringLiteral("quot"), QStringLiteral("\"")},   {QStringLiteral("apos"), QStringLiteral("'")},
        {QStringLiteral("ndash"), QStringLiteral("–")},   {QStringLiteral("mdash"), QStringLiteral("—")},
        {QStringLiteral("bdquo"), QStringLiteral("„")},   {QStringLiteral("rdquo"), QStringLiteral("”")},
        {QStringLiteral("ldquo"), QStringLiteral("“")},   {QStringLiteral("oacute"), QStringLiteral("ó")},
        {QStringLiteral("Oacute"), QStringLiteral("Ó")},  {QStringLiteral("sect"), QStringLiteral("§")},
        {QStringLiteral("laquo"), QStringLiteral("«")},   {QStringLiteral("raquo"), QStringLiteral("»")},
    };
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                   : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
            return {};
        const char32_t ch = code;
        return QString::fromUcs4(&ch, 1);
    }
    return named.value(name);
}

QString decodeEntities(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z]{2,8});"));
    QString result;
    qsizetype from = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString decoded = entity(m.captured(1));
        result += text.mid(from, m.capturedStart() - from) + (decoded.isNull() ? m.captured() : decoded);
        from = m.capturedEnd();
    }
    return result + text.mid(from);
}

// The tables being read, innermost last, and the page's lines.
class HtmlReader
{
public:
    HtmlText read(const QString &html);

private:
    struct OpenTable
    {
        HtmlTable table;
        size_t index = 0; // in m_result.tables
        bool inCell = false;
        QString cell;
        // Cells of earlier rows that span down: column -> (text, rows left).
        std::map<int, std::pair<QString, int>> spans;
        int column = 0;
        int rowSpan = 1;
        int colSpan = 1;
    };

    void text(const QString &words);
    void lineBreak();
    void tag(const QString &name, bool closing, const QString &attributes);
    void endCell();
    void endRow();
    void startRow();
    void fillSpans(OpenTable &open);

    HtmlText m_result;
    std::vector<OpenTable> m_open;
    QString m_line;
    // Speaks for the innermost open table only. While it is true, words outside a cell are dropped
    // instead of joining m_line.
    bool m_rowOpen = false;
};

void HtmlReader::text(const QString &words)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // Runs of white space shrink before entities are decoded, so two nbsp references in a row
    // still give two spaces.
    QString clean = decodeEntities(QString(words).replace(spaces, QStringLiteral(" ")));
    clean.replace(QChar(0xA0), u' ');
    if (!m_open.empty() && m_open.back().inCell)
        m_open.back().cell += clean;
    else if (m_open.empty() || !m_rowOpen)
        m_line += clean;
}

void HtmlReader::lineBreak()
{
    if (!m_open.empty() && m_open.back().inCell) {
        m_open.back().cell += u'\n';
        return;
    }
    if (!m_line.trimmed().isEmpty())
        m_result.text += m_line.trimmed() + u'\n';
    m_line.clear();
}

// Fills the current row, from the current column on, with cells that reach down from above, and
// stops at the first column that has none. After a first row of "A" with rowspan=2 and "B", spans
// holds column 0 with one row left; when "C" ends in the second row, "A" goes in first and that
// row becomes "A", "C".
void HtmlReader::fillSpans(OpenTable &open)
{
    while (true) {
        const auto span = open.spans.find(open.column);
        if (span == open.spans.end())
            return;
        if (!open.table.rows.empty())
            open.table.rows.back().append(span->second.first);
        if (--span->second.second <= 0)
            open.spans.erase(span);
        ++open.column;
    }
}

void HtmlReader::startRow()
{
    endRow();
    OpenTable &open = m_open.back();
    open.table.rows.emplace_back();
    open.column = 0;
    m_rowOpen = true;
}

void HtmlReader::endCell()
{
    OpenTable &open = m_open.back();
    if (!open.inCell)
        return;
    open.inCell = false;
    QStringList lines = open.cell.split(u'\n');
    for (QString &line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    const QString cell = lines.join(u'\n');
    open.cell.clear();
    if (open.table.rows.empty())
        open.table.rows.emplace_back();
    fillSpans(open);
    // With colspan=3 the cell gives its text and two empty strings, so later cells keep their
    // column numbers.
    for (int c = 0; c < open.colSpan; ++c) {
        open.table.rows.back().append(c == 0 ? cell : QString());
        if (open.rowSpan > 1 && c == 0)
            open.spans[open.column] = {cell, open.rowSpan - 1};
        ++open.column;
    }
}

void HtmlReader::endRow()
{
    if (m_open.empty())
        return;
    endCell();
    OpenTable &open = m_open.back();
    // A second call for the same row, as when a closing tr is followed by an opening one, stops
    // here; otherwise the row's line would enter the text twice.
    if (!m_rowOpen || open.table.rows.empty())
        return;
    // Adds spans to the right of the last cell, and must run before the width is measured.
    fillSpans(open);
    m_rowOpen = false;
    const QStringList &row = open.table.rows.back();
    m_result.widestTable = std::max(m_result.widestTable, int(row.size()));
    QStringList cells;
    for (const QString &cell : row)
        if (!cell.isEmpty())
            cells.append(QString(cell).replace(u'\n', QStringLiteral("; ")));
    if (!cells.isEmpty())
        m_result.text += cells.join(QStringLiteral("  ")) + u'\n';
}

void HtmlReader::tag(const QString &name, bool closing, const QString &attributes)
{
    static const QRegularExpression spanAttribute(QStringLiteral("\\b(row|col)span\\s*=\\s*[\"']?(\\d{1,4})"),
                                                  QRegularExpression::CaseInsensitiveOption);
    if (name == QLatin1String("table")) {
        if (!closing) {
            lineBreak();
            OpenTable open;
            // The slot is reserved at the start tag, so an outer table comes before those nested
            // in it although it is finished later. An index is kept because the vector may move
            // its elements as it grows.
            open.index = m_result.tables.size();
            m_result.tables.emplace_back();
            m_open.push_back(std::move(open));
            m_rowOpen = false;
        } else if (!m_open.empty()) {
            endRow();
            m_result.tables[m_open.back().index] = m_open.back().table;
            m_open.pop_back();
            m_rowOpen = !m_open.empty() && !m_open.back().table.rows.empty();
        }
        return;
    }
    if (m_open.empty()) {
        // The test for 'h' takes h1 to h6 but also hr and html. Several breaks in a row add no
        // blank lines, because lineBreak skips an empty one.
        if (name == QLatin1String("br") || name == QLatin1String("p") || name == QLatin1String("div")
            || name == QLatin1String("li") || name == QLatin1String("tr") || name.startsWith(u'h'))
            lineBreak();
        return;
    }
    if (name == QLatin1String("tr")) {
        if (closing)
            endRow();
        else
            startRow();
    } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
        endCell();
        if (closing)
            return;
        if (!m_rowOpen)
            startRow();
        OpenTable &open = m_open.back();
        open.inCell = true;
        open.rowSpan = 1;
        open.colSpan = 1;
        for (auto it = spanAttribute.globalMatch(attributes); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Zero counts as 1, and the upper limit bounds how many strings one tag can make
            // endCell append.
            const int span = std::clamp(m.captured(2).toInt(), 1, 1000);
            (m.captured(1).toLower() == QLatin1String("row") ? open.rowSpan : open.colSpan) = span;
        }
    } else if (name == QLatin1String("br") || name == QLatin1String("p") || name == QLatin1String("div")
               || name == QLatin1String("li")) {
        lineBreak();
    }
}

// A tag ends at the first ">" before any further "<", so that text full of
// "<" without ">" is read in one pass.
HtmlText HtmlReader::read(const QString &html)
{
    // The order of the alternatives matters: comments and script, style or head blocks match as a
    // whole, to the end of the page if unclosed, so tags inside them are not seen. Only the third
    // alternative fills group 3; what the others match is dropped.
    static const QRegularExpression markup(
        QStringLiteral("<!--.*?(?:-->|$)|<(script|style|head)\\b.*?(?:</\\1\\s*>|$)|<(/?)([A-Za-z][A-Za-z0-9]*)([^<>]*)>|<!?[^<>]*>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    qsizetype from = 0;
    for (auto it = markup.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        text(html.mid(from, m.capturedStart() - from));
        from = m.capturedEnd();
        if (!m.captured(3).isEmpty())
            tag(m.captured(3).toLower(), !m.captured(2).isEmpty(), m.captured(4));
    }
    text(html.mid(from));
    // Tables left open are closed as if by an end tag, because their rows reach m_result only
    // there; otherwise their slots would stay empty.
    while (!m_open.empty())
        tag(QStringLiteral("table"), true, {});
    lineBreak();
    return std::move(m_result);
}

} // namespace

HtmlText readHtml(const QString &html)
{
    // Each page needs a new reader, since read moves its result out and does not reset the reader.
    return HtmlReader().read(html);
}

QString decodeHtml(const QByteArray &bytes)
{
    static const QRegularExpression charset(QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?([A-Za-z0-9_-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Latin-1 maps every byte to a character, so the ASCII charset name can be searched before the
    // encoding is known. Only the first 4096 bytes count; no name, or one not handled below, leads
    // to detection.
    const QString head = QString::fromLatin1(bytes.left(4096));
    const QString name = charset.match(head).captured(1).toLower();
    if (name == QLatin1String("utf-8") || name == QLatin1String("utf8"))
        return QString::fromUtf8(bytes);
    if (name == QLatin1String("windows-1250") || name == QLatin1String("cp1250"))
        return decodeTextBytes(bytes, TextEncoding::Windows1250);
    if (name == QLatin1String("iso-8859-2") || name == QLatin1String("latin2"))
        return decodeTextBytes(bytes, TextEncoding::Latin2);
    return decodeTextBytes(bytes, TextEncoding::Detect);
}
