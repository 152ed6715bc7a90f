#pragma once

#include "model/files/FileResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// The pharmacy list file lista.apt: Windows-1250 text, one name per line.

// The lines of the file's text: a line ends at CR, at LF or at CR LF (after a
// line one CR and then one LF are skipped, so CR CR ends two lines and LF CR
// too); the text ends at its end or at its first NUL byte. Empty lines are
// entries, a last line without a line end is one, an empty text has none.
// Lines are kept byte for byte, trailing blanks included.
std::vector<QByteArray> splitPharmacyLines(QByteArrayView text);

// Replaces `names` by the file's lines in file order. On failure `names` is
// left as it was and the error is "Cannot open file <path>"; a file that does
// not exist also sets `missing`.
FileResult loadPharmacyList(const QString &path, std::vector<QByteArray> &names);

// Replaces the file by the names, in the given order, each followed by CR LF
// (no names give an empty file), through writeFileSafely. A failure is
// "Cannot create file <path>".
FileResult savePharmacyList(const QString &path, const std::vector<QByteArray> &names);
