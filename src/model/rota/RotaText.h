#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// A rota as published, read from its text (pasted from a PDF viewer, an
// e-mail or a web page, or a table's rows written out as lines) into dated
// entries. Six forms are read, mixed as real rotas mix them:
//
//  1. a date, or an overnight pair, then the pharmacy: "3.02.2027 Apteka
//     „Pod Lwem”, ul. Rynek 1"; "31.01./1.02.2027 Remedium …" (the evening
//     date is the duty's; the year may stand on the second date only); a
//     month name alone on a line above or glued before the dates;
//  2. a range, then the pharmacy: "04.01.2027 – 11.01.2027 APTEKA …"; a
//     range of one night ("3.02-4.02.2027") is an overnight pair;
//  3. a pharmacy (a block of name, address, hours), then its days by month:
//     "Styczeń - 4, 9, 14", "Luty – 3, 8, 13,18,";
//  4. days of every month under a pharmacy: "dyżury nocne: 1, 2, 6, 10 dnia
//     każdego miesiąca";
//  5. a weekly cycle from a start date: "tydzień 1: Apteka A; tydzień 2: …";
//  6. several pharmacies a night: in one line (parted by ";", " oraz ",
//     " + "), on continued lines, or on repeated dates: places 1, 2, 3 … in
//     the order written.
//
// Years: a date that leaves out its year takes the year of the dates before
// it (going on past December), else the year the text states ("na rok
// 2027", "Styczeń 2027"), else RotaTextOptions::year, which the preview asks
// for (yearAsked). The period of forms 4 and 5 is the one the text states (a
// range with no pharmacy, "od … do …"), else that year.
//
// Lines that are no entry (headings, hours, legal text, page numbers) are
// passed over; those that look like an entry (a date, a month's days) but
// cannot be read are listed in `skipped` with the reason.
struct RotaTextOptions
{
    int year = 0; // the year when the text states none
};

struct RotaEntry
{
    QDate first;
    // The last day of a range (forms 2 and 5); `first` otherwise. A later
    // range that starts on it takes that day.
    QDate last;
    QStringList pharmacies; // as written: name, address, telephone
    int line = 0;           // 1-based, in the text
    QString source;         // the line as written (trimmed)
    bool range() const { return last > first; }
};

struct RotaSkipped
{
    int line = 0;
    QString source;
    QString reason; // Polish: "nie ma takiej daty", "brak apteki", …
};

struct RotaReading
{
    std::vector<RotaEntry> entries; // in the order of the text
    std::vector<RotaSkipped> skipped;
    // Said once above the preview: days skipped for their month lacks them,
    // …
    QStringList notes;
    // A period the text states; invalid when it states none.
    QDate periodFirst;
    QDate periodLast;
    // Some date or the period took RotaTextOptions::year: the preview asks.
    bool yearAsked = false;
};

RotaReading readRotaText(const QString &text, const RotaTextOptions &options);

// The year a rota pasted on `today` most likely covers: the coming year in
// the last quarter, else this year.
int defaultRotaYear(const QDate &today);
