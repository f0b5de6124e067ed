/*
 * Gives assistive technology its view of an image button. Qt's accessibility layer calls Factory
 * for each object, and a TImageButton gets this interface. Role and state are read from the button
 * on every query, so a button that acts as a tab is reported as a page tab, checked when it is the
 * one in view. The press action comes first in the action list and emits the button's OnClick.
 */
#include "common/TImageButtonAccessible.h"

#include "common/TImageButton.h"

TImageButtonAccessible::TImageButtonAccessible(QWidget* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QAccessible::Role TImageButtonAccessible::role() const {
    // Asked each time: the interface may be made before the button knows it is a tab.
    return static_cast<const TImageButton*>(widget())->IsTab() ? QAccessible::PageTab
                                                               : QAccessible::Button;
}

QAccessible::State TImageButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    const auto* button = static_cast<const TImageButton*>(widget());
    // The tab in view is the one not highlighted.
    if (button->IsTab()) {
        state.checkable = true;
        state.checked = !button->HighLighted();
    }
    return state;
}

QStringList TImageButtonAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void TImageButtonAccessible::doAction(const QString& actionName) {
    auto* button = static_cast<TImageButton*>(widget());
    // A disabled button ignores the press action; any other action name goes to the base class.
    if (actionName == pressAction() && button->IsEnabled()) {
        emit button->OnClick();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

// Qt passes a class name for the object; only TImageButton on a widget gets an interface, and
// anything else gets null so that other factories can answer.
QAccessibleInterface* TImageButtonAccessible::Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TImageButton") && object && object->isWidgetType())
        return new TImageButtonAccessible(static_cast<QWidget*>(object));
    return nullptr;
}
