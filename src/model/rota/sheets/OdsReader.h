#pragma once

#include "model/rota/sheets/Spreadsheet.h"

class ZipArchive;

// An OpenDocument spreadsheet (.ods): the tables of content.xml in order,
// each cell's paragraphs, date cells by their office:date-value, repeated
// rows and cells (as LibreOffice writes the empty rest of a sheet), and
// cells spanning rows.
Spreadsheet readOds(const ZipArchive &zip, const QString &fileName);
