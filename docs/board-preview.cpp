// Draws the board preview window for the README: a duty of four pharmacies,
// three filled in, on the two-line board, as the program shows it. Built and
// run by board-preview.sh; writes the PNG named on the command line.

#include "model/files/Cp1250.h"
#include "sending/BoardPreview.h"
#include "ui/preview/BoardPreviewWindow.h"

#include <QApplication>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        qWarning("usage: board-preview <file.png>");
        return 2;
    }

    const char *lines[16] = {"APTEKA POD ORŁEM", "UL. KRÓTKA 3",
                             "APTEKA CENTRALNA", "PL. WOLNOŚCI 12",
                             "APTEKA ŚW. ŁUKASZA", "UL. ŻEROMSKIEGO 5/7"};
    LineTexts texts;
    SlotStates enabled{};
    for (int i = 0; i < 16; ++i) {
        if (lines[i])
            texts[std::size_t(i)] = Cp1250::fromUnicode(QString::fromUtf8(lines[i]));
        enabled[std::size_t(i)] = i < 8; // four pharmacies of two lines
    }

    BoardPreviewWindow window;
    window.setPreview(PreviewBoard(texts, enabled, 0, 0));
    window.show();
    window.adjustSize();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
