#pragma once

#include "sending/SendCommands.h"

#include <QString>
#include <QStringList>

#include <array>

// What the board would show if the duty in the slots were sent now with
// "Wyświetl dyżur": the very board lines of the frames that command sends,
// decoded back into characters, so that centring, the pair-alignment space
// and dropped characters appear exactly as on the board. Nothing is sent.

struct BoardPreviewPair
{
    // The slot layout offers the pair: its first slot is enabled.
    bool offered = false;
    // "Wyświetl dyżur" sends the pair (SentLineCount reaches it).
    bool sent = false;
    // The pair's rows, one character for each board code of its frames (see
    // DecodeBoardLine), in cells from the left:
    // - BoardKind 0 (two-line boards): two rows, lines 2k-1 and 2k, each laid
    //   out on the 20-cell row; a row with dropped characters holds fewer than
    //   20 characters, and the cells after them get nothing;
    // - BoardKind 1 (scrolling board): one row, the pair's text running on as
    //   one line of 0 to 40 characters;
    // - any other BoardKind: one empty row (its frames carry no text).
    QStringList rows;

    // Whether a picture of the board draws the pair at all: pairs the layout
    // does not offer and that are not sent are left out.
    bool shown() const { return offered || sent; }

    bool operator==(const BoardPreviewPair &) const = default;
};

struct BoardPreview
{
    // The setting BoardKind the rows were laid out for.
    quint8 boardKind = 0;
    // The own-duty flag the frames' data header would carry (the main
    // window's ownDutyShown()).
    bool ownDuty = false;
    // Lines "Wyświetl dyżur" sends: 0, 2, 4 ... 16 (SentLineCount).
    int sentLineCount = 0;
    // Pair k at index k-1.
    std::array<BoardPreviewPair, 8> pairs;

    bool operator==(const BoardPreview &) const = default;
};

// The board picture of the slots: texts in Windows-1250 (slot k at index k-1)
// and which slots are enabled, the setting `BoardKind` (key "przesuwany" of
// section "wyswietlacz") and the own-duty flag (0 or 1). The lines are
// those of DutyJob and each pair's rows are the frame texts of FrameText, so
// the picture follows those two rules wherever they change.
BoardPreview PreviewBoard(const LineTexts &slotTexts, const SlotStates &slotStates,
                          quint8 boardKind, quint8 ownDuty);
