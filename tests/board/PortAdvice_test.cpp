#include "board/PortAdvice.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(PortAdvice, OnlyFailuresToOpenAreTroublesTheUserCanMend)
{
    const struct
    {
        bool opening;
        int code;
        PortProblem problem;
    } cases[] = {
        {true, ENOENT, PortProblem::Missing}, {true, ENODEV, PortProblem::Missing},
        {true, ENXIO, PortProblem::Missing},  {true, EBUSY, PortProblem::Busy},
        {true, EACCES, PortProblem::NoPermission}, {true, EPERM, PortProblem::NoPermission},
        {true, ENOTTY, PortProblem::Other},   {true, EIO, PortProblem::Other},
        {false, ENOENT, PortProblem::Other},  {false, EBUSY, PortProblem::Other},
    };
    for (const auto &c : cases)
        EXPECT_EQ(portProblem(c.opening, c.code), c.problem) << c.opening << ' ' << c.code;
}

TEST(PortAdvice, SaysWhatHappenedAndWhatToDoNamingTheDevice)
{
    EXPECT_EQ(portAdvice(PortProblem::Missing, "/dev/ttyUSB0"),
              QStringLiteral("Nie ma portu /dev/ttyUSB0. Sprawdź kabel lub przejściówkę USB i ustawienie portu."));
    EXPECT_EQ(portAdvice(PortProblem::Busy, "/dev/ttyS0"), QStringLiteral("Port jest zajęty przez inny program."));
    EXPECT_EQ(portAdvice(PortProblem::NoPermission, "/dev/ttyS0"),
              QStringLiteral("Brak uprawnień do portu: dodaj użytkownika do grupy dialout i zaloguj się ponownie."));
    EXPECT_EQ(portAdvice(PortProblem::Other, "/dev/ttyS0"), QString());
}
