// The send time field as a user ends an entry with Enter: the time is
// stored then, as leaving the field stores it, and the daily send goes by it
// from the next check; an incomplete time is refused the same way. The board
// is a pseudo-terminal.
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "support/FixtureDuty.h"
#include "support/Pty.h"
#include "ui/MainWindow.h"
#include "ui/controls/MaskEdit.h"
#include "ui/sending/AutoSend.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int kSendTimeCheckSeconds = 15;

const QDateTime kTwentyToSix(QDate(2024, 2, 15), QTime(5, 40));

} // namespace

class TestSendTime : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enterStoresTheTimeAndTheDailySendFollows();
    void enterRefusesAnIncompleteTime();

private:
    MaskEdit *timeField() const;
    // Moves the clock on to `end`, one daily check every 15 seconds.
    void checkUntil(const QDateTime &end);

    std::unique_ptr<Pty> m_pty;
    std::unique_ptr<GuiTest::Program> m_program;
    MainWindow *m_window = nullptr;
};

void TestSendTime::init()
{
    m_pty = std::make_unique<Pty>();
    QVERIFY(m_pty->isValid());
    m_program = std::make_unique<GuiTest::Program>(kTwentyToSix);
    m_program->writeIni("[wyswietlacz]\r\nurzadzenie=" + m_pty->slavePath().toLocal8Bit()
                        + "\r\n[dyzur]\r\ngodzina=7\r\nminuta=0\r\nczasowo=1\r\nzgodny=0\r\nostatni=2024-02-14\r\n");
    m_program->writeDuties({makeDuty(2024, 2, 1, "APTEKA POD LWEM")});
    m_window = &m_program->start();
    m_window->findChild<QTimer *>(QStringLiteral("dailyCheckTimer"))->stop();
    m_program->clock().setSpeedup(1000);
    QVERIFY(timeField());
    QCOMPARE(timeField()->maskedText(), QStringLiteral("07:00"));
}

void TestSendTime::cleanup()
{
    GuiTest::closeErrorBoxes();
    m_program.reset();
    m_window = nullptr;
    m_pty.reset();
}

MaskEdit *TestSendTime::timeField() const
{
    return m_window->findChild<MaskEdit *>(QStringLiteral("sendTimeEdit"));
}

void TestSendTime::checkUntil(const QDateTime &end)
{
    ManualClock &clock = m_program->clock();
    while (clock.now().addSecs(kSendTimeCheckSeconds) <= end) {
        clock.advanceSeconds(kSendTimeCheckSeconds);
        m_window->autoSend().checkDailySend();
    }
}

// At 05:40 "05:43" and Enter: the settings file holds it at once, the focus
// stays, and the duty goes out at 05:43, not at 07:00.
void TestSendTime::enterStoresTheTimeAndTheDailySendFollows()
{
    MaskEdit *field = timeField();
    field->setFocus();
    field->selectAll();
    GuiTest::typeText(field, QStringLiteral("0543"));
    QTest::keyClick(field, Qt::Key_Return);

    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->maskedText(), QStringLiteral("05:43"));
    QCOMPARE(m_program->iniValue("dyzur", "godzina"), QStringLiteral("5"));
    QCOMPARE(m_program->iniValue("dyzur", "minuta"), QStringLiteral("43"));
    QCOMPARE(m_window->settings().SendHour, 5);
    QCOMPARE(m_window->settings().SendMinute, 43);

    checkUntil(kTwentyToSix.addSecs(2 * 60 + 45));
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-14"));
    checkUntil(kTwentyToSix.addSecs(3 * 60));
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-15"));
    QVERIFY(!m_pty->read().isEmpty());
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestSendTime::enterRefusesAnIncompleteTime()
{
    MaskEdit *field = timeField();
    field->setFocus();
    field->setCursorPosition(5);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->maskedText(), QStringLiteral("07:0 "));
    QTest::keyClick(field, Qt::Key_Return);

    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList{MaskEdit::refusalMessage() + u'.'});
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->maskedText(), QStringLiteral("07:0 "));
    QCOMPARE(m_program->iniValue("dyzur", "minuta"), QStringLiteral("0"));
    QCOMPARE(m_window->settings().SendMinute, 0);
}

ORVANTA_TEST_MAIN(TestSendTime)
#include "tst_SendTime.moc"
