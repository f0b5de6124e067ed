#include "pages/TInfoPageText.h"

#include <QLabel>
#include <QPalette>

#include "common/TShellOpen.h"
#include "common/TTahomaFont.h"
#include "common/TURLLabel.h"

void TInfoPageText::Paint(QLabel* label, int x, int y, int width, int height) {
    static const QColor PanelBackground(248, 248, 248);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, PanelBackground);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setGeometry(x, y, width, height);
}

TURLLabel* TInfoPageText::MakeLink(QWidget* parent, const QString& caption, std::string_view site,
                                   std::string_view path, int fontPixels, int x, int y, int width,
                                   int height) {
    auto* link = new TURLLabel(caption, TShellOpen::SiteAddress(site, path), parent);
    link->setFont(TTahomaFont::Make(fontPixels, false, true));
    Paint(link, x, y, width, height);
    link->adjustSize();
    return link;
}
