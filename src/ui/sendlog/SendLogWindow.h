#pragma once

#include <QDate>
#include <QWidget>

#include <memory>

class SendLog;
class SendLogModel;

namespace Ui {
class SendLogWindow;
}

// "Dziennik wysyłek": a tool window over the main window listing the send
// log newest first (sendLogTable: time, kind, lines in short, result), read
// as the table scrolls, so that a log of 100,000 rows opens at once.
// Selecting a row shows its lines (linesText) and failure messages
// (errorsText) in full. "tylko błędy" (onlyFailuresCheck) lists only jobs
// with failures; "tylko dni od … do …" (dateRangeCheck, fromDateEdit,
// toDateEdit, both DateField: DD.MM.RRRR or D.M.RRRR typed as in every date
// field of the program) only the jobs of those days. The table follows the
// log as jobs are recorded; a log that cannot be used is said so
// (unavailableLabel), one that can only be read is listed and said so
// (readOnlyLabel), and a range whose "od" lies after its "do" is said so
// (dateRangeLabel) in the table's place. It never changes the log.
//
// It opens centred on the window it belongs to, and Esc closes it.
class SendLogWindow : public QWidget
{
    Q_OBJECT

public:
    // `log` must outlive the window (its model reads through the log's
    // connection). `today` presets the date range: the last month.
    SendLogWindow(SendLog &log, const QDate &today, QWidget *parent = nullptr);
    ~SendLogWindow() override;

    SendLogModel *model() const { return m_model; }

    // Presets the date range to the month up to `today`, unless the user has
    // switched the range on: a window opened again on a later day starts
    // from that day.
    void setToday(const QDate &today);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyFilter();
    void showRow(int row);
    void showAvailability();

    std::unique_ptr<Ui::SendLogWindow> ui;
    SendLog &m_log;
    SendLogModel *m_model = nullptr;
};
