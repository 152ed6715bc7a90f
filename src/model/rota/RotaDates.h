#pragma once

#include <QDate>
#include <QString>

// The dates at the start of a rota's line, as counties write them:
// "3.02.2027", "03.02.27", "3. 02. 2027 r.", "2027-02-03", "3 lutego 2027",
// the day and month alone ("3.02"), an overnight pair whose second date may
// alone carry the year ("31.01./1.02.2027"), and a range ("04.01.2027 –
// 11.01.2027", "od 28.12 do 3.01.2028", "3.02-4.02.2027"). A month name may
// stand glued before the dates ("Luty 1.02./2.02.2027"), and weekday names
// or "od", "dnia", "w dniu" around them.
struct RotaDay
{
    int day = 0;
    int month = 0;
    int year = 0; // 0 when the text leaves it out
};

struct LeadingDates
{
    enum Kind {
        None,   // the line does not start with a date
        Single, // one date
        Pair,   // an overnight pair "31.01./1.02.2027": the evening date is the duty's
        Range,  // "od … do …", "… – …"
    };
    Kind kind = None;
    RotaDay first;
    RotaDay second; // Pair and Range
    // The line starts with what looks like a date (a day and a month) that is
    // none, or a pair or range whose second date is missing: such a line is
    // a rota line that could not be read.
    bool looksDated = false;
    // The text after the dates (the pharmacies), as written.
    QString rest;
};

LeadingDates readLeadingDates(const QString &line);

// The year of a two-digit year ("27" is 2027) and a check of the range the
// rota's years fall in (1990-2199); 0 for a number that is no such year.
int fullYear(int written);

// The real day of `day` in `year` when the day does not write its own;
// invalid for no such day (30 February).
QDate dateOf(const RotaDay &day, int year);
