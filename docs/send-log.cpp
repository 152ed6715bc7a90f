// Draws the send log for the user guide: the window "Dziennik wysyłek" over a
// week of jobs, a failed daily send selected, and under it the main window's
// status bar telling the last send. The program's own window on a log made
// by the program's own SendLog, drawn without a screen. Built and run by
// send-log.sh; writes the PNG named on the command line.

#include "sending/Clock.h"
#include "sending/sendlog/SendLog.h"
#include "sending/sendlog/SendLogModel.h"
#include "ui/Dialogs.h"
#include "ui/MainWindow.h"
#include "ui/sendlog/SendLogKeeper.h"
#include "ui/sendlog/SendLogWindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// The picture's moment: 17 December 2026, a quarter past nine.
class PictureClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 12, 17), QTime(9, 15)); }
};

const QStringList kDuty = {QStringLiteral("APTEKA POD ORŁEM"), QStringLiteral("UL. KRÓTKA 3"),
                           QStringLiteral("APTEKA CENTRALNA"), QStringLiteral("PL. WOLNOŚCI 12")};

SendRecord job(JobKind kind, const QDateTime &start, const QStringList &lines, int failedFrames = 0)
{
    SendRecord record;
    record.kind = kind;
    record.startedAt = start;
    record.finishedAt = start.addSecs(lines.size() + 1);
    record.frames = int(lines.size());
    record.lines = lines;
    record.failedFrames = failedFrames;
    for (int n = 0; n < failedFrames; ++n)
        record.errors.append(QStringLiteral("Unable to open com port (error code: 2)"));
    return record;
}

bool writeLog(const QString &folder, const QDateTime &now)
{
    SendLog log;
    if (!log.open(folder, now).ok())
        return false;
    QList<SendRecord> jobs;
    for (int day = 6; day >= 0; --day) {
        const QDateTime seven(now.date().addDays(-day), QTime(7, 0));
        // Two days ago the adapter was unplugged during the data pass.
        const int failed = day == 2 ? 4 : 0;
        jobs << job(JobKind::DailyInit, seven, kDuty)
             << job(JobKind::Daily, seven.addSecs(5), kDuty, failed);
        if (day == 2)
            jobs << job(JobKind::Duty, seven.addSecs(3 * 3600 + 600), kDuty);
        if (day == 4)
            jobs << job(JobKind::Text, seven.addSecs(7 * 3600),
                        {QStringLiteral("ZAMKNIĘTE"), QStringLiteral("DO 12:00")});
    }
    for (const SendRecord &record : jobs)
        if (!log.record(record).ok())
            return false;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        qWarning("usage: send-log <file.png>");
        return 2;
    }
    QTemporaryDir dir;
    PictureClock clock;
    QFile ini(dir.filePath(QStringLiteral("apteka.ini")));
    if (!ini.open(QIODevice::WriteOnly)
        || ini.write("[dyzur]\r\ngodzina=7\r\nminuta=0\r\nczasowo=1\r\nostatni=2026-12-17\r\n") < 0)
        return 1;
    ini.close();
    if (!writeLog(dir.path(), clock.now()))
        return 1;

    MainWindow window({dir.filePath(QStringLiteral("apteka.ini")), dir.path(), QString()}, clock);
    window.show();
    createDialogs(window);
    const auto *status = window.findChild<QLabel *>(QStringLiteral("sendStatusLabel"));
    while (status->text().isEmpty())
        QApplication::processEvents();

    window.sendLog().showLogWindow();
    auto *logWindow = window.findChild<SendLogWindow *>();
    auto *table = logWindow->findChild<QTableView *>(QStringLiteral("sendLogTable"));
    for (int row = 0; row < logWindow->model()->rowCount(); ++row)
        if (logWindow->model()->recordAt(row).failedFrames > 0) {
            table->selectRow(row);
            break;
        }
    QApplication::processEvents();

    // The log window, and under it the bottom of the main window.
    const QPixmap top = logWindow->grab();
    const int barHeight = window.statusBar()->height() + 24;
    const QPixmap bottom = window.grab(QRect(0, window.height() - barHeight, window.width(), barHeight));
    constexpr int kGap = 12;
    QPixmap picture(qMax(top.width(), bottom.width()), top.height() + kGap + bottom.height());
    picture.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, top);
    painter.drawPixmap(0, top.height() + kGap, bottom);
    painter.end();
    return picture.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
