#include "model/files/FileAside.h"

#include "model/files/SafeFile.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

// More copies than this of one file mean something else is wrong.
constexpr int kMaxAsideNames = 1000;

QString asideName(const QString &path, int n)
{
    const QString name = path + QStringLiteral(".uszkodzony");
    return n == 1 ? name : name + QLatin1Char('-') + QString::number(n);
}

// Tries `place` on each free name in turn until it succeeds, fails for a
// reason other than the name being taken, or the names run out.
AsideResult placeAside(const QString &path, const std::function<FileResult(const QString &)> &place)
{
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        const QString candidate = asideName(path, n);
        if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink())
            continue;
        const FileResult result = place(candidate);
        if (result.ok())
            return {result, candidate};
        if (!QFileInfo::exists(candidate)) // not taken meanwhile: a real failure
            return {result, QString()};
    }
    return {FileResult::failure(messageWithPath("Cannot create file", asideName(path, kMaxAsideNames))),
            QString()};
}

} // namespace

AsideResult copyAside(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileResult::failure(messageWithPath("Cannot open file", path)), QString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {FileResult::failure(messageWithPath("Cannot read file", path)), QString()};
    file.close();
    return placeAside(path, [&](const QString &candidate) { return createFileSafely(candidate, bytes); });
}

AsideResult moveAside(const QString &path)
{
    return placeAside(path, [&](const QString &candidate) {
        // A rename never replaces an existing file.
        return QFile::rename(path, candidate)
                   ? FileResult::success()
                   : FileResult::failure(messageWithPath("Cannot rename file", path));
    });
}
