/*
 * Shows the rows of a schedule before they go into the duty list and collects the user's choices
 * about them. The caller sets the rows with setSchedule(), may put a panel above them, runs the
 * dialog and then reads rows(), replaceExisting() and removeWithin(). The rows live in the preview
 * model, which is made anew for each schedule; ticks and edits lead to updateSummary(), which
 * counts the row states and decides whether the import button can be pressed. The duty list is
 * only read here.
 */
#include "ui/schedule/ScheduleImportDialog.h"

#include "ui/schedule/BoardMarkDelegate.h"
#include "ui/schedule/SchedulePreviewModel.h"
#include "ui_ScheduleImportDialog.h"

#include "model/schedule/SchedulePreview.h"

#include <QHeaderView>
#include <QScreen>

namespace {

constexpr int kLineColumnWidth = 55;
constexpr int kDateColumnWidth = 90;
constexpr int kPlaceColumnWidth = 175;
constexpr int kStateColumnWidth = 260;
// The dialog's size when a rota's panel stands above the rows.
constexpr int kWidthWithPanel = 1000;
constexpr int kHeightWithPanel = 760;

} // namespace

ScheduleImportDialog::ScheduleImportDialog(QWidget *parent)
    : ModalDialog(parent)
    , ui(std::make_unique<Ui::ScheduleImportDialog>())
{
    ui->setupUi(this);
    answerWith(ui->importButton, mrOk);
    answerWith(ui->cancelButton, mrCancel);
    ui->previewTable->setItemDelegate(
        new BoardMarkDelegate(SchedulePreviewModel::BoardMarksRole, ui->previewTable));
    // Rows of one height, so that a schedule of many years lays out at once.
    ui->previewTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->previewTable->verticalHeader()->hide();
    ui->previewTable->horizontalHeader()->setStretchLastSection(true);
    connect(ui->removeWithinCheck, &QCheckBox::toggled, this, [this] { updateSummary(); });
    connect(ui->replaceExistingCheck, &QCheckBox::toggled, this, [this](bool replace) {
        // There is no model until the first setSchedule().
        if (m_model)
            m_model->setReplaceExisting(replace);
        updateSummary();
    });
}

// Defined here, where the generated header makes the form's type complete, as unique_ptr needs to
// delete it.
ScheduleImportDialog::~ScheduleImportDialog() = default;

// May be called again for new rows: both ticks are cleared and the model is replaced. `list` is
// kept by address for replaceRows(), so it must outlive the dialog's use.
void ScheduleImportDialog::setSchedule(std::vector<ScheduleRow> rows, const DutyList &list,
                                       const ScheduleLayout &layout)
{
    m_list = &list;
    m_layout = layout;
    // The view does not delete its former model or selection model on setModel(), so both are
    // remembered here and deleted once the new model is in place.
    QAbstractItemModel *old = m_model;
    QItemSelectionModel *oldSelection = ui->previewTable->selectionModel();
    {
        // Unticking must not run the toggled handlers, which would work on the old model and the
        // old count of duties within the period.
        const QSignalBlocker quiet(ui->replaceExistingCheck);
        ui->replaceExistingCheck->setChecked(false);
        const QSignalBlocker quietToo(ui->removeWithinCheck);
        ui->removeWithinCheck->setChecked(false);
    }
    // Must come before the rows are moved into the model below.
    const std::vector<int> within = dutiesWithinSchedule(rows, list);
    m_within = int(within.size());
    QStringList dates;
    for (const int i : within)
        dates.append(list.key(i));
    constexpr qsizetype kNamedAtMost = 10;
    // With 12 dates the label names the first 10 and then "…"; with 10 it names them all.
    if (dates.size() > kNamedAtMost)
        dates = dates.first(kNamedAtMost) << QStringLiteral("…");
    ui->withinLabel->setText(QStringLiteral("W okresie harmonogramu lista ma już inne dyżury: %1.")
                                 .arg(dates.join(QStringLiteral(", "))));
    ui->withinLabel->setVisible(m_within > 0);
    ui->removeWithinCheck->setVisible(m_within > 0);
    m_model = new SchedulePreviewModel(std::move(rows), list, layout, this);
    ui->previewTable->setModel(m_model);
    // Ticking an empty duty in classifies the rows anew.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { updateSummary(); });
    delete oldSelection;
    delete old;

    QHeaderView *columns = ui->previewTable->horizontalHeader();
    columns->resizeSection(SchedulePreviewModel::kLineColumn, kLineColumnWidth);
    columns->resizeSection(SchedulePreviewModel::kDateColumn, kDateColumnWidth);
    for (int c = SchedulePreviewModel::kFirstPlaceColumn; c < m_model->stateColumn(); ++c)
        columns->resizeSection(c, kPlaceColumnWidth);
    // The last column stretches, so the state column needs a width of its own only when there is a
    // source column too.
    if (m_model->hasSourceColumn())
        columns->resizeSection(m_model->stateColumn(), kStateColumnWidth);
    const int lineHeight = ui->previewTable->fontMetrics().height();
    // Room for the lines of one place and 6 pixels more: two lines of 16 pixels give a row of 38.
    ui->previewTable->verticalHeader()->setDefaultSectionSize(lineHeight * layout.linesPerPlace() + 6);
    updateSummary();
}

void ScheduleImportDialog::insertPanel(QWidget *panel)
{
    panel->setParent(this);
    // Index 1 puts the panel second in the dialog's layout.
    ui->dialogLayout->insertWidget(1, panel);
    // Larger, but never beyond the screen (a laptop's 1366 × 768).
    const QRect room = screen()->availableGeometry();
    // The dialog grows to the panel's size but is not made smaller unless the screen demands it: a
    // height of 600 becomes 760, or 728 where only 728 is free.
    resize(std::min(std::max(width(), kWidthWithPanel), room.width()),
           std::min(std::max(height(), kHeightWithPanel), room.height()));
}

// Shows other rows against the same list and layout and keeps the user's ticks, as when a rota is
// read again. Does nothing before the first setSchedule().
void ScheduleImportDialog::replaceRows(std::vector<ScheduleRow> rows)
{
    if (!m_list)
        return;
    // Read first, since setSchedule() clears both boxes.
    const bool replace = replaceExisting();
    const bool remove = ui->removeWithinCheck->isChecked();
    setSchedule(std::move(rows), *m_list, m_layout);
    ui->replaceExistingCheck->setChecked(replace);
    // m_within already counts for the new rows here; the tick is dropped when no other duties are
    // left in their period.
    ui->removeWithinCheck->setChecked(remove && m_within > 0);
    updateSummary();
}

void ScheduleImportDialog::setConfirmText(const QString &text)
{
    // Alt and the first letter press it, as "&Importuj" of the form.
    ui->importButton->setText(text.contains(QLatin1Char('&')) ? text : QLatin1Char('&') + text);
}

// The reference is into the model, so it holds only until the next setSchedule() or replaceRows().
const std::vector<ScheduleRow> &ScheduleImportDialog::rows() const
{
    static const std::vector<ScheduleRow> none;
    return m_model ? m_model->rows() : none;
}

bool ScheduleImportDialog::replaceExisting() const
{
    return ui->replaceExistingCheck->isChecked();
}

bool ScheduleImportDialog::removeWithin() const
{
    // Removal needs duties to remove as well as the tick, so a hidden box never counts.
    return m_within > 0 && ui->removeWithinCheck->isChecked();
}

void ScheduleImportDialog::updateSummary()
{
    if (!m_model)
        return;
    const int added = m_model->countOf(ScheduleRowState::New);
    const int replaced = m_model->countOf(ScheduleRowState::Replaces);
    const int skipped = m_model->countOf(ScheduleRowState::Skipped);
    const int empty = m_model->countOf(ScheduleRowState::Empty);
    const int errors = m_model->countOf(ScheduleRowState::Error);
    // Header and title rows are not counted as rows of the schedule: 34 rows with one header and
    // one title are told as 32.
    ui->summaryLabel->setText(QStringLiteral("Wierszy: %1. Nowe: %2, zastąpią istniejące: %3, "
                                             "pominięte: %4, puste (niedodane): %5, z błędem: %6.")
                                  .arg(m_model->rowCount() - m_model->countOf(ScheduleRowState::Header)
                                       - m_model->countOf(ScheduleRowState::Title))
                                  .arg(added)
                                  .arg(replaced)
                                  .arg(skipped)
                                  .arg(empty)
                                  .arg(errors));
    // A schedule with nothing to add or replace can still be confirmed when it removes duties of
    // its period.
    ui->importButton->setEnabled(added + replaced > 0 || removeWithin());
}
