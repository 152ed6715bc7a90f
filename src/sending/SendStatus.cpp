/*
 * Builds the status bar's one line from the newest send records and what is known of today's daily
 * send. lastSendOf folds the two passes of a daily send into one LastSend, and sendStatusText
 * either announces a duty still due today, which hides the last send, or words that LastSend
 * through summaryOf.
 */
#include "sending/SendStatus.h"

#include "model/SendTime.h"
#include "sending/SendWording.h"

namespace {

// Four lines without failures give "4 linie, bez błędów"; one failed line gives "1 z 4 linii nie
// wysłano", which already holds the count, so lineCountText is skipped.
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
        // Without equal lines and a start no later than the data pass, failures of some other
        // send's preparation would be counted here. The start shown becomes the preparation's.
        if (before.kind == JobKind::DailyInit && before.lines == job.lines
            && before.startedAt <= job.startedAt) {
            last.startedAt = before.startedAt;
            last.failedPreparationLines = before.failedLines();
        }
    }
    return last;
}

bool dailySendWentOutToday(const Settings &settings, bool autoSentThisRun,
                           const std::optional<QDateTime> &lastDailyStart, const QDateTime &now)
{
    // One source is enough, so an absent log start does not make a sent duty look unsent.
    return autoSentThisRun || settings.LastSentDate == now.date().toString(Qt::ISODate)
           || (lastDailyStart && lastDailyStart->date() == now.date());
}

QString sendStatusText(const std::optional<LastSend> &last, bool logOpen,
                       const Settings &settings, bool dailySentToday)
{
    if (!dailySentToday && settings.SendAtHour == 1)
        // The time the daily check compares, clamped as it clamps it.
        return QStringLiteral("Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o %1)")
            .arg(SetTimeText(settings.SendHour, settings.SendMinute));
    if (!dailySentToday && settings.SendAtHour == 0)
        return QStringLiteral(
            "Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka przy uruchomieniu programu)");
    // Also reached with the duty unsent when SendAtHour is neither 0 nor 1.
    if (!last)
        return logOpen ? QStringLiteral("Ostatnia wysyłka: brak")
                       : QStringLiteral(
                           "Ostatnia wysyłka: nieznana (dziennik wysyłek jest niedostępny)");
    return QStringLiteral("Ostatnia wysyłka: %1 — %2, %3")
        .arg(last->startedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm")), jobKindName(last->kind),
             summaryOf(*last));
}
