// The main window's status bar as a person sees it: the send status on the
// screen whenever the window is, beside a passing note, cut with "…" only
// when the two do not fit, and the bar's picture holding the text's pixels
// (a label's text says nothing of whether it is drawn).
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "ui/MainWindow.h"
#include "ui/controls/ElidedLabel.h"
#include "ui/controls/StatusBar.h"

#include <QImage>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// The columns of `bar`'s picture in which `label` changes a pixel: the bar
// drawn with the label against the bar drawn without it. 0 when nothing of
// the label is drawn.
int drawnWidthOf(QWidget *bar, QWidget *label)
{
    const QImage shown = bar->grab().toImage();
    label->hide();
    const QImage without = bar->grab().toImage();
    label->show();
    const qreal ratio = shown.devicePixelRatio();
    const QRect area(label->geometry().topLeft() * ratio, label->geometry().size() * ratio);
    int first = -1;
    int last = -1;
    for (int x = std::max(0, area.left()); x <= std::min(area.right(), shown.width() - 1); ++x) {
        for (int y = std::max(0, area.top()); y <= std::min(area.bottom(), shown.height() - 1); ++y) {
            if (shown.pixel(x, y) != without.pixel(x, y)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : int((last - first + 1) / ratio);
}

int textWidthOf(const QLabel *label)
{
    return label->fontMetrics().horizontalAdvance(label->text());
}

} // namespace

class TestStatusBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sendStatusIsOnScreenBesideANote();
    void textsTooLongForTheBarAreCutWithAnEllipsis();

private:
    std::unique_ptr<GuiTest::Program> m_program;
    MainWindow *m_window = nullptr;
    StatusBar *m_bar = nullptr;
    ElidedLabel *m_status = nullptr;
    ElidedLabel *m_note = nullptr;
};

void TestStatusBar::init()
{
    m_program = std::make_unique<GuiTest::Program>();
    // Today's send counted already: nothing goes to the port.
    m_program->writeIni("[dyzur]\r\nczasowo=1\r\ngodzina=7\r\nminuta=0\r\nostatni=2024-02-15\r\n");
    m_window = &m_program->start();
    m_bar = m_window->findChild<StatusBar *>(QStringLiteral("statusBar"));
    QVERIFY(m_bar);
    m_status = m_bar->findChild<ElidedLabel *>(QStringLiteral("sendStatusLabel"));
    m_note = m_bar->findChild<ElidedLabel *>(QStringLiteral("statusNoteLabel"));
    QVERIFY(m_status && m_note);
    // The log, and with it the status, comes once the window is shown.
    QTRY_VERIFY(!m_status->text().isEmpty());
}

void TestStatusBar::cleanup()
{
    GuiTest::closeErrorBoxes();
    m_program.reset();
    m_window = nullptr;
}

void TestStatusBar::sendStatusIsOnScreenBesideANote()
{
    // What the keeper says at start-up, with an empty log.
    QCOMPARE(m_status->text(), QStringLiteral("Ostatnia wysyłka: brak"));
    QVERIFY2(GuiTest::unreadable(m_status).isEmpty(), qPrintable(GuiTest::unreadable(m_status)));
    QVERIFY(drawnWidthOf(m_bar, m_status) >= textWidthOf(m_status) * 9 / 10);

    m_bar->setSendStatus(QStringLiteral("Ostatnia wysyłka: 15.02.2024 07:00 — dyżur dzienny, 4 linie, bez błędów"));
    QVERIFY2(GuiTest::unreadable(m_status).isEmpty(), qPrintable(GuiTest::unreadable(m_status)));
    QVERIFY(!m_status->isElided());
    QVERIFY2(drawnWidthOf(m_bar, m_status) >= textWidthOf(m_status) * 9 / 10,
             qPrintable(QString::number(drawnWidthOf(m_bar, m_status))));
    QVERIFY(m_bar->geometry().bottom() <= m_window->rect().bottom());

    // A passing note, as after an import, shows beside it; both whole.
    const QString note = QStringLiteral("Dodano 3 dyżury.");
    m_bar->showMessage(note, 2000);
    QCOMPARE(m_note->text(), note);
    for (QLabel *label : {static_cast<QLabel *>(m_note), static_cast<QLabel *>(m_status)}) {
        QVERIFY2(GuiTest::unreadable(label).isEmpty(), qPrintable(GuiTest::unreadable(label)));
        QVERIFY2(drawnWidthOf(m_bar, label) >= textWidthOf(label) * 9 / 10, qPrintable(label->objectName()));
    }
    QVERIFY(!m_note->geometry().intersects(m_status->geometry()));
    QCOMPARE(m_bar->currentMessage(), note);

    // The note passes; the status stays.
    m_bar->clearMessage();
    QCOMPARE(drawnWidthOf(m_bar, m_note), 0);
    QVERIFY2(GuiTest::unreadable(m_status).isEmpty(), qPrintable(GuiTest::unreadable(m_status)));
}

void TestStatusBar::textsTooLongForTheBarAreCutWithAnEllipsis()
{
    const QString failure = QStringLiteral(
        "Dzisiejszy dyżur nie dotarł do tablicy: nie ma portu "
        "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2C3-if00-port0. Kolejna próba o 07:05.");
    m_bar->setSendStatus(failure);
    const int barWidth = m_bar->width();
    QCOMPARE(m_window->width(), 634); // the window does not widen
    QVERIFY(m_status->isElided());
    QCOMPARE(m_status->text(), failure);
    QCOMPARE(m_status->toolTip(), failure);
    QVERIFY(m_status->isVisible());
    QVERIFY(m_status->geometry().left() >= 0 && m_status->geometry().right() < barWidth);
    const int drawn = drawnWidthOf(m_bar, m_status);
    QVERIFY2(drawn > barWidth / 2 && drawn <= m_status->width(), qPrintable(QString::number(drawn)));

    // With a long note as well, each keeps a share of the bar.
    const QString note = QStringLiteral("Zapisano harmonogram: /var/lib/orvanta/harmonogram-na-rok-2027-dla-powiatu.csv");
    m_bar->showMessage(note);
    QVERIFY(m_status->width() >= (barWidth - 40) / 2);
    QVERIFY(m_note->width() > 0);
    QVERIFY(m_note->isElided());
    QCOMPARE(m_note->toolTip(), note);
    QVERIFY(!m_note->geometry().intersects(m_status->geometry()));
    QVERIFY(drawnWidthOf(m_bar, m_note) > 0);
    QVERIFY(drawnWidthOf(m_bar, m_status) > 0);
    QCOMPARE(m_window->width(), 634);
}

ORVANTA_TEST_MAIN(TestStatusBar)
#include "tst_StatusBar.moc"
