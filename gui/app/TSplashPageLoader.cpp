/*
 * Loads the splash page module from a list of folders and calls its exported factory. The first
 * folder whose module loads and exports the factory wins.
 */
#include "app/TSplashPageLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace {

QString& FixedFolder() {
    // Empty unless SetFolder has set it; while it is empty, the default folders are searched.
    static QString folder;
    return folder;
}

QStringList Folders() {
    if (!FixedFolder().isEmpty()) return {FixedFolder()};
    const QString program = QCoreApplication::applicationDirPath();
    // QDir::filePath keeps an absolute install folder as it is, and joins a relative one to the
    // program's folder.
    return {program, QDir(program).filePath(QStringLiteral(LORVANE_SPLASH_PAGE_INSTALL_FOLDER))};
}

}  // namespace

std::unique_ptr<TSplashPage> TSplashPageLoader::Make(QWidget* owner) {
    for (const QString& folder : Folders()) {
        // Never unloaded: the browser's threads outlive the splash screen.
        QLibrary module(QDir(folder).filePath(QStringLiteral(LORVANE_SPLASH_PAGE_MODULE)));
        // A folder whose module is missing, fails to load or lacks the factory is skipped; when
        // none is left, the result is null.
        if (!module.load()) continue;
        const auto make =
            reinterpret_cast<TSplashPage::Factory>(module.resolve(TSplashPage::FactoryName));
        if (make) return std::unique_ptr<TSplashPage>(make(owner));
    }
    return nullptr;
}

void TSplashPageLoader::SetFolder(const QString& folder) {
    FixedFolder() = folder;
}
