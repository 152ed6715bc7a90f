/*
 * Turns the error of a failed SQLite call into yes-or-no answers and Polish text. Each public
 * function first reduces the error to its primary code, so an extended code is treated like its
 * base code. Two functions test that code, and the third picks the words for it.
 */
#include "sending/sendlog/SendLogFailure.h"

namespace {

// SQLite's primary result codes (the low byte of an extended code).
enum SqliteCode {
    Perm = 3,
    Busy = 5,
    Locked = 6,
    NoMemory = 7,
    ReadOnly = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    Auth = 23,
    NotADatabase = 26,
};

// Gives -1, which matches no SqliteCode, when the error carries no number. An extended code loses
// its upper bits: 522 (2 * 256 + 10) becomes 10, IoError.
int primaryCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

QString reasonInWords(int code)
{
    switch (code) {
    case Perm:
    case Auth:
        return QStringLiteral("brak uprawnień");
    case Busy:
    case Locked:
        return QStringLiteral("plik jest zajęty przez inny program");
    case NoMemory:
        return QStringLiteral("brak pamięci");
    case ReadOnly:
        return QStringLiteral("plik albo folder jest tylko do odczytu");
    case IoError:
        return QStringLiteral("błąd odczytu albo zapisu na dysku");
    case Corrupt:
    case NotADatabase:
        return QStringLiteral("plik jest uszkodzony");
    case Full:
        return QStringLiteral("brak miejsca na dysku");
    case CantOpen:
        return QStringLiteral("nie można utworzyć ani otworzyć pliku w tym folderze");
    default:
        return QStringLiteral("błąd bazy danych");
    }
}

} // namespace

bool isDamagedLogError(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == Corrupt || code == NotADatabase;
}

bool mayBeReadOnlyLog(const QSqlError &error)
{
    // CantOpen has other causes too, such as a missing folder, so true only means that opening for
    // reading is worth trying.
    const int code = primaryCode(error);
    return code == ReadOnly || code == CantOpen || code == Perm || code == Auth;
}

QString logFailureReason(const QSqlError &error)
{
    QString systemText = error.databaseText();
    if (systemText.isEmpty())
        systemText = error.driverText();
    // Without SQLite's code the connection never reached SQLite: Qt found no
    // QSQLITE driver.
    const int code = primaryCode(error);
    // Both conditions are needed: an error without a code that is not a connection error gets the
    // general words of the default case.
    const QString words = code < 0 && error.type() == QSqlError::ConnectionError
                              ? QStringLiteral("brak sterownika SQLite dla Qt")
                              : reasonInWords(code);
    return systemText.isEmpty() ? words : words + QStringLiteral(" (") + systemText + u')';
}
