/*
 * Sorts a failed port step's system error code into a PortProblem, then words that problem as
 * Polish advice; neither function keeps state.
 */
#include "board/PortAdvice.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#endif

PortProblem portProblem(bool opening, int systemCode)
{
    // The code counts only for a failed open: EACCES from a later step gives Other, and so no
    // advice.
    if (!opening)
        return PortProblem::Other;
#ifdef Q_OS_WIN
    // NoPermission is never returned here, since access denied counts as Busy; the dialout advice
    // would mean nothing on Windows.
    switch (systemCode) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return PortProblem::Missing;
    case ERROR_ACCESS_DENIED: // a port another program has open
    case ERROR_SHARING_VIOLATION:
        return PortProblem::Busy;
    default:
        return PortProblem::Other;
    }
#else
    switch (systemCode) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return PortProblem::Missing;
    case EBUSY:
        return PortProblem::Busy;
    case EACCES:
    case EPERM:
        return PortProblem::NoPermission;
    default:
        return PortProblem::Other;
    }
#endif
}

QString portAdvice(PortProblem problem, const QString &device)
{
    switch (problem) {
    case PortProblem::Missing:
        return QStringLiteral("Nie ma portu %1. Sprawdź kabel lub przejściówkę USB i ustawienie portu.")
            .arg(device);
    case PortProblem::Busy:
        return QStringLiteral("Port jest zajęty przez inny program.");
    case PortProblem::NoPermission:
        return QStringLiteral(
            "Brak uprawnień do portu: dodaj użytkownika do grupy dialout i zaloguj się ponownie.");
    case PortProblem::Other:
        // Leaves the switch for the empty string, which a value outside the enumerators would
        // reach too.
        break;
    }
    return QString();
}
