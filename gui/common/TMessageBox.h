// Message boxes of the program: owned by the window of the widget that asks, with an
// OK button (or Yes and No for a question); their text is always plain text, never markup,
// since it may carry a path or a name from disk.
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
    // A box with the caption given.
    static void Inform(QWidget* asking, const QString& caption, const QString& text,
                       QMessageBox::Icon icon);
    // A question with Yes and No; true for Yes.
    static bool Ask(QWidget* asking, const QString& caption, const QString& text);
    // A box with the caption given: a warning for an error, else information.
    static void Tell(QWidget* asking, const QString& caption, const QString& text, bool error);
};
