/*
 * Builds the splash dialog by hand: fixed-size, frameless and modal, centred on its screen, with
 * the picture, the version, the licence link and a continue button that closes it. The page area
 * holds the browser from TSplashPageLoader when its module loads, otherwise a link. A failed load
 * swaps the browser for that same link. FormCreate runs last in the constructor and starts the
 * page load; each finished load hides the body's vertical scrolling and then emits DocumentStyled.
 */
#include "app/TSplashForm.h"

#include <QIcon>
#include <QPointer>
#include <QScreen>
#include <QUrl>

#include "app/TSplashPageLoader.h"
#include "common/TArtwork.h"
#include "common/TProductSite.h"
#include "common/TTahomaFont.h"
#include "settings/SiteAddresses.h"

TSplashForm::TSplashForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("SplashForm"));
    setWindowTitle(QStringLiteral("Lorvane"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(683, 466);
    setFont(TTahomaFont::Make(11));
    // The window colour takes the palette's button colour, and the background is filled with it.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    // Spans x from -9 to 681 of the 683-pixel dialog, so the picture's left 9 pixels are cut off.
    Image1->setGeometry(-9, 0, 690, 466);
    Image1->setPixmap(TArtwork::Picture(QStringLiteral("splash_background")));
    Label1 = new QLabel(tr("Lorvane\nVersion %1")
                            .arg(QString::fromUtf8(ProgramVersion.data(), ProgramVersion.size())),
                        this);
    Label1->setGeometry(216, 87, 159, 34);
    Label1->setWordWrap(true);
    Label1->setFont(TTahomaFont::Make(13));
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    ImageButton1 = TImageButton::FromArtwork(this, QStringLiteral("splash_continue"));
    ImageButton1->setGeometry(439, 92, 227, 42);
    connect(ImageButton1, &TImageButton::OnClick, this, [this] { ImageButton1Click(); });
    WebBrowser1 = TSplashPageLoader::Make(this);
    if (WebBrowser1) {
        // PageArea is 710 by 258 from y 214, which reaches past the dialog's 683 by 466, so the
        // browser's right and bottom edges are clipped.
        WebBrowser1->Widget()->setGeometry(PageArea);
        WebBrowser1->Loaded = [this] { WebBrowser1DocumentComplete(); };
        // The site cannot be reached: our own page, the link, rather than the browser's.
        WebBrowser1->Failed = [this] {
            WebBrowser1->Widget()->hide();
            ShowPageLink();
        };
    } else {
        // Without the module the link shows from the start, and no Loaded or Failed ever runs.
        ShowPageLink();
    }
    URLLabel1 = new TURLLabel(tr("End User License Agreement"), TProductSite::At(EulaPath), this);
    URLLabel1->setGeometry(216, 120, 159, 14);
    URLLabel1->setFont(TTahomaFont::Make(12, false, true));
    URLLabel1->setAttribute(Qt::WA_TranslucentBackground);
    ImageButton1->SetPicture(ImageButton1->ImgNormal());

    // Centres the dialog on the available area of its screen, leaving out task bars; without a
    // screen it stays where it was placed.
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

TSplashForm::~TSplashForm() = default;

void TSplashForm::ShowPageLink() {
    // The link is built only once, so a second failure just shows it again.
    if (!PageLink) {
        PageLink = new TURLLabel(tr("Read the Lorvane welcome page in your web browser"),
                                 TProductSite::At(SplashPath), this);
        PageLink->setObjectName(QStringLiteral("SplashPageLink"));
        PageLink->setFont(TTahomaFont::Make(12, false, true));
        PageLink->setAlignment(Qt::AlignCenter);
        // Cut to 683 by 250, the link fits inside the dialog (683 wide, and 214 + 250 = 464 of 466
        // high), where PageArea reaches past it.
        PageLink->setGeometry(PageArea.adjusted(0, 0, -27, -8));
    }
    PageLink->show();
}

void TSplashForm::FormCreate() {
    const QPixmap icon = TArtwork::Picture(QStringLiteral("icon"));
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
    // The load starts only after the constructor has set Loaded and Failed, so no finished load
    // goes unheard.
    if (WebBrowser1) WebBrowser1->Load(QUrl(TProductSite::At(SplashPath)));
}

void TSplashForm::ImageButton1Click() {
    // Closing ends the caller's modal exec.
    close();
}

void TSplashForm::WebBrowser1DocumentComplete() {
    // A document without a body (an image, say) is left as it is.
    WebBrowser1->RunScript(
        QStringLiteral("if (document.body) document.body.style.overflowY = 'hidden';"),
        [guard = QPointer<TSplashForm>(this)](const QVariant&) {
            if (guard) emit guard->DocumentStyled();
        });
}
