/*
 * Keeps one application-wide event filter that remembers whether the latest key or mouse press was
 * Tab or Backtab. Install or the first query creates it, and LatestInputWasTab reads the flag the
 * filter last set.
 */
#include "common/TTabKeyWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

void TTabKeyWatch::Install() {
    (void)Instance();
}

bool TTabKeyWatch::LatestInputWasTab() {
    return Instance().FTab;
}

bool TTabKeyWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Any other key press clears the flag, so Tab counts only while it is the very latest key.
        FTab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    } else if (event->type() == QEvent::MouseButtonPress ||
               event->type() == QEvent::MouseButtonDblClick) {
        FTab = false;
    }
    // Events are never consumed; the filter only watches.
    return QObject::eventFilter(watched, event);
}

TTabKeyWatch& TTabKeyWatch::Instance() {
    // Owned by the application, which removes its filters as it goes.
    static TTabKeyWatch* watch = [] {
        auto* made = new TTabKeyWatch;
        made->setParent(QCoreApplication::instance());
        // Installed on the application object, the filter sees input sent to every object, not to
        // one widget.
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    return *watch;
}
