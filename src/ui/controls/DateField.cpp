#include "ui/controls/DateField.h"

#include "model/schedule/ScheduleDate.h"
#include "ui/controls/ErrorBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace {

// The background of a field whose text is not a date: the pink of the error
// rows in the schedule's preview.
const QColor kNotADateColour(255, 224, 224);

bool isStepKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

} // namespace

DateField::DateField(QWidget *parent)
    : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_palette = lineEdit()->palette();
    // The date edit moves the cursor and the selection to the part of the
    // date nearest to where they land, which makes typing a whole date
    // impossible; here the cursor stays where the keys and the mouse put it.
    // (The date edit's slot for that is not public; a Qt that renamed it
    // would fail the field's tests, and says so here.)
    if (!disconnect(lineEdit(), SIGNAL(cursorPositionChanged(int, int)), this,
                    SLOT(_q_editorCursorPositionChanged(int, int))))
        qWarning("DateField: the date edit's cursor handling could not be switched off");
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { showTextState(); });
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { showTextState(); });
}

QString DateField::notADateMessage()
{
    return QStringLiteral("To nie jest data (DD.MM.RRRR)");
}

QDate DateField::dateOf(const QString &text) const
{
    const ScheduleDate read = readScheduleDate(text);
    if (read.kind != ScheduleDate::Valid || !read.date.isValid() || read.date < minimumDate()
        || read.date > maximumDate())
        return {};
    return read.date;
}

bool DateField::holdsDate() const
{
    return dateOf(lineEdit()->text()).isValid();
}

bool DateField::allHoldDates(QWidget *dialog, std::initializer_list<DateField *> fields)
{
    for (DateField *field : fields) {
        if (!field->holdsDate()) {
            showErrorBox(dialog, notADateMessage());
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
            return false;
        }
    }
    return true;
}

// Anything may be typed on the way to a date; only a date is final.
QValidator::State DateField::validate(QString &text, int &) const
{
    return dateOf(text).isValid() ? QValidator::Acceptable : QValidator::Intermediate;
}

void DateField::fixup(QString &text) const
{
    const QDate date = dateOf(text);
    if (date.isValid())
        text = polishDate(date);
}

QDateTime DateField::dateTimeFromText(const QString &text) const
{
    QDateTime value = dateTime();
    const QDate date = dateOf(text);
    if (date.isValid())
        value.setDate(date);
    return value;
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Enter || key == Qt::Key_Return) {
        if (holdsDate())
            QDateEdit::keyPressEvent(event); // takes the date, then passes the key on
        else
            event->ignore(); // to the dialog, whose command refuses the text
        return;
    }
    if (isStepKey(key)) {
        stepAtCursor(event);
        return;
    }
    if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab
        || (event->modifiers() & Qt::AltModifier)) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    // Characters, Backspace, Delete, the cursor keys, the clipboard: as in a
    // text field.
    lineEdit()->event(event);
}

// The part of the date under the cursor goes up or down, counted by the dots
// before the cursor: day, month, year. Page Up and Page Down step by ten, as
// in any date field; the date stays between minimumDate() and maximumDate().
void DateField::stepAtCursor(QKeyEvent *event)
{
    event->accept();
    const QString text = lineEdit()->text();
    if (!holdsDate()) {
        QApplication::beep();
        return;
    }
    const int dots = int(text.left(lineEdit()->cursorPosition()).count(QLatin1Char('.')));
    const int key = event->key();
    const int steps = (key == Qt::Key_Up || key == Qt::Key_PageUp ? 1 : -1)
                      * (key == Qt::Key_PageUp || key == Qt::Key_PageDown ? 10 : 1);
    const QDate date = dateOf(text);
    const QDate stepped = dots == 0 ? date.addDays(steps)
                          : dots == 1 ? date.addMonths(steps)
                                      : date.addYears(steps);
    setDate(std::clamp(stepped, minimumDate(), maximumDate()));
    // The cursor stays in the part it was in.
    lineEdit()->setCursorPosition(dots == 0 ? 0 : dots == 1 ? 3 : 6);
}

void DateField::focusInEvent(QFocusEvent *event)
{
    // The date edit's own handling writes the last date back over the text.
    if (holdsDate())
        QDateEdit::focusInEvent(event);
    else
        QAbstractSpinBox::focusInEvent(event);
    const bool first = !m_hadFocus;
    m_hadFocus = true;
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        // After the click has placed the cursor.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
        break;
    case Qt::PopupFocusReason:
        break;
    case Qt::ActiveWindowFocusReason:
        if (first)
            selectAll();
        break;
    default:
        selectAll();
        break;
    }
}

void DateField::focusOutEvent(QFocusEvent *event)
{
    if (holdsDate()) {
        QDateEdit::focusOutEvent(event);
        return;
    }
    // The date edit would put the last date back without a word; the text
    // stays, and the field goes on saying it is not a date.
    lineEdit()->event(event);
    QWidget::focusOutEvent(event);
}

// Tab leaves the field, as from any text field.
bool DateField::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

// Also before painting: the date edit writes a date into the text without
// a signal when the calendar picks the date the field already held.
void DateField::paintEvent(QPaintEvent *event)
{
    showTextState();
    QDateEdit::paintEvent(event);
}

void DateField::showTextState()
{
    const bool marked = !holdsDate();
    if (marked == m_marked)
        return;
    m_marked = marked;
    QPalette palette = m_palette;
    if (marked)
        palette.setBrush(QPalette::Base, kNotADateColour);
    lineEdit()->setPalette(palette);
    setToolTip(marked ? notADateMessage() : QString());
}
