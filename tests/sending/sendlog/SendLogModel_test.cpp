// The log window's model on a large log: newest first, fetched as it
// scrolls, driven by its filter.
#include "sending/sendlog/SendLogModel.h"

#include "sending/sendlog/SendLog.h"
#include "support/FixtureDir.h"
#include "support/SendLogRows.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Ten thousand jobs ten minutes apart from 1 October 2026 (to 9 December);
// every 50th lost two frames.
const SendLogRows kRows{QDateTime(QDate(2026, 10, 1), QTime(0, 0)), 10000, 600, 50};

class SendLogModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(writeSendLogRows(m_dir.path(), kRows));
        ASSERT_TRUE(m_log.open(m_dir.path(), kRows.firstStart).ok());
    }

    // Fetches every row, as scrolling to the end does.
    static void fetchAll(SendLogModel &model)
    {
        while (model.canFetchMore())
            model.fetchMore();
    }

    // The rows the filter must list, newest first, by their start times as
    // the time column shows them.
    static QStringList expected(const std::function<bool(const SendRecord &)> &keep)
    {
        QStringList starts;
        for (int i = kRows.count - 1; i >= 0; --i)
            if (const SendRecord job = kRows.row(i); keep(job))
                starts.append(job.startedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
        return starts;
    }

    static QStringList listed(const SendLogModel &model)
    {
        QStringList starts;
        for (int row = 0; row < model.rowCount(); ++row)
            starts.append(model.data(model.index(row, SendLogModel::TimeColumn)).toString());
        return starts;
    }

    // How SQLite would run the model's present query.
    QString plan(const SendLogModel &model) const
    {
        // The plan does not depend on the dates; SQLite needs values for them.
        QString sql = model.query().lastQuery();
        sql.replace(QStringLiteral(":from"), QStringLiteral("'2026-11-01'"));
        sql.replace(QStringLiteral(":until"), QStringLiteral("'2026-11-03'"));
        QStringList steps;
        const auto rows = queryLogFile(m_dir.path(), QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        for (const QStringList &row : rows)
            steps.append(row.last());
        return steps.isEmpty() ? QStringLiteral("(no plan)") : steps.join(u'\n');
    }

    FixtureDir m_dir;
    SendLog m_log;
};

TEST_F(SendLogModelTest, ListsTheNewestFirstAndFetchesAsItScrolls)
{
    SendLogModel model(m_log);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_GT(model.rowCount(), 0);
    EXPECT_LT(model.rowCount(), 1000);
    EXPECT_TRUE(model.canFetchMore());

    // Row 9999: free text (the kinds take turns), the 200th failed row.
    EXPECT_EQ(model.data(model.index(0, SendLogModel::TimeColumn)).toString(),
              QStringLiteral("09.12.2026 10:30:00"));
    EXPECT_EQ(model.data(model.index(0, SendLogModel::KindColumn)).toString(), QStringLiteral("tekst"));
    EXPECT_EQ(model.data(model.index(0, SendLogModel::LinesColumn)).toString(),
              QStringLiteral("APTEKA NR 9 / UL. DŁUGA 99 / APTEKA NR 10 / UL. DŁUGA 99 / APTEKA NR 11 / UL. D…"));
    EXPECT_EQ(model.data(model.index(0, SendLogModel::ResultColumn)).toString(),
              QStringLiteral("2 z 14 linii nie wysłano"));
    EXPECT_EQ(model.data(model.index(1, SendLogModel::KindColumn)).toString(), QStringLiteral("dyżur"));
    EXPECT_EQ(model.data(model.index(1, SendLogModel::ResultColumn)).toString(),
              QStringLiteral("bez błędów"));

    const SendRecord newest = model.recordAt(0);
    EXPECT_EQ(newest.lines, kRows.row(9999).lines);
    EXPECT_EQ(newest.errors, kRows.row(9999).errors);

    fetchAll(model);
    EXPECT_EQ(listed(model), expected([](const SendRecord &) { return true; }));
    EXPECT_TRUE(plan(model).contains(QStringLiteral("sends_by_start"))) << plan(model).toStdString();
    EXPECT_FALSE(plan(model).contains(QStringLiteral("TEMP B-TREE"))) << plan(model).toStdString();
}

TEST_F(SendLogModelTest, OnlyFailuresListsTheJobsThatLostFrames)
{
    SendLogModel model(m_log);
    model.setFilter({true, {}, {}});
    fetchAll(model);
    EXPECT_EQ(model.rowCount(), 200);
    EXPECT_EQ(listed(model), expected([](const SendRecord &job) { return job.failedFrames > 0; }));
    // The partial index holds only these rows: the filter never walks the others.
    EXPECT_TRUE(plan(model).contains(QStringLiteral("sends_failed_by_start"))) << plan(model).toStdString();
    EXPECT_FALSE(plan(model).contains(QStringLiteral("TEMP B-TREE"))) << plan(model).toStdString();
}

TEST_F(SendLogModelTest, ADateRangeTakesWholeDays)
{
    const QDate from(2026, 11, 1);
    const QDate to(2026, 11, 2);
    const auto inRange = [&](const SendRecord &job) {
        return job.startedAt.date() >= from && job.startedAt.date() <= to;
    };
    SendLogModel model(m_log);
    model.setFilter({false, from, to});
    fetchAll(model);
    EXPECT_EQ(model.rowCount(), 288); // six jobs an hour, two days
    EXPECT_EQ(listed(model), expected(inRange));

    model.setFilter({true, from, {}});
    fetchAll(model);
    EXPECT_EQ(listed(model), expected([&](const SendRecord &job) {
                  return job.failedFrames > 0 && job.startedAt.date() >= from;
              }));
    EXPECT_TRUE(plan(model).contains(QStringLiteral("sends_failed_by_start"))) << plan(model).toStdString();

    model.setFilter({false, {}, to});
    fetchAll(model);
    EXPECT_EQ(listed(model), expected([&](const SendRecord &job) { return job.startedAt.date() <= to; }));

    // A range that holds no job lists nothing.
    model.setFilter({false, QDate(2027, 1, 1), QDate(2027, 1, 31)});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(SendLogModelTest, ReadsAgainWhenAJobIsRecorded)
{
    SendLogModel model(m_log);
    SendRecord job;
    job.kind = JobKind::Blank;
    job.startedAt = QDateTime(QDate(2026, 12, 17), QTime(7, 30));
    job.finishedAt = job.startedAt.addSecs(3);
    job.lines = {QString(20, u' '), QString(20, u' ')};
    job.frames = 2;
    ASSERT_TRUE(m_log.record(job).ok());
    EXPECT_EQ(model.data(model.index(0, SendLogModel::KindColumn)).toString(),
              QStringLiteral("gaszenie tablicy"));
    EXPECT_EQ(model.data(model.index(0, SendLogModel::LinesColumn)).toString(),
              QStringLiteral("(bez tekstu)"));
    EXPECT_EQ(model.recordAt(0).startedAt, job.startedAt);
    EXPECT_EQ(model.headerData(SendLogModel::ResultColumn, Qt::Horizontal).toString(),
              QStringLiteral("Wynik"));

    m_log.close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.recordAt(0).id, 0);
}

} // namespace
