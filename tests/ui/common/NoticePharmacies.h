#pragma once

#include "../support/FixtureDuty.h"

#include <QByteArray>

// The two pharmacies of the notice and printed-schedule tests, as lista.apt
// holds them on the two-line board: both lines, Polish letters in
// Windows-1250.
inline const QByteArray kLion = padded("APTEKA POD LWEM", "UL. D\xA3UGA 5");
inline const QByteArray kSpring = padded("APTEKA \xAF\x8F" "R\xD3" "D\xA3O", "PL. WOLNO\x8C" "CI 3");
