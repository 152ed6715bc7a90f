#include "ui/controls/DateField.h"

#include "model/schedule/ScheduleDate.h"
#include "ui/controls/ErrorBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The background of a field whose text is not a date: the pink of the error
// rows in the schedule's preview.
const QColor kNotADateColour(255, 224, 224);

bool isStepKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

enum class DateFieldPart { Day, Month, Year };

// The part of the date under `cursor` in `text`, which the field reads as
// `read`: the cursor in a group of digits or just after it, the groups in
// the order the text's form writes them ("2027-01-04" and "2027.01.04" year
// first, "4.1.2027" day first, "01/13/2027" month first when the first number
// is not the day).
DateFieldPart datePartAt(const QString &text, int cursor, const ScheduleDate &read)
{
    QList<std::pair<int, int>> groups; // start, value
    for (int i = 0; i < text.size();) {
        if (!text.at(i).isDigit()) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < text.size() && text.at(i).isDigit())
            ++i;
        groups.append({start, text.mid(start, i - start).toInt()});
        if (groups.size() == 3)
            break; // a time after the date is no part of it
    }
    if (groups.size() < 3)
        return DateFieldPart::Day;
    int group = 0;
    while (group + 1 < groups.size() && groups[group + 1].first <= cursor)
        ++group;
    // A year of four digits first.
    const bool yearFirst = groups[1].first - groups[0].first > 4;
    if (yearFirst)
        return std::array{DateFieldPart::Year, DateFieldPart::Month, DateFieldPart::Day}[group];
    const bool monthFirst = text.contains(u'/') && groups[0].second != read.day;
    if (monthFirst)
        return std::array{DateFieldPart::Month, DateFieldPart::Day, DateFieldPart::Year}[group];
    return std::array{DateFieldPart::Day, DateFieldPart::Month, DateFieldPart::Year}[group];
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

// The part of the date under the cursor goes up or down, whatever form the
// date was typed in; the field then shows it as DD.MM.RRRR with the cursor in
// that part. Page Up and Page Down step by ten, as in any date field; the
// date stays between minimumDate() and maximumDate().
void DateField::stepAtCursor(QKeyEvent *event)
{
    event->accept();
    const QString text = lineEdit()->text();
    if (!holdsDate()) {
        QApplication::beep();
        return;
    }
    const DateFieldPart part = datePartAt(text, lineEdit()->cursorPosition(), readScheduleDate(text));
    const int key = event->key();
    const int steps = (key == Qt::Key_Up || key == Qt::Key_PageUp ? 1 : -1)
                      * (key == Qt::Key_PageUp || key == Qt::Key_PageDown ? 10 : 1);
    const QDate date = dateOf(text);
    const QDate stepped = part == DateFieldPart::Day     ? date.addDays(steps)
                          : part == DateFieldPart::Month ? date.addMonths(steps)
                                                         : date.addYears(steps);
    const QDate target = std::clamp(stepped, minimumDate(), maximumDate());
    setDate(target);
    // Written DD.MM.RRRR also when the date stayed (at a limit), whatever
    // form it was typed in.
    lineEdit()->setText(polishDate(target));
    // The cursor stays in the part it was in.
    lineEdit()->setCursorPosition(part == DateFieldPart::Day ? 0 : part == DateFieldPart::Month ? 3 : 6);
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
