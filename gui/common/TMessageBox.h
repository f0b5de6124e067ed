// Message boxes of the program: owned by the window of the widget that asks, with an
// OK button.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

class TMessageBox {
public:
    // A box with the caption "Warning".
    static void Warning(QWidget* asking, const QString& text,
                        QMessageBox::Icon icon = QMessageBox::Warning);
    // What an error that escapes an event handler shows: its text; the program goes on.
    static void Error(QWidget* asking, const QString& text);
};
