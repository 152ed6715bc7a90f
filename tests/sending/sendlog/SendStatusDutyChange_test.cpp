// The status bar with a duty change time: it speaks of the duty on now, the
// duty of the duty date, and names that date when it is not today's.
#include "sending/sendlog/SendStatus.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The duty sent on the morning of 16 December: four lines, none lost in the data or in the
// preparation. It is the last send in each case, so the differences come from the settings, the
// news and the time.
const LastSend kNightSend{JobKind::Daily, QDateTime(QDate(2026, 12, 16), QTime(8, 0)), 4, 0, 0};

// One row of the table. Times and dates are kept as text so that a case reads at a glance; the
// test body and the helpers below turn them into Qt values.
struct ChangeStatusCase
{
    const char *what;
    // 1 sends at the set time, 0 when the program starts.
    quint8 sendAtHour;
    const char *change; // "HH:mm"
    const char *set;    // "HH:mm"
    const char *now;    // "yyyy-MM-dd HH:mm"
    const char *lastSentDate;
    DailySendNews daily;
    const char *text;
};

void PrintTo(const ChangeStatusCase &c, std::ostream *os)
{
    *os << c.what;
}

// Text that does not match the format gives an invalid QTime, not an error, so a mistyped case
// shows up as a wrong status text.
QTime statusCaseTime(const char *text)
{
    return QTime::fromString(QString::fromLatin1(text), QStringLiteral("HH:mm"));
}

QDateTime statusCaseMoment(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The failure belongs to a duty date while the retry is a moment, and the two may fall on
// different days: the duty of 16 December can be tried again on 17 December at 03:05.
DailySendNews failedFor(const char *dutyDate, const char *retryAt)
{
    DailySendNews news;
    news.failedOn = QDate::fromString(QString::fromLatin1(dutyDate), Qt::ISODate);
    news.failure = QStringLiteral("nie ma portu /dev/ttyUSB0");
    news.retryAt = statusCaseMoment(retryAt);
    return news;
}

DailySendNews noDutyFor(const char *dutyDate)
{
    DailySendNews news;
    news.noDutyOn = QDate::fromString(QString::fromLatin1(dutyDate), Qt::ISODate);
    return news;
}

// News that the send for this duty date counted in the present run; with the send at start-up it
// may be an earlier date than the one on now.
DailySendNews countedFor(const char *dutyDate)
{
    DailySendNews news;
    news.countedOn = QDate::fromString(QString::fromLatin1(dutyDate), Qt::ISODate);
    return news;
}

class StatusWithDutyChange : public ::testing::TestWithParam<ChangeStatusCase> {};

// Each case sets the change time and the send time separately, since the text depends on which of
// them comes later.
TEST_P(StatusWithDutyChange, SpeaksOfTheDutyOnNow)
{
    const ChangeStatusCase &c = GetParam();
    Settings settings;
    settings.SendAtHour = c.sendAtHour;
    const QTime set = statusCaseTime(c.set);
    settings.SendHour = set.hour();
    settings.SendMinute = set.minute();
    settings.DutyChange = statusCaseTime(c.change);
    // This is a duty date, not the calendar day of sending: at 03:00 on 17 December with the
    // change at 08:00, "2026-12-16" means that the duty on now has been sent.
    settings.LastSentDate = QString::fromLatin1(c.lastSentDate);
    EXPECT_EQ(sendStatusText(kNightSend, true, settings, c.daily, statusCaseMoment(c.now)).toStdString(),
              std::string(c.text));
}

// With the change at 08:00, the duty on at 03:00 on 17 December is that of the 16th; with it at
// 23:00, the duty on at 23:10 is already that of the 18th. News and failures about another duty
// date are passed over. The promised time is the later of the change and the set time: 08:00 and
// 07:00 give 08:00, 08:00 and 09:00 give 09:00, 23:00 and 23:30 give 23:30.
INSTANTIATE_TEST_SUITE_P(Table, StatusWithDutyChange, ::testing::Values(
    ChangeStatusCase{"at night, the night's duty shown", 1, "08:00", "07:00", "2026-12-17 03:00",
                     "2026-12-16", {},
                     "Ostatnia wysyłka: 16.12.2026 08:00 — dyżur dzienny, 4 linie, bez błędów"},
    ChangeStatusCase{"at night, the night's duty failed", 1, "08:00", "07:00", "2026-12-17 03:01",
                     "2026-12-15", failedFor("2026-12-16", "2026-12-17 03:05"),
                     "Dyżur z 16.12.2026 nie dotarł do tablicy: nie ma portu /dev/ttyUSB0. "
                     "Kolejna próba o 03:05."},
    ChangeStatusCase{"at night, no duty for the night", 1, "08:00", "07:00", "2026-12-17 03:01",
                     "2026-12-15", noDutyFor("2026-12-16"),
                     "Na 16.12.2026 nie ma dyżuru na liście — tablica pokazuje poprzedni."},
    ChangeStatusCase{"the night's failure after the change", 1, "08:00", "09:00", "2026-12-17 08:30",
                     "2026-12-15", failedFor("2026-12-16", "2026-12-17 08:35"),
                     "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 09:00)"},
    ChangeStatusCase{"the set time later than the change", 1, "08:00", "09:00", "2026-12-17 08:30",
                     "2026-12-16", {},
                     "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 09:00)"},
    ChangeStatusCase{"the set time earlier than the change", 1, "08:00", "07:00", "2026-12-17 07:30",
                     "2026-12-16", {},
                     "Ostatnia wysyłka: 16.12.2026 08:00 — dyżur dzienny, 4 linie, bez błędów"},
    ChangeStatusCase{"the set time earlier, nothing sent", 1, "08:00", "07:00", "2026-12-17 07:30",
                     "2026-12-15", {},
                     "Dyżur z 16.12.2026 nie został jeszcze wysłany (wysyłka o 08:00)"},
    ChangeStatusCase{"after 23:00, the next date's duty", 1, "23:00", "23:30", "2026-12-17 23:10",
                     "2026-12-17", {},
                     "Dyżur z 18.12.2026 nie został jeszcze wysłany (wysyłka o 23:30)"},
    ChangeStatusCase{"after 23:00, no duty for the next date", 0, "23:00", "07:00", "2026-12-17 23:10",
                     "2026-12-17", noDutyFor("2026-12-18"),
                     "Na 18.12.2026 nie ma dyżuru na liście — tablica pokazuje poprzedni."},
    // With a change time the send at start-up follows the change: no "once a
    // run" text for a send of an earlier duty date.
    ChangeStatusCase{"at start-up, a failed send at the change", 0, "08:00", "07:00", "2026-12-17 08:01",
                     "2026-12-15",
                     [] { DailySendNews n = failedFor("2026-12-17", "2026-12-17 08:05");
                          // Both pieces of news are set: the send for the 16th counted, the one
                          // for the 17th failed. At 08:01 the duty on is that of the 17th, so the
                          // failure is what the text must tell.
                          n.countedOn = QDate(2026, 12, 16); return n; }(),
                     "Dzisiejszy dyżur nie dotarł do tablicy: nie ma portu /dev/ttyUSB0. "
                     "Kolejna próba o 08:05."},
    ChangeStatusCase{"at start-up, midnight: once a run", 0, "00:00", "07:00", "2026-12-17 08:01",
                     "2026-12-15", countedFor("2026-12-16"),
                     "Tablica pokazuje dyżur wysłany przy uruchomieniu programu 16.12.2026"}));

} // namespace
