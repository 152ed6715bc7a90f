/*
 * Writes, reads and lists files in a temporary folder, with chmod giving the permission bits so
 * that the modes are exact whatever the process's umask is.
 */
#include "FixtureDir.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

FixtureDir::FixtureDir()
{
    // QTemporaryDir makes its folder accessible to the owner alone, so other users can reach the
    // files only after this.
    setMode(0755);
}

// A test may have closed the folder; open it again so it can be removed.
FixtureDir::~FixtureDir()
{
    setMode(0755);
}

QString FixtureDir::write(const QString &name, const QByteArray &bytes, int mode) const
{
    const QString file = filePath(name);
    QFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(bytes);
    out.close();
    ::chmod(QFile::encodeName(file).constData(), static_cast<mode_t>(mode));
    return file;
}

QByteArray FixtureDir::read(const QString &name) const
{
    QFile in(filePath(name));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

QStringList FixtureDir::entries() const
{
    return QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

void FixtureDir::setMode(int mode) const
{
    ::chmod(QFile::encodeName(path()).constData(), static_cast<mode_t>(mode));
}
