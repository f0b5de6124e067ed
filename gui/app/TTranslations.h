// The window program in the user's language: its own translation (lorvane_<language>.qm)
// and Qt's (qtbase_<language>.qm, for the standard buttons), looked for in a
// "translations" folder beside the program, then in the folder it is installed to. The
// English texts are the source texts: a user whose first language is English, or whose
// languages have no translation, sees them (with their plural forms from lorvane_en.qm:
// "1 file", "2 files"), and so does a start where no file is found.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class TTranslations {
public:
    // Installs the translation of the first of the locale's languages (uiLanguages) that has
    // one, unless English comes first; the one installed before goes. Returns the file's
    // language ("de", "pt_BR"), or an empty text for English.
    static QString Install(const QLocale& locale = QLocale::system());
    // The same, looking in these folders only (tests: the build's own).
    static QString Install(const QLocale& locale, const QStringList& folders);
    // Back to the English source texts (without their plural forms: "1 file(s)").
    static void Remove();
    // Beside the program, then the installed folder.
    static QStringList Folders();
};
