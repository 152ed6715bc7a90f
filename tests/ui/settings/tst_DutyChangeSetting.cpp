// "Dyżur zmienia się o godz." in the settings dialog: the row a person sees
// beside the duty hours, the weekday hours' end proposed and taken only at a
// click, and the time stored as [godziny] zmiana, used from then on.
#include "common/GuiTest.h"
#include "common/ModalAnswers.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/settings/DutyHours.h"
#include "ui/MainWindow.h"
#include "ui/settings/SettingsDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimeEdit>
#include <QtTest>

namespace {

DutyHours weekdayHoursOf(const char *range)
{
    DutyHours hours;
    hours.weekday = parseDutyHoursRange(QString::fromLatin1(range)).value();
    return hours;
}

// The whole of `widget` lies inside `dialog`, and its text fits its width.
bool showsWhole(const QWidget *widget, const QDialog &dialog, const QString &text)
{
    const QRect inDialog(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
    const int needed = widget->fontMetrics().horizontalAdvance(text);
    if (!dialog.rect().contains(inDialog) || needed > widget->width()) {
        qWarning("%s: %d px of text in %d px at (%d, %d)", qPrintable(widget->objectName()), needed,
                 widget->width(), inDialog.x(), inDialog.y());
        return false;
    }
    return true;
}

const QByteArray kChangeIni = "[apteki]\r\ntryb=2\r\nilosc=2\r\n[dyzur]\r\nczasowo=2\r\nostatni=brak\r\n"
                              "[godziny]\r\nrobocze=20:00-8:00\r\n";

} // namespace

class TestDutyChangeSetting : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void rowIsShownWholeOnTheScreen();
    void proposalFollowsTheWeekdayHours_data();
    void proposalFollowsTheWeekdayHours();
    void acceptedProposalIsStoredAndUsed();
    void unchangedTimeIsNotWritten();
};

void TestDutyChangeSetting::cleanup()
{
    GuiTest::forgetModalAnswers();
    GuiTest::closeErrorBoxes();
}

void TestDutyChangeSetting::rowIsShownWholeOnTheScreen()
{
    SettingsDialog dialog;
    dialog.setDutyHours(weekdayHoursOf("20:00-08:00"));
    dialog.setDutyChange(QTime(0, 0));
    QVERIFY(GuiTest::showActive(&dialog));

    GUI_FIND(QLabel, label, &dialog, QStringLiteral("dutyChangeLabel"));
    GUI_FIND(QTimeEdit, edit, &dialog, QStringLiteral("dutyChangeEdit"));
    GUI_FIND(QPushButton, proposal, &dialog, QStringLiteral("dutyChangeProposalButton"));
    QCOMPARE(label->text(), QStringLiteral("Dyżur zmienia się o godz."));
    QVERIFY(label->isVisible() && edit->isVisible() && proposal->isVisible());
    QVERIFY(showsWhole(label, dialog, label->text()));
    QVERIFY(showsWhole(edit, dialog, edit->text()));
    QVERIFY(showsWhole(proposal, dialog, proposal->text()));
    // Below the weekday row, the saving buttons below the row.
    GUI_FIND(QWidget, holidayTo, &dialog, QStringLiteral("holidayToEdit"));
    GUI_FIND(QWidget, save, &dialog, QStringLiteral("saveButton"));
    QVERIFY(edit->mapTo(&dialog, QPoint(0, 0)).y() >= holidayTo->mapTo(&dialog, QPoint(0, holidayTo->height())).y());
    QVERIFY(save->mapTo(&dialog, QPoint(0, 0)).y() >= edit->mapTo(&dialog, QPoint(0, edit->height())).y());
    QVERIFY(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    // The label gives the keyboard to the field.
    QCOMPARE(label->buddy(), edit);
}

void TestDutyChangeSetting::proposalFollowsTheWeekdayHours_data()
{
    QTest::addColumn<QString>("weekday"); // empty: "brak"
    QTest::addColumn<QTime>("change");
    QTest::addColumn<QString>("proposal"); // the button's caption; empty: hidden

    QTest::newRow("a night duty, midnight") << "20:00-08:00" << QTime(0, 0) << "Przyjmij 08:00";
    QTest::newRow("a night duty, already its end") << "20:00-08:00" << QTime(8, 0) << QString();
    QTest::newRow("a night duty, another time") << "19:00-08:30" << QTime(23, 0) << "Przyjmij 08:30";
    QTest::newRow("a whole day") << "08:00-08:00" << QTime(0, 0) << "Przyjmij 08:00";
    QTest::newRow("a short evening duty") << "19:00-23:00" << QTime(0, 0) << QString();
    QTest::newRow("no weekday hours") << QString() << QTime(0, 0) << QString();
}

// The proposal is only shown; a click puts it into the field, and changing
// the weekday hours moves it.
void TestDutyChangeSetting::proposalFollowsTheWeekdayHours()
{
    QFETCH(QString, weekday);
    QFETCH(QTime, change);
    QFETCH(QString, proposal);

    SettingsDialog dialog;
    dialog.setDutyHours(weekday.isEmpty() ? DutyHours{} : weekdayHoursOf(qPrintable(weekday)));
    dialog.setDutyChange(change);
    QVERIFY(GuiTest::showActive(&dialog));
    GUI_FIND(QPushButton, button, &dialog, QStringLiteral("dutyChangeProposalButton"));
    QCOMPARE(button->isVisible(), !proposal.isEmpty());
    QCOMPARE(dialog.dutyChange(), change);
    if (proposal.isEmpty())
        return;

    QCOMPARE(button->text(), proposal);
    QVERIFY(button->toolTip().contains(proposal.right(5)));
    button->click();
    QCOMPARE(dialog.dutyChange().toString(QStringLiteral("HH:mm")), proposal.right(5));
    QVERIFY(!button->isVisible());

    // The weekday end typed anew is proposed anew.
    dialog.findChild<QTimeEdit *>(QStringLiteral("weekdayToEdit"))->setTime(QTime(7, 30));
    QVERIFY(button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Przyjmij 07:30"));
    dialog.findChild<QCheckBox *>(QStringLiteral("weekdayNoneCheck"))->setChecked(true);
    QVERIFY(!button->isVisible());
}

// The pharmacist takes the proposal and saves: apteka.ini keeps 08:00 beside
// the duty hours, and the window runs with it at once.
void TestDutyChangeSetting::acceptedProposalIsStoredAndUsed()
{
    GuiTest::Program program;
    program.writeIni(kChangeIni);
    MainWindow &window = program.start();
    QCOMPARE(window.settings().DutyChange, QTime(0, 0));

    bool missed = false;
    GuiTest::answerModal(
        QStringLiteral("SettingsDialog"),
        [](QWidget *dialog) {
            GUI_FIND(QTimeEdit, edit, dialog, QStringLiteral("dutyChangeEdit"));
            QCOMPARE(edit->time(), QTime(0, 0));
            QVERIFY(GuiTest::click(dialog, QStringLiteral("dutyChangeProposalButton")));
            QCOMPARE(edit->time(), QTime(8, 0));
            QVERIFY(GuiTest::click(dialog, QStringLiteral("saveButton")));
        },
        &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("advancedSettingsAction")));
    QVERIFY(!missed);
    QCOMPARE(program.iniValue("godziny", "zmiana"), QStringLiteral("08:00"));
    QCOMPARE(program.iniValue("godziny", "robocze"), QStringLiteral("20:00-8:00"));
    QCOMPARE(window.settings().DutyChange, QTime(8, 0));
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());

    // Shown again as stored; no proposal now.
    GuiTest::answerModal(
        QStringLiteral("SettingsDialog"),
        [](QWidget *dialog) {
            GUI_FIND(QTimeEdit, edit, dialog, QStringLiteral("dutyChangeEdit"));
            QCOMPARE(edit->time(), QTime(8, 0));
            QVERIFY(dialog->findChild<QPushButton *>(QStringLiteral("dutyChangeProposalButton"))->isHidden());
            QVERIFY(GuiTest::click(dialog, QStringLiteral("cancelButton")));
        },
        &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("advancedSettingsAction")));
    QVERIFY(!missed);
}

// Saving the dialog without taking the proposal keeps midnight, and a file
// that never had the key does not get one.
void TestDutyChangeSetting::unchangedTimeIsNotWritten()
{
    GuiTest::Program program;
    program.writeIni(kChangeIni);
    MainWindow &window = program.start();

    bool missed = false;
    GuiTest::answerModal(
        QStringLiteral("SettingsDialog"),
        [](QWidget *dialog) { QVERIFY(GuiTest::click(dialog, QStringLiteral("saveButton"))); }, &missed);
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("advancedSettingsAction")));
    QVERIFY(!missed);
    QVERIFY2(!program.read(QStringLiteral("apteka.ini")).contains("zmiana"),
             program.read(QStringLiteral("apteka.ini")).constData());
    QCOMPARE(window.settings().DutyChange, QTime(0, 0));
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());
}

ORVANTA_TEST_MAIN(TestDutyChangeSetting)
#include "tst_DutyChangeSetting.moc"
