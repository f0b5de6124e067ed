/*
 * Shows modal message boxes through one helper, Show, which every public method calls with its
 * caption, icon and buttons. The box belongs to the top-level window of the asking widget, or to
 * no window when no widget is given, and exec blocks until the user answers. Ask compares the
 * button pressed with Yes; Tell picks a warning or information icon and goes through Inform.
 */
#include "common/TMessageBox.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

int Show(QWidget* asking, const QString& caption, const QString& text, QMessageBox::Icon icon,
         QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    // window() gives the top-level window, so a box asked for by a nested control belongs to its
    // whole window; a null asker gives an unowned box.
    QMessageBox box(icon, caption, text, buttons, asking ? asking->window() : nullptr);
    // The text may carry a path or a name from disk: never read as markup.
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

}  // namespace

void TMessageBox::Warning(QWidget* asking, const QString& text, QMessageBox::Icon icon) {
    Show(asking, QCoreApplication::translate("TMessageBox", "Warning"), text, icon);
}

void TMessageBox::Error(QWidget* asking, const QString& text) {
    // Errors carry the program's name as their caption, not a translated word.
    Show(asking, QStringLiteral("Lorvane"), text, QMessageBox::Critical);
}

void TMessageBox::Inform(QWidget* asking, const QString& caption, const QString& text,
                         QMessageBox::Icon icon) {
    Show(asking, caption, text, icon);
}

bool TMessageBox::Ask(QWidget* asking, const QString& caption, const QString& text) {
    // Any answer other than Yes, including closing the box, counts as No.
    return Show(asking, caption, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void TMessageBox::Tell(QWidget* asking, const QString& caption, const QString& text, bool error) {
    Inform(asking, caption, text, error ? QMessageBox::Warning : QMessageBox::Information);
}
