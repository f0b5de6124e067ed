#include "common/TMessageBox.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

void Show(QWidget* asking, const QString& caption, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, asking ? asking->window() : nullptr);
    // The text may carry a path or a name from disk: never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void TMessageBox::Warning(QWidget* asking, const QString& text, QMessageBox::Icon icon) {
    Show(asking, QCoreApplication::translate("TMessageBox", "Warning"), text, icon);
}

void TMessageBox::Error(QWidget* asking, const QString& text) {
    Show(asking, QStringLiteral("Lorvane"), text, QMessageBox::Critical);
}
