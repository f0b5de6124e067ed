// What assistive technology is told of a link label: a link named by its caption, which
// can be followed (pressed) as a click follows it.
#pragma once

#include <QAccessibleWidget>

class TURLLabelAccessible : public QAccessibleWidget {
public:
    explicit TURLLabelAccessible(QWidget* label);

    QString text(QAccessible::Text which) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // The factory Qt asks for every object: one of these for a link label.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);
};
