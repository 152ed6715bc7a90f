/*
 * Resolves the two port settings to one device and explains the choice; both functions test
 * portDevice first, so explanation and device agree.
 */
#include "board/PortName.h"

QString BoardPortDevice(quint8 portNumber, const QString &portDevice)
{
    if (!portDevice.isEmpty())
        return portDevice;
    if (portNumber < 1 || portNumber > 8)
        return {};
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(portNumber);
#else
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
#endif
}

QString BoardPortSource(quint8 portNumber, const QString &portDevice)
{
    if (!portDevice.isEmpty())
        return QStringLiteral("ustawione w apteka.ini ([wyswietlacz] urzadzenie) zamiast portu COM");
    // portDevice is empty by now, so an empty result means a number outside 1..8, such as 0 or 9.
    if (BoardPortDevice(portNumber, portDevice).isEmpty())
        return QStringLiteral("nie wybrano portu: tablica nie dostanie żadnej linii");
    return QStringLiteral("port COM %1 wybrany powyżej").arg(portNumber);
}
