/*
 * Keeps one program translator and one Qt translator for the whole run, and removes both before
 * each install. It walks the locale's languages in order until one has a program translation in
 * some folder. Qt's own file is then looked for in that folder, then in Qt's translation path. For
 * English, and when nothing matches, only the English file is loaded, for its plural forms.
 */
#include "app/TTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString FileName = QStringLiteral("lorvane");
const QString Separator = QStringLiteral("_");

QTranslator& Program() {
    // Statics, so the pointers handed to installTranslator stay valid for the application's life.
    static QTranslator translator;
    return translator;
}

QTranslator& QtOwn() {
    static QTranslator translator;
    return translator;
}

}  // namespace

QStringList TTranslations::Folders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("translations")),
            QDir::cleanPath(program.filePath(QStringLiteral(LORVANE_TRANSLATIONS_INSTALL_FOLDER)))};
}

QString TTranslations::Install(const QLocale& locale) {
    return Install(locale, Folders());
}

QString TTranslations::Install(const QLocale& locale, const QStringList& folders) {
    Remove();
    for (const QString& language : locale.uiLanguages()) {
        const QLocale wanted(language);
        // English is the source language; "C" (no language chosen) reads as English too.
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C) break;
        for (const QString& folder : folders) {
            // Loading by locale lets QTranslator try the name's variants, so a pt_BR language may
            // find a pt_BR or a pt file.
            if (!Program().load(wanted, FileName, Separator, folder)) continue;
            QCoreApplication::installTranslator(&Program());
            // Qt's own texts, from the same folder (Windows) or Qt's.
            for (const QString& qtFolder :
                 {folder, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
                if (QtOwn().load(wanted, QStringLiteral("qtbase"), Separator, qtFolder)) {
                    QCoreApplication::installTranslator(&QtOwn());
                    break;
                }
            }
            // The language as the file names it.
            return QFileInfo(Program().filePath()).completeBaseName().mid(FileName.size() + 1);
        }
    }
    // English: the source texts, with their plural forms ("1 file", "2 files").
    for (const QString& folder : folders) {
        // Loaded by file name, not by locale. With the file missing everywhere, no translator is
        // installed and the result is still empty.
        if (!Program().load(FileName + Separator + QStringLiteral("en"), folder)) continue;
        QCoreApplication::installTranslator(&Program());
        break;
    }
    return {};
}

void TTranslations::Remove() {
    QCoreApplication::removeTranslator(&Program());
    QCoreApplication::removeTranslator(&QtOwn());
}
