#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary folder for one test's files, removed with the object.
//
// The folder is opened to every user (mode 0755) so that a test body run as
// another user (runUnprivileged) can reach the files in it; only the owner may
// create files there.
class FixtureDir
{
public:
    FixtureDir();
    ~FixtureDir();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Writes `bytes` as the file `name` and gives it the permission bits
    // `mode` (as chmod takes them). Returns its path.
    QString write(const QString &name, const QByteArray &bytes, int mode = 0644) const;

    // The bytes of the file `name`; empty when it cannot be read.
    QByteArray read(const QString &name) const;

    // The names of everything in the folder, hidden entries included.
    QStringList entries() const;

    // Sets the folder's own permission bits (as chmod takes them).
    void setMode(int mode) const;

private:
    QTemporaryDir m_dir;
};
