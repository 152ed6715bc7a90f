#pragma once

#include <QPixmap>

// The program's picture: a green pharmacy cross on a white tile, `size`
// pixels square. Shown at the foot of the main window and in the About box.
QPixmap orvantaEmblem(int size);
