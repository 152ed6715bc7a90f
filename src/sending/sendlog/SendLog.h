#pragma once

#include "model/files/FileResult.h"
#include "sending/sendlog/SendRecord.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <optional>

class SendLogCheck;

// The send log: every transmission job, one row a job, in the SQLite file
// dziennik.sqlite (table `sends`) beside the settings file.
//
// The log is a help, never a risk to sending. Every failure comes back as a
// value with the text for one error box (Polish, naming the file and why);
// after a failure that stops the log, isOpen() is false and record() does
// nothing, so the program goes on sending without it and the user hears of
// it once. A damaged file is renamed aside (dziennik.sqlite.uszkodzony, then
// -2, -3 ... never over an existing file) and a new log is made in its place:
// when it is opened, when a row is recorded, when a read (of the models on
// database() too, through readFailed) meets damage, and when the full check
// of the file (checkIntegrity, on a thread of its own) finds it.
//
// A log that can be read but not written (its file or folder read-only) is
// open for reading: its rows are listed, nothing is recorded, and open()
// says so once.
//
// SQLite follows a symbolic link at the log's name or at the names of the
// files it keeps beside it (-wal, -shm, -journal) and writes where it
// points; in a folder the pharmacy's staff share, that could be anyone's
// file. A link there, or anything but a plain file of its own, keeps the log
// closed, and open() says which entry it is.
//
// Each log has a connection of its own (QSqlDatabase by a name no other log
// in the process uses). Models reading it (SendLogModel) must not outlive it.
class SendLog : public QObject
{
    Q_OBJECT

public:
    // The schema this version writes, kept in PRAGMA user_version; a file of
    // an older version is migrated when opened, one of a newer version is
    // left alone and not used.
    static constexpr int kSchemaVersion = 1;

    // Rows whose job started this many years before the time given to open()
    // are removed then.
    static constexpr int kKeptYears = 2;

    // "dziennik.sqlite"
    static QString fileName();

    // How times are written: local time, "YYYY-MM-DDTHH:MM:SS".
    static QString timeText(const QDateTime &time);
    static QDateTime timeFromText(const QString &text);

    explicit SendLog(QObject *parent = nullptr);
    ~SendLog() override;

    // Opens dziennik.sqlite in `folder`, making it (and its table) when
    // missing, in WAL mode, and removes the rows of jobs that started more
    // than two years before `now`. The folder must exist. An error text comes
    // back when the log cannot be used (isOpen() false) or when a damaged file
    // was set aside and a new one made (isOpen() true).
    FileResult open(const QString &folder, const QDateTime &now);

    // Ends the use of the file; record() then does nothing and models built
    // on it list nothing.
    void close();

    // Open for reading (the rows can be listed).
    bool isOpen() const;
    // Open and taking rows; false for a log that can only be read.
    bool isWritable() const { return m_open && m_writable; }
    QString filePath() const { return m_path; }

    // The connection models read through; invalid when the log is not open.
    QSqlDatabase database() const;

    // Adds the row of a job that has ended: a single insert, well under a
    // frame's pace. On a log that is not open it does nothing and succeeds
    // (the failure that closed it was reported when it happened). A write
    // that fails closes the log and returns its error text; a damaged file
    // found here is set aside, the row goes to a new file, and the text says so.
    FileResult record(const SendRecord &job);

    // Up to `count` rows, newest first (by start time, then by order of
    // recording). Empty when the log is not open.
    QList<SendRecord> newest(int count) const;

    // The start of the newest job of `kind` that started on `day` or later,
    // if any (reads only the rows from that day on).
    std::optional<QDateTime> lastStartSince(JobKind kind, const QDate &day) const;

    // The row `id` with its lines and errors in full.
    std::optional<SendRecord> recordById(qint64 id) const;

    // A read through database() failed with `error`. When it met a damaged
    // file, the file is set aside and a new log made, once, from the event
    // loop (so never under the reader's feet); damageHandled tells how it went.
    void readFailed(const QSqlError &error) const;

    // Starts the full check of the file on a thread of its own (see
    // SendLogCheck); a file found damaged is handled as by readFailed.
    // Nothing when the log is not open or a check runs.
    void checkIntegrity();

signals:
    // A row was recorded, the log was closed, or the file changed under the
    // connection (a damaged file set aside): models built on database() read
    // again.
    void changed();

    // Damage was found after open() (by a read or the full check) and the
    // file set aside: the note that a new log was made (the log still open),
    // or why the log could not go on (then closed).
    void damageHandled(const FileResult &result);

private:
    struct Outcome;

    // Sets the damaged file aside after a read or the check found it.
    void setAsideFoundDamage();
    // Points the connection at the file, to be opened for reading and writing.
    void useForWriting();
    // Opens the file for reading only; false when even that fails.
    bool prepareReadOnly();

    // Opens the file, reads its version, sets WAL, migrates and prunes.
    Outcome prepare(const QDateTime &now);
    // Renames the damaged file aside (`note` tells the user so) and
    // prepares a new one in its place.
    Outcome setAsideAndPrepare(const QDateTime &now, QString &note);
    void closeConnection();

    QString m_connection;
    QString m_path;
    bool m_open = false;
    bool m_writable = false;
    mutable bool m_damagePending = false;
    // Counts the files the connection has had; a check's result for an
    // earlier one is stale.
    int m_generation = 0;
    int m_checkedGeneration = -1; // the file the running check reads
    QDateTime m_openedAt;
    SendLogCheck *m_check;
};
