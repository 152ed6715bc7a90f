/*
 * Builds the Polish texts that tell the user why a send lost frames or had nothing to send.
 * failedSendText goes through the passes once, gathering distinct advice and system messages, and
 * asks headline for the first line only after it has seen a failure. nothingToSendText runs
 * DutyJob on the same slots, so its answer follows the job's own line count, and then looks for
 * text in second lines.
 */
#include "sending/FailedSend.h"

#include <QStringList>

#include <algorithm>

namespace {

// "3 z 4 linii": the genitive "linii" follows "z N" whatever N is.
QString failedOf(const SendPass &pass)
{
    return QStringLiteral("%1 z %2 linii").arg(pass.failures.size()).arg(pass.frames);
}

// Needs at least one failed frame in the passes: with none, the automatic text would name no pass.
// The daily send reports its passes separately; the other kinds add theirs up, so 1 of 4 and 2 of
// 6 read "3 z 10 linii".
QString headline(SendKind kind, const std::vector<SendPass> &passes)
{
    if (kind == SendKind::Automatic) {
        // The preparation pass, then the duty's own.
        static const QString passNames[] = {QStringLiteral("przygotowania tablicy"), QStringLiteral("dyżuru")};
        QStringList parts;
        for (std::size_t i = 0; i < passes.size(); ++i) {
            if (passes[i].failures.isEmpty())
                continue;
            // The name follows the pass's position, not the count of failed passes, so a failure
            // in the second pass alone still reads "dyżuru". The clamp keeps a later index inside
            // the two-name array.
            const QString &name = passNames[std::min<std::size_t>(i, 1)];
            parts.append(QStringLiteral("%1 %2").arg(failedOf(passes[i]), name));
        }
        return QStringLiteral("Codzienna wysyłka dyżuru nie powiodła się: nie wysłano na tablicę %1.")
            .arg(parts.join(QStringLiteral(" i ")));
    }

    SendPass all;
    for (const SendPass &pass : passes) {
        all.frames += pass.frames;
        all.failures += pass.failures;
    }
    switch (kind) {
    case SendKind::Duty:
        return QStringLiteral("Nie wysłano na tablicę %1 dyżuru.").arg(failedOf(all));
    case SendKind::FreeText:
        return QStringLiteral("Nie wysłano na tablicę %1 tekstu.").arg(failedOf(all));
    case SendKind::BlankBoard:
        return QStringLiteral("Nie zgaszono tablicy: nie wysłano %1.").arg(failedOf(all));
    case SendKind::Automatic:
        break;
    }
    return QStringLiteral("Nie wysłano na tablicę %1.").arg(failedOf(all));
}

// Keeps the order of first appearance; an empty text, such as a failure without advice, adds no
// line.
void appendOnce(QStringList &list, const QString &text)
{
    if (!text.isEmpty() && !list.contains(text))
        list.append(text);
}

} // namespace

QString failedSendText(SendKind kind, const std::vector<SendPass> &passes, const QDateTime &retryAt)
{
    bool anyFailed = false;
    QStringList advice;
    QStringList system;
    for (const SendPass &pass : passes) {
        anyFailed = anyFailed || !pass.failures.isEmpty();
        for (const FrameFailure &failure : pass.failures) {
            appendOnce(advice, failure.advice);
            appendOnce(system, failure.message);
        }
    }
    if (!anyFailed)
        return {};

    QStringList lines{headline(kind, passes)};
    lines += advice;
    // The default argument is an invalid QDateTime, which leaves this line out.
    if (kind == SendKind::Automatic && retryAt.isValid())
        lines.append(QStringLiteral("Program spróbuje ponownie o %1.").arg(retryAt.toString(u"HH:mm")));
    if (!system.isEmpty())
        lines.append(QStringLiteral("Komunikat systemu: %1").arg(system.join(QStringLiteral("; "))));
    return lines.join(u'\n');
}

QString nothingToSendText(const LineTexts &slotTexts, const SlotStates &slotEnabled)
{
    if (DutyJob(slotTexts, slotEnabled).LineCount > 0)
        return {};
    // Lines 1 and 2 go whatever their state; the other pairs only when offered.
    bool secondLines = !slotTexts[1].isEmpty();
    // Pair 2 reads state 2 and text 3: the state at the first line's index decides for both lines
    // of a pair.
    for (int pair = 2; pair <= 8; ++pair)
        secondLines = secondLines || (slotEnabled[2 * pair - 2] && !slotTexts[2 * pair - 1].isEmpty());
    if (secondLines)
        return QStringLiteral("Nic nie wysłano na tablicę: pierwsze linie aptek są puste, a druga linia "
                              "idzie na tablicę tylko z pierwszą.");
    return QStringLiteral("Nic nie wysłano na tablicę: w polach dyżuru nie ma żadnej apteki. "
                          "Wybierz dyżur z listy "
                          "albo przeciągnij apteki do pól.");
}
