#pragma once

#include <QString>

class QWidget;

// A control's hint: a text stored with the control and shown as its tooltip
// only while the control's hint is switched on. Forms store the text in the
// dynamic property "hint"; a control whose hint is on also carries it as its
// toolTip.
namespace Hint {

QString text(const QWidget *control);
// Stores a new text; the tooltip follows when the hint is on.
void setText(QWidget *control, const QString &text);

bool isShown(const QWidget *control);
void setShown(QWidget *control, bool shown);

} // namespace Hint
