#include "ui/sendlog/SendLogWindow.h"

#include "sending/sendlog/SendLog.h"
#include "sending/sendlog/SendLogModel.h"
#include "ui/WindowFont.h"
#include "ui/controls/ScreenFit.h"
#include "ui_SendLogWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>

namespace {

// Column widths in the window's fixed-size font; the lines take the rest.
constexpr int kTimeWidth = 120;
constexpr int kKindWidth = 130;
constexpr int kResultWidth = 170;

} // namespace

SendLogWindow::SendLogWindow(SendLog &log, const QDate &today, QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , ui(std::make_unique<Ui::SendLogWindow>())
    , m_log(log)
{
    setFont(windowFont());
    ui->setupUi(this);
    // The calendars name the months and days in Polish.
    setLocale(QLocale(QLocale::Polish, QLocale::Poland));

    m_model = new SendLogModel(log, {}, this);
    QTableView *table = ui->sendLogTable;
    table->setModel(m_model);
    // Every row is one line high: the view never measures rows, however many
    // it has fetched.
    QHeaderView *rows = table->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(table->fontMetrics().height() + 6);
    QHeaderView *columns = table->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->resizeSection(SendLogModel::TimeColumn, kTimeWidth);
    columns->resizeSection(SendLogModel::KindColumn, kKindWidth);
    columns->resizeSection(SendLogModel::ResultColumn, kResultWidth);
    columns->setSectionResizeMode(SendLogModel::LinesColumn, QHeaderView::Stretch);

    setToday(today);

    connect(ui->onlyFailuresCheck, &QCheckBox::toggled, this, [this] { applyFilter(); });
    connect(ui->dateRangeCheck, &QCheckBox::toggled, this, [this](bool on) {
        ui->fromDateEdit->setEnabled(on);
        ui->toDateEdit->setEnabled(on);
        applyFilter();
    });
    connect(ui->fromDateEdit, &QDateEdit::dateChanged, this, [this] { applyFilter(); });
    connect(ui->toDateEdit, &QDateEdit::dateChanged, this, [this] { applyFilter(); });
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { showRow(current.row()); });
    // A job recorded, or the log closed after a failure: the model reads
    // again from the top and the selection is gone.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        showRow(-1);
        showAvailability();
    });
    connect(ui->closeButton, &QAbstractButton::clicked, this, &QWidget::close);
    ui->dateRangeLabel->hide();
    showAvailability();
}

SendLogWindow::~SendLogWindow() = default;

void SendLogWindow::setToday(const QDate &today)
{
    if (ui->dateRangeCheck->isChecked())
        return;
    const QSignalBlocker fromBlocker(ui->fromDateEdit);
    const QSignalBlocker toBlocker(ui->toDateEdit);
    ui->fromDateEdit->setDate(today.addMonths(-1));
    ui->toDateEdit->setDate(today);
}

void SendLogWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || !parentWidget())
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(parentWidget()->window()->frameGeometry().center());
    move(frame.topLeft());
    // Over a main window near the screen's edge it would stick out.
    keepOnScreen(this);
}

void SendLogWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SendLogWindow::applyFilter()
{
    SendLogFilter filter;
    filter.onlyFailures = ui->onlyFailuresCheck->isChecked();
    if (ui->dateRangeCheck->isChecked()) {
        filter.from = ui->fromDateEdit->date();
        filter.to = ui->toDateEdit->date();
    }
    // No day lies between them: said instead of an empty table.
    const bool backwards = filter.from.isValid() && filter.to.isValid() && filter.from > filter.to;
    ui->sendLogTable->setVisible(!backwards);
    ui->dateRangeLabel->setVisible(backwards);
    if (filter != m_model->filter())
        m_model->setFilter(filter);
}

void SendLogWindow::showRow(int row)
{
    const SendRecord job = m_model->recordAt(row);
    ui->linesText->setPlainText(job.lines.join(u'\n'));
    ui->errorsText->setPlainText(job.errors.join(u'\n'));
}

void SendLogWindow::showAvailability()
{
    ui->unavailableLabel->setVisible(!m_log.isOpen());
    ui->readOnlyLabel->setVisible(m_log.isOpen() && !m_log.isWritable());
}
