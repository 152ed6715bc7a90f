#pragma once

#include "model/DutyList.h"
#include "model/DutyRecord.h"
#include "model/FileResult.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

// The duty list file lista.dyz: DutyRecords of DutyRecordSize bytes one after
// another, no header (the record layout is in DutyRecord.h).

// Appends the records of a lista.dyz image, in file order, to `records`: every
// whole record; a last piece shorter than a record fails with "Read beyond end
// of file" after the whole records before it have been appended. Empty bytes
// append nothing. This is the one reader of the format; loadDutyList reads the
// file a block of whole records at a time and hands each block here.
FileResult parseDutyList(QByteArrayView bytes, std::vector<DutyRecord> &records);

// Appends the file's records, in file order, to `records`.
//
// The file is opened for reading and writing, as a file the program may save
// over, and is never created. Failures:
//   "File not found"          the file does not exist (`missing` is set);
//   "File access denied"      it cannot be opened for reading and writing
//                             (read-only, locked, a folder);
//   "Read beyond end of file" its length is not a multiple of the record
//                             size (`incomplete` is set); the whole records
//                             before the short last piece have been appended.
// An empty file appends nothing.
FileResult loadDutyList(const QString &path, std::vector<DutyRecord> &records);

// Replaces the file by the list's records in list order (an empty list gives
// an empty file), through writeFileSafely; its failures name the file.
FileResult saveDutyList(const QString &path, const DutyList &list);
