#pragma once

#include "model/files/FileResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// The telephone numbers of the pharmacies, for the notice on the door and the
// printed schedule.
//
// lista.apt holds only the names and must stay exactly as older copies of the
// program read it, so the numbers live in a file of their own beside it,
// telefony.txt: UTF-8 text a person can read and correct, one pharmacy a
// line, its full name as lista.apt holds it (both board lines, the padding
// between them and trailing blanks included), a tab, its number; lines end
// with CR LF. A number belongs to a name, so two list entries with the same
// name share one.
//
// Nothing read is dropped: entries naming pharmacies no longer on the list,
// and lines that are not "name<tab>number", are kept in their place and
// written back as they were, byte for byte; so is every entry whose number
// and name did not change. A line that is not UTF-8 (written by an older
// editor in the Windows code page) is read as Windows-1250, the code page of
// lista.apt, so that a pharmacy it names has its number; it is written anew,
// in UTF-8, only when that number or name changes.

// True for what the "Telefon" field takes: up to 20 characters, each a digit,
// a space, '+', '-' or '/'. The empty text (no number) is valid.
bool isValidTelephone(const QString &telephone);

class PharmacyIndex;

class PharmacyTelephones
{
public:
    // The number of the pharmacy of this name (Windows-1250 bytes of
    // lista.apt); empty when it has none.
    QString telephone(const QByteArray &name) const;

    // The number of the list entry that a schedule place names (its board
    // lines joined by a space, Windows-1250), found through `index` as a
    // schedule cell finds it: by the whole name or a first line that only
    // one entry has. Empty when it names no entry or the entry has no number.
    QString telephoneOfPlace(const PharmacyIndex &index, QByteArrayView place) const;

    // Gives the name this number; an empty number removes the name's entry.
    void setTelephone(const QByteArray &name, const QString &telephone);

    // Gives the name a number read from a schedule file, unless the name's
    // number differs from it only in spaces and dashes: a spreadsheet that
    // made "515 222 333" into "515222333" leaves the number as it was
    // typed. An empty number changes nothing.
    void setTelephoneFromSchedule(const QByteArray &name, const QString &telephone);

    // Moves the number of `oldName` to `newName` (a renamed pharmacy), over
    // any number `newName` had. Nothing happens when `oldName` has none.
    void rename(const QByteArray &oldName, const QByteArray &newName);

    // Drops the name's number (the pharmacy was deleted).
    void remove(const QByteArray &name) { setTelephone(name, QString()); }

    bool isEmpty() const { return m_lines.empty(); }

    // The file's text, as saveTelephones writes it.
    QByteArray toText() const;

    // Replaces everything by the entries of a file's text.
    void assignText(const QByteArray &text);

    bool operator==(const PharmacyTelephones &) const = default;

private:
    struct Line
    {
        bool isEntry;      // false: a line kept as it was read, in `raw`
        QString name;      // decoded from Windows-1250
        QString telephone;
        // The line's bytes as read, written back while the line is
        // unchanged; empty for an entry made or changed since.
        QByteArray raw;
        // Entries are equal by name and number, however they were written.
        bool operator==(const Line &other) const
        {
            return isEntry == other.isEntry
                && (isEntry ? name == other.name && telephone == other.telephone : raw == other.raw);
        }
    };

    std::vector<Line>::iterator find(const QString &name);
    std::vector<Line>::const_iterator find(const QString &name) const;

    std::vector<Line> m_lines;
};

// The name of the telephone file in the list folder.
inline constexpr char pharmacyTelephonesFileName[] = "telefony.txt";

// Reads the file; a missing file is no numbers (and `missing` is set with the
// error "Cannot open file <path>", as for lista.apt). On failure the numbers
// are left as they were.
FileResult loadTelephones(const QString &path, PharmacyTelephones &telephones);

// Writes the file through writeFileSafely. With no entries and no file there,
// nothing is written (a list without numbers makes no empty file).
FileResult saveTelephones(const QString &path, const PharmacyTelephones &telephones);
