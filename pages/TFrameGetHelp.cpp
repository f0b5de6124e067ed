/*
 * Builds a fixed-size help panel: a picture filling the frame, a wrapped caption, five links to
 * pages of the product site and a button that opens the site itself. Every label goes through
 * Paint for the same light panel colours and its place, and MakeLink adds the link font and then
 * lets each link take the size of its caption, so only the x and y given to it last. All children
 * are parented to the frame, which owns them.
 */
#include "pages/TFrameGetHelp.h"

#include "controls/TArtwork.h"
#include "controls/TShellOpen.h"
#include "controls/TTahomaFont.h"
#include "settings/SiteAddresses.h"

namespace {

// Set behind every caption and link so the text sits on a plain panel over the background picture.
const QColor PanelBackground(248, 248, 248);

// The Window colour shows only because autofill is turned on; without it the picture beneath would
// show through the text.
void Paint(QLabel* label, int x, int y, int width, int height) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, PanelBackground);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setGeometry(x, y, width, height);
}

// Paint runs before adjustSize, so the width and height passed in are soon replaced by the
// caption's own size in the link font.
TURLLabel* MakeLink(QWidget* parent, const QString& caption, std::string_view path, int x, int y,
                    int width, int height) {
    auto* link = new TURLLabel(caption, TShellOpen::SiteAddress(ProductWebSite, path), parent);
    link->setFont(TTahomaFont::Make(13, false, true));
    Paint(link, x, y, width, height);
    link->adjustSize();
    return link;
}

}  // namespace

// Image1 is made first, so every label made after it is drawn above it.
TFrameGetHelp::TFrameGetHelp(QWidget* owner) : QWidget(owner) {
    setFixedSize(682, 367);
    Image1 = new QLabel(this);
    Image1->setPixmap(TArtwork::Picture(QStringLiteral("help_background")));
    Image1->setGeometry(0, 0, 682, 367);

    Label1 = new QLabel(QStringLiteral("Need help using Lorvane? Just visit our website for help "
                                       "with many common issues."),
                        this);
    Label1->setFont(TTahomaFont::Make(13));
    Label1->setWordWrap(true);
    Paint(Label1, 192, 64, 424, 32);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The first four links stand 19 pixels apart from y 128; the fifth is set off lower, at 220.
    URLLabel1 = MakeLink(this, QStringLiteral("How to Use Lorvane?"), HelpUsePath, 192, 128, 195, 16);
    URLLabel2 = MakeLink(this, QStringLiteral("Which cookies should I ignore?"), HelpWhatToIgnorePath,
                         192, 147, 176, 16);
    URLLabel3 = MakeLink(this, QStringLiteral("How often should I clean cookies?"), HelpOftenPath,
                         192, 166, 193, 16);
    URLLabel4 = MakeLink(this, QStringLiteral("What are Flash cookies?"), HelpWhatArePath, 192, 185,
                         139, 16);
    URLLabel5 = MakeLink(this, QStringLiteral("Visit Online Help"), {}, 192, 220, 93, 16);

    // The pressed, hover and normal pictures are all set before SetPicture shows the normal one.
    BtOnlineHelp = new TImageButton(this);
    BtOnlineHelp->SetImgOnClick(TArtwork::Picture(QStringLiteral("onlinehelp_pressed")));
    BtOnlineHelp->SetImgOver(TArtwork::Picture(QStringLiteral("onlinehelp_over")));
    BtOnlineHelp->SetImgNormal(TArtwork::Picture(QStringLiteral("onlinehelp_normal")));
    BtOnlineHelp->move(9, 317);
    BtOnlineHelp->SetPicture(BtOnlineHelp->ImgNormal());
    connect(BtOnlineHelp, &TImageButton::OnClick, this, [this] { BtOnlineHelpClick(); });
}

// Opens the product site's address built with no path.
void TFrameGetHelp::BtOnlineHelpClick() {
    TShellOpen::Address(TShellOpen::SiteAddress(ProductWebSite));
}
