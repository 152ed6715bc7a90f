#pragma once

#include "sending/sendlog/SendRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// A send log of many rows for tests and benchmarks: the file is made by
// SendLog (so the table is the program's own), then the rows are written in
// one transaction through a connection of this helper, as an outside tool
// would write them.
//
// Row i (from 0) started `spacingSeconds` x i after `firstStart` and ran a
// second; its kind cycles through the six kinds; every `failedEvery`-th row
// (i % failedEvery == failedEvery - 1) lost two frames with their messages.
struct SendLogRows
{
    QDateTime firstStart;
    int count = 0;
    int spacingSeconds = 600;
    int failedEvery = 50; // 0: no row fails

    // Row i as written.
    SendRecord row(int i) const;
};

// Runs `sql` on dziennik.sqlite in `folder` through a connection of its own,
// as an outside tool would, and gives every row's values as texts.
QList<QStringList> queryLogFile(const QString &folder, const QString &sql);

// Makes dziennik.sqlite in `folder` with the rows; false on any failure.
bool writeSendLogRows(const QString &folder, const SendLogRows &rows);
