#pragma once

#include <QByteArray>

#include <array>

// One frame to the board: a six-byte header, the frame text in board codes and
// the end byte.
//
//   data header:           FA FB FC FD, FE + own-duty flag (mod 256), frame number
//   initialisation header: EE EE EE EE EE, frame number
//
// A frame text never holds a byte above 0x83, so the header and end bytes
// cannot occur inside it.

// The sixteen lines of a send job, Windows-1250; element k-1 is line k. Lines
// 2k-1 and 2k form pair k. Only the first 20 bytes of an entry count (its
// stored form).
using BoardLines = std::array<QByteArray, 16>;

enum class FrameHeaderKind {
    Data,           // FA FB FC FD, FE + own-duty flag
    Initialisation, // EE x5; the daily send's first pass, before the data frames
};

constexpr char kFrameEnd = char(0xEE);
constexpr int kFrameHeaderLength = 6;

// The header of frame `frameNumber`. `sendOwnDuty` (0 or 1) is carried by the
// data header only.
QByteArray FrameHeader(FrameHeaderKind kind, quint8 sendOwnDuty, quint8 frameNumber);

// The text of frame `frameNumber` on board kind `boardKind` (setting
// `BoardKind`):
//   0, frames 1..16: line f laid out against its partner (f+1 for odd f, f-1
//      for even f), 0..20 bytes;
//   1, frames 1..8: the codes of line 2f-1 followed by those of line 2f, no
//      separator, 0..40 bytes;
//   anything else: empty.
QByteArray FrameText(const BoardLines &lines, quint8 boardKind, int frameNumber);

// Header, text and end byte of one frame.
QByteArray BuildFrame(const BoardLines &lines, quint8 boardKind, FrameHeaderKind kind,
                      quint8 sendOwnDuty, quint8 frameNumber);
