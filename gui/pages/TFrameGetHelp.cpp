/*
 * Builds the help page at a fixed 682 by 367 size. A background picture fills the page, with one
 * wrapped line of text and five links into the product web site placed at fixed pixel positions
 * over it. Below them is a button that opens the site itself.
 */
#include "pages/TFrameGetHelp.h"

#include "common/TArtwork.h"
#include "common/TShellOpen.h"
#include "common/TTahomaFont.h"
#include "pages/TInfoPageText.h"
#include "settings/SiteAddresses.h"

TFrameGetHelp::TFrameGetHelp(QWidget* owner) : QWidget(owner) {
    // The fixed size matches the background picture's geometry, so the pixel positions below line
    // up with the art.
    setFixedSize(682, 367);
    Image1 = new QLabel(this);
    Image1->setPixmap(TArtwork::Picture(QStringLiteral("help_background")));
    Image1->setGeometry(0, 0, 682, 367);

    Label1 = new QLabel(tr("Need help using Lorvane? Just visit our website for help with many "
                           "common issues."),
                        this);
    Label1->setFont(TTahomaFont::Make(13));
    Label1->setWordWrap(true);
    TInfoPageText::Paint(Label1, 192, 64, 424, 32);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    URLLabel1 = TInfoPageText::MakeLink(this, tr("How to Use Lorvane?"), ProductWebSite,
                                        HelpUsePath, 13, 192, 128, 195, 16);
    URLLabel2 = TInfoPageText::MakeLink(this, tr("Which cookies should I ignore?"), ProductWebSite,
                                        HelpWhatToIgnorePath, 13, 192, 147, 176, 16);
    URLLabel3 = TInfoPageText::MakeLink(this, tr("How often should I clean cookies?"),
                                        ProductWebSite, HelpOftenPath, 13, 192, 166, 193, 16);
    URLLabel4 = TInfoPageText::MakeLink(this, tr("What are Flash cookies?"), ProductWebSite,
                                        HelpWhatArePath, 13, 192, 185, 139, 16);
    // An empty path makes this link open the site itself rather than a help section.
    URLLabel5 = TInfoPageText::MakeLink(this, tr("Visit Online Help"), ProductWebSite, {}, 13, 192,
                                        220, 93, 16);

    BtOnlineHelp = TImageButton::FromArtwork(this, QStringLiteral("onlinehelp"));
    BtOnlineHelp->move(9, 317);
    BtOnlineHelp->SetPicture(BtOnlineHelp->ImgNormal());
    connect(BtOnlineHelp, &TImageButton::OnClick, this, [this] { BtOnlineHelpClick(); });
}

void TFrameGetHelp::BtOnlineHelpClick() {
    // Same target as the fifth link.
    TShellOpen::Address(TShellOpen::SiteAddress(ProductWebSite));
}
