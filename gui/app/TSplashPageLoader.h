// Finds and loads the splash screen's browser module (gui/splashpage): beside the
// program, then in the folder it is installed to. Without it (Windows, where Qt WebEngine
// is not built, or a system without the browser) the splash shows a link to the page.
#pragma once

#include <QString>
#include <memory>

#include "app/TSplashPage.h"

class TSplashPageLoader {
public:
    // The browser as a child of owner, or null when the module cannot be loaded.
    static std::unique_ptr<TSplashPage> Make(QWidget* owner);
    // Looks in this folder only (tests: the module's build folder, or an empty one).
    static void SetFolder(const QString& folder);
};
