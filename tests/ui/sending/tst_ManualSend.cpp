// The manual send commands of the main window, read byte for byte from a
// pseudo-terminal standing in for the board's serial line: "Wyświetl dyżur",
// "Wyświetl tekst", "Zgaś tablicę", and the own-duty text ("Dyżur własny",
// "Własny dyżur").

#include "../support/BoardFrames.h"
#include "../support/Pty.h"
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/settings/IniFile.h"
#include "ui/sending/BoardSender.h"
#include "ui/sending/BoardTextDialog.h"
#include "ui/duties/DutyEditor.h"
#include "ui/MainWindow.h"
#include "ui/duties/SlotEdit.h"
#include "ui/controls/UpperCaseEdit.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

using GuiTest::Program;

namespace {

// It goes into the Program built in init(), so the real 50 ms waits below cover 2500 ms of program
// time, enough for a surplus frame to show itself.
constexpr int kSpeedup = 50; // paces of 1000 ms take 20 ms

// fromHex skips characters that are not hex digits, so the spaces that group the literals below
// add no bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The six bytes that open a data frame: four fixed ones, the own-duty byte and the frame number,
// which counts from 1. Hence left(6) where a test compares the header alone.
QByteArray dataHeader(int frame, int ownDuty = 0)
{
    QByteArray header = hex("FAFBFCFD");
    // The flag is added to the byte: 0xFE for an ordinary duty, 0xFF for an own one.
    header.append(char(0xFE + ownDuty));
    header.append(char(frame));
    return header;
}

// A centred line of the two-line board: `text` (board codes) in 20 cells.
QByteArray centred(const QByteArray &text, int leading)
{
    // The caller works out `leading` by hand as (20 - length) / 2, so the expected bytes do not
    // depend on the program's own centring. `leading` plus the text must fit in 20 cells.
    QByteArray line(leading, ' ');
    line += text;
    // By now the line holds the leading spaces and the text, so this fills what is left: for
    // APTEKA with 7 in front, 20 - 13 = 7 behind.
    line += QByteArray(20 - line.size(), ' ');
    return line;
}

} // namespace

// QtTest calls init() and cleanup() around each test, so no port, settings or slot text carry
// over. A test has to call start() before it touches the window, because the settings are written
// there.
class TestManualSend : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showDutySendsWholePairsUpToTheLastFirstLine();
    void showDutyWithEveryFirstLineEmptySendsNothing();
    void showDutySendsOnlyThePairsTheLayoutOffers();
    void showDutyCarriesTheOwnDutyFlag();
    void showDutyOnTheScrollingBoardSendsPairs();
    void blankBoardSendsTwoLinesOfSpaces();
    void freeTextSendsWhatIsTyped();
    void freeTextNeedsTheFirstTwoFields();
    void ownDutyTextGoesIntoTheSlots();
    void ownDutyEditorStoresAllFourLines();

private:
    // Starts the program with the pty as its port, more keys of section
    // "wyswietlacz" and then `ini`.
    MainWindow &start(const QByteArray &ini = {}, const QByteArray &display = {});
    // Types into a dialog field.
    static void setField(BoardTextDialog *dialog, int n, const QString &text)
    {
        // setText also fills a disabled field; ownDutyEditorStoresAllFourLines relies on that for
        // field 3.
        dialog->field(n)->setText(text);
    }

    // Declared before m_program, so that implicit destruction too takes the program down before
    // the pty it sends to.
    std::unique_ptr<Pty> m_pty;
    std::unique_ptr<Program> m_program;
};

void TestManualSend::init()
{
    m_pty = std::make_unique<Pty>();
    // QSKIP returns from init() at once and leaves m_program null; resetting a null pointer in
    // cleanup() does nothing.
    if (!m_pty->isValid())
        QSKIP("no pseudo-terminal");
    m_program = std::make_unique<Program>(QDateTime(QDate(2024, 2, 15), QTime(12, 0)), kSpeedup);
}

void TestManualSend::cleanup()
{
    // The program goes first, while the pseudo-terminal it was given as its port still exists.
    m_program.reset();
    m_pty.reset();
}

MainWindow &TestManualSend::start(const QByteArray &ini, const QByteArray &display)
{
    // `display` is written before `ini`, the reverse of the parameter order: its keys must still
    // fall under [wyswietlacz], while `ini` may open a section of its own. Both need a closing
    // line break, or the next key would run into them.
    m_program->writeIni("[wyswietlacz]\r\nurzadzenie=" + m_pty->slavePath().toLocal8Bit() + "\r\n"
                        + display + ini);
    return m_program->start();
}

void TestManualSend::showDutySendsWholePairsUpToTheLastFirstLine()
{
    // With three pharmacies slots 5 and 6 belong to the layout; the default of two ends at slot 4.
    MainWindow &window = start("[apteki]\r\nilosc=3\r\n");
    window.lineSlot(5)->setText(QStringLiteral("APTEKA"));
    window.lineSlot(6)->setText(QStringLiteral("UL. KRÓTKA 3"));
    // Set by hand so that the check after the send can see it cleared.
    window.dutyEditor().setChangedDutyMark(true);

    window.boardSender().sendShownDuty();

    QVERIFY(!window.dutyEditor().hasChangedDutyMark());
    // A frame of the two-line board takes 27 bytes: 6 of header, 20 cells and the closing EE.
    const QList<QByteArray> sent = splitFrames(m_pty->readAtLeast(6 * 27));
    QCOMPARE(sent.size(), 6); // lines 1-4 go out empty: pair 3 decides the count
    const QByteArray spaces(20, ' ');
    for (int f = 1; f <= 4; ++f)
        QCOMPARE(sent[f - 1], dataHeader(f) + spaces + hex("EE"));
    // Pair 3: APTEKA (6) and its partner of 12 characters, each centred.
    QCOMPARE(sent[4], dataHeader(5) + centred("APTEKA", 7) + hex("EE"));
    // These are board codes, one byte per character, so 12 characters leave (20 - 12) / 2 = 4
    // cells in front.
    QCOMPARE(sent[5], dataHeader(6) + centred(hex("554C7120 4B526054 4B412076"), 4) + hex("EE"));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestManualSend::showDutyWithEveryFirstLineEmptySendsNothing()
{
    MainWindow &window = start();
    window.lineSlot(2)->setText(QStringLiteral("ONLY A SECOND LINE"));
    window.dutyEditor().setChangedDutyMark(true);
    QVERIFY(GuiTest::click(&window, QStringLiteral("sendDutyButton")));
    // The mark is cleared even though no frame goes out.
    QVERIFY(!window.dutyEditor().hasChangedDutyMark());
    QTest::qWait(50);
    QCOMPARE(m_pty->read(), QByteArray());
    QCOMPARE(m_pty->slaveOpens(), 0); // the port was never opened
    // The status bar says why the board did not change.
    QVERIFY(window.statusBar()->isVisible());
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Nic nie wysłano na tablicę: pierwsze linie aptek są puste, a druga linia "
                            "idzie na tablicę tylko z pierwszą."));

    window.lineSlot(2)->clear();
    // Without this the second check could read the message left by the first click.
    window.statusBar()->clearMessage();
    QVERIFY(GuiTest::click(&window, QStringLiteral("sendDutyButton")));
    QVERIFY2(window.statusBar()->currentMessage().startsWith(
                 QStringLiteral("Nic nie wysłano na tablicę: w polach dyżuru nie ma żadnej apteki.")),
             qPrintable(window.statusBar()->currentMessage()));
}

void TestManualSend::showDutySendsOnlyThePairsTheLayoutOffers()
{
    MainWindow &window = start(); // two pharmacies of two lines: slots 1-4
    // Fills slots well past the four of the layout, so a send that ignored the layout would give
    // more than four frames.
    for (int k = 1; k <= 16; ++k)
        window.lineSlot(k)->setText(QStringLiteral("L%1").arg(k));
    window.boardSender().sendShownDuty();
    const QList<QByteArray> sent = splitFrames(m_pty->readAtLeast(4 * 27));
    QTest::qWait(50);
    // The first read may already hold extra frames or they may come during the wait; adding both
    // counts catches either case.
    QCOMPARE(sent.size() + splitFrames(m_pty->read()).size(), 4);
    QCOMPARE(sent[3], dataHeader(4) + centred("L" + hex("77"), 9) + hex("EE")); // the digit 4 is 0x77
}

void TestManualSend::showDutyCarriesTheOwnDutyFlag()
{
    MainWindow &window = start();
    window.dutyEditor().insertOwnDuty(); // "Dyżur własny": no text stored, the default line
    QCOMPARE(window.lineSlot(1)->text(), QStringLiteral("DYŻUR WŁASNY"));
    window.boardSender().sendShownDuty();
    const QList<QByteArray> sent = splitFrames(m_pty->readAtLeast(2 * 27));
    QCOMPARE(sent.size(), 2);
    // DYŻUR WŁASNY: 12 characters, partner empty: 4 cells in.
    QCOMPARE(sent[0], dataHeader(1, 1) + centred(hex("44596255 5220575E 41534E59"), 4) + hex("EE"));
    // The partner line carries the flag as well, although its slot is empty.
    QCOMPARE(sent[1].left(6), dataHeader(2, 1));
}

void TestManualSend::showDutyOnTheScrollingBoardSendsPairs()
{
    MainWindow &window = start({}, "przesuwany=1\r\n");
    window.lineSlot(1)->setText(QStringLiteral("APTEKA"));
    window.lineSlot(2)->setText(QStringLiteral("NR 1"));
    window.lineSlot(3)->setText(QStringLiteral("DRUGA"));
    window.boardSender().sendShownDuty();
    // Frames here have no padding: 6 + 10 + 1 = 17 bytes for the first pair and 6 + 5 + 1 = 12 for
    // the second.
    const QList<QByteArray> sent = splitFrames(m_pty->readAtLeast(17 + 12));
    QCOMPARE(sent.size(), 2);
    // Both lines of a pair share one frame with nothing between them. The last character, the
    // digit 1, is sent as 0x74, which is why it sits in the hex part beside the closing EE.
    QCOMPARE(sent[0], dataHeader(1) + QByteArray("APTEKANR ") + hex("74EE"));
    QCOMPARE(sent[1], dataHeader(2) + QByteArray("DRUGA") + hex("EE"));
}

void TestManualSend::blankBoardSendsTwoLinesOfSpaces()
{
    MainWindow &window = start();
    window.boardSender().blankBoard();
    const QList<QByteArray> sent = splitFrames(m_pty->readAtLeast(2 * 27));
    QCOMPARE(sent.size(), 2);
    // Blanking uses the own-duty header, unlike free text, which goes out without the flag.
    QCOMPARE(sent[0], dataHeader(1, 1) + QByteArray(20, ' ') + hex("EE"));
    QCOMPARE(sent[1], dataHeader(2, 1) + QByteArray(20, ' ') + hex("EE"));
}

void TestManualSend::freeTextSendsWhatIsTyped()
{
    MainWindow &window = start();
    // An earlier job leaves lines 3 and 4 behind; free text without them
    // must not send them again.
    window.lineSlot(3)->setText(QStringLiteral("OLD"));
    window.boardSender().sendShownDuty();
    // Takes the four frames of the earlier job off the line, so that the next read starts with the
    // free text.
    m_pty->readAtLeast(4 * 27);

    auto *dialog = window.dialogs().boardText;
    // The answer must be set up before sendFreeText(), which opens the modal dialog and would
    // otherwise wait for a user.
    GuiTest::answerNextModal([dialog](QWidget *modal) {
        QCOMPARE(modal, static_cast<QWidget *>(dialog));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Wpisz tekst do wysłania"));
        QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("confirmButton"))->text(),
                 QStringLiteral("Wyślij"));
        QVERIFY(dialog->field(3)->isEnabled());
        setField(dialog, 1, QStringLiteral("ZAMKNIĘTE"));
        setField(dialog, 2, QStringLiteral("DO 12:00"));
        setField(dialog, 3, QString());
        setField(dialog, 4, QString());
        dialog->findChild<QPushButton *>(QStringLiteral("confirmButton"))->click();
    });
    window.boardSender().sendFreeText();
    const QList<QByteArray> sent = splitFrames(m_pty->readAtLeast(2 * 27));
    QTest::qWait(50);
    QCOMPARE(sent.size() + splitFrames(m_pty->read()).size(), 2);
    QCOMPARE(sent[0].left(6), dataHeader(1)); // data header, no own-duty flag
    // "DO 12:00" has 8 characters, so (20 - 8) / 2 = 6 cells come first.
    QCOMPARE(sent[1], dataHeader(2) + centred(hex("444F2074 757D7373"), 6) + hex("EE"));
}

void TestManualSend::freeTextNeedsTheFirstTwoFields()
{
    MainWindow &window = start();
    auto *dialog = window.dialogs().boardText;
    // Text in field 3 does not make up for the first two being empty: confirming opens no port.
    GuiTest::answerNextModal([dialog](QWidget *) {
        setField(dialog, 1, QString());
        setField(dialog, 2, QString());
        setField(dialog, 3, QStringLiteral("THIRD"));
        dialog->findChild<QPushButton *>(QStringLiteral("confirmButton"))->click();
    });
    window.boardSender().sendFreeText();
    QTest::qWait(50);
    QCOMPARE(m_pty->slaveOpens(), 0);

    // Cancelling keeps what was typed in the fields.
    GuiTest::answerNextModal([dialog](QWidget *) {
        setField(dialog, 1, QStringLiteral("KEPT"));
        dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    });
    window.boardSender().sendFreeText();
    QCOMPARE(dialog->field(1)->text(), QStringLiteral("KEPT"));
    QCOMPARE(m_pty->slaveOpens(), 0);
}

void TestManualSend::ownDutyTextGoesIntoTheSlots()
{
    // Three cases in one file: wlasny1 has text, wlasny2 is there but empty, and wlasny3 is
    // missing.
    MainWindow &window = start("[apteki]\r\nwlasny1=~~NASZA~APTEKA~~\r\nwlasny2=\r\nwlasny4=" +
                              QByteArray(25, 'X') + "\r\n");
    // Old text in each slot tells a cleared slot from one left alone.
    for (int k = 1; k <= 4; ++k)
        window.lineSlot(k)->setText(QStringLiteral("BEFORE %1").arg(k));
    window.dutyEditor().insertOwnDuty();

    // Each "~" of the stored text becomes a space, at the ends too, and nothing is trimmed.
    QCOMPARE(window.lineSlot(1)->text(), QStringLiteral("  NASZA APTEKA  "));
    QCOMPARE(window.lineSlot(2)->text(), QString());                  // stored empty
    QCOMPARE(window.lineSlot(3)->text(), QStringLiteral("BEFORE 3")); // not set
    QCOMPARE(window.lineSlot(4)->text(), QString(25, u'X'));          // whole, cut only when sent
    QCOMPARE(window.dutyEditor().ownDutyShown(), quint8(1));
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("ownDutyButton"))->isEnabled());
    // Inserting the text fills the slots and sends nothing.
    QCOMPARE(m_pty->slaveOpens(), 0);
}

void TestManualSend::ownDutyEditorStoresAllFourLines()
{
    MainWindow &window = start("[apteki]\r\nilosc=1\r\ntryb=2\r\n");
    auto *dialog = window.dialogs().boardText;
    GuiTest::answerNextModal([dialog](QWidget *) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Wpisz tekst własnego dyżuru"));
        QCOMPARE(dialog->field(1)->text(), QStringLiteral("DYŻUR WŁASNY"));
        // One pharmacy of two lines: fields 3 and 4 are not offered.
        QVERIFY(!dialog->field(3)->isEnabled());
        QVERIFY(!dialog->field(4)->isEnabled());
        setField(dialog, 2, QStringLiteral("UL. DŁUGA 1"));
        // The field is disabled, yet its text is stored and later reaches slot 3. The "~" is typed
        // on purpose, as the file uses that character for a space.
        setField(dialog, 3, QStringLiteral("A~B"));
        dialog->findChild<QPushButton *>(QStringLiteral("confirmButton"))->click();
    });
    window.boardSender().editOwnDutyText();

    const IniFile ini = m_program->ini();
    // Stored in code page 1250 with "~" for spaces. The literal is split after \xA3 because the A
    // that follows is a hex digit and would be read as part of the escape.
    QCOMPARE(ini.readString("apteki", "wlasny1", "?"), QByteArray("DY\xAFUR~W\xA3" "ASNY"));
    QCOMPARE(ini.readString("apteki", "wlasny2", "?"), QByteArray("UL.~D\xA3UGA~1"));
    QCOMPARE(ini.readString("apteki", "wlasny3", "?"), QByteArray("A~B"));
    // The default "?" would come back for a missing key, so an empty result proves that wlasny4
    // was written.
    QCOMPARE(ini.readString("apteki", "wlasny4", "?"), QByteArray());
    // The slots are not touched; "Dyżur własny" then brings the text in, the
    // typed "~" coming back as a space.
    QCOMPARE(window.lineSlot(2)->text(), QString());
    window.dutyEditor().insertOwnDuty();
    QCOMPARE(window.lineSlot(2)->text(), QStringLiteral("UL. DŁUGA 1"));
    QCOMPARE(window.lineSlot(3)->text(), QStringLiteral("A B"));
}

ORVANTA_TEST_MAIN(TestManualSend)
#include "tst_ManualSend.moc"
