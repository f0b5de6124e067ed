/*
 * Formats a byte count for the window. SplitSize picks the unit and splits the value into a whole
 * part and hundredths. This code writes those numbers with the locale's digits and separators and
 * puts them into a translated pattern for the unit.
 */
#include "common/TSizeText.h"

#include <QCoreApplication>

#include "report/SizeText.h"

QString TSizeText::Of(qint64 bytes, const QLocale& locale) {
    // The C locale is written as American English, so the decimal point is '.' and groups are
    // split by ','.
    const QLocale written =
        locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
    const TSizeParts parts = SplitSize(bytes);
    if (parts.Unit.empty()) {
        // Fewer than 1024 bytes: the count chooses the plural form, and is written in the
        // digits and grouping of the locale.
        const int count = static_cast<int>(parts.Whole);
        return QCoreApplication::translate("TSizeText", "%1 byte(s)", nullptr, count)
            .arg(written.toString(count));
    }
    const QString number =
        written.toString(static_cast<qlonglong>(parts.Whole)) + written.decimalPoint() +
        written.toString(parts.Hundredths).rightJustified(2, written.zeroDigit().front());
    // The unit strings from SplitSize, each with a leading space, only choose a translatable
    // pattern; any unit other than KB, MB or GB is written as TB.
    if (parts.Unit == " KB") return QCoreApplication::translate("TSizeText", "%1 KB").arg(number);
    if (parts.Unit == " MB") return QCoreApplication::translate("TSizeText", "%1 MB").arg(number);
    if (parts.Unit == " GB") return QCoreApplication::translate("TSizeText", "%1 GB").arg(number);
    return QCoreApplication::translate("TSizeText", "%1 TB").arg(number);
}
