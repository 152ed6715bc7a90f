/*
 * Opens an archive held in memory and unpacks single members from it. When opening fails, m_zip
 * stays null and the other methods report that instead of calling libzip.
 */
#include "model/rota/sheets/ZipArchive.h"

#include <zip.h>

ZipArchive::ZipArchive(const QByteArray &bytes)
    : m_bytes(bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves ownership of the buffer here: libzip reads m_bytes in place, so the bytes must
    // outlive m_zip.
    zip_source_t *source = zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &error);
    if (source != nullptr) {
        m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
        // Opening takes over the source only when it succeeds.
        if (m_zip == nullptr)
            zip_source_free(source);
    }
    zip_error_fini(&error);
}

ZipArchive::~ZipArchive()
{
    // Closes without writing anything back.
    if (m_zip != nullptr)
        zip_discard(m_zip);
}

bool ZipArchive::contains(const QString &name) const
{
    return m_zip != nullptr && zip_name_locate(m_zip, name.toUtf8().constData(), 0) >= 0;
}

ZipArchive::Status ZipArchive::read(const QString &name, QByteArray &out, qint64 mostBytes) const
{
    out.clear();
    if (m_zip == nullptr)
        return Damaged;
    const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), 0);
    if (index < 0)
        return Missing;
    zip_file_t *file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (file == nullptr)
        return Damaged;
    Status status = Read;
    char buffer[65536];
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            status = Damaged;
            break;
        }
        if (got == 0)
            break;
        // Checked before appending, so out never grows past the bound, whatever size the archive
        // declares.
        if (out.size() + got > mostBytes) {
            status = TooLarge;
            break;
        }
        out.append(buffer, qsizetype(got));
    }
    zip_fclose(file);
    if (status != Read)
        out.clear();
    return status;
}
