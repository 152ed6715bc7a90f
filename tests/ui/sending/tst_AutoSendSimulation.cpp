// The simulation: the hidden menu item "Symulacja" shows and sends the duties
// of the list one after another, with the board on a pseudo-terminal.
#include "board/Frame.h"
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/duties/DutyList.h"
#include "sending/Simulation.h"
#include "sending/Transmission.h"
#include "support/FixtureDuty.h"
#include "support/Pty.h"
#include "ui/sending/AutoSend.h"
#include "ui/sending/BoardSender.h"
#include "ui/duties/DutyEditor.h"
#include "ui/controls/ListBox.h"
#include "ui/MainWindow.h"
#include "ui/duties/SlotEdit.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QStringList kLockedButtons = {"addDutyButton",  "deleteDutyButton", "clearDutyButton",
                                    "saveListButton", "sendDutyButton",   "sendTextButton",
                                    "ownDutyButton",  "blankBoardButton"};

DutyRecord duty(qint32 month, const QByteArray &name, quint8 ownDuty)
{
    DutyRecord record = makeDuty(2024, month, 1, name);
    record.setLine(2, "ADRES " + name);
    record.OwnDuty = ownDuty;
    return record;
}

// A: an own duty; B and C: ordinary ones.
const std::vector<DutyRecord> kDuties = {duty(1, "APTEKA A", 1), duty(2, "APTEKA B", 0),
                                         duty(3, "APTEKA C", 0)};

// The data frames "Wyświetl dyżur" sends for `record` shown in slots 1-2.
QByteArray shownDutyBytes(const DutyRecord &record)
{
    BoardLines lines;
    lines[0] = record.line(1);
    lines[1] = record.line(2);
    return BuildFrame(lines, 0, FrameHeaderKind::Data, record.OwnDuty, 1)
           + BuildFrame(lines, 0, FrameHeaderKind::Data, record.OwnDuty, 2);
}

} // namespace

class TestAutoSendSimulation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void switchesTheButtonsAndTheTimer();
    void cyclesThroughTheListOnItsTimer();
    void zeroMinutesShowsTheFirstDutyOnce();
    void eachTickShowsTheNextDuty();
    void tickDuringAnAutomaticSendIsLeftOut();

private:
    // Starts the program with the three duties, one pharmacy of two lines,
    // `minutes` between simulated sends and an automatic send as the test
    // wants it; the program's timers run 1000 times faster.
    void start(int minutes, int czasowo = 2);
    // Clicks the menu item "Symulacja". (It is hidden, and Qt counts a hidden
    // action as disabled, but a hidden item can still be triggered.)
    void clickSimulation();
    bool simulationMarked() const;
    QStringList enabledButtons() const;
    // The window's timers, found by their names.
    QTimer *simulationTimer() const;
    QTimer *checkTimer() const;
    // Deletes duty `index` as the user does while the simulation runs (its
    // button is disabled): selected in the list, "Usuń Dyżur", "Tak".
    void deleteDuty(int index);

    std::unique_ptr<Pty> m_pty;
    std::unique_ptr<GuiTest::Program> m_program;
    MainWindow *m_window = nullptr;
    // Per finished job: slot 1, the header kind (D or I) and the frames.
    QStringList m_jobs;
    // ownDutyButton enabled at the end of each job.
    QList<bool> m_ownDutyButton;
};

void TestAutoSendSimulation::init()
{
    m_pty = std::make_unique<Pty>();
    QVERIFY(m_pty->isValid());
    m_jobs.clear();
    m_ownDutyButton.clear();
}

void TestAutoSendSimulation::cleanup()
{
    GuiTest::closeErrorBoxes();
    m_program.reset();
    m_window = nullptr;
    m_pty.reset();
}

void TestAutoSendSimulation::start(int minutes, int czasowo)
{
    m_program = std::make_unique<GuiTest::Program>(QDateTime(QDate(2024, 2, 15), QTime(12, 0)));
    m_program->writeIni("[apteki]\r\ntryb=2\r\nilosc=1\r\n[wyswietlacz]\r\nurzadzenie="
                        + m_pty->slavePath().toLocal8Bit() + "\r\nsymulacja="
                        + QByteArray::number(minutes) + "\r\n[dyzur]\r\nczasowo="
                        + QByteArray::number(czasowo) + "\r\nzgodny=0\r\nostatni=brak\r\n");
    m_program->writeDuties(kDuties);
    m_program->writePharmacies({});
    m_window = &m_program->start();
    m_program->clock().setSpeedup(1000);

    const Transmission &transmission = m_window->boardSender().transmission();
    connect(&transmission, &Transmission::finished, this, [this, &transmission] {
        const SendJob &job = transmission.job();
        m_jobs << m_window->lineSlot(1)->text()
                      + (job.dataHeader ? QStringLiteral(" D") : QStringLiteral(" I"))
                      + QString::number(job.lineCount);
        m_ownDutyButton
            << m_window->findChild<QPushButton *>(QStringLiteral("ownDutyButton"))->isEnabled();
    });
}

void TestAutoSendSimulation::clickSimulation()
{
    m_window->findChild<QAction *>(QStringLiteral("simulationAction"))->trigger();
}

bool TestAutoSendSimulation::simulationMarked() const
{
    return m_window->findChild<QAction *>(QStringLiteral("simulationAction"))->isChecked();
}

QStringList TestAutoSendSimulation::enabledButtons() const
{
    QStringList enabled;
    for (const QString &name : kLockedButtons)
        if (m_window->findChild<QPushButton *>(name)->isEnabled())
            enabled << name;
    return enabled;
}

QTimer *TestAutoSendSimulation::simulationTimer() const
{
    return m_window->findChild<QTimer *>(QStringLiteral("simulationTimer"));
}

QTimer *TestAutoSendSimulation::checkTimer() const
{
    return m_window->findChild<QTimer *>(QStringLiteral("dailyCheckTimer"));
}

void TestAutoSendSimulation::deleteDuty(int index)
{
    m_window->findChild<ListBox *>(QStringLiteral("dutyList"))->setItemIndex(index);
    GuiTest::answerNextModal(
        [](QWidget *modal) { QVERIFY(GuiTest::click(modal, QStringLiteral("yesButton"))); });
    QVERIFY(GuiTest::trigger(m_window, QStringLiteral("deleteDutyAction")));
}

// The menu item switches the simulation on and off; its check mark follows.
void TestAutoSendSimulation::switchesTheButtonsAndTheTimer()
{
    start(2);
    QVERIFY(!simulationMarked());
    QCOMPARE(enabledButtons(), kLockedButtons);

    clickSimulation();
    QVERIFY(simulationMarked());
    QCOMPARE(enabledButtons(), QStringList{});
    QVERIFY(simulationTimer()->isActive());
    QCOMPARE(simulationTimer()->interval(), m_program->clock().timerInterval(2500));
    QCOMPARE(m_window->autoSend().simulation().intervalMinutes(), 2);
    QCOMPARE(m_window->autoSend().simulation().nextIndex(), 0);
    // The menu's commands that share the buttons' handlers stay available.
    QVERIFY(m_window->findChild<QAction *>(QStringLiteral("addDutyAction"))->isEnabled());

    clickSimulation();
    QVERIFY(!simulationMarked());
    QCOMPARE(enabledButtons(), kLockedButtons);
    QVERIFY(!simulationTimer()->isActive());
    QCOMPARE(m_window->autoSend().simulation().intervalMinutes(), 0);

    // Called without the menu it switches just the same.
    m_window->autoSend().toggleSimulation();
    QVERIFY(simulationMarked());
    m_window->autoSend().toggleSimulation();
    QVERIFY(!simulationMarked());
}

// On its own timer: the first duty 2.5 seconds after the switch, then one
// every SimulationMinutes, back to the first after the last; each one shown
// in the slots and sent with the data header only.
void TestAutoSendSimulation::cyclesThroughTheListOnItsTimer()
{
    start(2);
    clickSimulation();
    QTRY_VERIFY_WITH_TIMEOUT(m_jobs.size() >= 4, 10000);
    QCOMPARE(simulationTimer()->interval(), m_program->clock().timerInterval(2 * 60000));
    clickSimulation();

    QStringList expected;
    QByteArray bytes;
    for (int n = 0; n < m_jobs.size(); ++n) {
        const DutyRecord &shown = kDuties.at(std::size_t(n % 3));
        expected << QString::fromLatin1(shown.line(1)) + QStringLiteral(" D2");
        bytes += shownDutyBytes(shown);
    }
    QCOMPARE(m_jobs, expected);
    QCOMPARE(m_pty->readAtLeast(bytes.size()), bytes);
    QVERIFY(!m_ownDutyButton.contains(true));
    QCOMPARE(enabledButtons(), kLockedButtons);
    QVERIFY(!simulationTimer()->isActive());
}

// With SimulationMinutes 0 the first duty is sent once and simulationTimer
// stops; the simulation stays switched on until it is switched off.
void TestAutoSendSimulation::zeroMinutesShowsTheFirstDutyOnce()
{
    start(0);
    clickSimulation();
    QTRY_COMPARE_WITH_TIMEOUT(m_jobs.size(), 1, 5000);
    QCOMPARE(m_jobs, QStringList{"APTEKA A D2"});
    QVERIFY(!simulationTimer()->isActive());
    QVERIFY(simulationMarked());
    QCOMPARE(m_window->autoSend().simulation().nextIndex(), 1);
    QCOMPARE(enabledButtons(), QStringList{});
    const QByteArray bytes = shownDutyBytes(kDuties.front());
    QCOMPARE(m_pty->readAtLeast(bytes.size()), bytes);

    clickSimulation();
    QVERIFY(!simulationMarked());
    QCOMPARE(enabledButtons(), kLockedButtons);
}

// Tick by tick: while the simulation runs, ownDutyButton stays disabled also
// for an ordinary duty; a list made shorter under the simulation starts again
// from its first duty; switching off gives ownDutyButton back even for an own
// duty.
void TestAutoSendSimulation::eachTickShowsTheNextDuty()
{
    start(2);
    m_window->autoSend().toggleSimulation();
    simulationTimer()->stop(); // the test ticks

    for (int n = 0; n < 4; ++n)
        m_window->autoSend().showNextSimulatedDuty();
    QCOMPARE(m_jobs, (QStringList{"APTEKA A D2", "APTEKA B D2", "APTEKA C D2", "APTEKA A D2"}));
    QCOMPARE(m_ownDutyButton, (QList<bool>{false, false, false, false}));
    QCOMPARE(m_window->autoSend().simulation().nextIndex(), 1);

    m_window->autoSend().showNextSimulatedDuty(); // B
    QCOMPARE(m_window->autoSend().simulation().nextIndex(), 2);
    deleteDuty(2);
    deleteDuty(1);
    QCOMPARE(m_window->dutyList().count(), 1);
    // Deleting left the one duty left selected and shown.
    QCOMPARE(m_window->lineSlot(1)->text(), QStringLiteral("APTEKA A"));
    m_window->autoSend().showNextSimulatedDuty(); // no duty at index 2: nothing shown or sent
    QCOMPARE(m_jobs.size(), 5);
    QCOMPARE(m_window->lineSlot(1)->text(), QStringLiteral("APTEKA A"));
    QCOMPARE(m_window->autoSend().simulation().nextIndex(), 0);
    m_window->autoSend().showNextSimulatedDuty();
    QCOMPARE(m_jobs.last(), QStringLiteral("APTEKA A D2"));
    QCOMPARE(m_window->dutyEditor().ownDutyShown(), quint8(1));

    m_window->autoSend().toggleSimulation();
    QCOMPARE(enabledButtons(), kLockedButtons);
}

// A simulation tick that comes while the automatic send is on the line shows
// and sends nothing and keeps its place in the list.
void TestAutoSendSimulation::tickDuringAnAutomaticSendIsLeftOut()
{
    start(2, 0); // the automatic send is due at the first check
    checkTimer()->stop();
    m_window->autoSend().toggleSimulation();
    simulationTimer()->stop();
    const QString shown = m_window->lineSlot(1)->text(); // today's duty, from start-up

    QList<bool> running;
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(&m_window->boardSender().transmission(), &Transmission::progressChanged, this, [&, once] {
        disconnect(*once);
        QTimer::singleShot(0, this, [&] {
            running << m_window->boardSender().transmission().isRunning();
            m_window->autoSend().showNextSimulatedDuty();
        });
    });
    m_window->autoSend().checkDailySend();

    QCOMPARE(running, QList<bool>{true});
    QCOMPARE(m_jobs, (QStringList{shown + " I2", shown + " D2"}));
    QCOMPARE(m_window->autoSend().simulation().nextIndex(), 0);

    m_window->autoSend().showNextSimulatedDuty();
    QCOMPARE(m_jobs.last(), QStringLiteral("APTEKA A D2"));
    QCOMPARE(m_window->autoSend().simulation().nextIndex(), 1);
}

ORVANTA_TEST_MAIN(TestAutoSendSimulation)
#include "tst_AutoSendSimulation.moc"
