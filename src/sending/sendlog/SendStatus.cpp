#include "sending/sendlog/SendStatus.h"

#include "model/duties/TodaysDuty.h"
#include "model/settings/DutyChange.h"
#include "model/settings/SendTime.h"
#include "sending/SendWording.h"

namespace {

// The duty on now as the status names it: "Dzisiejszy dyżur" while its duty
// date is today's date, else by its date (at night with the change at 08:00,
// "Dyżur z 14.02.2024").
QString dutyOnNowName(const QDate &dutyDate, const QDate &today)
{
    return dutyDate == today
               ? QStringLiteral("Dzisiejszy dyżur")
               : QStringLiteral("Dyżur z %1").arg(dutyDate.toString(QStringLiteral("dd.MM.yyyy")));
}

// "Na dziś", or "Na 14.02.2024" for a duty date that is not today.
QString forDutyDate(const QDate &dutyDate, const QDate &today)
{
    return dutyDate == today ? QStringLiteral("Na dziś")
                             : QStringLiteral("Na %1").arg(dutyDate.toString(QStringLiteral("dd.MM.yyyy")));
}

QString summaryOf(const LastSend &last)
{
    QString summary = last.failedLines > 0 || last.lines <= 0
                          ? jobResultText(last.lines, last.failedLines)
                          : lineCountText(last.lines);
    if (last.failedPreparationLines > 0)
        summary += QStringLiteral(", przygotowanie tablicy: ")
                   + jobResultText(last.lines, last.failedPreparationLines);
    else if (last.failedLines == 0 && last.lines > 0)
        summary += QStringLiteral(", ") + jobResultText(last.lines, 0);
    return summary;
}

} // namespace

std::optional<LastSend> lastSendOf(const QList<SendRecord> &newestFirst)
{
    if (newestFirst.isEmpty())
        return std::nullopt;
    const SendRecord &job = newestFirst.front();
    LastSend last{job.kind, job.startedAt, int(job.lines.size()), job.failedLines(), 0};
    if (job.kind == JobKind::Daily && newestFirst.size() > 1) {
        const SendRecord &before = newestFirst[1];
        if (before.kind == JobKind::DailyInit && before.lines == job.lines
            && before.startedAt <= job.startedAt) {
            last.startedAt = before.startedAt;
            last.failedPreparationLines = before.failedLines();
        }
    }
    return last;
}

QString sendStatusText(const std::optional<LastSend> &last, bool logOpen,
                       const Settings &settings, const DailySendNews &daily, const QDateTime &now)
{
    const QDate today = now.date();
    const QDate dutyDate = dutyDateAt(now, settings.DutyChange);
    const bool dailyMode = settings.SendAtHour == 0 || settings.SendAtHour == 1;
    const bool counted =
        settings.LastSentDate == dutyDate.toString(Qt::ISODate) || daily.countedOn == dutyDate;
    if (dailyMode && !counted) {
        // Once a run: the board keeps the duty of the day the program started,
        // unless something else has been sent since. With a change time set
        // the send follows the change instead.
        if (settings.SendAtHour == 0 && !changesBeforeMidnight(settings.DutyChange) && daily.countedOn
            && last && (last->kind == JobKind::Daily || last->kind == JobKind::DailyInit))
            return QStringLiteral("Tablica pokazuje dyżur wysłany przy uruchomieniu programu %1")
                .arg(daily.countedOn->toString(QStringLiteral("dd.MM.yyyy")));
        const QString duty = dutyOnNowName(dutyDate, today);
        // A check that finds a duty forgets that there was none, so "none"
        // is the newest news: a retry found the duty deleted.
        if (daily.noDutyOn == dutyDate)
            return QStringLiteral("%1 nie ma dyżuru na liście — tablica pokazuje poprzedni.")
                .arg(forDutyDate(dutyDate, today));
        if (daily.failedOn == dutyDate) {
            QString text = QStringLiteral("%1 nie dotarł do tablicy: %2.").arg(duty, daily.failure);
            // Only a retry still to come.
            if (daily.retryAt && dutyDateAt(*daily.retryAt, settings.DutyChange) == dutyDate
                && *daily.retryAt > now)
                text += QStringLiteral(" Kolejna próba o %1.")
                            .arg(daily.retryAt->toString(QStringLiteral("HH:mm")));
            return text;
        }
        if (settings.SendAtHour == 1)
            // The time the daily check compares, clamped as it clamps it,
            // or the change time when that is later.
            return QStringLiteral("%1 nie został jeszcze wysłany (wysyłka o %2)")
                .arg(duty, dailySendTime(StoredSendTime(settings.SendHour, settings.SendMinute),
                                         settings.DutyChange)
                               .toString(QStringLiteral("HH:mm")));
        if (!daily.countedOn)
            return QStringLiteral("%1 nie został jeszcze wysłany (wysyłka przy uruchomieniu programu)")
                .arg(duty);
    }
    if (!last)
        return logOpen ? QStringLiteral("Ostatnia wysyłka: brak")
                       : QStringLiteral(
                           "Ostatnia wysyłka: nieznana (dziennik wysyłek jest niedostępny)");
    return QStringLiteral("Ostatnia wysyłka: %1 — %2, %3")
        .arg(last->startedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm")), jobKindName(last->kind),
             summaryOf(*last));
}
