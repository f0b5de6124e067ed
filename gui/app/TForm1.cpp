#include "app/TForm1.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "app/TUpdateChecker.h"
#include "common/TArtwork.h"
#include "common/TCleanSummaryText.h"
#include "common/TMessageBox.h"
#include "common/TProductSite.h"
#include "common/TShellOpen.h"
#include "common/TTahomaFont.h"
#include "common/TWindowThreadSynchronizer.h"
#include "jobs/TOperations.h"
#include "pages/TDateText.h"
#include "platform/DataFileError.h"
#include "settings/SiteAddresses.h"

namespace {

TImageButton* MakeNavButton(QWidget* parent, const QString& name, int x, bool highLighted) {
    auto* button = TImageButton::FromArtwork(parent, name, TImageButton::WithHighLight);
    button->setGeometry(x, 52, 165, 36);
    button->SetHighLighted(highLighted);
    return button;
}

}  // namespace

TForm1::TForm1(std::vector<std::string> arguments, std::shared_ptr<TSchedulerPlatform> platform)
    : QWidget(nullptr), FArguments(std::move(arguments)), FPlatform(std::move(platform)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lorvane"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(690, 466);
    // The design's colours whatever the desktop's theme: a light palette with dark text for
    // the pages' check boxes, radio buttons and lists (a dark theme would give them light
    // text on the light pages), and the window's own dark grey behind the pages.
    QPalette palette(QColor(240, 240, 240));
    palette.setColor(QPalette::Window, QColor(34, 39, 43));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(TTahomaFont::Make(11));

    bg = new QLabel(this);
    bg->setGeometry(0, 0, 690, 90);
    bg->setPixmap(TArtwork::Picture(QStringLiteral("header")));
    bg->setAccessibleName(tr("Lorvane"));
    bg->setAccessibleDescription(tr("Lorvane, the Flash cookie cleaner"));
    NavCookieCleaner = MakeNavButton(this, QStringLiteral("nav_cleaner"), 5, false);
    NavSettings = MakeNavButton(this, QStringLiteral("nav_settings"), 176, true);
    NavGetHelp = MakeNavButton(this, QStringLiteral("nav_help"), 347, true);
    NavLearnMore = MakeNavButton(this, QStringLiteral("nav_about"), 518, true);
    connect(NavCookieCleaner, &TImageButton::OnClick, this,
            [this] { NavCookieCleanerClick(NavCookieCleaner); });
    connect(NavSettings, &TImageButton::OnClick, this, [this] { NavSettingsClick(NavSettings); });
    connect(NavGetHelp, &TImageButton::OnClick, this, [this] { NavGetHelpClick(NavGetHelp); });
    connect(NavLearnMore, &TImageButton::OnClick, this,
            [this] { NavLearnMoreClick(NavLearnMore); });

    FormCreate();
    // The keyboard: F5 scans (on the cookie cleaner page); Tab runs along the navigation
    // bar, then through the page in view.
    auto* scanKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(scanKey, &QShortcut::activated, this, [this] {
        NavCookieCleanerClick(NavCookieCleaner);
        FCookieCleanerPage->StartScan(false);
    });
    setTabOrder(NavCookieCleaner, NavSettings);
    setTabOrder(NavSettings, NavGetHelp);
    setTabOrder(NavGetHelp, NavLearnMore);
    // The window is placed in the middle of the screen when it is first shown.
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    auto showDesignPictures = [this] {
        NavCookieCleaner->SetPicture(NavCookieCleaner->ImgNormal());
        for (TImageButton* button : {NavSettings, NavGetHelp, NavLearnMore})
            button->SetPicture(button->ImgHighLight());
    };
    // The navigation buttons' pictures as the design draws them, and the window's icon.
    showDesignPictures();
    const QPixmap icon = TArtwork::Picture(QStringLiteral("icon"));
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
    // The pages, in this order; each one's own creation work runs now.
    const bool startedWithE = !FArguments.empty() && FArguments.front() == "e";
    FCookieCleanerPage = new TFrameCookieCleaner(this);
    FSettingsPage = new TFrameSettings(this, startedWithE, FPlatform);
    FGetHelpPage = new TFrameGetHelp(this);
    FLearnMorePage = new TFrameLearnMore(this);
    // The settings page's events.
    FSettingsPage->OnClearProgramData = [this](QObject*) {
        FCookieCleanerPage->ClearProgramData();
    };
    FSettingsPage->OnUndone = [this](QObject*) { FCookieCleanerPage->StartScan(false); };
    FSettingsPage->OnCloseMainWindow = [this](QObject* sender) { CloseMainWindow(sender); };
    FSettingsPage->OnHideMainWindow = [this](QObject* sender) { HideMainWindow(sender); };
    FSettingsPage->OnShowMainWindow = [this](QObject* sender) { ShowMainWindow(sender); };
    FSettingsPage->OnSchedulerPrivilegeError = [this](QObject* sender) {
        ReportSchedulerPrivilegeError(sender);
    };
    // What went wrong before the events were connected is held for the first show: the
    // privilege warning of an "e" start, a failed save there, an unreadable ignore list.
    FHeldPrivilegeError = FSettingsPage->ConstructionPrivilegeError();
    if (!FSettingsPage->ConstructionError().isEmpty())
        FHeldErrors << FSettingsPage->ConstructionError();
    const std::string& ignoreListError = FCookieCleanerPage->IgnoreListPage()->LoadError();
    if (!ignoreListError.empty())
        FHeldErrors << QString::fromStdString(ignoreListError) + QLatin1Char('\n') +
                           tr("Nothing can be deleted or ignored until the file is repaired or "
                              "removed (Clear Program Data removes it).");
    // Every page in the same place below the navigation bar.
    for (QWidget* page :
         {static_cast<QWidget*>(FCookieCleanerPage), static_cast<QWidget*>(FSettingsPage),
          static_cast<QWidget*>(FGetHelpPage), static_cast<QWidget*>(FLearnMorePage)})
        page->move(4, 94);
    // The navigation buttons' pictures once more, then the first page: Settings for a start
    // with "e", the cookie cleaner otherwise.
    showDesignPictures();
    if (startedWithE)
        NavSettingsClick(NavSettings);
    else
        NavCookieCleanerClick(NavCookieCleaner);
}

void TForm1::ShowPage(QWidget* page, TImageButton* tab) {
    for (TImageButton* button : {NavCookieCleaner, NavSettings, NavGetHelp, NavLearnMore})
        button->SetHighLighted(button != tab);
    for (QWidget* each :
         {static_cast<QWidget*>(FCookieCleanerPage), static_cast<QWidget*>(FSettingsPage),
          static_cast<QWidget*>(FGetHelpPage), static_cast<QWidget*>(FLearnMorePage)})
        each->setVisible(each == page);
}

void TForm1::NavCookieCleanerClick(QObject*) {
    ShowPage(FCookieCleanerPage, NavCookieCleaner);
}
void TForm1::NavSettingsClick(QObject*) {
    ShowPage(FSettingsPage, NavSettings);
}
void TForm1::NavGetHelpClick(QObject*) {
    ShowPage(FGetHelpPage, NavGetHelp);
}
void TForm1::NavLearnMoreClick(QObject*) {
    ShowPage(FLearnMorePage, NavLearnMore);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TForm1::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit Closed();
}

void TForm1::FormShow() {
    if (FFirstShowDone) return;
    FFirstShowDone = true;
    FCookieCleanerPage->StartScan(false);
    if (FHeldPrivilegeError || !FHeldErrors.isEmpty())
        QTimer::singleShot(0, this, [this] { ShowHeldMessages(); });
    if (!FArguments.empty()) return;
    try {
        if (!TSettingsJobs::TakeUpdateCheckTurn(Now())) return;
    } catch (const std::exception& error) {
        // The standard error box; no check this time, the window stays usable.
        TMessageBox::Error(this, QString::fromUtf8(error.what()));
        return;
    }
    FUpdateChecker = TUpdateChecker::Create(TProductSite::At(VersionPath).toStdString(),
                                            std::string(ProgramVersion));
    FUpdateChecker->StartCheck(
        true,
        [this](bool updateAvailable, const std::string& newVersion, bool forceClose) {
            UpdateCheckDone(updateAvailable, newVersion, forceClose);
        },
        TWindowThreadSynchronizer::For(this));
    emit UpdateCheckStarted();
}

void TForm1::ShowHeldMessages() {
    if (FHeldPrivilegeError) {
        FHeldPrivilegeError = false;
        ReportSchedulerPrivilegeError(nullptr);
    }
    const QStringList errors = FHeldErrors;
    FHeldErrors.clear();
    for (const QString& error : errors) TMessageBox::Error(this, error);
}

void TForm1::RunAutomaticClean() {
    TCleanOutcome outcome;
    if (!TOperations::LogonClean(Now(), outcome)) return;
    if (TSettingsJobs::NotifyAfterAutoCleanOn() && outcome.Summary.DeletedAny() && OnNotice)
        OnNotice(tr("Lorvane cleaned Flash cookies"),
                 TCleanSummaryText::Of(outcome.Summary,
                                       outcome.UndoSet.Files > 0
                                           ? TDateText::DateAndTime(outcome.Summary.UndoUntil)
                                           : QString()));
}

void TForm1::ReportSchedulerPrivilegeError(QObject*) {
    TMessageBox::Warning(this, tr("Lorvane cannot set up scheduler because of lack of privilege."));
}

void TForm1::HideMainWindow(QObject*) {
    hide();
}

void TForm1::CloseMainWindow(QObject*) {
    close();
}

void TForm1::ShowMainWindow(QObject*) {
    show();
}

void TForm1::UpdateCheckDone(bool updateAvailable, const std::string& newVersion, bool forceClose) {
    if (updateAvailable) {
        QMessageBox box(
            QMessageBox::Information, tr("Update Available"),
            tr("Lorvane %1 is now available. Visit the website to download your update.")
                .arg(QString::fromStdString(newVersion)),
            QMessageBox::Ok | QMessageBox::Cancel, this);
        if (box.exec() == QMessageBox::Ok) TShellOpen::Address(TProductSite::At(UpdatePath));
    }
    if (forceClose) close();
}
