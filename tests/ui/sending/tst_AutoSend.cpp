// The daily automatic send as the running program makes it: the program is
// started in a temporary folder with its board on a pseudo-terminal, the test's
// clock is moved on 15 seconds at a time and the check runs at each step as
// its timer runs it; what reaches the board is read from the line and the
// day recorded from the settings file.
#include "board/Frame.h"
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/files/Cp1250.h"
#include "model/duties/DutyList.h"
#include "sending/DailySend.h"
#include "sending/Transmission.h"
#include "sending/sendlog/SendLogModel.h"
#include "support/BoardFrames.h"
#include "support/FixtureDuty.h"
#include "support/Pty.h"
#include "ui/sending/AutoSend.h"
#include "ui/sending/BoardSender.h"
#include "ui/duties/DutyEditor.h"
#include "ui/controls/ListBox.h"
#include "ui/MainWindow.h"
#include "ui/controls/MaskEdit.h"
#include "ui/sending/SendProgressDialog.h"
#include "ui/duties/SlotEdit.h"
#include "ui/sendlog/SendLogWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int kCheckSeconds = 15;

QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The settings file of a test, [wyswietlacz] urzadzenie pointing at the pty.
struct Ini
{
    int tryb = 2;
    int ilosc = 2;
    int przesuwany = 0;
    QByteArray godzina = "7";
    QByteArray minuta = "0";
    int czasowo = 1;
    int zgodny = 0;
    QByteArray ostatni = "2024-02-14";

    QByteArray text(const QString &device) const
    {
        return "[apteki]\r\ntryb=" + QByteArray::number(tryb) + "\r\nilosc="
               + QByteArray::number(ilosc) + "\r\n[wyswietlacz]\r\nprzesuwany="
               + QByteArray::number(przesuwany) + "\r\nurzadzenie=" + device.toLocal8Bit()
               + "\r\n[dyzur]\r\ngodzina=" + godzina + "\r\nminuta=" + minuta
               + "\r\nczasowo=" + QByteArray::number(czasowo) + "\r\nzgodny="
               + QByteArray::number(zgodny) + "\r\nostatni=" + ostatni + "\r\n";
    }
};

DutyRecord duty(const char *date, std::initializer_list<const char *> lines, quint8 ownDuty = 0)
{
    const QDate day = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
    DutyRecord record = makeDuty(day.year(), day.month(), day.day());
    int k = 1;
    for (const char *line : lines)
        record.setLine(k++, Cp1250::fromUnicode(QString::fromUtf8(line)));
    record.OwnDuty = ownDuty;
    return record;
}

// Two pharmacies of two lines each.
DutyRecord twoPharmacies(const char *date)
{
    return duty(date, {"APTEKA POD ORŁEM", "UL. DŁUGA 1", "APTEKA CENTRALNA", "RYNEK 5"});
}

// The headers of the frames in `bytes`, in hex.
QStringList headers(const QByteArray &bytes)
{
    QStringList out;
    for (const QByteArray &frame : splitFrames(bytes))
        out << QString::fromLatin1(frame.left(kFrameHeaderLength).toHex());
    return out;
}

// Every job the transmission ends, as "<clock time> <I|D><frames>" (I: the
// initialisation header, D: the data header), with what the progress dialog
// showed and the pace it ran at.
struct PassLog
{
    PassLog(MainWindow &window, const ManualClock &clock)
    {
        const Transmission &transmission = window.boardSender().transmission();
        const auto *paceTimer = transmission.findChild<QTimer *>(QStringLiteral("paceTimer"));
        const SendProgressDialog *dialog = window.dialogs().sendProgress;
        QObject::connect(&transmission, &Transmission::finished, &transmission,
                         [this, &transmission, &clock, paceTimer, dialog] {
                             const SendJob &job = transmission.job();
                             passes << clock.now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss "))
                                           + (job.dataHeader ? u'D' : u'I')
                                           + QString::number(job.lineCount);
                             texts << dialog->windowTitle() + u'|' + dialog->messageLabel()->text();
                             paces << paceTimer->interval();
                         });
    }

    QStringList passes;
    QStringList texts;
    QList<int> paces;
};

// The passes of automatic sends made at these clock times, `frames` each.
QStringList autoSendsAt(const QStringList &times, int frames)
{
    QStringList passes;
    for (const QString &time : times) {
        passes << time + QStringLiteral(" I") + QString::number(frames);
        passes << time + QStringLiteral(" D") + QString::number(frames);
    }
    return passes;
}

} // namespace

class TestAutoSend : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sendsAtTheSetMinuteOnceADay();
    void dayByDay_data();
    void dayByDay();
    void movingTheSetTime_data();
    void movingTheSetTime();
    void picksTodaysDuty_data();
    void picksTodaysDuty();
    void noDutyTodayIsLookedForAtEveryCheck();
    void sendsOnlyThePairsTheLayoutOffers_data();
    void sendsOnlyThePairsTheLayoutOffers();
    void emptyFirstLinesGiveTwoEmptyPasses();
    void unwritableSettingsFileStillCountsTheSend();
    void missingPortIsTriedAgainUntilTheDutyGoesOut();
    void setMinuteSleptThroughIsMadeUp();
    void failedSendIsMadeAtTheNextStart_data();
    void failedSendIsMadeAtTheNextStart();
    void sendDueDuringAManualSendFollowsIt();
    void runsOnTheDailyCheckTimer();
    void aYearOfTicks();

private:
    // Writes the files and starts the program at `now`; the daily check is then
    // run by tickUntil() instead of dailyCheckTimer, and the program's timers
    // are sped up 1000 times.
    // With `portName`, the board's device is that file in the program's
    // folder (missing until the test puts the pty there), else the pty.
    MainWindow &start(const QDateTime &now, const Ini &ini, const std::vector<DutyRecord> &duties,
                      const QString &portName = QString());
    // Closes the program and starts it again on the same files at `now`.
    MainWindow &restart(const QDateTime &now);
    // The status bar's text.
    QString status() const;
    // Runs the check every 15 seconds of program time up to `end`.
    void tickUntil(const QDateTime &end);
    // The daily check's timer, found by its name.
    QTimer *checkTimer() const;
    // Adds `record` to the duty list as the user does: its lines in the slots,
    // its date in the date field, then "Dodaj do listy".
    void addDuty(const DutyRecord &record);
    // Everything that has come down the line since the last call.
    QByteArray line(qsizetype atLeast = 0);

    std::unique_ptr<Pty> m_pty;
    std::unique_ptr<GuiTest::Program> m_program;
    MainWindow *m_window = nullptr;
    std::unique_ptr<PassLog> m_log;
};

void TestAutoSend::init()
{
    m_pty = std::make_unique<Pty>();
    QVERIFY(m_pty->isValid());
}

void TestAutoSend::cleanup()
{
    GuiTest::closeErrorBoxes();
    m_log.reset();
    m_program.reset();
    m_window = nullptr;
    m_pty.reset();
}

MainWindow &TestAutoSend::start(const QDateTime &now, const Ini &ini,
                               const std::vector<DutyRecord> &duties, const QString &portName)
{
    m_program = std::make_unique<GuiTest::Program>(now);
    m_program->writeIni(
        ini.text(portName.isEmpty() ? m_pty->slavePath() : m_program->path(portName)));
    m_program->writeDuties(duties);
    m_program->writePharmacies({});
    m_window = &m_program->start();
    checkTimer()->stop();
    m_program->clock().setSpeedup(1000);
    m_log = std::make_unique<PassLog>(*m_window, m_program->clock());
    QCoreApplication::processEvents(); // the send log opens once the window shows
    return *m_window;
}

MainWindow &TestAutoSend::restart(const QDateTime &now)
{
    m_log.reset();
    if (!m_program->close())
        qFatal("the program did not close");
    // At the real pace while the window starts, so that its own check timer
    // does not tick before it is stopped.
    m_program->clock().set(now);
    m_program->clock().setSpeedup(1);
    m_window = &m_program->start();
    checkTimer()->stop();
    m_program->clock().setSpeedup(1000);
    m_log = std::make_unique<PassLog>(*m_window, m_program->clock());
    QCoreApplication::processEvents();
    return *m_window;
}

QString TestAutoSend::status() const
{
    const auto *label = m_window->findChild<QLabel *>(QStringLiteral("sendStatusLabel"));
    return label ? label->text() : QStringLiteral("(no sendStatusLabel)");
}

void TestAutoSend::tickUntil(const QDateTime &end)
{
    ManualClock &clock = m_program->clock();
    while (clock.now().addSecs(kCheckSeconds) <= end) {
        clock.advanceSeconds(kCheckSeconds);
        m_window->autoSend().checkDailySend();
    }
}

QTimer *TestAutoSend::checkTimer() const
{
    return m_window->findChild<QTimer *>(QStringLiteral("dailyCheckTimer"));
}

void TestAutoSend::addDuty(const DutyRecord &record)
{
    for (int k = 1; k <= 16; ++k)
        m_window->lineSlot(k)->setText(Cp1250::toUnicode(record.line(k)));
    m_window->findChild<MaskEdit *>(QStringLiteral("startDateEdit"))->setText(DateKey(record));
    QVERIFY(GuiTest::click(m_window, QStringLiteral("addDutyButton")));
}

QByteArray TestAutoSend::line(qsizetype atLeast)
{
    return atLeast > 0 ? m_pty->readAtLeast(atLeast) : m_pty->read();
}

// Started at 06:50 with the last send yesterday: the first check of 07:00
// sends both passes of today's duty, the other checks of that minute and of
// the day do not, and the next morning's 07:00 sends again.
void TestAutoSend::sendsAtTheSetMinuteOnceADay()
{
    const DutyRecord today = twoPharmacies("2024-02-01");
    start(at("2024-02-15 06:50:00"), Ini{}, {today});

    tickUntil(at("2024-02-15 06:59:45"));
    QVERIFY(m_log->passes.isEmpty());
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-14"));

    tickUntil(at("2024-02-15 07:00:00"));
    QCOMPARE(m_log->passes, autoSendsAt({"2024-02-15 07:00:00"}, 4));
    const QByteArray expected = autoSendBytes(today, 4);
    const QByteArray received = line(expected.size());
    QCOMPARE(received, expected);
    QCOMPARE(headers(received),
             (QStringList{"eeeeeeeeee01", "eeeeeeeeee02", "eeeeeeeeee03", "eeeeeeeeee04",
                          "fafbfcfdfe01", "fafbfcfdfe02", "fafbfcfdfe03", "fafbfcfdfe04"}));
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-15"));
    QCOMPARE(m_log->texts, (QStringList{"Inicjalizacja|Trwa przygotowanie do wysyłania",
                                        "Wysyłanie|Proszę czekać trwa wysyłanie"}));
    QCOMPARE(m_log->paces, (QList<int>{1, 1})); // 1000 ms, sped up
    QCOMPARE(m_window->dialogs().sendProgress->progressBar()->value(), 0);
    // What start-up read stays in memory; the run remembers the send itself.
    QCOMPARE(m_window->settings().LastSentDate, QStringLiteral("2024-02-14"));
    QVERIFY(m_window->autoSend().dailySend().sentThisRun());

    tickUntil(at("2024-02-16 06:59:45"));
    QCOMPARE(m_log->passes.size(), 2);
    QVERIFY(line().isEmpty());

    tickUntil(at("2024-02-16 07:10:00"));
    QCOMPARE(m_log->passes,
             autoSendsAt({"2024-02-15 07:00:00", "2024-02-16 07:00:00"}, 4));
    QCOMPARE(line(expected.size()), expected);
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-16"));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestAutoSend::dayByDay_data()
{
    QTest::addColumn<QDateTime>("started");
    QTest::addColumn<int>("czasowo");
    QTest::addColumn<QByteArray>("godzina");
    QTest::addColumn<QByteArray>("ostatni");
    QTest::addColumn<QDateTime>("until");
    QTest::addColumn<QStringList>("sends");

    QTest::newRow("started after the set time")
        << at("2024-02-15 09:00:00") << 1 << QByteArray("7") << QByteArray("2024-02-14")
        << at("2024-02-16 12:00:00")
        << QStringList{"2024-02-15 09:00:15", "2024-02-16 07:00:00"};
    QTest::newRow("never sent before")
        << at("2024-02-15 09:00:00") << 1 << QByteArray("7") << QByteArray("brak")
        << at("2024-02-15 12:00:00") << QStringList{"2024-02-15 09:00:15"};
    QTest::newRow("already sent today")
        << at("2024-02-15 09:00:00") << 1 << QByteArray("7") << QByteArray("2024-02-15")
        << at("2024-02-16 12:00:00") << QStringList{"2024-02-16 07:00:00"};
    QTest::newRow("at start-up, once a run")
        << at("2024-02-15 09:00:00") << 0 << QByteArray("7") << QByteArray("2024-02-14")
        << at("2024-02-18 12:00:00") << QStringList{"2024-02-15 09:00:15"};
    // The record read at start-up no longer holds on the next day.
    QTest::newRow("at start-up, already sent today")
        << at("2024-02-15 09:00:00") << 0 << QByteArray("7") << QByteArray("2024-02-15")
        << at("2024-02-18 12:00:00") << QStringList{"2024-02-16 00:00:00"};
    QTest::newRow("at start-up, before the set time")
        << at("2024-02-15 03:00:00") << 0 << QByteArray("7") << QByteArray("2024-02-14")
        << at("2024-02-16 12:00:00") << QStringList{"2024-02-15 03:00:15"};
    QTest::newRow("neither mode")
        << at("2024-02-15 06:50:00") << 2 << QByteArray("7") << QByteArray("brak")
        << at("2024-02-16 12:00:00") << QStringList{};
    // A stored hour of 99 stands for 23:00, as the send-time field shows it.
    QTest::newRow("stored hour out of range")
        << at("2024-02-15 22:00:00") << 1 << QByteArray("99") << QByteArray("2024-02-15")
        << at("2024-02-16 23:30:00")
        << QStringList{"2024-02-15 23:00:00", "2024-02-16 23:00:00"};
}

void TestAutoSend::dayByDay()
{
    QFETCH(QDateTime, started);
    QFETCH(int, czasowo);
    QFETCH(QByteArray, godzina);
    QFETCH(QByteArray, ostatni);
    QFETCH(QDateTime, until);
    QFETCH(QStringList, sends);

    Ini ini;
    ini.czasowo = czasowo;
    ini.godzina = godzina;
    ini.ostatni = ostatni;
    const DutyRecord today = twoPharmacies("2024-02-01");
    start(started, ini, {today});
    GuiTest::closeErrorBoxes(); // start-up's own complaint about an hour of 99

    tickUntil(until);

    QCOMPARE(m_log->passes, autoSendsAt(sends, 4));
    QByteArray expected;
    for (int n = 0; n < sends.size(); ++n)
        expected += autoSendBytes(today, 4);
    QCOMPARE(line(expected.size()), expected);
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"),
             sends.isEmpty() ? QString::fromLatin1(ostatni) : sends.last().left(10));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestAutoSend::movingTheSetTime_data()
{
    QTest::addColumn<QString>("newTime");
    QTest::addColumn<QStringList>("sends");

    QTest::newRow("later the same day")
        << "08:00" << QStringList{"2024-02-15 07:00:00", "2024-02-15 08:00:00",
                                  "2024-02-16 08:00:00"};
    QTest::newRow("earlier than now")
        << "06:30" << QStringList{"2024-02-15 07:00:00", "2024-02-16 06:30:00"};
}

// After the 07:00 send the set time is typed anew; it counts from the next
// check on. Only the set minute itself sends again in the same run.
void TestAutoSend::movingTheSetTime()
{
    QFETCH(QString, newTime);
    QFETCH(QStringList, sends);

    start(at("2024-02-15 06:59:00"), Ini{}, {twoPharmacies("2024-02-01")});
    tickUntil(at("2024-02-15 07:30:00"));
    QCOMPARE(m_log->passes, autoSendsAt({"2024-02-15 07:00:00"}, 4));

    MaskEdit *field = m_window->findChild<MaskEdit *>(QStringLiteral("sendTimeEdit"));
    QVERIFY(field);
    field->setText(newTime);
    QVERIFY(m_window->autoSend().storeSendTime());

    tickUntil(at("2024-02-16 09:00:00"));
    QCOMPARE(m_log->passes, autoSendsAt(sends, 4));
}

void TestAutoSend::picksTodaysDuty_data()
{
    QTest::addColumn<int>("zgodny");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("sent"); // index of the duty sent

    QTest::newRow("from its date, between two") << 0 << at("2024-02-15 09:00:00") << 1;
    QTest::newRow("from its date, before all") << 0 << at("2023-12-31 09:00:00") << 0;
    QTest::newRow("from its date, on one") << 0 << at("2024-03-01 09:00:00") << 2;
    QTest::newRow("from its date, after all") << 0 << at("2024-06-01 09:00:00") << 2;
    QTest::newRow("only its date, on one") << 1 << at("2024-03-01 09:00:00") << 2;
}

void TestAutoSend::picksTodaysDuty()
{
    QFETCH(int, zgodny);
    QFETCH(QDateTime, now);
    QFETCH(int, sent);

    const std::vector<DutyRecord> duties = {
        duty("2024-01-01", {"STYCZEŃ"}), duty("2024-02-01", {"LUTY"}, 1),
        duty("2024-03-01", {"MARZEC", "", "DRUGA"})};
    Ini ini;
    ini.zgodny = zgodny;
    ini.czasowo = 0;
    ini.ostatni = "brak";
    start(now, ini, duties);

    tickUntil(now.addSecs(kCheckSeconds));

    const DutyRecord &record = duties.at(std::size_t(sent));
    const int frames = record.line(3).isEmpty() ? 2 : 4;
    QCOMPARE(m_log->passes,
             autoSendsAt({now.addSecs(kCheckSeconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                         frames));
    const QByteArray expected = autoSendBytes(record, frames);
    QCOMPARE(line(expected.size()), expected);
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), now.date().toString(Qt::ISODate));
}

// With duties only on their own dates and none dated today, nothing is sent
// or recorded and the status bar says so. Changed: the check looks again at
// every check, so a duty added later that day goes out at the next one (it
// used to wait for the next day).
void TestAutoSend::noDutyTodayIsLookedForAtEveryCheck()
{
    Ini ini;
    ini.zgodny = 1;
    start(at("2024-02-15 06:59:00"), ini,
          {twoPharmacies("2024-02-14"), twoPharmacies("2024-02-16")});
    QCOMPARE(status(), QStringLiteral("Dzisiejszy dyżur nie został jeszcze wysłany (wysyłka o 07:00)"));

    tickUntil(at("2024-02-15 10:00:00"));
    QVERIFY(m_log->passes.isEmpty());
    QVERIFY(line().isEmpty());
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-14"));
    QVERIFY(!m_window->autoSend().dailySend().sentThisRun());
    QCOMPARE(status(), QStringLiteral("Na dziś nie ma dyżuru na liście — tablica pokazuje poprzedni."));

    const DutyRecord added = duty("2024-02-15", {"APTEKA DODANA", "UL. NOWA 2"});
    addDuty(added);
    QCOMPARE(m_window->dutyList().indexOf(QStringLiteral("2024-02-15")), 1);
    tickUntil(at("2024-02-15 23:59:45"));
    QCOMPARE(m_log->passes, autoSendsAt({"2024-02-15 10:00:15"}, 2));
    const QByteArray expected = autoSendBytes(added, 2);
    QCOMPARE(line(expected.size()), expected);
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-15"));
    QVERIFY2(status().startsWith(QStringLiteral("Ostatnia wysyłka: 15.02.2024 10:00 — dyżur dzienny")),
             qPrintable(status()));

    tickUntil(at("2024-02-16 07:05:00"));
    QCOMPARE(m_log->passes, autoSendsAt({"2024-02-15 10:00:15"}, 2)
                                + autoSendsAt({"2024-02-16 07:00:00"}, 4));
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-16"));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestAutoSend::sendsOnlyThePairsTheLayoutOffers_data()
{
    QTest::addColumn<int>("przesuwany");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("pace");

    QTest::newRow("two-line board") << 0 << 4 << 1000;
    QTest::newRow("scrolling board") << 1 << 2 << 2500;
}

// A duty stored with eight pharmacies under a layout of two: only the pairs
// the slots offer go out. Nothing the user sees or edits is touched.
void TestAutoSend::sendsOnlyThePairsTheLayoutOffers()
{
    QFETCH(int, przesuwany);
    QFETCH(int, frames);
    QFETCH(int, pace);

    DutyRecord full = makeDuty(2024, 2, 1);
    for (int k = 1; k <= 16; ++k)
        full.setLine(k, "LINIA " + QByteArray::number(k));
    full.OwnDuty = 1;
    Ini ini;
    ini.przesuwany = przesuwany;
    ini.czasowo = 0;
    start(at("2024-02-01 09:00:00"), ini, {full, twoPharmacies("2024-03-01")});

    // The user is editing another duty.
    ListBox *list = m_window->findChild<ListBox *>(QStringLiteral("dutyList"));
    QVERIFY(list);
    list->setItemIndex(1);
    m_window->dutyEditor().showSelectedDuty();
    m_window->lineSlot(1)->setText(QStringLiteral("W EDYCJI"));
    m_window->dutyEditor().setChangedDutyMark(true);
    const LineTexts edited = m_window->dutyEditor().slotTexts();

    tickUntil(at("2024-02-01 09:00:15"));

    QCOMPARE(m_log->passes, autoSendsAt({"2024-02-01 09:00:15"}, frames));
    const QByteArray expected = autoSendBytes(full, frames, quint8(przesuwany));
    const QByteArray received = line(expected.size());
    QCOMPARE(received, expected);
    QCOMPARE(headers(received).first(), QStringLiteral("eeeeeeeeee01"));
    QCOMPARE(headers(received).last(), QStringLiteral("fafbfcfdff0%1").arg(frames)); // own duty
    QCOMPARE(m_log->paces, (QList<int>{m_program->clock().timerInterval(pace),
                                       m_program->clock().timerInterval(pace)}));
    QCOMPARE(m_window->dutyEditor().slotTexts(), edited);
    QCOMPARE(list->itemIndex(), 1);
    QCOMPARE(m_window->dutyEditor().ownDutyShown(), quint8(0));
    QVERIFY(m_window->dutyEditor().hasChangedDutyMark());
}

// A duty whose enabled pairs have empty first lines: the day is recorded and
// both passes run without a frame; the port is never opened.
void TestAutoSend::emptyFirstLinesGiveTwoEmptyPasses()
{
    Ini ini;
    ini.czasowo = 0;
    start(at("2024-02-15 09:00:00"), ini,
          {duty("2024-02-01", {"", "DRUGA LINIA", "", "", "POZA UKŁADEM"})});

    tickUntil(at("2024-02-15 09:00:15"));

    QCOMPARE(m_log->passes, autoSendsAt({"2024-02-15 09:00:15"}, 0));
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-15"));
    QVERIFY(line().isEmpty());
    QCOMPARE(m_pty->slaveOpens(), 0);
}

// A settings file that cannot take the day: the error is shown, but the duty
// went out and the send counts for this run; the next day's set minute sends
// again. Changed: the day used to be recorded before sending, and a refusal
// sent nothing.
void TestAutoSend::unwritableSettingsFileStillCountsTheSend()
{
    const DutyRecord today = twoPharmacies("2024-02-01");
    start(at("2024-02-15 06:59:00"), Ini{}, {today});
    const QString iniPath = m_program->path(QStringLiteral("apteka.ini"));
    const QByteArray iniBytes = m_program->read(QStringLiteral("apteka.ini"));
    QVERIFY(QFile::remove(iniPath));
    QVERIFY(QDir().mkdir(iniPath)); // no file can be put in its place

    tickUntil(at("2024-02-15 07:00:00"));
    const QStringList errors = GuiTest::closeErrorBoxes();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(QStringLiteral("Unable to write to")),
             qPrintable(errors.first()));
    QCOMPARE(m_log->passes, autoSendsAt({"2024-02-15 07:00:00"}, 4));
    const QByteArray expected = autoSendBytes(today, 4);
    QCOMPARE(line(expected.size()), expected);
    QVERIFY(m_window->autoSend().dailySend().sentThisRun());

    QVERIFY(QDir().rmdir(iniPath));
    m_program->writeFile(QStringLiteral("apteka.ini"), iniBytes);
    tickUntil(at("2024-02-15 12:00:00"));
    QCOMPARE(m_log->passes.size(), 2);
    QVERIFY(line().isEmpty());
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-14"));

    tickUntil(at("2024-02-16 07:00:00"));
    QCOMPARE(m_log->passes, autoSendsAt({"2024-02-15 07:00:00", "2024-02-16 07:00:00"}, 4));
    QCOMPARE(line(expected.size()), expected);
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-16"));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

// The board's adapter is out at 07:00 and back at 07:12: the first try shows
// its error boxes, the tries at 07:05 and 07:10 none; the status bar says why
// and when the next try is; the 07:15 try puts exactly one whole send on the
// line, and only then is the day recorded. The log window names the retries
// and its "tylko błędy" lists the failed tries.
void TestAutoSend::missingPortIsTriedAgainUntilTheDutyGoesOut()
{
#ifdef Q_OS_WIN
    QSKIP("the port path that appears later is a symbolic link to the pty");
#else
    const DutyRecord today = twoPharmacies("2024-02-01");
    start(at("2024-02-15 06:59:00"), Ini{}, {today}, QStringLiteral("ttyTABLICA"));
    const QString device = m_program->path(QStringLiteral("ttyTABLICA"));

    tickUntil(at("2024-02-15 07:00:00"));
    QCOMPARE(m_log->passes, autoSendsAt({"2024-02-15 07:00:00"}, 4));
    const QStringList errors = GuiTest::closeErrorBoxes();
    QCOMPARE(errors.size(), 8); // every frame of both passes, once
    QVERIFY2(errors.first().contains(QStringLiteral("Nie ma portu ") + device), qPrintable(errors.first()));
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-14"));
    QCOMPARE(status(), QStringLiteral("Dzisiejszy dyżur nie dotarł do tablicy: nie ma portu %1. "
                                      "Kolejna próba o 07:05.").arg(device));

    tickUntil(at("2024-02-15 07:12:00"));
    QCOMPARE(m_log->passes,
             autoSendsAt({"2024-02-15 07:00:00", "2024-02-15 07:05:00", "2024-02-15 07:10:00"}, 4));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-14"));
    QCOMPARE(status(), QStringLiteral("Dzisiejszy dyżur nie dotarł do tablicy: nie ma portu %1. "
                                      "Kolejna próba o 07:15.").arg(device));

    QVERIFY(QFile::link(m_pty->slavePath(), device));
    tickUntil(at("2024-02-15 07:14:45"));
    QCOMPARE(m_log->passes.size(), 6);
    QVERIFY(line().isEmpty());
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-14"));

    tickUntil(at("2024-02-15 07:15:00"));
    const QByteArray expected = autoSendBytes(today, 4);
    QCOMPARE(line(expected.size()), expected);
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-15"));
    QCOMPARE(status(), QStringLiteral("Ostatnia wysyłka: 15.02.2024 07:15 — dyżur dzienny, "
                                      "4 linie, bez błędów"));
    tickUntil(at("2024-02-15 23:59:45"));
    QCOMPARE(m_log->passes, autoSendsAt({"2024-02-15 07:00:00", "2024-02-15 07:05:00",
                                         "2024-02-15 07:10:00", "2024-02-15 07:15:00"}, 4));
    QVERIFY(line().isEmpty());
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());

    QVERIFY(GuiTest::trigger(m_window, QStringLiteral("sendLogAction")));
    auto *logWindow = m_window->findChild<SendLogWindow *>(QStringLiteral("SendLogWindow"));
    QVERIFY(logWindow);
    SendLogModel *model = logWindow->model();
    const auto kinds = [model] {
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->data(model->index(row, SendLogModel::KindColumn)).toString();
        return shown;
    };
    QCOMPARE(kinds(), (QStringList{"dyżur dzienny, ponowienie 3", "przygotowanie tablicy, ponowienie 3",
                                   "dyżur dzienny, ponowienie 2", "przygotowanie tablicy, ponowienie 2",
                                   "dyżur dzienny, ponowienie 1", "przygotowanie tablicy, ponowienie 1",
                                   "dyżur dzienny", "przygotowanie tablicy"}));
    GUI_FIND(QCheckBox, onlyFailures, logWindow, QStringLiteral("onlyFailuresCheck"));
    onlyFailures->click();
    QCOMPARE(kinds(), (QStringList{"dyżur dzienny, ponowienie 2", "przygotowanie tablicy, ponowienie 2",
                                   "dyżur dzienny, ponowienie 1", "przygotowanie tablicy, ponowienie 1",
                                   "dyżur dzienny", "przygotowanie tablicy"}));
#endif
}

// The program runs from the day before; the computer sleeps from 06:59 to
// 09:30. Changed: the set minute it slept through is made up at the first
// check after it wakes, once (a send made in this run on an earlier day used
// to keep the check from looking until the next set minute).
void TestAutoSend::setMinuteSleptThroughIsMadeUp()
{
    const DutyRecord today = twoPharmacies("2024-02-01");
    start(at("2024-02-14 06:50:00"), Ini{}, {today});
    tickUntil(at("2024-02-15 06:59:00"));
    QCOMPARE(m_log->passes, autoSendsAt({"2024-02-14 07:00:00"}, 4));
    QCOMPARE(line(autoSendBytes(today, 4).size()), autoSendBytes(today, 4));

    m_program->clock().set(at("2024-02-15 09:30:00"));
    tickUntil(at("2024-02-15 12:00:00"));
    QCOMPARE(m_log->passes, autoSendsAt({"2024-02-14 07:00:00", "2024-02-15 09:30:15"}, 4));
    QCOMPARE(line(autoSendBytes(today, 4).size()), autoSendBytes(today, 4));
    QVERIFY(line().isEmpty());
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-15"));
}

void TestAutoSend::failedSendIsMadeAtTheNextStart_data()
{
    QTest::addColumn<int>("czasowo");
    QTest::newRow("at the set time") << 1;
    QTest::newRow("at start-up") << 0;
}

// The daily send fails at 07:00 for want of the board's port; the program is
// started again at 07:20 with the port back. The day was not recorded, so the
// send is made 15 seconds after the start.
void TestAutoSend::failedSendIsMadeAtTheNextStart()
{
#ifdef Q_OS_WIN
    QSKIP("the port path that appears later is a symbolic link to the pty");
#else
    QFETCH(int, czasowo);
    Ini ini;
    ini.czasowo = czasowo;
    const DutyRecord today = twoPharmacies("2024-02-01");
    start(at("2024-02-15 06:59:45"), ini, {today}, QStringLiteral("ttyTABLICA"));
    tickUntil(at("2024-02-15 07:00:00"));
    QCOMPARE(m_log->passes, autoSendsAt({"2024-02-15 07:00:00"}, 4));
    QCOMPARE(GuiTest::closeErrorBoxes().size(), 8);
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-14"));

    QVERIFY(QFile::link(m_pty->slavePath(), m_program->path(QStringLiteral("ttyTABLICA"))));
    restart(at("2024-02-15 07:20:00"));
    tickUntil(at("2024-02-15 12:00:00"));
    QCOMPARE(m_log->passes, autoSendsAt({"2024-02-15 07:20:15"}, 4));
    const QByteArray expected = autoSendBytes(today, 4);
    QCOMPARE(line(expected.size()), expected);
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-15"));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
#endif
}

// The set minute comes while "Wyświetl dyżur" is sending: no second job is
// started; the send follows at the first check after the manual one, also
// when by then the minute has passed and this run has sent on an earlier day.
void TestAutoSend::sendDueDuringAManualSendFollowsIt()
{
    const DutyRecord today = twoPharmacies("2024-02-01");
    start(at("2024-02-15 06:59:45"), Ini{}, {today});
    // Shown at start-up.
    QCOMPARE(m_window->lineSlot(1)->text(), QStringLiteral("APTEKA POD ORŁEM"));
    ManualClock &clock = m_program->clock();
    clock.setSpeedup(50); // the manual send lasts a little while

    // Runs the checks at these times while the manual send is on the line.
    // (The progress dialog's event loop runs them, after the first frame.)
    const auto checksDuringManualSend = [&](const QList<QDateTime> &times) {
        QList<bool> running;
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(&m_window->boardSender().transmission(), &Transmission::progressChanged, this, [&, once, times] {
            disconnect(*once);
            QTimer::singleShot(0, this, [&, times] {
                for (const QDateTime &time : times) {
                    running << m_window->boardSender().transmission().isRunning();
                    clock.set(time);
                    m_window->autoSend().checkDailySend();
                }
            });
        });
        m_window->boardSender().sendShownDuty();
        return running;
    };
    const QByteArray manual = passBytes(today, 4, 0, FrameHeaderKind::Data);

    QCOMPARE(checksDuringManualSend({at("2024-02-15 07:00:00"), at("2024-02-15 07:00:15")}),
             (QList<bool>{true, true}));
    QCOMPARE(m_log->passes, QStringList{"2024-02-15 07:00:15 D4"});
    tickUntil(at("2024-02-15 07:00:30"));
    QCOMPARE(m_log->passes, QStringList{"2024-02-15 07:00:15 D4"}
                                + autoSendsAt({"2024-02-15 07:00:30"}, 4));
    tickUntil(at("2024-02-16 06:59:45"));
    QByteArray expected = manual + autoSendBytes(today, 4);
    QCOMPARE(line(expected.size()), expected);

    m_log->passes.clear();
    QCOMPARE(checksDuringManualSend({at("2024-02-16 07:00:00"), at("2024-02-16 07:00:45")}),
             (QList<bool>{true, true}));
    clock.set(at("2024-02-16 07:01:00"));
    tickUntil(at("2024-02-16 07:01:15"));
    QCOMPARE(m_log->passes, QStringList{"2024-02-16 07:00:45 D4"}
                                + autoSendsAt({"2024-02-16 07:01:15"}, 4));
    tickUntil(at("2024-02-16 12:00:00"));
    QCOMPARE(m_log->passes.size(), 3);
    expected = manual + autoSendBytes(today, 4);
    QCOMPARE(line(expected.size()), expected);
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2024-02-16"));
}

// The check timer itself, started at start-up and ticking every 15 seconds of
// program time (sped up 100 times here), runs the check; the clock moves on by
// one tick after each.
void TestAutoSend::runsOnTheDailyCheckTimer()
{
    m_program = std::make_unique<GuiTest::Program>(at("2024-02-15 06:59:00"));
    Ini ini;
    ini.ilosc = 8;
    m_program->writeIni(ini.text(m_pty->slavePath()));
    DutyRecord full = makeDuty(2024, 2, 1);
    for (int k = 1; k <= 16; ++k)
        full.setLine(k, "APTEKA " + QByteArray::number(k));
    m_program->writeDuties({full});
    m_window = &m_program->start();
    ManualClock &clock = m_program->clock();
    m_log = std::make_unique<PassLog>(*m_window, clock);
    QTimer *timer = checkTimer();
    QCOMPARE(timer->interval(), 15000);

    clock.setSpeedup(100);
    timer->start(clock.timerInterval(15000));
    clock.advanceSeconds(kCheckSeconds); // what the first tick sees
    connect(timer, &QTimer::timeout, this, [&clock] { clock.advanceSeconds(15); });

    QTRY_VERIFY_WITH_TIMEOUT(clock.now() >= at("2024-02-15 07:02:00"), 20000);
    QCOMPARE(m_log->passes, autoSendsAt({"2024-02-15 07:00:00"}, 16));
    const QByteArray expected = autoSendBytes(full, 16);
    QCOMPARE(line(expected.size()), expected);
}

// A year, across a leap day, month ends and the new year, at the real
// 15-second granularity: one send a day at the first check of the set minute,
// none missed and none doubled.
void TestAutoSend::aYearOfTicks()
{
    const DutyRecord today = twoPharmacies("2024-02-01");
    Ini ini;
    ini.godzina = "6";
    ini.minuta = "45";
    const QDate first(2024, 2, 24);
    const QDate end = first.addYears(1);
    start(QDateTime(first, QTime(5, 13, 7)), ini, {today});

    QElapsedTimer elapsed;
    elapsed.start();
    // Read as the days go, so that the line never fills up.
    QByteArray bytes;
    QObject reader;
    connect(&m_window->boardSender().transmission(), &Transmission::finished, &reader,
            [&] { bytes += m_pty->read(); });
    tickUntil(QDateTime(end, QTime(5, 13, 7)));

    QStringList sends;
    for (QDate day = first; day < end; day = day.addDays(1))
        sends << day.toString(Qt::ISODate) + QStringLiteral(" 06:45:07");
    QCOMPARE(sends.size(), 366);
    QCOMPARE(m_log->passes, autoSendsAt(sends, 4));
    bytes += line();
    QByteArray expected;
    for (int n = 0; n < sends.size(); ++n)
        expected += autoSendBytes(today, 4);
    QCOMPARE(bytes, expected);
    QCOMPARE(m_program->iniValue("dyzur", "ostatni"), QStringLiteral("2025-02-23"));
    qInfo("a year of checks: %lld ms", qint64(elapsed.elapsed()));
}

ORVANTA_TEST_MAIN(TestAutoSend)
#include "tst_AutoSend.moc"
