/*
 * Records each scheduler-platform call by name and answers from the test's flags. The box answerer
 * polls the active modal widget every 5 ms, records and answers each visible message box, and
 * passes any other modal window to OnOtherModal.
 */
#include "tests/gui/app/AppTestSupport.h"

#include <QAbstractButton>
#include <QApplication>

bool TTestSchedulerPlatform::StartElevatedCopy() {
    Calls << QStringLiteral("StartElevatedCopy");
    return StartSucceeds;
}

bool TTestSchedulerPlatform::AddRunValue() {
    Calls << QStringLiteral("AddRunValue");
    // This short-circuits: with AddSucceeds false the base is never called, so the real entry is
    // left untouched.
    return AddSucceeds && TSchedulerPlatform::AddRunValue();
}

bool TTestSchedulerPlatform::RemoveRunValue() {
    Calls << QStringLiteral("RemoveRunValue");
    return RemoveSucceeds && TSchedulerPlatform::RemoveRunValue();
}

TBoxAnswerer::TBoxAnswerer() {
    // Polls for a modal window; nothing waits on its period.
    FTimer.setInterval(5);
    connect(&FTimer, &QTimer::timeout, this, [this] { Look(); });
    FTimer.start();
}

int TBoxAnswerer::CountOf(const QString& caption) const {
    int count = 0;
    for (const Box& box : Boxes) count += box.Caption == caption;
    return count;
}

void TBoxAnswerer::Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (!box->isVisible()) return;
        Boxes.append({box->windowTitle(), box->text()});
        const QMessageBox::StandardButton answer =
            Answers.value(box->windowTitle(), QMessageBox::Ok);
        // A box that lacks the chosen button is still closed, and done() gives the answer as its
        // result.
        if (QAbstractButton* button = box->button(answer))
            button->click();
        else
            box->done(answer);
        return;
    }
    if (OnOtherModal) OnOtherModal(modal);
}
