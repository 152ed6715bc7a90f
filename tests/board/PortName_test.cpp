/*
 * Checks how two settings, a port number and a device name, choose the board's device, and how
 * that choice is explained in Polish. A device name wins whatever the number; without one, numbers
 * 1 to 8 name a port, while 0, 9 and 255 name none.
 */
#include "board/PortName.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardPortDeviceTest, NamesThePortOfTheSettings)
{
#ifdef Q_OS_WIN
    const QString first = "COM1", last = "COM8";
#else
    // Linux counts these ports from 0, so number n gives ttyS(n - 1): 1 gives ttyS0 and 8 gives
    // ttyS7.
    const QString first = "/dev/ttyS0", last = "/dev/ttyS7";
#endif
    const struct
    {
        quint8 portNumber;
        const char *portDevice;
        QString expected;
    } cases[] = {
        {1, "", first},
        {8, "", last},
        {0, "", ""},
        {9, "", ""},
        {255, "", ""},
        {2, "/dev/ttyUSB0", "/dev/ttyUSB0"}, // the device name wins over the number
        {0, "/dev/pts/4", "/dev/pts/4"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BoardPortDevice(c.portNumber, QString::fromUtf8(c.portDevice)), c.expected)
            << int(c.portNumber) << " " << c.portDevice;
}

// The settings dialog says where the device in use comes from.
TEST(BoardPortSourceTest, SaysWhetherTheDeviceKeyOrThePortChoosesIt)
{
    EXPECT_EQ(BoardPortSource(1, "/dev/serial/by-id/usb-FTDI").toStdString(),
              "ustawione w apteka.ini ([wyswietlacz] urzadzenie) zamiast portu COM");
    // Number 0 alone would mean no port, yet the device name decides.
    EXPECT_EQ(BoardPortSource(0, "COM12").toStdString(),
              "ustawione w apteka.ini ([wyswietlacz] urzadzenie) zamiast portu COM");
    EXPECT_EQ(BoardPortSource(2, "").toStdString(), "port COM 2 wybrany powyżej");
    EXPECT_EQ(BoardPortSource(0, "").toStdString(), "nie wybrano portu: tablica nie dostanie żadnej linii");
    EXPECT_EQ(BoardPortSource(9, "").toStdString(), "nie wybrano portu: tablica nie dostanie żadnej linii");
}

} // namespace
