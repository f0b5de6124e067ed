/*
 * Describes a link label to Qt's accessibility layer. Factory gives one of these for each
 * TURLLabel. Its name falls back to the caption, and its value is the URL unless OnClick makes it
 * a link within the program. The press action calls the label's Click, so it does what a mouse
 * click does.
 */
#include "common/TURLLabelAccessible.h"

#include "common/TURLLabel.h"

TURLLabelAccessible::TURLLabelAccessible(QWidget* label)
    : QAccessibleWidget(label, QAccessible::Link) {}

QString TURLLabelAccessible::text(QAccessible::Text which) const {
    const auto* label = static_cast<const TURLLabel*>(widget());
    if (which == QAccessible::Name) {
        // An accessible name set on the widget takes precedence over the caption.
        const QString name = QAccessibleWidget::text(which);
        return name.isEmpty() ? label->text() : name;
    }
    // A web address is the link's value; a link within the program has none.
    if (which == QAccessible::Value) return label->OnClick ? QString() : label->URL();
    return QAccessibleWidget::text(which);
}

QAccessible::State TURLLabelAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // The base state is kept, and the linked flag is added to it.
    state.linked = true;
    return state;
}

QStringList TURLLabelAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void TURLLabelAccessible::doAction(const QString& actionName) {
    // A disabled label ignores the press; other action names go to the base class.
    if (actionName == pressAction() && widget()->isEnabled()) {
        static_cast<TURLLabel*>(widget())->Click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QAccessibleInterface* TURLLabelAccessible::Factory(const QString& className, QObject* object) {
    // Only TURLLabel on a widget gets an interface; anything else gets null so that other
    // factories can answer.
    if (className == QLatin1String("TURLLabel") && object && object->isWidgetType())
        return new TURLLabelAccessible(static_cast<QWidget*>(object));
    return nullptr;
}
