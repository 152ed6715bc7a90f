#pragma once

#include <QByteArray>
#include <QString>

struct zip;

// A zip archive in memory, read-only (libzip): the container of .xlsx and
// .ods files. Members are read whole, up to a bound, so that a member that
// unpacks to gigabytes (a "zip bomb") is refused.
class ZipArchive
{
public:
    explicit ZipArchive(const QByteArray &bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    bool contains(const QString &name) const;

    enum Status { Read, Missing, TooLarge, Damaged };
    // The member `name` unpacked into `out`, at most `mostBytes` bytes.
    Status read(const QString &name, QByteArray &out, qint64 mostBytes) const;

private:
    QByteArray m_bytes; // libzip reads from these
    zip *m_zip = nullptr;
};
