#include "common/TMessageBox.h"

#include <QWidget>

namespace {

void Show(QWidget* asking, const QString& caption, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, asking ? asking->window() : nullptr);
    box.exec();
}

}  // namespace

void TMessageBox::Warning(QWidget* asking, const QString& text, QMessageBox::Icon icon) {
    Show(asking, QStringLiteral("Warning"), text, icon);
}

void TMessageBox::Error(QWidget* asking, const QString& text) {
    Show(asking, QStringLiteral("Lorvane"), text, QMessageBox::Critical);
}
