/*
 * Creates the help and about pages' texts and links in one style: painted for the light panel,
 * placed, and for links underlined Tahoma pointing at a site path.
 */
#include "pages/TInfoPageText.h"

#include <QLabel>

#include "common/TColouredLabel.h"
#include "common/TShellOpen.h"
#include "common/TTahomaFont.h"
#include "common/TURLLabel.h"

void TInfoPageText::Paint(QLabel* label, int x, int y, int width, int height) {
    // The colour is built once, on the first call.
    static const QColor PanelBackground(248, 248, 248);
    TColouredLabel::Paint(label, PanelBackground);
    label->setGeometry(x, y, width, height);
}

TURLLabel* TInfoPageText::MakeLink(QWidget* parent, const QString& caption, std::string_view site,
                                   std::string_view path, int fontPixels, int x, int y, int width,
                                   int height) {
    auto* link = new TURLLabel(caption, TShellOpen::SiteAddress(site, path), parent);
    link->setFont(TTahomaFont::Make(fontPixels, false, true));
    // adjustSize runs after placing, so a link keeps the given position but takes its text's size
    // instead of the given width and height.
    Paint(link, x, y, width, height);
    link->adjustSize();
    return link;
}
