#pragma once

#include <QFont>

// The font of the program's windows: Arial at a fixed pixel size, so that
// the fixed layouts neither grow nor shrink with the desktop's font size.
inline QFont windowFont(int pixelSize = 11)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}
