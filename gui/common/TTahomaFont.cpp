/*
 * Chooses and caches the window's font family and builds fonts and width measures from it.
 * FindFamily runs once. It prefers an installed Tahoma; otherwise it registers the known
 * Tahoma-compatible files and takes the first family one of them yields, and it falls back to the
 * system's general font. Make and TextWidth both use the cached family.
 */
#include "common/TTahomaFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace {

// Where Tahoma-compatible font files are found on systems without Tahoma itself
// (Debian's fonts-wine ships one).
const char* const FontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
    "/usr/share/fonts/truetype/wine/tahoma.ttf",
    "/usr/share/fonts/truetype/wine/tahomabd.ttf",
};

QString FindFamily() {
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive))
        return QStringLiteral("Tahoma");
    QString family;
    for (const char* file : FontFiles) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        // A file that fails to load gives a negative id and is skipped. After a family is found,
        // the loop still registers the remaining files (such as the bold one) but keeps the first
        // family name.
        if (id < 0 || !family.isEmpty()) continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) family = families.first();
    }
    if (!family.isEmpty()) return family;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace

QString TTahomaFont::Family() {
    // Built once, on the window thread, the first time a page asks for its font.
    static const QString family = FindFamily();
    return family;
}

QFont TTahomaFont::Make(int pixelHeight, bool bold, bool underline) {
    QFont font(Family());
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    // The style hint lets Qt pick a sans-serif face when the family cannot be matched.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

int TTahomaFont::TextWidth(const QFont& font, const QString& text) {
    QFont hinted = font;
    hinted.setHintingPreference(QFont::PreferFullHinting);
    // Text sized by the larger of the two advances is not clipped where hinting makes it wider.
    return std::max(QFontMetrics(font).horizontalAdvance(text),
                    QFontMetrics(hinted).horizontalAdvance(text));
}
