#pragma once

#include "model/schedule/DutyNotice.h"

#include <QByteArray>

#include <vector>

class QPagedPaintDevice;

// The notice for the pharmacy's door: one A4 page that a patient reads from a
// metre away. At the top "Apteka dyżurna" and the day (weekday or holiday,
// and the date); then, in large type, each pharmacy on duty that day with its
// address, telephone and the day's duty hours. The days after the first, when
// given, follow below in smaller type under "W kolejnych dniach", one line a
// day. Everything is drawn as text, so the PDF can be searched and copied.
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
