#pragma once

#include "model/rota/RotaText.h"

#include <QDate>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

// The entries of the rota forms that name days without their dates, dated
// once the whole text is read: a pharmacy's days by month (form 3) or of
// every month (form 4), and a weekly cycle (form 5).
struct RotaBlockDays
{
    QString pharmacy;
    int month = 0; // 0: every month of the period
    int year = 0;  // written with the month, or 0
    QList<int> days;
    int line = 0;
    QString source;
};

// Adds an entry for each day of each block: a month's days in the block's
// year (or `year` when it writes none), every month's within the period
// [first, last]. A day the month lacks (30 February) is left out and named
// in a note.
void addRotaBlockDays(const std::vector<RotaBlockDays> &blocks, int year, const QDate &first, const QDate &last,
                      RotaReading &reading);

// Adds a week's range for each week from `start` (else `first`, with a note
// that the text gives no start) to `last`: week k of the period is the
// cycle's week k modulo its length, the weeks in their numbers' order.
void addRotaWeeks(std::vector<std::pair<int, QString>> weeks, const QDate &start, const QDate &first,
                  const QDate &last, int line, const QString &source, RotaReading &reading);
