#include "ui/controls/Hint.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char *kHintProperty = "hint";
// Set once the program has switched the hint; until then a control's hint is
// on when the form gave it a tooltip.
constexpr const char *kShownProperty = "hintShown";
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
    const QVariant shown = control->property(kShownProperty);
    return shown.isValid() ? shown.toBool() : !control->toolTip().isEmpty();
}

void setShown(QWidget *control, bool shown)
{
    control->setProperty(kShownProperty, shown);
    control->setToolTip(shown ? text(control) : QString());
}

} // namespace Hint

