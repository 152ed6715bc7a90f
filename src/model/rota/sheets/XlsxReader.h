#pragma once

#include "model/rota/sheets/Spreadsheet.h"

class ZipArchive;

// An Office Open XML workbook (.xlsx): the sheets of xl/workbook.xml in
// order, found through its relationships, their cells with the shared
// strings, the number formats of xl/styles.xml telling dates from numbers,
// and the merged cells.
Spreadsheet readXlsx(const ZipArchive &zip, const QString &fileName);
