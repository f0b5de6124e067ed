// A notice on the desktop, for a run without a window: a freedesktop notification over
// the session's D-Bus where there is one, otherwise the balloon of a tray icon (Windows).
#pragma once

#include <QString>
#include <functional>

class TDesktopNotice {
public:
    // Shows title and text; what a run without a window calls. Returns when the notice
    // has been handed over (the balloon: once it has been shown for a while).
    using TShow = std::function<void(const QString& title, const QString& text)>;
    static void Show(const QString& title, const QString& text);
};
