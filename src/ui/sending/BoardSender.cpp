/*
 * Turns the window's send commands into jobs for one Transmission and reports how each job ended.
 * A command builds the lines, and runJob puts them into the transmission's single SendJob, stays
 * in the progress dialog until the job ends, then emits jobEnded and, where a manual send lost
 * frames, failed. Frame failures collect in m_failures while the dialog runs. The SendJob keeps
 * its contents between jobs, so free text and blanking are built with the lines the previous job
 * left there.
 */
#include "ui/sending/BoardSender.h"

#include "board/SerialBoardPort.h"
#include "model/files/Cp1250.h"
#include "model/settings/OwnDutyText.h"
#include "model/settings/SettingsStore.h"
#include "sending/Clock.h"
#include "sending/Transmission.h"
#include "ui/sending/BoardTextDialog.h"
#include "ui/duties/DutyEditor.h"
#include "ui/controls/ModalDialog.h"
#include "ui/sending/SendProgressDialog.h"
#include "ui/controls/UpperCaseEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QStatusBar>

namespace {

// How long the status bar says why "Wyświetl dyżur" sent nothing.
constexpr int kNothingToSendMessageMs = 30000;

} // namespace

BoardSender::BoardSender(const WindowContext &context, const Controls &controls, DutyEditor &editor)
    : WindowPart(context)
    , m_controls(controls)
    , m_editor(editor)
    , m_port(std::make_unique<SerialBoardPort>())
{
    // The lambda below holds a reference to the store, not a copy of the settings, so each call
    // sees the board kind and port as they are at that moment. The store must therefore outlive
    // the transmission.
    const SettingsStore &store = context.settings;
    m_transmission = new Transmission(
        *m_port, context.clock,
        [&store] {
            const Settings &settings = store.settings();
            return LinkSettings{settings.BoardKind, settings.PortNumber, settings.PortDevice};
        },
        this);
    connect(m_transmission, &Transmission::frameFailed, this,
            [this](const QString &message, const QString &advice) { m_failures.append({message, advice}); });

    connect(controls.sendDutyButton, &QAbstractButton::clicked, this, [this] { sendShownDuty(); });
    connect(controls.sendTextButton, &QAbstractButton::clicked, this, [this] { sendFreeText(); });
    connect(controls.blankBoardButton, &QAbstractButton::clicked, this, [this] { blankBoard(); });
    connect(controls.ownDutyTextAction, &QAction::triggered, this, [this] { editOwnDutyText(); });
}

BoardSender::~BoardSender()
{
    // As a child of this object the transmission would otherwise be deleted by the QObject base
    // destructor, which runs after the members are gone, m_port among them.
    delete m_transmission;
    m_transmission = nullptr;
    m_port.reset();
}

bool BoardSender::isRunning() const
{
    return m_transmission->isRunning();
}

void BoardSender::forgetOwnDuty()
{
    // Only the flag is cleared; the job's lines stay for the next free text or blanking to build
    // on.
    m_transmission->job().ownDuty = 0;
}

bool BoardSender::runJob(const JobLines &lines, SendKind kind, bool dataHeader, quint8 sendOwnDuty,
                         JobOrigin origin, const QString &caption, const QString &label)
{
    Transmission &sender = *m_transmission;
    // This test comes before the job is touched: the SendJob filled below is the one a running
    // transmission is sending from.
    if (sender.isRunning())
        return false;
    const quint8 boardKind = context().settings.settings().BoardKind;
    SendJob &job = sender.job();
    // setLine counts from 1 and Lines from 0, so k = 1 takes Lines[0] and k = 16 takes Lines[15].
    // All sixteen are written whatever LineCount says, so no line of the previous job is left
    // behind.
    for (int k = 1; k <= 16; ++k)
        job.setLine(k, lines.Lines[k - 1]);
    // This is the number of frames for the board kind, not of text lines; it is reported later as
    // ended.frames.
    job.lineCount = static_cast<quint8>(FrameCount(lines.LineCount, boardKind));
    job.nextLine = 1;
    job.dataHeader = dataHeader;
    job.ownDuty = sendOwnDuty;

    FinishedJob ended;
    ended.kind = kind;
    ended.dataHeader = dataHeader;
    ended.origin = origin;
    ended.startedAt = context().clock.now();
    // The call below returns only when the dialog closes. Until then frameFailed adds to this
    // list, so it has to be empty before the job starts.
    m_failures.clear();
    if (!context().dialogs.sendProgress->runJob(sender, FramePaceMs(kind, boardKind), caption, label))
        return false;

    ended.finishedAt = context().clock.now();
    ended.frames = job.lineCount;
    ended.lines = job.lines;
    ended.boardKind = context().settings.settings().BoardKind;
    // The failures move into a local list before any signal goes out, so a slot that starts
    // another job cannot change what is reported for this one.
    const QList<FrameFailure> failures = std::exchange(m_failures, {});
    // The log keeps each frame's failure, its advice under it.
    for (const FrameFailure &failure : failures)
        ended.failures.append(failure.advice.isEmpty() ? failure.message
                                                       : failure.message + u'\n' + failure.advice);
    // The system ended the program in the middle of the job: the frame on
    // the line and those after it count as not sent.
    if (sender.isRunning())
        ended.framesNotSent = sender.framesNotReported();
    // Emitted for every job that ran, with or without failures, and before the error text, so its
    // listeners have the record by the time the user is told.
    emit jobEnded(ended);
    if (kind != SendKind::Automatic && !failures.isEmpty())
        emit failed(failedSendText(kind, {SendPass{ended.frames, failures}}));
    // True means that the job ran, not that its frames arrived; lost frames show only in the two
    // signals.
    return true;
}

void BoardSender::sendShownDuty(bool simulated)
{
    m_editor.setChangedDutyMark(false);
    // Texts and states are taken once, before the dialog's event loop runs, so the message further
    // down is judged on the same duty that was sent.
    const LineTexts texts = m_editor.slotTexts();
    const SlotStates states = m_editor.slotStates();
    const bool ran = runJob(DutyJob(texts, states), SendKind::Duty, true, m_editor.ownDutyShown(),
                            JobOrigin{simulated, 0}, QStringLiteral("Wysyłanie"),
                            QStringLiteral("Proszę czekać trwa wysyłanie"));
    // The empty job ran as any other (the log keeps it); the user hears why
    // the board did not change.
    const QString nothing = nothingToSendText(texts, states);
    // A refused job gives no message, since the empty slots were not the reason that nothing went
    // out.
    if (ran && !simulated && !nothing.isEmpty() && m_controls.statusBar)
        m_controls.statusBar->showMessage(nothing, kNothingToSendMessageMs);
}

void BoardSender::sendFreeText()
{
    // The own-duty editor uses this same dialog, so both captions are set before each use, while
    // the fields still show whatever the last use left in them.
    BoardTextDialog *dialog = context().dialogs.boardText;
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
    // With no job returned, the method ends before runJob, and the lines of the previous job stay
    // as they were.
    const std::optional<JobLines> job = FreeTextJob(fields, m_transmission->job().lines);
    if (!job)
        return;
    // Free text goes out with the data header like every other manual send,
    // whatever header the previous job used.
    runJob(*job, SendKind::FreeText, true, 0);
}

void BoardSender::blankBoard()
{
    // The own-duty flag is set here, whereas free text clears it.
    runJob(BlankBoardJob(m_transmission->job().lines), SendKind::BlankBoard, true, 1);
}

void BoardSender::editOwnDutyText()
{
    SettingsStore &store = context().settings;
    BoardTextDialog *dialog = context().dialogs.boardText;
    const auto lines = OwnDutyLines(readOwnDutyTexts(store.ini()));
    // A line without a value leaves its field's text as it stands.
    for (int n = 1; n <= OwnDutyLineCount; ++n)
        if (lines[n - 1])
            dialog->field(n)->setText(Cp1250::toUnicode(*lines[n - 1]));
    dialog->setCaption(QStringLiteral("Wpisz tekst własnego dyżuru"));
    dialog->setButtonCaption(QStringLiteral("Zapamiętaj"));
    dialog->field(1)->setEnabled(true);
    dialog->field(2)->setEnabled(true);
    const Settings &settings = store.settings();
    const bool offersMore = OwnDutyOffersLines3And4(settings.PharmacyCount, settings.LinesPerPharmacy);
    dialog->field(3)->setEnabled(offersMore);
    dialog->field(4)->setEnabled(offersMore);
    if (dialog->exec() != mrOk)
        return;

    std::array<QByteArray, OwnDutyLineCount> texts;
    for (int n = 1; n <= OwnDutyLineCount; ++n)
        texts[n - 1] = Cp1250::fromUnicode(dialog->field(n)->text());
    const FileResult written = writeOwnDutyTexts(store.ini(), texts);
    if (!written.ok())
        emit failed(written.text());
}
