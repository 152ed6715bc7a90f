// The main window's send commands: the duty in the slots, free text, a blank
// board, and the pharmacy's own-duty text.

#include "ui/MainWindow.h"

#include "model/Cp1250.h"
#include "model/OwnDutyText.h"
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
    connect(ui->BitBtn5, &QAbstractButton::clicked, this, [this] { BitBtn5Click(); });
    connect(ui->BitBtn6, &QAbstractButton::clicked, this, [this] { BitBtn6Click(); });
    connect(ui->BitBtn18, &QAbstractButton::clicked, this, [this] { BitBtn18Click(); });
    connect(ui->BitBtn7, &QAbstractButton::clicked, this, [this] { BitBtn7Click(); });
    connect(ui->Wasnydyur1, &QAction::triggered, this, [this] { Wasnydyur1Click(); });
}

LineTexts MainWindow::slotTexts() const
{
    LineTexts texts;
    for (int k = 1; k <= 16; ++k)
        texts[k - 1] = Cp1250::fromUnicode(slot(k)->text());
    return texts;
}

SlotStates MainWindow::slotStates() const
{
    SlotStates states{};
    for (int k = 1; k <= 16; ++k)
        states[k - 1] = slot(k)->isEnabled();
    return states;
}

bool MainWindow::RunJob(const JobLines &lines, SendKind kind, bool dataHeader, quint8 sendOwnDuty,
                       const QString &caption, const QString &label)
{
    Transmission &sender = transmission();
    if (sender.isRunning())
        return false;
    SendJob &job = sender.job();
    for (int k = 1; k <= 16; ++k)
        job.setLine(k, lines.Lines[k - 1]);
    job.lineCount = static_cast<quint8>(FrameCount(lines.LineCount, settings.BoardKind));
    job.nextLine = 1;
    job.dataHeader = dataHeader;
    job.ownDuty = sendOwnDuty;
    return dialogs().sendProgress->runJob(sender, FramePaceMs(kind, settings.BoardKind), caption,
                                         label);
}

void MainWindow::BitBtn5Click()
{
    setChangedDutyMark(false);
    RunJob(DutyJob(slotTexts(), slotStates()), SendKind::Duty, true, EditedOwnDuty,
           QStringLiteral("Wysyłanie"), QStringLiteral("Proszę czekać trwa wysyłanie"));
}

void MainWindow::BitBtn6Click()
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
    const std::optional<JobLines> job = FreeTextJob(fields, transmission().job().lines);
    if (!job)
        return;
    // Free text goes out with the data header like every other manual send,
    // whatever header the previous job used.
    RunJob(*job, SendKind::FreeText, true, 0);
}

void MainWindow::BitBtn18Click()
{
    RunJob(BlankBoardJob(transmission().job().lines), SendKind::BlankBoard, true, 1);
}

void MainWindow::BitBtn7Click()
{
    const auto lines = OwnDutyLines(readOwnDutyTexts(m_ini));
    for (int k = 1; k <= OwnDutyLineCount; ++k)
        if (lines[k - 1])
            slot(k)->setText(Cp1250::toUnicode(*lines[k - 1]));
    EditedOwnDuty = 1;
    ui->BitBtn7->setEnabled(false);
}

void MainWindow::Wasnydyur1Click()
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
    const bool offersMore = OwnDutyOffersLines3And4(settings.PharmacyCount, settings.LinesPerPharmacy);
    dialog->field(3)->setEnabled(offersMore);
    dialog->field(4)->setEnabled(offersMore);
    if (dialog->exec() != mrOk)
        return;

    std::array<QByteArray, OwnDutyLineCount> texts;
    for (int n = 1; n <= OwnDutyLineCount; ++n)
        texts[n - 1] = Cp1250::fromUnicode(dialog->field(n)->text());
    const FileResult written = writeOwnDutyTexts(m_ini, texts);
    if (!written.ok())
        showError(written.error);
}
