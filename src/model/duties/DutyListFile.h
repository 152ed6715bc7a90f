#pragma once

#include "model/duties/DutyList.h"
#include "model/duties/DutyRecord.h"
#include "model/files/FileResult.h"

#include <QByteArrayView>
#include <QByteArray>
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
// An empty file appends nothing. When the file ends in a short piece and
// `cutShortPiece` is given, it receives that piece's bytes.
FileResult loadDutyList(const QString &path, std::vector<DutyRecord> &records,
                        QByteArray *cutShortPiece = nullptr);

// What the short piece at the end of a cut-short file still holds of the
// duty it began.
struct CutShortDuty
{
    // Day, Month and Year are in the piece whole and make a real date
    // (years 1 to 9999).
    bool hasDate = false;
    // Lines 1 to wholeLines are in the piece whole: their length byte and
    // every byte of their text. Never more than 0 without a date.
    int wholeLines = 0;
    // The date, OwnDuty when its byte is in the piece, and the whole lines;
    // every other line is empty.
    DutyRecord record;
};

// Reads a piece shorter than a record as far as it goes. A piece of a record
// or longer is not one.
CutShortDuty readCutShortDuty(QByteArrayView piece);

// Replaces the file by the list's records in list order (an empty list gives
// an empty file), through writeFileSafely; its failures name the file.
FileResult saveDutyList(const QString &path, const DutyList &list);
