#include "board/PortName.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardPortDeviceTest, NamesThePortOfTheSettings)
{
#ifdef Q_OS_WIN
    const QString first = "COM1", last = "COM8";
#else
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

} // namespace
