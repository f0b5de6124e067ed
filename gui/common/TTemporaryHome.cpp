/*
 * Redirects the places where the program reads and writes user data into a temporary folder for
 * the object's lifetime. QTemporaryDir removes that folder when the object is destroyed.
 */
#include "common/TTemporaryHome.h"

#include <QDir>
#include <QFileInfo>

#include "platform/TestRoots.h"

TTemporaryHome::TTemporaryHome() {
    if (!FFolder.isValid()) return;
#ifdef _WIN32
    const QString root = QDir::toNativeSeparators(FFolder.path());
    // The Run key's parent is named after the temporary folder, so each temporary home gets its
    // own registry key.
    const QString runKeyParent =
        QStringLiteral("Software\\Lorvane temporary home ") + QFileInfo(root).fileName();
    platform::SetTestRoots(root.toStdString(), runKeyParent.toStdString());
#else
    qputenv("HOME", QFile::encodeName(FFolder.path()));
    // Data and configuration get separate subfolders of the temporary home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(FFolder.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FFolder.path() + QStringLiteral("/config")));
#endif
}

TTemporaryHome::~TTemporaryHome() {
#ifdef _WIN32
    // Empty roots are passed only when the constructor set roots, that is, when the folder was
    // made.
    if (FFolder.isValid()) platform::SetTestRoots({}, {});
#endif
}
