#include "sending/sendlog/SendStatus.h"

#include "model/settings/SendTime.h"
#include "sending/SendWording.h"

namespace {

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
    const bool dailyMode = settings.SendAtHour == 0 || settings.SendAtHour == 1;
    const bool countedToday =
        settings.LastSentDate == today.toString(Qt::ISODate) || daily.countedOn == today;
    if (dailyMode && !countedToday) {
        // Once a run: the board keeps the duty of the day the program started,
        // unless something else has been sent since.
        if (settings.SendAtHour == 0 && daily.countedOn && last
            && (last->kind == JobKind::Daily || last->kind == JobKind::DailyInit))
            return QStringLiteral("Tablica pokazuje dyżur wysłany przy uruchomieniu programu %1")
                .arg(daily.countedOn->toString(QStringLiteral("dd.MM.yyyy")));
        // A check that finds a duty forgets that there was none, so "none"
        // is the newest news: a retry found today's duty deleted.
        if (daily.noDutyOn == today)
            return QStringLiteral("Na dziś nie ma dyżuru na liście — tablica pokazuje poprzedni.");
        if (daily.failedOn == today) {
            QString text = QStringLiteral("Dzisiejszy dyżur nie dotarł do tablicy: %1.")
                               .arg(daily.failure);
            // Only a retry still to come.
            if (daily.retryAt && daily.retryAt->date() == today && *daily.retryAt > now)
                text += QStringLiteral(" Kolejna próba o %1.")
                            .arg(daily.retryAt->toString(QStringLiteral("HH:mm")));
            return text;
        }
        if (settings.SendAtHour == 1)
            // The time the daily check compares, clamped as it clamps it.
            return QStringLiteral("Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o %1)")
                .arg(SetTimeText(settings.SendHour, settings.SendMinute));
        if (!daily.countedOn)
            return QStringLiteral(
                "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka przy uruchomieniu programu)");
    }
    if (!last)
        return logOpen ? QStringLiteral("Ostatnia wysyłka: brak")
                       : QStringLiteral(
                           "Ostatnia wysyłka: nieznana (dziennik wysyłek jest niedostępny)");
    return QStringLiteral("Ostatnia wysyłka: %1 — %2, %3")
        .arg(last->startedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm")), jobKindName(last->kind),
             summaryOf(*last));
}
