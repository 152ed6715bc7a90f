#pragma once

#include "model/files/FileResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Access to an INI file such as the settings file apteka.ini: sections in
// square brackets, one key=value pair per line, values in Windows-1250.
//
// Nothing is cached: every call opens the file, does its one read or write
// and closes it, so a write reaches the file at once and a read sees what is
// in the file now. The object only holds the path.
//
// Reading follows the profile rules the settings rely on:
//   - section and key names match without regard to ASCII case, and blanks
//     around them do not count;
//   - only the first section of a name is looked at, and in it the first key
//     of a name;
//   - lines whose first non-blank character is ';' are comments; lines
//     without '=' and lines before the first section are ignored;
//   - a value is the text after the first '=' with blanks (space, tab) at
//     both ends dropped, at most 1023 bytes of it; quotes are kept as they
//     are;
//   - a missing (or unreadable) file, section or key gives the default.
// A line ends at CR, LF or CR LF.
//
// Writing keeps every other byte of the file as it was (other sections and
// keys, comments, blank lines and their line ends) and adds lines ended by
// CR LF: a missing key goes after the last key line of its section (or right
// after the section's header), a missing section goes at the end of the file,
// and a missing file is created. An existing key keeps its line and name;
// everything after its '=' is replaced by the value. The file is replaced
// through writeFileSafely, so a failed write leaves it as it was; the error
// is "Unable to write to <path>".
//
// A value that begins or ends with blanks reads back without them, and one
// that holds CR or LF would break its line: callers write neither (the
// own-duty texts store their spaces as "~" for this reason).
// The rules above on the text of an INI file held in memory; IniFile reads or
// writes the file whole and hands its text to these, so there is one parser.
//
// iniReadString gives the key's value, or `defaultValue` when the section or
// the key is missing. iniWithString gives the text with key=value stored as a
// write stores it (an empty text is a missing file).
QByteArray iniReadString(QByteArrayView text, QByteArrayView section, QByteArrayView key,
                         const QByteArray &defaultValue);
QByteArray iniWithString(QByteArray text, QByteArrayView section, QByteArrayView key,
                         const QByteArray &value);

class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    QByteArray readString(QByteArrayView section, QByteArrayView key,
                          const QByteArray &defaultValue) const;

    // The key's value converted by parseIniInteger; `defaultValue` when the
    // key is missing, empty or not a number.
    qint32 readInteger(QByteArrayView section, QByteArrayView key, qint32 defaultValue) const;

    FileResult writeString(QByteArrayView section, QByteArrayView key, const QByteArray &value) const;

    // Writes the value in decimal, with "-" when negative.
    FileResult writeInteger(QByteArrayView section, QByteArrayView key, qint32 value) const;

private:
    QString m_path;
};
