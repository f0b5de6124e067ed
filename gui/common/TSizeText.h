// The size texts of the window: "1,023 bytes", "1.07 KB" in English, "6,12 KB" in German,
// with the locale's decimal point and digit grouping and the language's units and plural
// forms. (The command line keeps the engine's stable English form, FormatSizeText.)
#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

class TSizeText {
public:
    // The size of bytes in the unit FormatSizeText chooses, written for locale (the "C"
    // locale, where no locale is chosen, writes as American English does).
    static QString Of(qint64 bytes, const QLocale& locale = QLocale());
};
