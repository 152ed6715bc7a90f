#pragma once

#include <QByteArray>
#include <QChar>

// The display board's character set and the layout of one board line.
//
// A line text is Windows-1250 bytes, as stored in a duty or a send job. A board
// line is what the board shows for it: at most kBoardLineLength board codes,
// every byte between 0x20 and 0x83, so a board line never holds a frame's
// header or end bytes (0xEE and above).

// Cells in a row of the two-line boards, and the most bytes of a board line.
constexpr int kBoardLineLength = 20;

// The board code of one character, given as its Windows-1250 byte after
// upper-casing: space and A-Z as they are, the signs and digits 0x21-0x40 moved
// up by 67 to 0x64-0x83, the nine Polish capitals to 0x5B-0x63 (Ą Ć Ę Ł Ń Ó Ś
// Ż Ź, in that order). -1 for every other byte: the board has no such
// character and the line drops it.
int BoardCode(unsigned char upperCasedByte);

// The character a board code shows (for a picture of the board). A null QChar
// for a byte that is no board code.
QChar BoardCodeCharacter(unsigned char code);

// One line text as a board line.
//
// `boardKind` is the setting `BoardKind` (key "przesuwany", section
// "wyswietlacz"): 0 lays the line out on a 20-cell row of the two-line boards,
// centred, with the spare cell of an odd margin on the right, filled with
// spaces; any other value (1, the scrolling board) gives the board codes alone.
//
// `length` and `partnerLength` (0..20) are the stored lengths of this line and
// of the other line of its pair. They only decide the pair-alignment space:
// when this line is one longer than its partner and odd, it moves one cell to
// the right so that both lines of the pair start in the same cell. The scrolling
// board ignores them (its callers pass 0 and 0).
//
// The margins are planned from the text's length before dropped characters
// are left out, so a line with dropped characters keeps its place and may come
// out shorter than 20 bytes.
QByteArray EncodeBoardLine(const QByteArray &text, int length, int partnerLength,
                           quint8 boardKind);
