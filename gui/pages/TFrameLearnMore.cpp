/*
 * Builds the about page at a fixed size from labels and links placed at fixed pixel positions over
 * a background picture. MakeText gives each text label the page's font and position. The Licenses
 * link stays hidden unless one of the folders from LicenceFolders exists; it then opens the first
 * that does.
 */
#include "pages/TFrameLearnMore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "common/TArtwork.h"
#include "common/TShellOpen.h"
#include "common/TTahomaFont.h"
#include "pages/TInfoPageText.h"
#include "settings/SiteAddresses.h"

namespace {

QLabel* MakeText(QWidget* parent, const QString& text, bool bold, bool wrap, int x, int y,
                 int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setFont(TTahomaFont::Make(13, bold));
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TInfoPageText::Paint(label, x, y, width, height);
    // A label that does not wrap shrinks to its text, so pieces placed side by side on one line do
    // not overlap.
    if (!wrap) label->adjustSize();
    return label;
}

}  // namespace

TFrameLearnMore::TFrameLearnMore(QWidget* owner) : QWidget(owner) {
    setFixedSize(682, 367);
    Image1 = new QLabel(this);
    Image1->setPixmap(TArtwork::Picture(QStringLiteral("about_background")));
    Image1->setGeometry(0, 0, 682, 367);

    Label1 = MakeText(this, tr("About Flash Cookies:"), true, false, 192, 69, 134, 16);
    Label2 = MakeText(
        this,
        tr("Flash Cookies are small bits of data saved by websites you visit. They can be used "
           "to store website settings and info (like Flash game scores), to track website "
           "behavior, and to target advertisments. These cookies can reveal what websites you "
           "have visited. Also known as PIE (persistent identification element) and LSO\u2019s "
           "(local shared objects)."),
        false, true, 192, 90, 457, 80);
    Label3 = MakeText(this, tr("Legal:"), true, false, 192, 194, 39, 16);
    Label4 = MakeText(this, QStringLiteral(" "), false, true, 192, 216, 445, 32);
    // "our", the EULA link and ". Use at your own risk." form one sentence from three widgets on
    // the same line (y 249), at x 192, 215 and 244.
    Label5 = MakeText(this, tr("our"), false, false, 192, 249, 19, 16);
    URLLabel4 =
        TInfoPageText::MakeLink(this, tr("EULA"), ProductWebSite, EulaPath, 12, 215, 249, 29, 14);
    Label6 = MakeText(this, tr(". Use at your own risk."), false, false, 244, 249, 129, 16);
    URLLabel1 = TInfoPageText::MakeLink(this, tr("Software EULA"), ProductWebSite, EulaPath, 12, 37,
                                        180, 83, 14);
    URLLabel2 = TInfoPageText::MakeLink(this, QStringLiteral("Quillory "), MakerWebSite,
                                        ProductsPath, 12, 37, 197, 81, 14);
    URLLabel3 = TInfoPageText::MakeLink(this, tr("More Products"), ProductWebSite, ProductsPath, 12,
                                        37, 214, 79, 14);

    // The link is created with no address and hidden; it gets one only from a folder found below.
    URLLabel5 = TInfoPageText::MakeLink(this, tr("Licenses"), {}, {}, 12, 37, 231, 79, 14);
    URLLabel5->hide();
    // The first existing directory, in the order LicenceFolders gives, sets the link and the loop
    // stops.
    for (const QString& folder : LicenceFolders()) {
        if (!QFileInfo(folder).isDir()) continue;
        URLLabel5->SetURL(QUrl::fromLocalFile(folder).toString());
        URLLabel5->show();
        break;
    }

    BtVisitWebSite = TImageButton::FromArtwork(this, QStringLiteral("visitwebsite"));
    BtVisitWebSite->move(9, 317);
    BtVisitWebSite->SetPicture(BtVisitWebSite->ImgNormal());
    connect(BtVisitWebSite, &TImageButton::OnClick, this, [this] { BtVisitWebSiteClick(); });
}

QStringList TFrameLearnMore::LicenceFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    // cleanPath folds any "." or ".." parts of the joined install path into one plain path.
    return {program.filePath(QStringLiteral("licenses")),
            QDir::cleanPath(program.filePath(QStringLiteral(LORVANE_LICENCES_INSTALL_FOLDER)))};
}

void TFrameLearnMore::BtVisitWebSiteClick() {
    TShellOpen::Address(TShellOpen::SiteAddress(ProductWebSite));
}
