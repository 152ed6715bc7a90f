// The main window's start-up, offscreen: settings, both lists, today's duty,
// the window shown and laid out, the dialogs created; with 10,000 duties and
// 1,000 pharmacies against empty lists; and with a send log of 100,000 rows
// against an empty log and against none.
#include "support/ManualClock.h"
#include "support/SendLogRows.h"

#include "model/duties/DutyList.h"
#include "model/duties/DutyRecord.h"
#include "sending/sendlog/SendLog.h"
#include "ui/Dialogs.h"
#include "ui/controls/ListBox.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QDate kToday(2024, 2, 15);

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Duties from today on, one a day, so that start-up keeps them all and shows
// today's; pharmacies in no particular order, as a list grows by hand.
bool writeLists(const QTemporaryDir &dir, int duties, int pharmacies)
{
    QByteArray dyz;
    dyz.reserve(qsizetype(duties) * DutyRecordSize);
    for (int i = 0; i < duties; ++i) {
        const QDate date = kToday.addDays(i);
        DutyRecord record;
        record.Year = date.year();
        record.Month = date.month();
        record.Day = date.day();
        for (int k = 1; k <= 4; ++k)
            record.setLine(k, "APTEKA NR " + QByteArray::number((i + k) % 97));
        dyz += encodeDutyRecord(record);
    }
    QByteArray apt;
    for (int i = 0; i < pharmacies; ++i)
        apt += "APTEKA " + QByteArray::number((i * 7919) % 100003) + " UL. \xA3\xA5KOWA\r\n";
    return writeFile(dir.filePath(QStringLiteral("lista.dyz")), dyz)
        && writeFile(dir.filePath(QStringLiteral("lista.apt")), apt)
        && writeFile(dir.filePath(QStringLiteral("apteka.ini")), "[apteki]\r\nilosc=8\r\n");
}

void BM_MainWindowStartup(benchmark::State &state)
{
    QTemporaryDir dir;
    if (!writeLists(dir, int(state.range(0)), int(state.range(1)))) {
        state.SkipWithError("cannot write the lists");
        return;
    }
    ManualClock clock(QDateTime(kToday, QTime(12, 0)));
    const MainWindow::Files files{dir.filePath(QStringLiteral("apteka.ini")), dir.path(), QString()};
    for (auto _ : state) {
        auto window = std::make_unique<MainWindow>(files, clock);
        window->show();
        createDialogs(*window);
        // Until the window has been laid out and painted.
        QApplication::processEvents();
        QApplication::sendPostedEvents();
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_MainWindowStartup)
    ->Args({0, 0})
    ->Args({10000, 1000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

namespace {

// Where the start-up's time with long lists goes: the duty list's view shown
// with 10,000 rows, as built (every row's text laid out to learn its size)
// and with uniform row sizes (the first row's size stands for all).
void BM_DutyListViewShown(benchmark::State &state)
{
    std::vector<DutyRecord> records;
    for (int i = 0; i < 10000; ++i) {
        const QDate date = kToday.addDays(i);
        DutyRecord record;
        record.Year = date.year();
        record.Month = date.month();
        record.Day = date.day();
        records.push_back(record);
    }
    DutyList list;
    list.assign(std::move(records));
    for (auto _ : state) {
        ListBox view;
        view.setUniformItemSizes(state.range(0) != 0);
        view.resize(65, 377);
        view.setModel(&list);
        view.show();
        QApplication::processEvents();
        QApplication::sendPostedEvents();
    }
}

} // namespace

BENCHMARK(BM_DutyListViewShown)->ArgName("uniform")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {

// The start-up until the send log is open too: it opens just after the
// window is shown, and the status bar says the last send once it has. The
// lists are empty; the log has state.range(0) rows (100,000 jobs ten
// minutes apart up to the start, every 50th failed), or is an empty file
// (0), or is not there at all (-1: the first run, which makes the file).
void BM_MainWindowStartupWithLog(benchmark::State &state)
{
    QTemporaryDir dir;
    const int rows = int(state.range(0));
    const QDateTime now(kToday, QTime(12, 0));
    if (!writeLists(dir, 0, 0)
        || (rows >= 0 && !writeSendLogRows(dir.path(), {now.addSecs(-600LL * rows), rows, 600, 50}))) {
        state.SkipWithError("cannot write the files");
        return;
    }
    ManualClock clock(now);
    const MainWindow::Files files{dir.filePath(QStringLiteral("apteka.ini")), dir.path(), QString()};
    for (auto _ : state) {
        auto window = std::make_unique<MainWindow>(files, clock);
        window->show();
        createDialogs(*window);
        const auto *status = window->findChild<QLabel *>(QStringLiteral("sendStatusLabel"));
        while (status->text().isEmpty())
            QApplication::processEvents();
        QApplication::sendPostedEvents();
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        if (rows < 0)
            for (const QString &name : QDir(dir.path()).entryList({SendLog::fileName() + u'*'}))
                QFile::remove(dir.filePath(name));
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_MainWindowStartupWithLog)
    ->ArgName("rows")
    ->Arg(-1)
    ->Arg(0)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
