// The main window's send commands: the duty in the slots, free text, a blank
// board, and the pharmacy's own-duty text.

#include "ui/MainWindow.h"

#include "model/Cp1250.h"
#include "model/OwnDutyText.h"
#include "sending/Clock.h"
#include "sending/Transmission.h"
#include "ui/BoardTextDialog.h"
#include "ui/ModalDialog.h"
#include "ui/PictureButton.h"
#include "ui/SendProgressDialog.h"
#include "ui/SlotEdit.h"
#include "ui/UpperCaseEdit.h"
#include "ui_MainWindow.h"

void MainWindow::connectSendHandlers()
{
    connect(ui->sendDutyButton, &QAbstractButton::clicked, this, [this] { sendShownDuty(); });
    connect(ui->sendTextButton, &QAbstractButton::clicked, this, [this] { sendFreeText(); });
    connect(ui->blankBoardButton, &QAbstractButton::clicked, this, [this] { blankBoard(); });
    connect(ui->ownDutyButton, &QAbstractButton::clicked, this, [this] { insertOwnDuty(); });
    connect(ui->ownDutyTextAction, &QAction::triggered, this, [this] { editOwnDutyText(); });
}

// Slots count from 1 and the array from 0, so slot 1 fills texts[0] and slot 16 texts[15].
// Disabled slots are read too; DutyJob gets their states separately, from slotStates.
LineTexts MainWindow::slotTexts() const
{
    LineTexts texts;
    for (int k = 1; k <= 16; ++k)
        texts[k - 1] = Cp1250::fromUnicode(lineSlot(k)->text());
    return texts;
}

SlotStates MainWindow::slotStates() const
{
    SlotStates states{};
    for (int k = 1; k <= 16; ++k)
        states[k - 1] = lineSlot(k)->isEnabled();
    return states;
}

// Fills the transmission's own job in place and runs it in the progress dialog. False means that a
// job was already running or that the dialog's runJob returned false; either way nothing is
// recorded in the send log.
bool MainWindow::runJob(const JobLines &lines, SendKind kind, bool dataHeader, quint8 sendOwnDuty,
                       const QString &caption, const QString &label)
{
    Transmission &sender = *m_transmission;
    // Must come before the job is touched: job() gives a reference to the transmission's own data,
    // so filling it now would change the job under way.
    if (sender.isRunning())
        return false;
    SendJob &job = sender.job();
    for (int k = 1; k <= 16; ++k)
        job.setLine(k, lines.Lines[k - 1]);
    job.lineCount = static_cast<quint8>(FrameCount(lines.LineCount, m_settings.BoardKind));
    job.nextLine = 1;
    job.dataHeader = dataHeader;
    job.ownDuty = sendOwnDuty;
    // Taken before the dialog runs, because recordJob reads the clock itself for the end of the
    // job.
    const QDateTime started = m_clock.now();
    if (!dialogs().sendProgress->runJob(sender, FramePaceMs(kind, m_settings.BoardKind), caption,
                                        label))
        return false;
    // Reached also when the system ends the program in mid-job; recordJob then finds the
    // transmission still running and notes the frames not reported.
    recordJob(kind, dataHeader, started);
    return true;
}

// m_ownDutyShown goes along with the slots: 1 after insertOwnDuty, the record's OwnDuty after
// showSelectedDuty, 0 after clearDuty.
void MainWindow::sendShownDuty()
{
    setChangedDutyMark(false);
    runJob(DutyJob(slotTexts(), slotStates()), SendKind::Duty, true, m_ownDutyShown,
           QStringLiteral("Wysyłanie"), QStringLiteral("Proszę czekać trwa wysyłanie"));
}

void MainWindow::sendFreeText()
{
    BoardTextDialog *dialog = dialogs().boardText;
    dialog->setCaption(QStringLiteral("Wpisz tekst do wysłania"));
    dialog->setButtonCaption(QStringLiteral("Wyślij"));
    // The own-duty editor may have left fields 3 and 4 disabled; free text
    // always offers all four.
    dialog->field(3)->setEnabled(true);
    dialog->field(4)->setEnabled(true);
    if (dialog->exec() != mrOk)
        return;

    std::array<QByteArray, 4> fields;
    for (int n = 1; n <= 4; ++n)
        fields[n - 1] = Cp1250::fromUnicode(dialog->field(n)->text());
    const std::optional<JobLines> job = FreeTextJob(fields, m_transmission->job().lines);
    if (!job)
        return;
    // Free text goes out with the data header like every other manual send,
    // whatever header the previous job used.
    runJob(*job, SendKind::FreeText, true, 0);
}

void MainWindow::blankBoard()
{
    runJob(BlankBoardJob(m_transmission->job().lines), SendKind::BlankBoard, true, 1);
}

// A line without a value leaves its slot as it was. clearDuty enables the button again, and so
// does showSelectedDuty for a duty whose OwnDuty is 0 while no simulation runs.
void MainWindow::insertOwnDuty()
{
    const auto lines = OwnDutyLines(readOwnDutyTexts(m_ini));
    for (int k = 1; k <= OwnDutyLineCount; ++k)
        if (lines[k - 1])
            lineSlot(k)->setText(Cp1250::toUnicode(*lines[k - 1]));
    m_ownDutyShown = 1;
    ui->ownDutyButton->setEnabled(false);
}

void MainWindow::editOwnDutyText()
{
    BoardTextDialog *dialog = dialogs().boardText;
    const auto lines = OwnDutyLines(readOwnDutyTexts(m_ini));
    for (int n = 1; n <= OwnDutyLineCount; ++n)
        if (lines[n - 1])
            dialog->field(n)->setText(Cp1250::toUnicode(*lines[n - 1]));
    dialog->setCaption(QStringLiteral("Wpisz tekst własnego dyżuru"));
    dialog->setButtonCaption(QStringLiteral("Zapamiętaj"));
    dialog->field(1)->setEnabled(true);
    dialog->field(2)->setEnabled(true);
    const bool offersMore =
        OwnDutyOffersLines3And4(m_settings.PharmacyCount, m_settings.LinesPerPharmacy);
    dialog->field(3)->setEnabled(offersMore);
    dialog->field(4)->setEnabled(offersMore);
    if (dialog->exec() != mrOk)
        return;

    std::array<QByteArray, OwnDutyLineCount> texts;
    for (int n = 1; n <= OwnDutyLineCount; ++n)
        texts[n - 1] = Cp1250::fromUnicode(dialog->field(n)->text());
    // Only the stored texts change; slots already filled by insertOwnDuty keep the old wording
    // until it is called again.
    const FileResult written = writeOwnDutyTexts(m_ini, texts);
    if (!written.ok())
        showError(written.text());
}
