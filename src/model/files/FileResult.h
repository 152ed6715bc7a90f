#pragma once

#include <QDir>
#include <QString>

// The outcome of reading or writing one of the program's files.
//
// The data layer raises no exceptions: every file operation returns one of
// these, and the window decides how to show it. `error` is empty on success;
// otherwise it is the text for the error box, exactly as the user sees it.
struct [[nodiscard]] FileResult
{
    QString error;

    // Set together with `error` when the file to be read does not exist, so
    // that a caller may treat a missing file differently from one that exists
    // but cannot be read (a missing pharmacy list is an empty list).
    bool missing = false;

    // Set together with `error` when the file was read but ends in a piece
    // too short to be a whole record: everything before that piece was read.
    bool incomplete = false;

    // A second line for the user, in Polish: which file, where, why, and what
    // to do (see FileAdvice.h). May be empty.
    QString advice;

    bool ok() const { return error.isEmpty(); }

    // The error as the error box shows it: the error, then the advice.
    QString text() const { return advice.isEmpty() ? error : error + QLatin1Char('\n') + advice; }

    static FileResult success() { return {}; }
    static FileResult failure(const QString &error, const QString &advice = QString())
    {
        return {error, false, false, advice};
    }
    static FileResult notFound(const QString &error) { return {error, true, false, QString()}; }
    static FileResult cutShort(const QString &error) { return {error, false, true, QString()}; }
};

// An error text that names a file: "<message> <path>", the path in the
// system's own notation.
inline QString messageWithPath(const char *message, const QString &path)
{
    return QLatin1String(message) + QLatin1Char(' ') + QDir::toNativeSeparators(path);
}
