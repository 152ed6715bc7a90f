#pragma once

#include <QString>

// The set time of the daily send, kept in the settings as [dyzur] godzina and
// minuta (SendHour, SendMinute) and shown in the send-time field as "hh:mm".

struct SendTime
{
    qint32 Hour = 0;
    qint32 Minute = 0;
};

// What leaving the send-time field stores: the hour from those of characters
// 1-2 that are digits, the minute from those of characters 4-5 that are digits
// (0 when there are none), an hour above 23 becoming 23 and a minute above 59
// becoming 59. Any text is accepted: " 7:05" gives 7 and 5, "99:99" gives 23
// and 59, a text without digits gives 0 and 0.
SendTime ParseSendTimeText(const QString &text);

// "hh:mm": each number with two digits, a leading zero below 10.
QString FormatSendTimeText(const SendTime &time);

// The set time a stored hour and minute stand for, as the field shows it at
// start-up and as the daily check compares it: each number written
// right-aligned in two characters and cut to its first two (so an hour of 100
// shows as 10), a blank first character becoming "0". When those five
// characters are no time of day (an hour of 24 to 99, a minute of 60 to 99, a
// negative number), `error` receives "'<five characters>' is not a valid time"
// and the time is the one ParseSendTimeText makes of them (24:00 gives 23:00).
SendTime StoredSendTime(qint32 hour, qint32 minute, QString *error = nullptr);

// StoredSendTime as "hh:mm".
QString SetTimeText(qint32 hour, qint32 minute, QString *error = nullptr);
