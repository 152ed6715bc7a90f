// "Drukuj informację dla pacjentów": the dialog opens on the day it is given,
// a date picked there and "Zapisz PDF" write the notice of that day (name,
// address, telephone, the holiday hours) through the file dialog, and the
// print preview shows one page.
#include "../support/FixtureDuty.h"
#include "common/GuiTest.h"
#include "common/ModalAnswers.h"
#include "common/NoticePharmacies.h"
#include "common/PdfText.h"
#include "common/TestMain.h"
#include "model/duties/DutyList.h"
#include "model/pharmacies/NameLayout.h"
#include "ui/notice/NoticeDialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Used both to put the names into the records and in the inputs of the dialog, so that a name is
// read from the place where it was dropped.
constexpr ScheduleLayout kLayout{2, 2, 0};

// Lion from 1 May 2027, Spring from 24 May (through Corpus Christi, 27 May).
void fill(DutyList &list)
{
    // Each record has a name in its first place only. With 0 as the third of the inputs a duty
    // lasts until the next one, so 3 May falls to Lion; with 1 it covers just its own day.
    DutyRecord lion = makeDuty(2027, 5, 1);
    kLayout.dropName(lion, 1, kLion);
    DutyRecord spring = makeDuty(2027, 5, 24);
    kLayout.dropName(spring, 1, kSpring);
    list.assign({lion, spring});
}

// The ranges go by position: weekday, Saturday, Sunday or holiday. All three differ, so the hours
// shown tell which kind of day was chosen. The first two run past midnight.
DutyHours mayHours()
{
    return {{QTime(20, 0), QTime(8, 0)}, {QTime(15, 0), QTime(8, 0)}, {QTime(10, 0), QTime(18, 0)}};
}

} // namespace

// The tests work on the dialog without the main window. Two build it directly to look at its
// fields, and two go through showNoticeDialog(), which returns only when the dialog is closed and
// therefore needs its answers set up beforehand.
class TestNoticeDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void opensOnTheDayGiven();
    void savesThePdfOfThePickedDay_data();
    void savesThePdfOfThePickedDay();
    void printGoesThroughThePreview();
    void daysWithoutADutyAreNamedBeforePrinting();
};

// Drops answers that no dialog has used, so that they cannot act on the next test or data row.
void TestNoticeDialog::cleanup()
{
    GuiTest::forgetModalAnswers();
}

void TestNoticeDialog::opensOnTheDayGiven()
{
    DutyList list;
    fill(list);
    PharmacyTelephones telephones;
    telephones.setTelephone(kLion, QStringLiteral("58 301 22 33"));
    const NoticeInputs inputs{list, kLayout, 0, {kLion, kSpring}, telephones, mayHours(), QDate(2027, 5, 3), {}};
    NoticeDialog dialog(nullptr, inputs);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Drukuj informację dla pacjentów"));
    auto *date = dialog.findChild<QDateEdit *>(QStringLiteral("noticeDateEdit"));
    auto *weekAhead = dialog.findChild<QCheckBox *>(QStringLiteral("weekAheadCheck"));
    auto *summary = dialog.findChild<QLabel *>(QStringLiteral("summaryLabel"));
    QVERIFY(date && weekAhead && summary);
    QCOMPARE(date->date(), QDate(2027, 5, 3));
    QCOMPARE(date->displayFormat(), QStringLiteral("dd.MM.yyyy"));
    QCOMPARE(weekAhead->text(), QStringLiteral("W kolejnych dniach"));
    QVERIFY(weekAhead->isChecked());
    // The holiday's name stands in place of the weekday's, and its hours win over those of a
    // Monday. The pharmacy is Lion, whose duty began two days earlier.
    QCOMPARE(summary->text(), QStringLiteral("Święto Konstytucji 3 Maja, 03.05.2027: APTEKA POD LWEM "
                                             "(tel. 58 301 22 33); 10:00–18:00"));
    dialog.show();
    // The label is judged as laid out on the screen, so the window has to be shown first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY2(GuiTest::unreadable(summary).isEmpty(), qPrintable(GuiTest::unreadable(summary)));
    // The week counts the chosen day itself: 3 May and the six days after it.
    QCOMPARE(dialog.days().size(), size_t(7));
    weekAhead->setChecked(false);
    QCOMPARE(dialog.days().size(), size_t(1));
    date->setDate(QDate(2027, 5, 25));
    // An ordinary Tuesday shows the other forms: the weekday's name, no brackets because Spring
    // was given no number, and "następnego dnia" because 20:00–8:00 ends on the next day.
    QCOMPARE(summary->text(), QStringLiteral("wtorek, 25.05.2027: APTEKA ŻŹRÓDŁO; 20:00–8:00 następnego dnia"));
}

// "Tylko wybranego dnia": the week after 1 May has a duty on its first day
// alone. The dialog names the days the notice leaves out, in red, shown
// whole; a day without a duty of its own cannot be printed.
void TestNoticeDialog::daysWithoutADutyAreNamedBeforePrinting()
{
    DutyList list;
    fill(list);
    // With 1 as the third input a duty covers only its own date. Of the seven days from 1 May just
    // the first has one, which leaves 2 to 7 May to be named.
    const NoticeInputs inputs{list, kLayout, 1, {kLion, kSpring}, PharmacyTelephones(), mayHours(),
                              QDate(2027, 5, 1), {}};
    NoticeDialog dialog(nullptr, inputs);
    // isVisible() is false for a widget whose window is not shown, so the checks below need the
    // dialog on the screen.
    QVERIFY(GuiTest::showActive(&dialog));
    auto *missing = dialog.findChild<QLabel *>(QStringLiteral("missingDaysLabel"));
    auto *print = dialog.findChild<QPushButton *>(QStringLiteral("printButton"));
    auto *save = dialog.findChild<QPushButton *>(QStringLiteral("savePdfButton"));
    auto *date = dialog.findChild<QDateEdit *>(QStringLiteral("noticeDateEdit"));
    QVERIFY(missing && print && save && date);

    QVERIFY(missing->isVisible());
    QVERIFY2(missing->text().startsWith(QStringLiteral("Bez dyżuru na liście: niedziela 02.05.2027, "
                                                       "poniedziałek 03.05.2027, ")),
             qPrintable(missing->text()));
    QVERIFY(missing->text().contains(QStringLiteral("piątek 07.05.2027. Tych dni nie będzie na informacji")));
    QCOMPARE(missing->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Measures the text wrapped to the label's real width. The 10000 only leaves ample room
    // downwards, so the resulting height is what the text needs, and a label lower than that would
    // cut it.
    const QRect needed = missing->fontMetrics().boundingRect(QRect(0, 0, missing->width(), 10000), Qt::TextWordWrap,
                                                             missing->text());
    QVERIFY(needed.height() <= missing->height());
    // Gaps later in the week are a warning only; the notice can still be printed for the day
    // chosen.
    QVERIFY(print->isEnabled() && save->isEnabled());

    // Here the chosen day itself has no duty, and both buttons are disabled.
    date->setDate(QDate(2027, 5, 2));
    QVERIFY(missing->text().startsWith(QStringLiteral("Na ten dzień nie ma dyżuru na liście")));
    QVERIFY(!print->isEnabled() && !save->isEnabled());

    date->setDate(QDate(2027, 5, 24));
    auto *weekAhead = dialog.findChild<QCheckBox *>(QStringLiteral("weekAheadCheck"));
    // 24 May has Spring's own duty, but the days after it do not. Only with the week switched off
    // is there nothing left to report.
    weekAhead->setChecked(false);
    QVERIFY(!missing->isVisible());
    QVERIFY(print->isEnabled());
}

// Both days are holidays that fall on a working day, so weekday hours in the first part would be
// wrong. `expected` is sought in the whole text, `absent` only in the part about the chosen day.
void TestNoticeDialog::savesThePdfOfThePickedDay_data()
{
    QTest::addColumn<QDate>("picked");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");

    // Tuesday 4 May, in the part for the days ahead, brings in the weekday hours beside the
    // holiday's.
    QTest::newRow("3 May, a holiday on a Monday")
        << QDate(2027, 5, 3)
        << QStringList{QStringLiteral("Święto Konstytucji 3 Maja, 03.05.2027"), QStringLiteral("APTEKA POD LWEM"),
                       QStringLiteral("UL. DŁUGA 5"), QStringLiteral("tel. 58 301 22 33"),
                       QStringLiteral("Godziny dyżuru: 10:00–18:00"), QStringLiteral("W kolejnych dniach"),
                       QStringLiteral("wtorek"), QStringLiteral("04.05.2027"), QStringLiteral("20:00–8:00")}
        << QStringList{QStringLiteral("ŻŹRÓDŁO")};
    // Saturday 29 May is two days on, so the Saturday hours appear as well.
    QTest::newRow("Corpus Christi 2027, a Thursday")
        << QDate(2027, 5, 27)
        << QStringList{QStringLiteral("Boże Ciało, 27.05.2027"), QStringLiteral("APTEKA ŻŹRÓDŁO"),
                       QStringLiteral("PL. WOLNOŚCI 3"), QStringLiteral("tel. +48 58 111"),
                       QStringLiteral("Godziny dyżuru: 10:00–18:00"),
                       QStringLiteral("sobota"), QStringLiteral("29.05.2027"), QStringLiteral("15:00–8:00")}
        << QStringList{QStringLiteral("APTEKA POD LWEM")};
}

// The date is typed into the field as a user would, and the file's name into
// the file dialog.
void TestNoticeDialog::savesThePdfOfThePickedDay()
{
    QFETCH(QDate, picked);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);

    DutyList list;
    fill(list);
    PharmacyTelephones telephones;
    telephones.setTelephone(kLion, QStringLiteral("58 301 22 33"));
    telephones.setTelephone(kSpring, QStringLiteral("+48 58 111"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The dialog opens on 30 April, which is neither of the picked days and comes before the first
    // duty, so the right notice can only result from the typed date.
    const NoticeInputs inputs{list, kLayout, 0, {kLion, kSpring}, telephones, mayHours(), QDate(2027, 4, 30),
                              dir.path()};
    const QString path = dir.filePath(QStringLiteral("drzwi.pdf"));

    bool missed = false;
    QString savedFolder;
    GuiTest::answerModal(
        QStringLiteral("NoticeDialog"),
        [&](QWidget *dialog) {
            auto *date = dialog->findChild<QDateEdit *>(QStringLiteral("noticeDateEdit"));
            QVERIFY(date);
            // Typed as written on a calendar, over the whole date.
            date->setFocus();
            // The whole date is selected so that the typing replaces it and does not edit a single
            // section.
            QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
            GuiTest::typeText(date, picked.toString(QStringLiteral("dd.MM.yyyy")));
            // Checked before saving, so that a typing problem shows up here and not as a wrong
            // PDF.
            QCOMPARE(date->date(), picked);
            GuiTest::answerFileDialog(path, &missed);
            QVERIFY(GuiTest::click(dialog, QStringLiteral("savePdfButton")));
            QTRY_VERIFY(QFileInfo::exists(path));
            const auto *saved = dialog->findChild<QLabel *>(QStringLiteral("savedLabel"));
            QVERIFY(saved->text().contains(QStringLiteral("drzwi.pdf")));
            QVERIFY2(GuiTest::unreadable(saved).isEmpty(), qPrintable(GuiTest::unreadable(saved)));
            QVERIFY(GuiTest::click(dialog, QStringLiteral("closeButton")));
        },
        &missed);
    savedFolder = showNoticeDialog(nullptr, inputs);
    QVERIFY(!missed);
    QCOMPARE(GuiTest::closeErrorBoxes(), QStringList());
    // Compared as QFileInfo, so that two spellings of the same folder count as equal.
    QCOMPARE(QFileInfo(savedFolder), QFileInfo(dir.path()));
    // Written whole through the safe writer: no temporary file stays behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("drzwi.pdf")});

    const QString text = GuiTest::pdfText(path);
    if (text.isNull())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
    for (const QString &line : expected)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in: ") + text));
    // The first day's part, before the days ahead.
    const QString firstDay = text.left(text.indexOf(QStringLiteral("W kolejnych dniach")));
    // If the heading of the days ahead is not found, indexOf() gives -1 and left() returns the
    // whole text, so the search then covers all of it.
    for (const QString &line : absent)
        QVERIFY2(!firstDay.contains(line), qPrintable(line + QStringLiteral(" in: ") + firstDay));
}

void TestNoticeDialog::printGoesThroughThePreview()
{
    DutyList list;
    fill(list);
    // Neither telephones nor hours are given, and the duty of 27 May is Spring's although only
    // Lion is among the names; the notice must still print.
    const NoticeInputs inputs{list, kLayout, 0, {kLion}, {}, {}, QDate(2027, 5, 27), {}};
    bool missed = false;
    // No preview has -1 pages, so the last comparison fails if the preview's answer never ran.
    int pages = -1;
    GuiTest::answerModal(
        QStringLiteral("NoticeDialog"),
        [&](QWidget *dialog) { QVERIFY(GuiTest::click(dialog, QStringLiteral("printButton"))); }, &missed);
    GuiTest::answerModal(
        QStringLiteral("noticePrintPreview"),
        [&](QWidget *preview) {
            // Counted before Escape closes the preview.
            pages = preview->findChild<QPrintPreviewWidget *>()->pageCount();
            QTest::keyClick(preview, Qt::Key_Escape);
            // The first answer for the notice dialog was used up by the click on print. Once the
            // preview is gone the dialog is in front again and needs a second one; otherwise it
            // would stay open and showNoticeDialog() would not return.
            GuiTest::answerModal(QStringLiteral("NoticeDialog"),
                                 [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }, &missed);
        },
        &missed);
    // No PDF was saved, so there is no folder to return.
    QCOMPARE(showNoticeDialog(nullptr, inputs), QString());
    QVERIFY(!missed);
    QCOMPARE(pages, 1);
}

ORVANTA_TEST_MAIN(TestNoticeDialog)
#include "tst_NoticeDialog.moc"
