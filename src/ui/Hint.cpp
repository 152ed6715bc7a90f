/*
 * Keeps a control's hint in a dynamic property and shows it as the tooltip, so hiding it loses no
 * text.
 */
#include "ui/Hint.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char *kHintProperty = "hint";
}

namespace Hint {

QString text(const QWidget *control)
{
    return control->property(kHintProperty).toString();
}

void setText(QWidget *control, const QString &text)
{
    control->setProperty(kHintProperty, text);
    if (isShown(control))
        control->setToolTip(text);
}

bool isShown(const QWidget *control)
{
    // An empty hint counts as not shown, even after setShown(true).
    return !control->toolTip().isEmpty();
}

void setShown(QWidget *control, bool shown)
{
    control->setToolTip(shown ? text(control) : QString());
}

} // namespace Hint

