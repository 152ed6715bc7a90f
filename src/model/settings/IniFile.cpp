/*
 * Reads and changes single keys of an INI file while leaving the rest of its text as it is. Both
 * directions go through locate, which finds the section and key as offsets into the text; reading
 * cuts the value out, and writing replaces it or inserts a new line. IniFile wraps these text
 * functions with file access and keeps only the path, so each call reads the file afresh and each
 * write stores it whole.
 */
#include "model/settings/IniFile.h"

#include "model/files/FileAdvice.h"

#include "model/settings/IniInteger.h"
#include "model/files/SafeFile.h"
#include "model/files/TextLines.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <vector>

namespace {

constexpr qsizetype kMaxValueLength = 1023;

bool isValueBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isValueBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isValueBlank(text.back()))
        text.chop(1);
    return text;
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Ignores blanks around the names and the case of ASCII letters only; other bytes must be
// identical.
bool sameName(QByteArrayView a, QByteArrayView b)
{
    a = trimmed(a);
    b = trimmed(b);
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

// The section's name when the line is a section header.
std::optional<QByteArrayView> sectionHeader(QByteArrayView line)
{
    line = trimmed(line);
    if (!line.startsWith('['))
        return std::nullopt;
    line = line.sliced(1);
    const qsizetype close = line.indexOf(']');
    // Text after the ']' is ignored, and a header without one takes the rest of the line as its
    // name: "[godziny" still opens godziny.
    return close < 0 ? line : line.first(close);
}

// Where a key is, or would go, in a file's text.
struct Place
{
    QByteArray text;
    std::vector<TextLine> lines;
    int sectionLine = -1;  // header of the first section of the name
    int keyLine = -1;      // first line of the key in that section
    int lastKeyLine = -1;  // last key line of the section, or its header
    qsizetype valueBegin = 0; // in `text`: just after the key line's '='
};

// Only the first section of the name is searched, up to the next header of any name, and in it the
// first line of the key wins. The scan goes on after the key is found, to learn the last key line.
// Positions are kept as offsets, not views, so they stay valid when Place is moved.
Place locate(QByteArray text, QByteArrayView section, QByteArrayView key)
{
    Place place;
    place.text = std::move(text);
    place.lines = splitTextLines(place.text);
    const QByteArrayView all(place.text);
    for (int i = 0; i < static_cast<int>(place.lines.size()); ++i) {
        const TextLine &line = place.lines[static_cast<size_t>(i)];
        const QByteArrayView content = all.sliced(line.begin, line.end - line.begin);
        if (const auto name = sectionHeader(content)) {
            if (place.sectionLine >= 0)
                break;
            if (sameName(*name, section))
                place.sectionLine = place.lastKeyLine = i;
            continue;
        }
        if (place.sectionLine < 0 || trimmed(content).startsWith(';'))
            continue;
        const qsizetype equals = content.indexOf('=');
        if (equals < 0)
            continue;
        // Blank lines, comments and lines without '=' do not move this, so a new key goes in right
        // after the last one, ahead of any trailing comments.
        place.lastKeyLine = i;
        if (place.keyLine < 0 && sameName(content.first(equals), key)) {
            place.keyLine = i;
            // For a line "a = 1" starting at offset 20, '=' is at 2 and the value begins at 23,
            // with its leading blank still included.
            place.valueBegin = line.begin + equals + 1;
        }
    }
    return place;
}

std::optional<QByteArray> readWhole(const QString &path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray text = file.readAll();
    // An error after opening must not pass a partial text off as the whole file, because
    // writeString would store it back.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return text;
}

} // namespace

QByteArray iniReadString(QByteArrayView text, QByteArrayView section, QByteArrayView key,
                         const QByteArray &defaultValue)
{
    const Place place = locate(text.toByteArray(), section, key);
    // The default stands for a missing key only; a key with nothing after '=' gives an empty
    // value.
    if (place.keyLine < 0)
        return defaultValue;
    const TextLine &line = place.lines[static_cast<size_t>(place.keyLine)];
    const QByteArrayView value =
        QByteArrayView(place.text).sliced(place.valueBegin, line.end - place.valueBegin);
    const QByteArrayView kept = trimmed(value);
    // Blanks are removed before the length is cut to the limit. The result must be a copy, since
    // the view points into the local place.
    return kept.first(qMin(kept.size(), kMaxValueLength)).toByteArray();
}

QByteArray iniWithString(QByteArray text, QByteArrayView section, QByteArrayView key,
                         const QByteArray &value)
{
    Place place = locate(std::move(text), section, key);
    QByteArray &out = place.text;
    if (place.keyLine >= 0) {
        const TextLine &line = place.lines[static_cast<size_t>(place.keyLine)];
        // Replaces everything between '=' and the line end, blanks included, and keeps the key's
        // spelling and the line end: "Zmiana = 8:00" given 09:00 becomes "Zmiana =09:00".
        out.replace(place.valueBegin, line.end - place.valueBegin, value);
    } else if (place.sectionLine >= 0) {
        // In a section without keys this is the header line, so the new key comes directly under
        // it.
        const TextLine &after = place.lines[static_cast<size_t>(place.lastKeyLine)];
        QByteArray added;
        if (after.next == after.end)
            added += "\r\n"; // the line was the file's last and had no line end
        added += key.toByteArray() + '=' + value + "\r\n";
        out.insert(after.next, added);
    } else {
        // Ends an unfinished last line first, or the new header would be glued to it; an empty
        // text gets no leading line break.
        if (!out.isEmpty() && !out.endsWith('\r') && !out.endsWith('\n'))
            out += "\r\n";
        out += '[' + section.toByteArray() + "]\r\n" + key.toByteArray() + '=' + value + "\r\n";
    }
    // out is a reference to a member, so without the move the text would be copied.
    return std::move(out);
}

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

QByteArray IniFile::readString(QByteArrayView section, QByteArrayView key,
                               const QByteArray &defaultValue) const
{
    const std::optional<QByteArray> text = readWhole(m_path);
    // A file that cannot be read is treated like a missing key.
    if (!text)
        return defaultValue;
    return iniReadString(*text, section, key, defaultValue);
}

qint32 IniFile::readInteger(QByteArrayView section, QByteArrayView key, qint32 defaultValue) const
{
    return parseIniInteger(readString(section, key, QByteArray()), defaultValue);
}

FileResult IniFile::writeString(QByteArrayView section, QByteArrayView key, const QByteArray &value) const
{
    // Uses the advice passed in, or asks fileAdvice for the failed kind of access when there is
    // none.
    const auto refused = [this](FileAccess access, const QString &advice = QString()) {
        return FileResult::failure(messageWithPath("Unable to write to", m_path),
                                   advice.isEmpty() ? fileAdvice(m_path, access) : advice);
    };

    QByteArray text;
    // A missing file starts as empty text, but one that exists and cannot be read refuses the
    // write: going on would replace all its other settings with this one key.
    if (QFileInfo::exists(m_path)) {
        std::optional<QByteArray> existing = readWhole(m_path);
        if (!existing)
            return refused(FileAccess::Read);
        text = std::move(*existing);
    }

    const FileResult written = writeFileSafely(m_path, iniWithString(std::move(text), section, key, value));
    if (!written.ok())
        return refused(FileAccess::Write, written.advice);
    return FileResult::success();
}

FileResult IniFile::writeInteger(QByteArrayView section, QByteArrayView key, qint32 value) const
{
    return writeString(section, key, QByteArray::number(value));
}
