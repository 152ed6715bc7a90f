/*
 * Builds the Polish sentences that tell the user why the send log is unusable, limited or
 * replaced. Paths pass through shown() before they go into a message, and the texts for a log the
 * program does without take their last sentence from goingOnWithout(), so it is worded once. The
 * functions keep no state and show nothing themselves; the caller decides where the text goes.
 */
#include "sending/sendlog/SendLogTexts.h"

#include <QDir>

namespace {

// Changes the separators only: on Windows "C:/a/b" reads "C:\a\b", elsewhere the path stays as it
// is. For display, not for opening files.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

namespace SendLogTexts {

// Starts without a space, so each text that adds it must end its own part with one.
QString goingOnWithout()
{
    return QStringLiteral("Program wysyła dalej, ale bez zapisu w dzienniku.");
}

QString cannotOpen(const QString &path, const QString &reason)
{
    // Both values go into one arg() call, which fills the places in a single pass: a "%2" inside
    // the path is not taken for the place of the reason.
    return QStringLiteral("Nie można otworzyć dziennika wysyłek %1: %2. ").arg(shown(path), reason)
        + goingOnWithout();
}

QString folderInItsPlace(const QString &path)
{
    return QStringLiteral("W miejscu dziennika wysyłek %1 jest folder, a nie plik. ").arg(shown(path))
        + goingOnWithout();
}

QString onlyReadable(const QString &path, const QString &reason)
{
    // Has an ending of its own instead of goingOnWithout(), because the log can still be read and
    // only new sends are left out.
    return QStringLiteral("Dziennik wysyłek %1 można tylko czytać: %2. "
                          "Program wysyła dalej, ale nowych wysyłek w nim nie zapisuje.")
        .arg(shown(path), reason);
}

QString cannotWrite(const QString &path, const QString &reason)
{
    return QStringLiteral("Nie można zapisać wysyłki w dzienniku %1: %2. ").arg(shown(path), reason)
        + goingOnWithout();
}

QString setAsideNote(const QString &path, const QString &copy)
{
    // No sentence about going on without the log here, since a new one has taken its place.
    return QStringLiteral("Dziennik wysyłek %1 był uszkodzony: odłożono go jako %2 i założono nowy.")
        .arg(shown(path), shown(copy));
}

QString cannotSetAside(const QString &path, const QString &reason)
{
    return QStringLiteral("Dziennik wysyłek %1 jest uszkodzony i nie można go odłożyć: %2. ")
               .arg(shown(path), reason)
        + goingOnWithout();
}

QString fromNewerVersion(const QString &path, int version)
{
    return QStringLiteral("Dziennik wysyłek %1 pochodzi z nowszej wersji programu (schemat %2) "
                          "i pozostaje bez zmian. ")
               .arg(shown(path))
               .arg(version)
        + goingOnWithout();
}

QString readOnlyStatus()
{
    return QStringLiteral("Dziennik wysyłek jest tylko do odczytu: nowe wysyłki nie są w nim "
                          "zapisywane.");
}

QString notAPlainFile(const QString &path, const QString &oddPath)
{
    // The second path is the entry the user is asked to remove; it may differ from the log's own
    // path.
    return QStringLiteral("Dziennik wysyłek %1 nie został otwarty: %2 nie jest zwykłym plikiem "
                          "(to dowiązanie albo inny szczególny wpis), a program nie pisze przez "
                          "dowiązania w folderze, do którego piszą też inni. Usuń ten wpis. ")
               .arg(shown(path), shown(oddPath))
        + goingOnWithout();
}

} // namespace SendLogTexts
