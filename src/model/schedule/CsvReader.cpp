#include "model/schedule/CsvReader.h"

#include "model/files/Cp1250.h"

#include <algorithm>

namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

char findSeparator(QStringView text)
{
    bool quoted = false;
    bool rowBegun = false;
    for (const QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted) {
            if (c == u';' || c == u',' || c == u'\t')
                return char(c.unicode());
            if (c == u'\r' || c == u'\n') {
                if (rowBegun)
                    break;
                continue; // empty lines before the first row
            }
        }
        rowBegun = true;
    }
    return ';';
}

// Text files hold no control characters but tabs and line ends (and a form
// feed or the end-of-file mark of old editors); a few in the first bytes
// tell a picture or a spreadsheet's own file.
bool looksLikeText(QByteArrayView bytes)
{
    const QByteArrayView start = bytes.first(std::min<qsizetype>(bytes.size(), 4096));
    int controls = 0;
    for (const char c : start) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0)
            return false;
        if (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n' && byte != '\f' && byte != 0x1A)
            ++controls;
    }
    return controls * 100 <= start.size();
}

const QString &polishLetters()
{
    static const QString letters = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    return letters;
}

// Whether UTF-8 text is plainly Windows-1250 read wrongly: a few pairs of
// Polish letters in Windows-1250 form valid UTF-8 of letters no Polish
// schedule holds ("ÓŁ" of "PÓŁNOCNA" is "ӣ"). So the text is Windows-1250
// when it holds no Polish letter of its own and every character that
// Windows-1250 lacks is made of bytes that are Polish letters there. A
// character of any other kind ("→", an emoji) is the text's own, and the row
// holding it is told as such; the rest of the text is UTF-8.
bool isMisreadWindows1250(QStringView text)
{
    bool misread = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (polishLetters().contains(c))
            return false;
        if (Cp1250::canEncode(c))
            continue;
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString bytesAsWindows1250 = Cp1250::toUnicode(text.sliced(i, length).toUtf8());
        if (!std::all_of(bytesAsWindows1250.cbegin(), bytesAsWindows1250.cend(),
                         [](QChar b) { return polishLetters().contains(b); }))
            return false;
        misread = true;
        i += length - 1;
    }
    return misread;
}

bool isCsvBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Reads the rows of decoded text.
class Parser
{
public:
    Parser(QStringView text, QChar separator, const std::function<void(CsvRow &&)> &onRow)
        : m_text(text)
        , m_separator(separator)
        , m_onRow(onRow)
    {
    }

    // The number of the row whose quote never closed, or 0.
    int run()
    {
        int rowNumber = 1;
        while (m_at < m_text.size()) {
            if (isLineEnd(m_text[m_at])) { // an empty line
                skipLineEnd();
                ++rowNumber;
                continue;
            }
            CsvRow row{rowNumber, {}};
            for (;;) {
                row.cells.append(readField());
                if (m_unclosed) {
                    m_onRow(std::move(row));
                    return rowNumber;
                }
                if (m_at < m_text.size() && m_text[m_at] == m_separator) {
                    ++m_at;
                    continue;
                }
                break;
            }
            m_onRow(std::move(row));
            skipLineEnd();
            ++rowNumber;
        }
        return 0;
    }

private:
    void skipLineEnd()
    {
        if (m_at < m_text.size() && m_text[m_at] == u'\r')
            ++m_at;
        if (m_at < m_text.size() && m_text[m_at] == u'\n')
            ++m_at;
    }

    // Text up to the next separator or line end.
    void readPlain(QString &field)
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && m_text[m_at] != m_separator && !isLineEnd(m_text[m_at]))
            ++m_at;
        field.append(m_text.sliced(start, m_at - start));
    }

    QString readField()
    {
        QString field;
        if (m_at >= m_text.size() || m_text[m_at] != u'"') {
            readPlain(field);
            return field;
        }
        ++m_at;
        for (;;) {
            const qsizetype quote = m_text.indexOf(u'"', m_at);
            if (quote < 0) {
                field.append(m_text.sliced(m_at));
                m_at = m_text.size();
                m_unclosed = true;
                return field;
            }
            field.append(m_text.sliced(m_at, quote - m_at));
            m_at = quote + 1;
            if (m_at < m_text.size() && m_text[m_at] == u'"') {
                field.append(u'"');
                ++m_at;
                continue;
            }
            break;
        }
        // After the closing quote: blanks before a separator or a line end
        // are dropped; other text is kept with them.
        qsizetype after = m_at;
        while (after < m_text.size() && isCsvBlank(m_text[after]))
            ++after;
        if (after == m_text.size() || m_text[after] == m_separator || isLineEnd(m_text[after])) {
            m_at = after;
            return field;
        }
        readPlain(field);
        return field;
    }

    QStringView m_text;
    QChar m_separator;
    const std::function<void(CsvRow &&)> &m_onRow;
    qsizetype m_at = 0;
    bool m_unclosed = false;
};

} // namespace

CsvTable readCsv(QByteArrayView bytes)
{
    std::vector<CsvRow> rows;
    CsvTable table = readCsv(bytes, [&rows](CsvRow &&row) { rows.push_back(std::move(row)); });
    table.rows = std::move(rows);
    return table;
}

CsvTable readCsv(QByteArrayView bytes, const std::function<void(CsvRow &&)> &onRow)
{
    CsvTable table;
    QString text;
    if (bytes.startsWith(kByteOrderMark)) {
        text = QString::fromUtf8(bytes.sliced(kByteOrderMark.size()));
    } else if (!looksLikeText(bytes)) {
        table.notText = true;
        return table;
    } else {
        table.utf8 = bytes.isValidUtf8();
        if (table.utf8) {
            text = QString::fromUtf8(bytes);
            table.utf8 = !isMisreadWindows1250(text);
        }
        if (!table.utf8)
            text = Cp1250::toUnicode(bytes.toByteArray());
    }
    table.separator = findSeparator(text);
    table.unclosedQuoteLine = Parser(text, QLatin1Char(table.separator), onRow).run();
    return table;
}
