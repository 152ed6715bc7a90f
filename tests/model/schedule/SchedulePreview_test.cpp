/*
 * Checks how imported schedule rows are weighed against a duty list and put into it.
 * classifyScheduleRows gives each row a state, applyScheduleRows changes the list and returns
 * counts, and scheduleAppliedText turns those counts into the message for the user;
 * dutiesWithinSchedule finds listed duties that a new rota would run into. Rows are built by hand
 * instead of being read from CSV, and several tests share the list of fill() and the rows of
 * schedule(). The one-step addition is compared with addedOneByOne, a plain reference that handles
 * one row after another.
 */
#include "model/schedule/SchedulePreview.h"

#include "support/FixtureDuty.h"

#include <QHash>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Sets the record and nothing else. A blank first line does not mark the row as empty, so tests
// that need an empty duty set that flag themselves.
ScheduleRow goodRow(qint32 year, qint32 month, qint32 day, const QByteArray &line1)
{
    ScheduleRow row;
    row.record = makeDuty(year, month, day, line1);
    return row;
}

ScheduleRow errorRow()
{
    ScheduleRow row;
    row.line = 9;
    row.error = QStringLiteral("wiersz 9: nie ma takiej daty 30.02.2027");
    return row;
}

// The list: 2027-01-01 once, 2027-01-02 twice (a hand-made file may hold that).
void fill(DutyList &list)
{
    // First lines starting with E are duties already listed and those with R come from schedule(),
    // so a result shows where each duty came from.
    list.assign({makeDuty(2027, 1, 1, "E1"), makeDuty(2027, 1, 2, "E2A"), makeDuty(2027, 1, 2, "E2B")});
}

// New dates, known dates, a date twice in the schedule, an error row.
const std::vector<ScheduleRow> &schedule()
{
    // The rows are not in date order: 2026-12-31 comes last here, yet belongs before everything in
    // the list.
    static const std::vector<ScheduleRow> rows = {
        goodRow(2027, 1, 3, "R3A"), goodRow(2027, 1, 1, "R1"), errorRow(),
        goodRow(2027, 1, 2, "R2"),  goodRow(2027, 1, 3, "R3B"), goodRow(2026, 12, 31, "R0"),
    };
    return rows;
}

using State = ScheduleRowState;

// A date the schedule brings twice is added twice, in file order, as the
// list keeps several duties of one date.
TEST(ClassifyScheduleRows, KnownDatesAreSkippedOrReplace)
{
    DutyList list;
    fill(list);
    // One state per row at the row's own position, the error row included, so the states can be
    // read side by side with the rows.
    EXPECT_EQ(classifyScheduleRows(schedule(), list, false),
              (std::vector<State>{State::New, State::Skipped, State::Error, State::Skipped, State::New,
                                  State::New}));
    EXPECT_EQ(classifyScheduleRows(schedule(), list, true),
              (std::vector<State>{State::New, State::Replaces, State::Error, State::Replaces, State::New,
                                  State::New}));
    // The second row of a skipped date is skipped too.
    const std::vector<ScheduleRow> twice = {goodRow(2027, 1, 1, "A"), goodRow(2027, 1, 1, "B")};
    EXPECT_EQ(classifyScheduleRows(twice, list, false), (std::vector<State>{State::Skipped, State::Skipped}));
    // Just the first row replaces the listed duty. If the second replaced as well, it would throw
    // out the row added a moment before.
    EXPECT_EQ(classifyScheduleRows(twice, list, true), (std::vector<State>{State::Replaces, State::New}));
}

// An empty duty stays out until it is ticked in; the header never goes in.
TEST(ClassifyScheduleRows, EmptyDutiesOnlyWhenTickedAndNeverTheHeader)
{
    DutyList list;
    fill(list);
    ScheduleRow header;
    header.line = 1;
    header.header = true;
    ScheduleRow empty = goodRow(2027, 1, 5, {});
    empty.empty = true;
    // Its date is listed, so with replacing on it would push out E1 for a blank duty if the empty
    // mark were not looked at first.
    ScheduleRow replacingEmpty = goodRow(2027, 1, 1, {});
    replacingEmpty.empty = true;
    std::vector<ScheduleRow> rows = {header, empty, replacingEmpty};
    EXPECT_EQ(classifyScheduleRows(rows, list, true), (std::vector<State>{State::Header, State::Empty, State::Empty}));
    DutyList untouched;
    fill(untouched);
    // Two empty rows are counted; the header is not one of them.
    EXPECT_EQ(applyScheduleRows(rows, untouched, true).empty, 2);
    EXPECT_EQ(untouched.records(), list.records());

    // Once ticked, the rows are treated like others: 5 January is new and 1 January replaces E1.
    rows[1].takeEmpty = true;
    rows[2].takeEmpty = true;
    EXPECT_EQ(classifyScheduleRows(rows, list, true), (std::vector<State>{State::Header, State::New, State::Replaces}));
    const ScheduleApplied applied = applyScheduleRows(rows, list, true);
    EXPECT_EQ(applied.added, 1);
    EXPECT_EQ(applied.replaced, 1);
    // The ticked blank duty now stands where E1 was.
    EXPECT_EQ(list.record(0).line(1), QByteArray());
}

TEST(ScheduleAppliedText, TellsWhatWasAddedAndAsksToSave)
{
    // The first two numbers are duties added and replaced. The Polish noun changes with the
    // number: 364 dyżury, 5 dyżurów, 1 dyżur.
    EXPECT_EQ(scheduleAppliedText({364, 0, 0, 0, 0}), QStringLiteral("Dodano 364 dyżury — zapisz listę (Ctrl+S)"));
    EXPECT_EQ(scheduleAppliedText({5, 2, 1, 0, 0}),
              QStringLiteral("Dodano 5 dyżurów, zastąpiono 2 — zapisz listę (Ctrl+S)"));
    EXPECT_EQ(scheduleAppliedText({0, 1, 0, 0, 0}), QStringLiteral("Zastąpiono 1 dyżur — zapisz listę (Ctrl+S)"));
    // Nothing was added or replaced, so the text does not ask to save, although the other counts
    // are not zero.
    EXPECT_EQ(scheduleAppliedText({0, 0, 3, 1, 2}), QStringLiteral("Nie dodano żadnego dyżuru."));
}

// Dates are looked up from where the previous row's date was found: rows in
// date order, in reverse and jumping about must all find what the list holds.
TEST(ClassifyScheduleRows, FindsKnownDatesInAnyOrder)
{
    // Running numbers become dates in months of 28 days, so that each one exists: 29 gives 1
    // February and 200 gives 4 August. The list holds the 100 odd numbers, so listed and new dates
    // alternate in the rows below.
    DutyList list;
    std::vector<DutyRecord> records;
    for (int day = 1; day <= 200; day += 2)
        records.push_back(makeDuty(2027, 1 + (day - 1) / 28, 1 + (day - 1) % 28));
    list.assign(records);

    std::vector<ScheduleRow> rows;
    for (int day = 1; day <= 200; ++day)
        rows.push_back(goodRow(2027, 1 + (day - 1) / 28, 1 + (day - 1) % 28, "X"));
    std::vector<ScheduleRow> reversed(rows.rbegin(), rows.rend());
    std::vector<ScheduleRow> jumping;
    // 37 and 200 share no factor, so the steps 0, 37, 74, 111, 148, 185, 22 and so on reach each
    // of the 200 rows exactly once.
    for (size_t i = 0; i < rows.size(); ++i)
        jumping.push_back(rows[(i * 37) % rows.size()]);

    for (const std::vector<ScheduleRow> *order : {&rows, &reversed, &jumping}) {
        const std::vector<State> states = classifyScheduleRows(*order, list, false);
        for (size_t i = 0; i < order->size(); ++i) {
            // The expected state comes from a separate lookup by date that knows nothing of the
            // previous row.
            const bool listed = list.indexOf(DateKey((*order)[i].record)) >= 0;
            EXPECT_EQ(states[i], listed ? State::Skipped : State::New) << DateKey((*order)[i].record).toStdString();
        }
    }
}

TEST(ScheduleRowStateText, IsWhatThePreviewShows)
{
    const ScheduleRow good = goodRow(2027, 1, 1, "A");
    EXPECT_EQ(scheduleRowStateText(good, State::New), QStringLiteral("nowy"));
    EXPECT_EQ(scheduleRowStateText(good, State::Replaces), QStringLiteral("zastąpi istniejący"));
    EXPECT_EQ(scheduleRowStateText(good, State::Skipped), QStringLiteral("pominięty: dyżur z tą datą już jest"));
    // For an error the row's own message is shown; the other states have fixed texts.
    EXPECT_EQ(scheduleRowStateText(errorRow(), State::Error), QStringLiteral("wiersz 9: nie ma takiej daty 30.02.2027"));
    EXPECT_EQ(scheduleRowStateText(good, State::Header), QStringLiteral("nagłówek"));
    EXPECT_EQ(scheduleRowStateText(good, State::Empty),
              QStringLiteral("pusty dyżur: nie zostanie dodany (zaznacz, by dodać)"));
}

// What "Dodaj do listy" does for each row in turn, the reference for the
// one-step addition; a row of a date an earlier row brought goes in after it.
std::vector<DutyRecord> addedOneByOne(const std::vector<ScheduleRow> &rows, bool replaceExisting)
{
    DutyList list;
    fill(list);
    QHash<QString, bool> brought; // date -> whether its first row went in
    for (const ScheduleRow &row : rows) {
        // Passes over error rows. An empty duty is not held back here, so the reference fits just
        // schedules that have none.
        if (!row.ok())
            continue;
        const QString key = DateKey(row.record);
        // A later row of the same date does not look at the list again: it would find the duty
        // just inserted and, when replacing, remove it.
        if (brought.contains(key)) {
            if (brought.value(key))
                list.insert(row.record);
            continue;
        }
        const int found = list.indexOf(key);
        // Noted for a skipped date too, so that its later rows are skipped with it.
        brought.insert(key, found < 0 || replaceExisting);
        if (found >= 0) {
            if (!replaceExisting)
                continue;
            // Has to come before the insert, which could shift the index found above.
            list.removeAt(found);
        }
        list.insert(row.record);
    }
    return list.records();
}

class ApplyScheduleRowsTest : public ::testing::TestWithParam<bool> {};

TEST_P(ApplyScheduleRowsTest, AddsInOneStepWhatAddingOneByOneGives)
{
    const bool replace = GetParam();
    DutyList list;
    fill(list);
    // Connected after fill(), so the counters see what applyScheduleRows does and not the setup.
    int resets = 0;
    int inserts = 0;
    QObject::connect(&list, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    QObject::connect(&list, &QAbstractItemModel::rowsInserted, [&inserts] { ++inserts; });

    const ScheduleApplied applied = applyScheduleRows(schedule(), list, replace);
    EXPECT_EQ(list.records(), addedOneByOne(schedule(), replace));
    // R3A, R3B and R0 are added either way; R1 and R2 are replaced or skipped, and with the error
    // that accounts for the six rows.
    EXPECT_EQ(applied.added, 3);
    EXPECT_EQ(applied.replaced, replace ? 2 : 0);
    EXPECT_EQ(applied.skipped, replace ? 0 : 2);
    EXPECT_EQ(applied.errors, 1);
    // One reset in place of a signal per duty, so attached views refresh once however long the
    // schedule is.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(inserts, 0);
    // The keys must keep up with the records when they are changed in one step.
    for (int i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.key(i), DateKey(list.record(i)));
}

INSTANTIATE_TEST_SUITE_P(ReplaceOrNot, ApplyScheduleRowsTest, ::testing::Bool());

TEST(ApplyScheduleRows, ReplacingKeepsTheOtherDutiesOfTheDate)
{
    DutyList list;
    fill(list);
    applyScheduleRows({goodRow(2027, 1, 2, "R2")}, list, true);
    ASSERT_EQ(list.count(), 3);
    // Of the two duties of 2 January the first, E2A, makes way, and R2 goes in behind the one that
    // stays.
    EXPECT_EQ(list.record(1).line(1), QByteArray("E2B"));
    EXPECT_EQ(list.record(2).line(1), QByteArray("R2"));
}

TEST(ApplyScheduleRows, NothingToAddLeavesTheListUntouched)
{
    DutyList list;
    fill(list);
    int resets = 0;
    QObject::connect(&list, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    const ScheduleApplied applied =
        applyScheduleRows({errorRow(), goodRow(2027, 1, 1, "R1")}, list, false);
    EXPECT_EQ(applied.added + applied.replaced, 0);
    // A reset would make attached views drop their selection for no change at all.
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(list.record(0).line(1), QByteArray("E1"));
}

// A rota of 04.01-25.01 over a list with a duty on 05.01 would cut the new
// first week to one day: that duty is named, and removed only when asked.
TEST(DutiesWithinSchedule, NamesAndRemovesOnlyWhenAsked)
{
    DutyList list;
    list.assign({makeDuty(2027, 1, 1, "OLD1"), makeDuty(2027, 1, 5, "OLD5"), makeDuty(2027, 1, 11, "OLD11"),
                 makeDuty(2027, 1, 26, "OLD26")});
    const std::vector<ScheduleRow> rota = {goodRow(2027, 1, 4, "A"), goodRow(2027, 1, 11, "B"),
                                           goodRow(2027, 1, 18, "C"), goodRow(2027, 1, 25, "D"), errorRow()};
    // 01.01 and 26.01 lie outside; 11.01 is a date the rota brings itself.
    EXPECT_EQ(dutiesWithinSchedule(rota, list), std::vector<int>{1});

    DutyList kept;
    kept.assign(list.records());
    EXPECT_EQ(applyScheduleRows(rota, kept, false).removed, 0);
    // Four listed and three new duties; the rota's row for 11 January is skipped because replacing
    // is off.
    EXPECT_EQ(kept.count(), 7);

    const ScheduleApplied applied = applyScheduleRows(rota, list, false, true);
    EXPECT_EQ(applied.removed, 1);
    EXPECT_EQ(applied.added, 3);
    std::vector<QByteArray> firstLines;
    for (const DutyRecord &record : list.records())
        firstLines.push_back(record.line(1));
    // The same additions with OLD5 gone. OLD11 stays although it lies inside the span, since its
    // date is one of the rota's own.
    EXPECT_EQ(firstLines, (std::vector<QByteArray>{"OLD1", "A", "OLD11", "C", "D", "OLD26"}));
    EXPECT_EQ(scheduleAppliedText(applied), QStringLiteral("Dodano 3 dyżury, usunięto 1 z tego okresu — zapisz listę (Ctrl+S)"));
}

} // namespace
