// A night duty through the night with the duty change time set: the program
// started (or restarted) at 03:00 shows and sends the night's duty, not the
// next date's, and the next duty follows at the change. The board is a
// pseudo-terminal, the clock the test's, the check run every 15 seconds of
// program time as its timer runs it.
#include "common/GuiTest.h"
#include "common/ModalAnswers.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/files/Cp1250.h"
#include "support/BoardFrames.h"
#include "support/FixtureDuty.h"
#include "support/Pty.h"
#include "ui/MainWindow.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MaskEdit.h"
#include "ui/duties/SlotEdit.h"
#include "ui/sending/AutoSend.h"

#include <QDateEdit>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

QDateTime nightAt(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

DutyRecord nightDuty(int day, const char *first, const char *second)
{
    DutyRecord record = makeDuty(2024, 2, day);
    record.setLine(1, Cp1250::fromUnicode(QString::fromUtf8(first)));
    record.setLine(2, Cp1250::fromUnicode(QString::fromUtf8(second)));
    return record;
}

// The night of 14 to 15 February and the duty that follows it.
DutyRecord theNight()
{
    return nightDuty(14, "APTEKA NOCNA", "UL. KRÓTKA 3");
}

DutyRecord theNextDay()
{
    return nightDuty(15, "APTEKA DZIENNA", "RYNEK 1");
}

QByteArray nightIni(const QString &device, int czasowo, int godzina, int zgodny, const QByteArray &ostatni,
                    const QByteArray &zmiana)
{
    return "[apteki]\r\ntryb=2\r\nilosc=1\r\n[wyswietlacz]\r\nurzadzenie=" + device.toLocal8Bit()
           + "\r\n[dyzur]\r\ngodzina=" + QByteArray::number(godzina) + "\r\nminuta=0\r\nczasowo="
           + QByteArray::number(czasowo) + "\r\nzgodny=" + QByteArray::number(zgodny)
           + "\r\nostatni=" + ostatni + "\r\n[godziny]\r\nrobocze=20:00-08:00\r\nzmiana=" + zmiana + "\r\n";
}

} // namespace

class TestDutyChange : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startAtNightShowsAndSendsTheNightsDuty_data();
    void startAtNightShowsAndSendsTheNightsDuty();
    void restartAtNightKeepsTheNightsDutyOnTheBoard();
    void noticeOpensOnTheNightsDuty();

private:
    MainWindow &start(const QDateTime &now, const QByteArray &ini);
    // Runs the check every 15 seconds of program time up to `end`; the times
    // of the checks that started a send.
    QStringList sendsUntil(const QDateTime &end);
    QString slotText(int k) const { return m_window->lineSlot(k)->text(); }

    std::unique_ptr<Pty> m_pty;
    std::unique_ptr<GuiTest::Program> m_program;
    MainWindow *m_window = nullptr;
};

void TestDutyChange::init()
{
    m_pty = std::make_unique<Pty>();
    QVERIFY(m_pty->isValid());
}

void TestDutyChange::cleanup()
{
    GuiTest::forgetModalAnswers();
    GuiTest::closeErrorBoxes();
    m_program.reset();
    m_window = nullptr;
    m_pty.reset();
}

MainWindow &TestDutyChange::start(const QDateTime &now, const QByteArray &ini)
{
    m_program = std::make_unique<GuiTest::Program>(now);
    m_program->writeIni(ini);
    m_program->writeDuties({theNight(), theNextDay()});
    m_program->writePharmacies({});
    m_window = &m_program->start();
    m_window->findChild<QTimer *>(QStringLiteral("dailyCheckTimer"))->stop();
    m_program->clock().setSpeedup(1000);
    return *m_window;
}

QStringList TestDutyChange::sendsUntil(const QDateTime &end)
{
    QStringList sends;
    ManualClock &clock = m_program->clock();
    while (clock.now().addSecs(15) <= end) {
        clock.advanceSeconds(15);
        const QString before = m_program->iniValue("dyzur", "ostatni");
        m_window->autoSend().checkDailySend();
        if (m_program->iniValue("dyzur", "ostatni") != before)
            sends << clock.now().toString(QStringLiteral("HH:mm:ss ")) + m_program->iniValue("dyzur", "ostatni");
    }
    return sends;
}

void TestDutyChange::startAtNightShowsAndSendsTheNightsDuty_data()
{
    QTest::addColumn<int>("czasowo");
    QTest::addColumn<int>("godzina");
    QTest::addColumn<int>("zgodny");
    QTest::addColumn<QStringList>("sends"); // clock time and the duty date recorded

    QTest::newRow("at the set time 07:00, only on its date")
        << 1 << 7 << 1 << QStringList{"03:00:15 2024-02-14", "08:00:00 2024-02-15"};
    QTest::newRow("at the set time 09:00, later than the change")
        << 1 << 9 << 1 << QStringList{"03:00:15 2024-02-14", "09:00:00 2024-02-15"};
    QTest::newRow("at start-up, from its date on")
        << 0 << 7 << 0 << QStringList{"03:00:15 2024-02-14", "08:00:00 2024-02-15"};
}

// The computer restarted at 03:00 and the program with it; the board does not
// show the night's duty yet (ostatni holds the night before). The window
// shows the night's duty, the first check sends it, and the next duty goes out
// at the change (or at the set time, when that is later).
void TestDutyChange::startAtNightShowsAndSendsTheNightsDuty()
{
    QFETCH(int, czasowo);
    QFETCH(int, godzina);
    QFETCH(int, zgodny);
    QFETCH(QStringList, sends);

    start(nightAt("2024-02-15 03:00:00"),
          nightIni(m_pty->slavePath(), czasowo, godzina, zgodny, "2024-02-13", "08:00"));
    QCOMPARE(m_window->findChild<MaskEdit *>(QStringLiteral("startDateEdit"))->text(),
             QStringLiteral("2024-02-14"));
    QCOMPARE(m_window->findChild<ListBox *>(QStringLiteral("dutyList"))->itemIndex(), 0);
    QCOMPARE(slotText(1), QStringLiteral("APTEKA NOCNA"));

    QCOMPARE(sendsUntil(nightAt("2024-02-15 12:00:00")), sends);
    const QByteArray expected = autoSendBytes(theNight(), 2) + autoSendBytes(theNextDay(), 2);
    QCOMPARE(m_pty->readAtLeast(expected.size()), expected);
    QVERIFY(m_pty->read().isEmpty());
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());
}

// The program sent the night's duty at the change the evening before; the
// computer restarts at 03:00. Nothing is sent then: the board shows the duty
// on now. With the duty changing at midnight the restart would have sent the
// next date's duty at 03:00.
void TestDutyChange::restartAtNightKeepsTheNightsDutyOnTheBoard()
{
    start(nightAt("2024-02-14 07:59:00"), nightIni(m_pty->slavePath(), 0, 7, 1, "2024-02-13", "08:00"));
    QCOMPARE(slotText(1), QString()); // 13 February: no duty of that date
    QCOMPARE(sendsUntil(nightAt("2024-02-14 20:00:00")), QStringList{"08:00:00 2024-02-14"});
    QCOMPARE(m_pty->readAtLeast(autoSendBytes(theNight(), 2).size()), autoSendBytes(theNight(), 2));

    QVERIFY(m_program->close());
    m_program->clock().set(nightAt("2024-02-15 03:00:00"));
    m_program->clock().setSpeedup(1);
    m_window = &m_program->start();
    m_window->findChild<QTimer *>(QStringLiteral("dailyCheckTimer"))->stop();
    m_program->clock().setSpeedup(1000);
    QCOMPARE(slotText(1), QStringLiteral("APTEKA NOCNA"));
    const QLabel *status = m_window->findChild<QLabel *>(QStringLiteral("sendStatusLabel"));
    QVERIFY(status);
    // Told once the send log has opened, just after the window showed.
    QTRY_VERIFY2(status->text().startsWith(QStringLiteral("Ostatnia wysyłka: 14.02.2024 08:00 — dyżur dzienny")),
                 qPrintable(status->text()));

    QCOMPARE(sendsUntil(nightAt("2024-02-15 07:59:45")), QStringList());
    QVERIFY(m_pty->read().isEmpty());
    QCOMPARE(sendsUntil(nightAt("2024-02-15 08:00:00")), QStringList{"08:00:00 2024-02-15"});
    QCOMPARE(m_pty->readAtLeast(autoSendBytes(theNextDay(), 2).size()), autoSendBytes(theNextDay(), 2));
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());
}

// "Drukuj informację dla pacjentów" at night opens on the night's duty.
void TestDutyChange::noticeOpensOnTheNightsDuty()
{
    start(nightAt("2024-02-15 03:00:00"), nightIni(m_pty->slavePath(), 2, 7, 1, "2024-02-14", "08:00"));
    bool missed = false;
    QDate shown;
    GuiTest::answerModal(
        QStringLiteral("NoticeDialog"),
        [&shown](QWidget *dialog) {
            shown = dialog->findChild<QDateEdit *>(QStringLiteral("noticeDateEdit"))->date();
            QVERIFY(GuiTest::click(dialog, QStringLiteral("closeButton")));
        },
        &missed);
    QVERIFY(GuiTest::trigger(m_window, QStringLiteral("printNoticeAction")));
    QVERIFY(!missed);
    QCOMPARE(shown, QDate(2024, 2, 14));
}

ORVANTA_TEST_MAIN(TestDutyChange)
#include "tst_DutyChange.moc"
