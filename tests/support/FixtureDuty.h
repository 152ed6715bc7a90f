#pragma once

#include "model/duties/DutyRecord.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

// A pharmacy name as the name dialogs compose it on the two-line board: the
// first line padded with spaces to 20 characters, then the second.
QByteArray padded(const QByteArray &first, const QByteArray &second = {});

// Small duty records for tests: the date and, when given, line 1.
DutyRecord makeDuty(qint32 year, qint32 month, qint32 day, const QByteArray &line1 = {});

class DutyList;

// The keys of `list` ("RRRR-MM-DD"), in its order.
QStringList keysOf(const DutyList &list);

// The bytes of a lista.dyz holding these records in this order.
QByteArray dutyFileOf(std::initializer_list<DutyRecord> records);

// Overwrites every byte of a lista.dyz image that carries no meaning (after
// each line's text, and the filler) with fill(offset), as files written by
// other programs hold arbitrary bytes there.
QByteArray overwriteMeaningless(QByteArray bytes, const std::function<char(qsizetype)> &fill);
