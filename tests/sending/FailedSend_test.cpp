/*
 * Checks the Polish messages shown when a send loses frames or a duty has no line to send. One
 * table hands send passes and their frame failures to failedSendText and compares the whole
 * message. The other hands slot texts and slot states to nothingToSendText, then checks whether a
 * reason comes back and which words it holds. Both work on plain values, so no port takes part.
 * The advice constants serve as input and as part of the expected text, which keeps the two in
 * step when the wording changes.
 */
#include "sending/FailedSend.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

const QString kMissingAdvice =
    QStringLiteral("Nie ma portu /dev/ttyUSB0. Sprawdź kabel lub przejściówkę USB i ustawienie portu.");
const QString kBusyAdvice = QStringLiteral("Port jest zajęty przez inny program.");
// The first text is the system's report, the second the advice for the user. kWrite carries no
// advice, so it adds to the system's texts but gives no advice line.
const FrameFailure kMissing{QStringLiteral("Unable to open com port (error code: 2)"), kMissingAdvice};
const FrameFailure kBusy{QStringLiteral("Unable to open com port (error code: 16)"), kBusyAdvice};
const FrameFailure kWrite{QStringLiteral("Unable to write to the port (error code: 5)"), QString()};

// The list holds one entry for each lost frame, repeats included, because the message counts
// entries: 6 frames with 3 failures read "3 z 6".
SendPass failedPass(int frames, const QList<FrameFailure> &failures)
{
    return SendPass{frames, failures};
}

struct FailedSendCase {
    const char *what;
    SendKind kind;
    std::vector<SendPass> passes;
    // Left as {} it is an invalid time, and the expected message then has no sentence about a next
    // try.
    QDateTime retryAt;
    QString text;
};

void PrintTo(const FailedSendCase &c, std::ostream *os)
{
    *os << c.what;
}

class FailedSendBox : public ::testing::TestWithParam<FailedSendCase> {};

TEST_P(FailedSendBox, TellsTheSendOnceWithItsAdviceFirstAndTheSystemsTextLast)
{
    EXPECT_EQ(failedSendText(GetParam().kind, GetParam().passes, GetParam().retryAt).toStdString(),
              GetParam().text.toStdString());
}

// Repeated failures are counted one by one but told once: kWrite, kMissing, kMissing out of 6 give
// "3 z 6", one advice, and two system texts in order of first appearance. An automatic send has
// two passes, board preparation and then duty; a pass without failures is left out of the message.
INSTANTIATE_TEST_SUITE_P(Sends, FailedSendBox, ::testing::Values(
    FailedSendCase{"every frame of a duty on a missing port: the advice once", SendKind::Duty,
                   {failedPass(4, {kMissing, kMissing, kMissing, kMissing})}, {},
                   "Nie wysłano na tablicę 4 z 4 linii dyżuru.\n" + kMissingAdvice
                       + "\nKomunikat systemu: Unable to open com port (error code: 2)"},
    FailedSendCase{"a port that went away in the middle: each trouble once", SendKind::Duty,
                   {failedPass(6, {kWrite, kMissing, kMissing})}, {},
                   "Nie wysłano na tablicę 3 z 6 linii dyżuru.\n" + kMissingAdvice
                       + "\nKomunikat systemu: Unable to write to the port (error code: 5); "
                         "Unable to open com port (error code: 2)"},
    FailedSendCase{"free text on a busy port", SendKind::FreeText, {failedPass(2, {kBusy, kBusy})}, {},
                   "Nie wysłano na tablicę 2 z 2 linii tekstu.\n" + kBusyAdvice
                       + "\nKomunikat systemu: Unable to open com port (error code: 16)"},
    FailedSendCase{"blanking without advice: the system's text alone follows", SendKind::BlankBoard,
                   {failedPass(2, {kWrite})}, {},
                   "Nie zgaszono tablicy: nie wysłano 1 z 2 linii.\n"
                   "Komunikat systemu: Unable to write to the port (error code: 5)"},
    FailedSendCase{"the daily send's two passes in one box, with its next try", SendKind::Automatic,
                   {failedPass(4, {kMissing, kMissing, kMissing, kMissing}),
                    failedPass(4, {kMissing, kMissing, kMissing, kMissing})},
                   QDateTime(QDate(2024, 2, 15), QTime(7, 5)),
                   "Codzienna wysyłka dyżuru nie powiodła się: nie wysłano na tablicę 4 z 4 linii "
                   "przygotowania tablicy i 4 z 4 linii dyżuru.\n" + kMissingAdvice
                       + "\nProgram spróbuje ponownie o 07:05."
                         "\nKomunikat systemu: Unable to open com port (error code: 2)"},
    FailedSendCase{"the daily send whose duty pass alone lost a frame", SendKind::Automatic,
                   {failedPass(2, {}), failedPass(2, {kBusy})}, {},
                   "Codzienna wysyłka dyżuru nie powiodła się: nie wysłano na tablicę 1 z 2 linii dyżuru.\n"
                       + kBusyAdvice + "\nKomunikat systemu: Unable to open com port (error code: 16)"},
    FailedSendCase{"nothing failed: no box", SendKind::Duty, {failedPass(4, {})}, {}, QString()}));

struct NothingCase {
    const char *what;
    LineTexts slotTexts;
    // Counts lines from the first, two to a pair, so 4 enables pairs 1 and 2.
    int enabledSlots;
    bool nothing;
    const char *words; // part of the reason
};

void PrintTo(const NothingCase &c, std::ostream *os)
{
    *os << c.what;
}

class NothingToSend : public ::testing::TestWithParam<NothingCase> {};

TEST_P(NothingToSend, SaysWhyWhenTheDutyHasNoLineToSend)
{
    const NothingCase &c = GetParam();
    // The braces start every slot as disabled; the loop then enables the leading ones.
    SlotStates enabled{};
    for (int i = 0; i < c.enabledSlots; ++i)
        enabled[i] = true;
    const QString text = nothingToSendText(c.slotTexts, enabled);
    EXPECT_EQ(text.isEmpty(), !c.nothing) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.words))) << text.toStdString();
}

// Takes the line number as people count it, from 1, and leaves the other lines empty.
LineTexts withLine(int number, const char *text)
{
    LineTexts lines;
    lines[number - 1] = text;
    return lines;
}

INSTANTIATE_TEST_SUITE_P(Slots, NothingToSend, ::testing::Values(
    NothingCase{"empty slots", {}, 4, true, "nie ma żadnej apteki"},
    NothingCase{"a second line alone", withLine(4, "UL. DŁUGA 5"), 4, true, "pierwsze linie aptek są puste"},
    NothingCase{"a first line in a pair the layout does not offer", withLine(5, "APTEKA"), 4, true,
                "nie ma żadnej apteki"},
    NothingCase{"a pharmacy to send", withLine(3, "APTEKA"), 4, false, ""}));

} // namespace
