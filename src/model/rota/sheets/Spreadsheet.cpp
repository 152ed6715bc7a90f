/*
 * Opens a file's bytes as a zip archive and hands it to the reader for the kind the caller names;
 * the kind is not detected from the content. Bytes that do not open give a result with an error
 * and no sheets.
 */
#include "model/rota/sheets/Spreadsheet.h"

#include "model/rota/sheets/OdsReader.h"
#include "model/rota/sheets/XlsxReader.h"
#include "model/rota/sheets/ZipArchive.h"

#include <QDir>

#include <algorithm>

bool Sheet::hasData() const
{
    // Cells of blanks alone count as empty, and a sheet without rows has no data.
    return std::any_of(rows.begin(), rows.end(), [](const QStringList &cells) {
        return std::any_of(cells.begin(), cells.end(), [](const QString &cell) { return !cell.trimmed().isEmpty(); });
    });
}

Spreadsheet readSpreadsheet(const QByteArray &bytes, SpreadsheetKind kind, const QString &fileName)
{
    const ZipArchive zip(bytes);
    if (!zip.isOpen()) {
        Spreadsheet damaged;
        damaged.error = QStringLiteral("Plik %1 nie jest arkuszem kalkulacyjnym %2 albo jest uszkodzony.")
                            .arg(QDir::toNativeSeparators(fileName),
                                 kind == SpreadsheetKind::Xlsx ? QStringLiteral("Excela (.xlsx)")
                                                               : QStringLiteral("OpenDocument (.ods)"));
        return damaged;
    }
    return kind == SpreadsheetKind::Xlsx ? readXlsx(zip, fileName) : readOds(zip, fileName);
}
