#pragma once

#include <QDate>

// Which jobs the send log window lists.
struct SendLogFilter
{
    bool onlyFailures = false; // "tylko błędy": jobs with a failed frame or a message
    QDate from;                // first day listed; null: from the oldest row
    QDate to;                  // last day listed, whole; null: up to the newest

    bool operator==(const SendLogFilter &) const = default;
};
