// The texts and links of the help and about pages: black on the pages' light panel.
#pragma once

#include <QString>
#include <string_view>

class QLabel;
class QWidget;
class TURLLabel;

class TInfoPageText {
public:
    // Colours a label for the panel and places it.
    static void Paint(QLabel* label, int x, int y, int width, int height);
    // A link to a path of a site, underlined Tahoma of the given pixel height.
    static TURLLabel* MakeLink(QWidget* parent, const QString& caption, std::string_view site,
                               std::string_view path, int fontPixels, int x, int y, int width,
                               int height);
};
