/*
 * Checks how a failed port call becomes advice for the user: portProblem sorts a system error code
 * into a PortProblem, and portAdvice turns that into a Polish sentence. The codes differ by
 * system, so the table has a Windows half and a POSIX half. Q_OS_WIN is defined by Qt's headers,
 * so the board header has to come before the first #ifdef.
 */
#include "board/PortAdvice.h"

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#endif

TEST(PortAdvice, OnlyFailuresToOpenAreTroublesTheUserCanMend)
{
    const struct
    {
        // The same code counts only while opening: ENOENT gives Missing with true here and Other
        // with false.
        bool opening;
        int code;
        PortProblem problem;
    } cases[] = {
#ifdef Q_OS_WIN
        // GetLastError: a port another program holds answers "access denied".
        {true, ERROR_FILE_NOT_FOUND, PortProblem::Missing},
        {true, ERROR_PATH_NOT_FOUND, PortProblem::Missing},
        {true, ERROR_ACCESS_DENIED, PortProblem::Busy},
        {true, ERROR_SHARING_VIOLATION, PortProblem::Busy},
        {true, ERROR_INVALID_FUNCTION, PortProblem::Other},
        {true, ERROR_GEN_FAILURE, PortProblem::Other},
        {false, ERROR_FILE_NOT_FOUND, PortProblem::Other},
        {false, ERROR_ACCESS_DENIED, PortProblem::Other},
#else
        {true, ENOENT, PortProblem::Missing}, {true, ENODEV, PortProblem::Missing},
        {true, ENXIO, PortProblem::Missing},  {true, EBUSY, PortProblem::Busy},
        {true, EACCES, PortProblem::NoPermission}, {true, EPERM, PortProblem::NoPermission},
        {true, ENOTTY, PortProblem::Other},   {true, EIO, PortProblem::Other},
        {false, ENOENT, PortProblem::Other},  {false, EBUSY, PortProblem::Other},
#endif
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
    // Other has no advice. QString() compares equal to any empty string, so a null result is not
    // required.
    EXPECT_EQ(portAdvice(PortProblem::Other, "/dev/ttyS0"), QString());
}
