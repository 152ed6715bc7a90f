#pragma once

#include <QString>

// The system device the board's port stands for: `portDevice` (key
// "urzadzenie") when it is not empty; else `portNumber` (key "port") 1..8, as
// COM1..COM8 on Windows and /dev/ttyS0../dev/ttyS7 elsewhere. Empty when
// neither names a port; opening an empty device fails as a missing port does.
QString BoardPortDevice(quint8 portNumber, const QString &portDevice);

// Where the device BoardPortDevice gives comes from, in Polish, for the
// settings dialog: the key "urzadzenie" of apteka.ini, which wins over the
// port chosen ("ustawione w apteka.ini …"); the port number (COM1..COM8);
// or, when neither names a port, that no line can be sent.
QString BoardPortSource(quint8 portNumber, const QString &portDevice);
