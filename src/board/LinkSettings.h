#pragma once

#include <QString>

// The settings a transmission reads on every frame. The settings dialog may
// change them while a job runs; the next frame uses the new values.
struct LinkSettings
{
    // `BoardKind`, key "przesuwany" in section "wyswietlacz": 0 the two-line
    // boards, 1 the scrolling board.
    quint8 BoardKind = 0;
    // `PortNumber`, key "port" in section "wyswietlacz": 1..8 for COM1..COM8;
    // any other number names no port.
    quint8 PortNumber = 1;
    // Key "urzadzenie" in section "wyswietlacz": a device path or name that,
    // when not empty, is used instead of PortNumber (a USB adapter, a
    // pseudo-terminal).
    QString PortDevice;
};
