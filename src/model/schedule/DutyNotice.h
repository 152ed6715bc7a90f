#pragma once

#include "model/settings/DutyHours.h"
#include "model/duties/DutyList.h"
#include "model/schedule/ScheduleLayout.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

class PharmacyTelephones;

// What the notice on the pharmacy's door says about one day: which pharmacy
// is on duty, where, how to call it and when it is open. Pharmacies must post
// this by the county's rules; the board only shows names.

struct NoticePharmacy
{
    QString name;      // the first board line, with the second when that is no address
    QString address;   // the second board line when it reads as an address (PharmacyAddress.h)
    QString telephone; // from telefony.txt; empty when the pharmacy has none
};

struct NoticeDay
{
    QDate date;
    QString dayName;  // the weekday ("poniedziałek"), or the holiday's name
    bool holiday = false;
    QString hours;    // describeDutyHours of that kind of day; empty when not set
    std::vector<NoticePharmacy> pharmacies; // empty when no duty applies
    bool ownDuty = false;
};

// The days `first` .. `first + dayCount - 1`. The duty of each day is the one
// the printed schedule shows for it (printedSchedule, `exactDateOnly` as
// [dyzur] zgodny). A place's telephone is found through the pharmacy list
// (`pharmacyNames`, lista.apt's names): its lines match an entry's whole name
// or, on a one-line layout, its first line, as a schedule cell does.
std::vector<NoticeDay> dutyNotice(const DutyList &list, const ScheduleLayout &layout, quint8 exactDateOnly,
                                  QDate first, int dayCount, const std::vector<QByteArray> &pharmacyNames,
                                  const PharmacyTelephones &telephones, const DutyHours &hours);

// The days of `days` that have no duty on the list. The public notice leaves
// them out (a patient reads no "brak dyżuru" on the door); its dialog warns
// of them before printing.
std::vector<QDate> daysWithoutDuty(const std::vector<NoticeDay> &days);

// `days` without those that have no duty.
std::vector<NoticeDay> daysWithDuty(std::vector<NoticeDay> days);
