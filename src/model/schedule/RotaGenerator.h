#pragma once

#include "model/schedule/ScheduleLayout.h"
#include "model/schedule/ScheduleRow.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

// A rota: pharmacies take turns on duty in a fixed order. From the first date
// on, every `daysPerDuty` days a duty starts (up to the last date, that day
// included) with the next `atOnce` pharmacies of the order, starting again at
// the top when the order runs out. Each pharmacy goes onto its place as if
// dropped there from the pharmacy list (DropNameOnSlot), the first onto place
// 1. The rows are those of an import (SchedulePreview.h adds them).
struct RotaPlan
{
    std::vector<QByteArray> pharmacies; // names from the pharmacy list, in rota order
    QDate first;
    QDate last;
    int daysPerDuty = 1; // 1 daily, 7 weekly
    int atOnce = 1;      // pharmacies on duty at once: 1 .. the layout's places
};

struct Rota
{
    std::vector<ScheduleRow> rows;
    // Why the plan makes no rota (in Polish, for the user); empty otherwise.
    QString error;

    bool ok() const { return error.isEmpty(); }
};

Rota generateRota(const RotaPlan &plan, const ScheduleLayout &layout);
