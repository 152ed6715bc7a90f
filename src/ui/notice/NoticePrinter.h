#pragma once

#include "model/schedule/DutyNotice.h"

#include <QByteArray>

#include <vector>

class QPagedPaintDevice;

// The notice for the pharmacy's door: one A4 page that a patient reads
// through the door from two metres away. The upper half: "Apteka dyżurna",
// the day (weekday or holiday, and the date), each pharmacy on duty that day
// with its address and telephone (never broken), and the day's duty hours,
// in type as large as fills that half. The lower half, when days after the
// first are given: "W kolejnych dniach" and a table (day, pharmacy, address,
// telephone, hours) in type read at arm's length (at least 12 pt), as large
// as fills the rest; a list too long for that takes up to 60 % of the page,
// and only then smaller type; days without a duty are left out. Without days ahead the
// duty pharmacy fills the page. Everything is drawn as text, so the PDF can
// be searched and copied.
class NoticePrinter
{
public:
    // `days` as dutyNotice gives them: the notice's day first.
    explicit NoticePrinter(std::vector<NoticeDay> days);

    // Paints the page on `device` (its size and margins as set). False when
    // the device cannot be painted on.
    bool paint(QPagedPaintDevice &device) const;

    // The notice as a PDF document on an A4 page (setUpA4Page),
    // in memory for the safe writer. Empty when it could not be made.
    QByteArray pdf() const;

private:
    std::vector<NoticeDay> m_days;
};
