/*
 * Shows what was read from an imported rota and lets the user settle the pharmacies that the list
 * leaves open. The constructor fills the table of those pharmacies and the summary from m_import.
 * An edit in the table or a choice in a combo box is written into m_import.pharmacies, after which
 * remake() derives the duties again, hands the new rows to the dialog and refreshes the summary. A
 * change of year goes through readAgain() instead, which replaces the whole import. m_rowPharmacy
 * links table rows to pharmacies and is rebuilt with the table.
 */
#include "ui/schedule/RotaPreviewPanel.h"

#include "model/files/Cp1250.h"
#include "model/pharmacies/NameLayout.h"
#include "ui/process/BackgroundWork.h"
#include "ui/schedule/ScheduleImportDialog.h"
#include "ui_RotaPreviewPanel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>

namespace {

// Days listed in the summary before "…".
constexpr int kDaysListed = 40;
// Rows of the panel's tables: a rota names tens of pharmacies; a text that
// names thousands is shown in part rather than built for seconds.
constexpr int kPharmacyRowsShown = 300;

// A board line as typed into the table: upper case, Windows-1250 only, at
// most 20 characters.
QString typedBoardLine(const QString &text)
{
    QString line = Cp1250::toUpper(text.trimmed());
    // Filtering comes before the cut, so dropped characters use up none of the line's length. A
    // tab inside the text goes too, since trimming only strips the ends: "nova\tlek" becomes
    // "NOVALEK".
    line.removeIf([](QChar ch) { return !Cp1250::canEncode(ch) || ch.unicode() < 0x20; });
    return line.left(kNameLineLength);
}

// Makes a cell that can be selected but not edited, because the editable flag is left out. The
// tooltip gives the full text when the column is too narrow for it.
QTableWidgetItem *rotaFixedItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(text);
    return item;
}

} // namespace

RotaPreviewPanel::RotaPreviewPanel(RotaSource source, RotaImport &import, const RotaImportOptions &options,
                                   std::vector<QByteArray> pharmacyNames, ScheduleImportDialog &dialog)
    : ui(std::make_unique<Ui::RotaPreviewPanel>())
    , m_source(std::move(source))
    , m_import(import)
    , m_options(options)
    , m_names(std::move(pharmacyNames))
    , m_dialog(dialog)
{
    ui->setupUi(this);
    ui->rotaYearSpin->setValue(options.year);
    ui->rotaYearLabel->setVisible(import.reading.yearAsked);
    ui->rotaYearSpin->setVisible(import.reading.yearAsked);
    ui->pharmacyCountTable->setColumnCount(2);
    ui->pharmacyCountTable->setHorizontalHeaderLabels({QStringLiteral("Apteka"), QStringLiteral("Dni dyżuru")});
    ui->pharmacyCountTable->verticalHeader()->hide();
    ui->pharmacyCountTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->rotaPharmacyTable->setColumnCount(5);
    ui->rotaPharmacyTable->setHorizontalHeaderLabels({QStringLiteral("Apteka w harmonogramie"),
                                                      QStringLiteral("Linia 1 / apteka z listy"),
                                                      QStringLiteral("Linia 2"), QStringLiteral("Telefon"),
                                                      QStringLiteral("dodaj do listy aptek")});
    ui->rotaPharmacyTable->verticalHeader()->hide();
    ui->rotaPharmacyTable->horizontalHeader()->setSectionResizeMode(WrittenColumn, QHeaderView::Stretch);
    ui->rotaPharmacyTable->setColumnWidth(FirstLineColumn, 190);
    ui->rotaPharmacyTable->setColumnWidth(SecondLineColumn, 170);
    ui->rotaPharmacyTable->setColumnWidth(TelephoneColumn, 110);
    // Connected once for the whole table; code that fills or corrects cells has to block the
    // table's signals, or each change would come back as a user's edit.
    connect(ui->rotaPharmacyTable, &QTableWidget::cellChanged, this, &RotaPreviewPanel::pharmacyEdited);
    // Waits for the end of editing, so a half-typed year starts no reading. The signal also comes
    // when the field merely loses focus, hence the comparison with the year in use.
    connect(ui->rotaYearSpin, &QSpinBox::editingFinished, this, [this] {
        if (ui->rotaYearSpin->value() != m_options.year)
            readAgain(ui->rotaYearSpin->value());
    });
    fillPharmacies();
    showSummary();
}

RotaPreviewPanel::~RotaPreviewPanel() = default;

// The pharmacies the list does not settle: those it lacks, and the names
// several of its entries share.
void RotaPreviewPanel::fillPharmacies()
{
    // Each setItem() below would otherwise emit cellChanged and run pharmacyEdited(), remaking the
    // duties while the table is half built.
    const QSignalBlocker quiet(ui->rotaPharmacyTable);
    QTableWidget *table = ui->rotaPharmacyTable;
    table->setRowCount(0);
    m_rowPharmacy.clear();
    const auto &all = m_import.pharmacies.all;
    for (size_t p = 0; p < all.size(); ++p) {
        const RotaPharmacy &pharmacy = all[p];
        if (pharmacy.match.kind == RotaMatch::Listed)
            continue;
        if (table->rowCount() >= kPharmacyRowsShown)
            break;
        const int row = table->rowCount();
        table->insertRow(row);
        // Row numbers and pharmacy indexes drift apart once a listed pharmacy is skipped: if
        // number 1 of 0, 1, 2 is listed, m_rowPharmacy holds 0 and 2, and row 1 stands for
        // pharmacy 2.
        m_rowPharmacy.push_back(int(p));
        table->setItem(row, WrittenColumn, rotaFixedItem(pharmacy.written));
        table->setItem(row, TelephoneColumn, rotaFixedItem(pharmacy.telephone));
        // An unknown pharmacy gets two editable board lines and a check box; ticking the box also
        // arrives in pharmacyEdited(), as a change of AddColumn.
        if (pharmacy.match.kind == RotaMatch::Unknown) {
            table->setItem(row, FirstLineColumn, new QTableWidgetItem(pharmacy.first));
            table->setItem(row, SecondLineColumn, new QTableWidgetItem(pharmacy.second));
            auto *add = new QTableWidgetItem(QStringLiteral("dodaj do listy aptek"));
            add->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            add->setCheckState(pharmacy.addToList ? Qt::Checked : Qt::Unchecked);
            table->setItem(row, AddColumn, add);
            continue;
        }
        auto *choice = new QComboBox(table);
        choice->setObjectName(QStringLiteral("rotaPharmacyChoice%1").arg(row));
        choice->addItem(QStringLiteral("— wybierz aptekę —"));
        for (const QByteArray &candidate : pharmacy.match.candidates)
            choice->addItem(Cp1250::toUnicode(candidate).simplified());
        // Entry 0 is the prompt, so entries are one ahead of the candidates: chosen -1 shows the
        // prompt and chosen 2 shows entry 3. It is set before the signal is connected, so filling
        // the table does not start a remake.
        choice->setCurrentIndex(pharmacy.chosen + 1);
        // Captures the index p, which fits the current list of pharmacies only; readAgain()
        // therefore rebuilds the table after replacing the import. Going back to the prompt stores
        // -1, which withdraws the choice.
        connect(choice, &QComboBox::currentIndexChanged, this, [this, p](int index) {
            m_import.pharmacies.all[p].chosen = index - 1;
            remake();
        });
        table->setCellWidget(row, FirstLineColumn, choice);
        // The combo box takes the place of both board lines, since the name comes from the list.
        table->setSpan(row, FirstLineColumn, 1, 2);
        table->setItem(row, AddColumn, rotaFixedItem(QStringLiteral("kilka aptek z listy ma tę nazwę")));
    }
    table->setVisible(table->rowCount() > 0);
}

void RotaPreviewPanel::pharmacyEdited(int row, int column)
{
    if (row < 0 || size_t(row) >= m_rowPharmacy.size())
        return;
    RotaPharmacy &pharmacy = m_import.pharmacies.all[size_t(m_rowPharmacy[size_t(row)])];
    QTableWidgetItem *item = ui->rotaPharmacyTable->item(row, column);
    // Only unknown pharmacies are edited through cells; a name shared by several entries is
    // settled by its combo box.
    if (!item || pharmacy.match.kind != RotaMatch::Unknown)
        return;
    if (column == AddColumn) {
        pharmacy.addToList = item->checkState() == Qt::Checked;
    } else if (column == FirstLineColumn || column == SecondLineColumn) {
        const QString line = typedBoardLine(item->text());
        (column == FirstLineColumn ? pharmacy.first : pharmacy.second) = line;
        // The cell shows the line as it was stored, so "  lek " turns into "LEK". Signals are
        // blocked because setText() would emit cellChanged and enter this method again.
        if (item->text() != line) {
            const QSignalBlocker quiet(ui->rotaPharmacyTable);
            item->setText(line);
        }
    } else {
        // The other columns hold nothing to store, so the duties are not remade.
        return;
    }
    remake();
}

void RotaPreviewPanel::remake()
{
    // Works on the import already read, keeping the user's edits and choices. The order matters:
    // the rows and the summary are both taken from the remade duties.
    remakeRotaDuties(m_import, m_options);
    m_dialog.replaceRows(m_import.rows());
    showSummary();
}

// The text read anew for another year: the pharmacies' choices start again.
void RotaPreviewPanel::readAgain(int year)
{
    m_options.year = year;
    // Read into a separate object, so that the import on show stays whole until the new one is
    // known to be usable.
    RotaImport again;
    // The work captures local variables by reference and its result is used on the next line, so
    // this relies on runInBackground() returning only when the work is done.
    runInBackground(&m_dialog, QStringLiteral("Wczytywanie harmonogramu…"),
                    [&] { again = readRotaImport(m_source, m_names, m_options); });
    if (!again.ok() || !again.asRota)
        return;
    m_import = std::move(again);
    // Must follow the replacement above: the row links and the combo boxes' indexes have to point
    // into the new list of pharmacies.
    fillPharmacies();
    m_dialog.replaceRows(m_import.rows());
    showSummary();
}

void RotaPreviewPanel::showSummary()
{
    const RotaSummary &summary = m_import.duties.summary;
    QStringList parts;
    // Without a valid first day there is no period to describe; the sentence that every day has a
    // duty is then left out as well.
    if (summary.first.isValid())
        parts.append(QStringLiteral("Okres: %1 – %2. Dyżurów: %3.")
                         .arg(summary.first.toString(QStringLiteral("d.MM.yyyy")),
                              summary.last.toString(QStringLiteral("d.MM.yyyy")))
                         .arg(summary.duties));
    // The remark about the previous duty is added only when entries are not limited to their exact
    // date. The count in brackets covers all such days, even when the list of them is cut short.
    if (!summary.daysWithoutDuty.empty())
        parts.append(QStringLiteral("Dni bez dyżuru (%1): %2.%3")
                         .arg(summary.daysWithoutDuty.size())
                         .arg(rotaDaysText(summary.daysWithoutDuty, kDaysListed),
                              m_options.exactDateOnly ? QString()
                                                      : QStringLiteral(" Tablica pokaże w nie poprzedni dyżur.")));
    else if (summary.first.isValid())
        parts.append(QStringLiteral("Każdy dzień okresu ma dyżur."));
    if (!summary.givenTwice.empty())
        parts.append(QStringLiteral("Daty podane kilka razy z różnymi aptekami (apteki są kolejnymi miejscami "
                                    "dyżuru): %1.")
                         .arg(rotaDaysText(summary.givenTwice, kDaysListed)));
    parts.append(summary.notes);
    ui->rotaSummaryLabel->setText(parts.join(u' '));

    QTableWidget *counts = ui->pharmacyCountTable;
    // The minimum is taken before the cast to int, so the row count stays within the cap: 1200
    // pharmacies give 300 rows, 12 give 12.
    counts->setRowCount(int(std::min(summary.perPharmacy.size(), size_t(kPharmacyRowsShown))));
    for (int r = 0; r < counts->rowCount(); ++r) {
        counts->setItem(r, 0, rotaFixedItem(summary.perPharmacy[size_t(r)].first));
        auto *days = rotaFixedItem(QString::number(summary.perPharmacy[size_t(r)].second));
        days->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        counts->setItem(r, 1, days);
    }
}
