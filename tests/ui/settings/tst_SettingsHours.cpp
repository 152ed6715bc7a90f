// "Godziny dyżuru" in the settings dialog: the hours shown come back as they
// were, a row ticked "brak" gives no hours and greys its times, an end not
// later than the start is marked as the next day, and hours typed by the
// keyboard are what the dialog answers with.
#include "common/GuiTest.h"
#include "common/TestMain.h"
#include "model/settings/DutyHours.h"
#include "model/settings/IniFile.h"
#include "ui/settings/SettingsDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

namespace {

DutyHours hoursOf(const char *weekday, const char *saturday, const char *holiday)
{
    const auto range = [](const char *text) { return parseDutyHoursRange(QString::fromUtf8(text)).value(); };
    return {range(weekday), range(saturday), range(holiday)};
}

} // namespace

class TestSettingsHours : public QObject
{
    Q_OBJECT

private slots:
    void hoursShownComeBack_data();
    void hoursShownComeBack();
    void rowsShowBrakAndTheNextDay();
    void typedHoursAreAnswered();
    void answeredHoursSurviveTheSettingsFile();
};

void TestSettingsHours::hoursShownComeBack_data()
{
    QTest::addColumn<DutyHours>("hours");
    QTest::newRow("none set") << DutyHours{};
    QTest::newRow("long duties") << hoursOf("20:00-08:00", "15:00-08:00", "08:00-08:00");
    QTest::newRow("short duties") << hoursOf("19:00-23:00", "", "10:00-18:00");
    QTest::newRow("after midnight") << hoursOf("", "23:30-00:15", "");
}

void TestSettingsHours::hoursShownComeBack()
{
    QFETCH(DutyHours, hours);
    SettingsDialog dialog;
    dialog.setDutyHours(hoursOf("07:00-09:00", "07:00-09:00", "07:00-09:00"));
    dialog.setDutyHours(hours);
    QCOMPARE(dialog.dutyHours(), hours);
}

void TestSettingsHours::rowsShowBrakAndTheNextDay()
{
    SettingsDialog dialog;
    dialog.setDutyHours(hoursOf("19:00-23:00", "15:00-08:00", ""));

    const auto find = [&dialog](const char *name) {
        QWidget *widget = dialog.findChild<QWidget *>(QString::fromLatin1(name));
        if (!widget)
            qWarning("no %s", name);
        return widget;
    };
    // Weekday: same day; Saturday: ends next day; holiday: "brak", greyed,
    // showing a common duty for the user who unticks it.
    QVERIFY(find("weekdayNextDayLabel")->isHidden());
    QVERIFY(!find("saturdayNextDayLabel")->isHidden());
    QVERIFY(find("holidayNextDayLabel")->isHidden());
    auto *none = qobject_cast<QCheckBox *>(find("holidayNoneCheck"));
    QVERIFY(none && none->isChecked());
    auto *from = qobject_cast<QTimeEdit *>(find("holidayFromEdit"));
    auto *to = qobject_cast<QTimeEdit *>(find("holidayToEdit"));
    QVERIFY(from && to);
    QVERIFY(!from->isEnabled() && !to->isEnabled());
    QCOMPARE(from->time(), QTime(8, 0));
    QCOMPARE(to->time(), QTime(8, 0));

    none->setChecked(false);
    QVERIFY(from->isEnabled() && to->isEnabled());
    QVERIFY(!find("holidayNextDayLabel")->isHidden());
    QCOMPARE(dialog.dutyHours().sundayOrHoliday, (DutyHoursRange{QTime(8, 0), QTime(8, 0)}));

    qobject_cast<QCheckBox *>(find("weekdayNoneCheck"))->setChecked(true);
    QVERIFY(!dialog.dutyHours().weekday.isSet());
    QVERIFY(find("weekdayNextDayLabel")->isHidden());
}

// A pharmacist types the times: Tab from "od" to "do", digits only.
void TestSettingsHours::typedHoursAreAnswered()
{
    SettingsDialog dialog;
    dialog.setDutyHours({});
    GuiTest::answerNextModal([&dialog](QWidget *modal) {
        auto *none = dialog.findChild<QCheckBox *>(QStringLiteral("weekdayNoneCheck"));
        auto *from = dialog.findChild<QTimeEdit *>(QStringLiteral("weekdayFromEdit"));
        auto *to = dialog.findChild<QTimeEdit *>(QStringLiteral("weekdayToEdit"));
        QVERIFY(none && from && to);
        none->click();
        from->setFocus();
        from->setSelectedSection(QDateTimeEdit::HourSection);
        GuiTest::typeText(from, QStringLiteral("1930"));
        to->setFocus();
        to->setSelectedSection(QDateTimeEdit::HourSection);
        GuiTest::typeText(to, QStringLiteral("2300"));
        QVERIFY(GuiTest::click(modal, QStringLiteral("saveButton")));
    });
    QCOMPARE(dialog.exec(), int(mrOk));
    const DutyHours hours = dialog.dutyHours();
    QCOMPARE(hours.weekday.from, QTime(19, 30));
    QCOMPARE(hours.weekday.to, QTime(23, 0));
    QVERIFY(!hours.saturday.isSet());
    QVERIFY(!hours.sundayOrHoliday.isSet());
}

// What the dialog answers is what the settings file keeps and gives back.
void TestSettingsHours::answeredHoursSurviveTheSettingsFile()
{
    QTemporaryDir dir;
    const IniFile ini(dir.filePath(QStringLiteral("apteka.ini")));
    SettingsDialog dialog;
    const DutyHours shown = hoursOf("20:00-08:00", "", "08:00-08:00");
    dialog.setDutyHours(shown);
    QVERIFY(writeDutyHours(ini, dialog.dutyHours()).ok());
    SettingsDialog again;
    again.setDutyHours(readDutyHours(ini));
    QCOMPARE(again.dutyHours(), shown);
}

ORVANTA_TEST_MAIN(TestSettingsHours)
#include "tst_SettingsHours.moc"
