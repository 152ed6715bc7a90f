// The upper-case fields and the line slots: what typing and pasting let in,
// the typing limit, the colours of the enabled and disabled states, and which
// drags a slot takes.
#include "common/GuiTest.h"
#include "common/TestMain.h"
#include "ui/controls/ListBox.h"
#include "ui/duties/SlotEdit.h"
#include "ui/controls/UpperCaseEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Puts an upper-case field, a line slot and a list into one window and checks what typing, Ctrl+V
// and setText bring into the text, how a disabled slot is painted and which drags are taken. Typed
// and pasted text is converted and held to the limit, while setText may go beyond it. Drag events
// are built here and sent straight to the widget, without a platform drag loop. init gives each
// test a new Window with the focus in the plain field, so tests of the slot move the focus
// themselves.
struct Window
{
    QWidget widget;
    UpperCaseEdit *field = new UpperCaseEdit(&widget);
    SlotEdit *slot = new SlotEdit(&widget);
    ListBox *list = new ListBox(&widget);

    Window()
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->addWidget(field);
        layout->addWidget(slot);
        layout->addWidget(list);
    }
};

// A drag event over `target` carrying `data`, delivered as the platform
// would; returns whether the target accepted it.
bool offerDrag(QWidget *target, const QMimeData *data)
{
    const QPoint centre = target->rect().center();
    // The event only borrows `data`; it stays with the caller and has to outlive the call.
    QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    return enter.isAccepted();
}

// Sends the drop without a drag entering first, so a widget's own handling of a drop can be tested
// even where it refuses the drag.
void dropOn(QWidget *target, const QMimeData *data)
{
    QDropEvent drop(QPointF(target->rect().center()), Qt::CopyAction, data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Reads a painted pixel and not the palette, so it shows what the user sees. A text reaching the
// right edge would spoil the sample.
QColor backgroundOf(QWidget *field)
{
    // A point inside the frame, right of any text.
    const QImage image = field->grab().toImage();
    return image.pixelColor(field->width() - 6, field->height() / 2);
}

} // namespace

class TestUpperCaseEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedLettersBecomeCapitals_data();
    void typedLettersBecomeCapitals();
    void typingStopsAtTheLimit();
    void pasteIsCheckedLikeTyping_data();
    void pasteIsCheckedLikeTyping();
    void setTextKeepsALongerTextWhole();
    void disabledFieldIsGreyedAndKeepsItsText();
    void slotTakesDragsOnlyFromAListWhileEnabled();

private:
    std::unique_ptr<Window> m_window;
};

void TestUpperCaseEdit::init()
{
    m_window = std::make_unique<Window>();
    QVERIFY(GuiTest::showActive(&m_window->widget));
    m_window->field->setFocus();
}

void TestUpperCaseEdit::cleanup()
{
    m_window.reset();
}

void TestUpperCaseEdit::typedLettersBecomeCapitals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("ascii") << "apteka nr 5" << "APTEKA NR 5";
    QTest::newRow("polish") << QStringLiteral("ąćęłńóśźż") << QStringLiteral("ĄĆĘŁŃÓŚŹŻ");
    // The capital of ß is the pair SS and that of µ is a Greek letter. Both characters are kept as
    // typed, not refused.
    QTest::newRow("no capital in the code page")
        << QStringLiteral("ßµ") << QStringLiteral("ßµ");
    // Refused characters drop out one by one: Ж and ø vanish, while a, b and € around them go in.
    QTest::newRow("outside the code page refused")
        << QStringLiteral("aЖbø€") << QStringLiteral("AB€");
}

void TestUpperCaseEdit::typedLettersBecomeCapitals()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    GuiTest::typeText(m_window->field, typed);
    QCOMPARE(m_window->field->text(), shown);
}

void TestUpperCaseEdit::typingStopsAtTheLimit()
{
    SlotEdit *slot = m_window->slot;
    slot->setFocus();
    QCOMPARE(slot->typingLimit(), 20);
    GuiTest::typeText(slot, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    // The first 20 of the 26 letters fit, up to T; the rest are dropped.
    QCOMPARE(slot->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));

    // Typing over a selection counts what the selection frees.
    slot->setSelection(0, 2);
    // Of 20 characters 2 are selected, which leaves 18: x makes 19, y makes 20 and z finds no
    // room.
    GuiTest::typeText(slot, QStringLiteral("xyz"));
    QCOMPARE(slot->text(), QStringLiteral("XYCDEFGHIJKLMNOPQRST"));
}

void TestUpperCaseEdit::pasteIsCheckedLikeTyping_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");

    QTest::newRow("upper-cased") << "" << QStringLiteral("dyżur") << QStringLiteral("DYŻUR");
    // "APTEKA " takes 7 of the 20 characters, so 13 are left: "CENTRALNA PRZ".
    QTest::newRow("cut to the limit") << "APTEKA " << "centralna przy rynku"
                                      << "APTEKA CENTRALNA PRZ";
    // The line break and what follows it are left out.
    QTest::newRow("first line only") << "" << "pierwsza\r\ndruga" << "PIERWSZA";
    // Stricter than typing: one character outside the code page refuses the whole paste, with the
    // good letters around it.
    QTest::newRow("outside the code page refused whole") << "A" << QStringLiteral("bЖc") << "A";
    QTest::newRow("nothing fits") << "ABCDEFGHIJKLMNOPQRST" << "x" << "ABCDEFGHIJKLMNOPQRST";
}

void TestUpperCaseEdit::pasteIsCheckedLikeTyping()
{
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);

    SlotEdit *slot = m_window->slot;
    slot->setFocus();
    // Leaves the cursor at the end, so the paste is added behind the text.
    slot->setText(before);
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(slot, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(slot->text(), after);
}

void TestUpperCaseEdit::setTextKeepsALongerTextWhole()
{
    SlotEdit *slot = m_window->slot;
    slot->setFocus();
    // 30 characters, 10 more than typing allows.
    const QString ownDuty = QStringLiteral("DYŻUR WŁASNY APTEKI CENTRALNEJ");
    slot->setText(ownDuty);
    QCOMPARE(slot->text(), ownDuty);

    slot->end(false);
    GuiTest::typeText(slot, QStringLiteral("x"));
    // The x is refused, and the text already over the limit is not cut back to 20.
    QCOMPARE(slot->text(), ownDuty);

    // Deleting works as ever.
    QTest::keyClick(slot, Qt::Key_Backspace);
    // 29 characters are still over the limit, yet deleting is not held up by it.
    QCOMPARE(slot->text(), ownDuty.chopped(1));
}

void TestUpperCaseEdit::disabledFieldIsGreyedAndKeepsItsText()
{
    SlotEdit *slot = m_window->slot;
    slot->setText(QStringLiteral("APTEKA"));
    // Read while the slot is enabled and compared again at the end, to show that the grey does not
    // stay.
    const QColor window = slot->palette().color(QPalette::Active, QPalette::Base);
    QCOMPARE(backgroundOf(slot), window);

    slot->setEnabled(false);
    // The disabled grey is a fixed colour, while the enabled background follows the palette.
    QCOMPARE(backgroundOf(slot), QColor(212, 208, 200));
    QCOMPARE(slot->text(), QStringLiteral("APTEKA"));

    slot->setEnabled(true);
    QCOMPARE(backgroundOf(slot), window);
}

void TestUpperCaseEdit::slotTakesDragsOnlyFromAListWhileEnabled()
{
    SlotEdit *slot = m_window->slot;
    QSignalSpy dropped(slot, &SlotEdit::dropped);
    // Carries the list it came from, which lets the dropped signal name its source.
    ListBoxDragData fromList(m_window->list);
    QMimeData plainText;
    plainText.setText(QStringLiteral("APTEKA"));

    QVERIFY(offerDrag(slot, &fromList));
    QVERIFY(!offerDrag(slot, &plainText));
    // Taking drags belongs to the slot; the plain field refuses even those from a list.
    QVERIFY(!offerDrag(m_window->field, &fromList));

    dropOn(slot, &fromList);
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.at(0).at(0).value<SlotEdit *>(), slot);
    QCOMPARE(dropped.at(0).at(1).value<ListBox *>(), m_window->list);
    // The slot only reports the drop and writes no text itself; filling it is left to the receiver
    // of the signal.
    QVERIFY(slot->text().isEmpty());

    slot->setEnabled(false);
    QVERIFY(!offerDrag(slot, &fromList));
    // Sent although the drag was refused: the count must stay at 1, so a disabled slot ignores the
    // drop too.
    dropOn(slot, &fromList);
    QCOMPARE(dropped.count(), 1);
}

ORVANTA_TEST_MAIN(TestUpperCaseEdit)
#include "tst_UpperCaseEdit.moc"
