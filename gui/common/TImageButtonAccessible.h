// What assistive technology is told of an image button: a push button (or a page tab)
// with the name and description of its caption, which can be pressed.
#pragma once

#include <QAccessibleWidget>

class TImageButtonAccessible : public QAccessibleWidget {
public:
    explicit TImageButtonAccessible(QWidget* button);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // The factory Qt asks for every object: one of these for an image button.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);
};
