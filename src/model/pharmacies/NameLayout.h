#pragma once

#include <QByteArray>
#include <QtGlobal>

// A pharmacy name is at most 40 characters (Windows-1250 bytes): characters
// 1-20 are its first board line, 21-40 its second. On the two-line board kinds
// (BoardKind 0) the name dialogs pad the first line with spaces to exactly 20
// characters before the second is appended; on the scrolling board (BoardKind
// not 0) a name is stored as typed and simply cut at character 20 when dropped
// into a duty. These functions compose a name from the dialog's two fields and
// split it again, for the dialogs and for a drop into the line slots.

constexpr int kNameLineLength = 20;
constexpr int kNameLength = 40;

// The name made of the add dialog's fields: BoardKind 0: field 1 padded with
// spaces to 20 characters, then field 2, cut to 40; otherwise field 1 cut to 40.
QByteArray ComposeNewName(quint8 boardKind, const QByteArray &field1, const QByteArray &field2);

// The name made of the modify dialog's fields: BoardKind 0: field 1 padded to
// 20 characters followed by field 2; otherwise field 1.
QByteArray ComposeChangedName(quint8 boardKind, const QByteArray &field1, const QByteArray &field2);

struct NameFields
{
    QByteArray Field1;
    QByteArray Field2;
};

// What the modify dialog shows of a stored name: BoardKind 0: the first 20
// characters and characters 21-40; otherwise the whole name and an empty
// field 2. Trailing spaces are not shown (the padding of the first line, a
// second line of spaces), so that typing at the end of a line has room.
NameFields SplitNameForEditing(quint8 boardKind, const QByteArray &name);

// The name the modify dialog's fields give for the stored `storedName`: the
// stored name itself, byte for byte, when both fields are as
// SplitNameForEditing showed them; otherwise ComposeChangedName, where a
// second field left as shown keeps the stored second part (with its
// trailing spaces), so that lista.apt changes only where the user did.
QByteArray ComposeEditedName(quint8 boardKind, const QByteArray &storedName, const QByteArray &field1,
                             const QByteArray &field2);

struct BoardLines
{
    QByteArray First;
    QByteArray Second;
};

// The two line texts a dropped name gives. Second line: characters 21-40
// unchanged when the name is longer than 20 characters, otherwise 20 spaces on
// BoardKind 0 and an empty text on the scrolling board. First line: the first
// 20 characters; when there are 20, their trailing spaces are removed, except
// that on the scrolling board a single trailing space is kept, so that it
// stays between the two parts when the board runs them together.
BoardLines SplitNameForDrop(quint8 boardKind, const QByteArray &name);
