#pragma once

#include "model/rota/RotaPharmacies.h"
#include "model/rota/RotaText.h"
#include "model/schedule/ScheduleLayout.h"
#include "model/schedule/ScheduleRow.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The duties a rota's reading makes, as rows of the import's preview
// (SchedulePreview.h adds them), and what the preview says above them.
//
// Each day gets the pharmacies of the entries that cover it, places 1, 2, 3
// … in the order written; a day a range shares with a later range (one
// week's last day, the next one's first) is the later range's. With
// `exactDateOnly` ("Tylko wybranego dnia") every day covered is a duty;
// otherwise ("Od wybranego dnia") a duty starts where the pharmacies change
// or after a day with none, as a duty holds until the next one. A pharmacy
// goes onto its place as if dropped there from the list (DropNameOnSlot);
// one the list does not have, by the name its board lines make; a shared
// name not yet decided makes the row one that is not added ("nierozpoznana
// apteka"). A line the reading could not read is a row of its own that is
// never added ("pominięty wiersz"), shown first. Rows carry the line number
// and text they were read from.
struct RotaSummary
{
    QDate first; // the period: as the text states it, else the first and
    QDate last;  // the last day with a duty
    int duties = 0;
    std::vector<QDate> daysWithoutDuty; // within the period
    std::vector<QDate> givenTwice;      // dates on several lines with different pharmacies
    // Days on duty of each pharmacy (the board's first line), most first.
    std::vector<std::pair<QString, int>> perPharmacy;
    QStringList notes;
};

struct RotaDuties
{
    std::vector<ScheduleRow> rows;
    RotaSummary summary;
};

RotaDuties makeRotaDuties(const RotaReading &reading, const RotaPharmacies &pharmacies,
                          const ScheduleLayout &layout, bool exactDateOnly);

// Days as the summary lists them: runs of days as "1.03–5.03.2027", at most
// `most` items and "…".
QString rotaDaysText(const std::vector<QDate> &days, int most = 30);
