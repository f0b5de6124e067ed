#include "pages/TFrameCookieCleaner.h"

#include "common/TArtwork.h"
#include "common/TCleanSummaryText.h"
#include "common/TColouredLabel.h"
#include "common/TFailureText.h"
#include "common/TFittedText.h"
#include "common/TMessageBox.h"
#include "common/TShellOpen.h"
#include "common/TTahomaFont.h"
#include "common/TURLLabel.h"
#include "common/TWindowThreadSynchronizer.h"
#include "jobs/TOperations.h"
#include "pages/TDateText.h"
#include "platform/DataFileError.h"

namespace {

const QColor PageBackground(34, 39, 43);
const QColor LabelBackground(73, 72, 77);

TImageButton* MakeButton(QWidget* parent, const QString& name, int x, int y, bool withHighLight) {
    auto* button = TImageButton::FromArtwork(
        parent, name, withHighLight ? TImageButton::WithHighLight : TImageButton::BasicLooks);
    button->move(x, y);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height,
                  int pixelHeight, bool bold) {
    auto* label = TColouredLabel::Make(parent, text, TTahomaFont::Make(pixelHeight, bold),
                                       LabelBackground, Qt::white);
    label->setGeometry(x, y, width, height);
    label->setMinimumSize(width, height);
    return label;
}

}  // namespace

TFrameCookieCleaner::TFrameCookieCleaner(QWidget* owner) : QWidget(owner) {
    setFixedSize(684, 371);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, PageBackground);
    setPalette(palette);
    setAutoFillBackground(true);

    SideBar = new QLabel(this);
    SideBar->setPixmap(TArtwork::Picture(QStringLiteral("sidebar")));
    SideBar->setGeometry(0, 0, 171, 371);
    BtDeleteCookies = MakeButton(this, QStringLiteral("delete"), 8, 321, false);
    BtViewCookies = MakeButton(this, QStringLiteral("view"), 8, 276, false);
    BtScanCookies = MakeButton(this, QStringLiteral("scan"), 8, 230, false);
    TabFlashCookies = MakeButton(this, QStringLiteral("tab_flash"), 172, 0, true);
    TabIgnoredCookies = MakeButton(this, QStringLiteral("tab_ignored"), 304, 0, true);
    TabIgnoredCookies->SetHighLighted(true);
    Label1 = MakeLabel(this, tr("Result:"), 16, 134, 53, 18, 15, true);
    LbFlashCookiesCount =
        MakeLabel(this, tr("Flash Cookies: Not Found"), 16, 160, 145, 16, 13, false);
    LbDomainCount = MakeLabel(this, tr("Domain: Not Found"), 16, 182, 110, 16, 13, false);
    LbCleanSummary = MakeLabel(this, QString(), 16, 199, 147, 24, 10, false);
    LbCleanSummary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LbCleanSummary->setObjectName(QStringLiteral("LbCleanSummary"));
    LbCleanSummary->hide();
    BtStop = new QPushButton(tr("Stop"), this);
    BtStop->setObjectName(QStringLiteral("BtStop"));
    BtStop->setFont(TTahomaFont::Make(12, false));
    BtStop->setGeometry(16, 202, 90, 22);
    BtStop->hide();
    connect(BtStop, &QPushButton::clicked, this, [this] { BtStopClick(); });
    // After a deletion that kept what it took: puts it back.
    auto* undo = new TURLLabel(tr("Undo"), QString(), this);
    // Beside "Result:", where the summary it belongs to is read from.
    undo->setFont(TTahomaFont::Make(13, false, true));
    undo->setGeometry(104, 135, 60, 17);
    TColouredLabel::Paint(undo, LabelBackground);
    undo->setObjectName(QStringLiteral("LbUndo"));
    undo->OnClick = [this] { UndoLastDeletion(); };
    LbUndo = undo;
    LbUndo->hide();

    connect(BtScanCookies, &TImageButton::OnClick, this, [this] { BtScanCookiesClick(); });
    connect(BtViewCookies, &TImageButton::OnClick, this, [this] { BtViewCookiesClick(); });
    connect(BtDeleteCookies, &TImageButton::OnClick, this, [this] { BtDeleteCookiesClick(); });
    connect(TabFlashCookies, &TImageButton::OnClick, this, [this] { TabFlashCookiesClick(); });
    connect(TabIgnoredCookies, &TImageButton::OnClick, this, [this] { TabIgnoredCookiesClick(); });

    for (TImageButton* button : {BtScanCookies, BtViewCookies, BtDeleteCookies})
        button->SetPicture(button->ImgNormal());

    FReportPage = new TFrameFlashCookieDetailedReport(this);
    FIgnoreListPage = new TFrameFlashCookieIgnoreList(this);
    FReportPage->move(172, 21);
    FIgnoreListPage->move(172, 21);
    TabFlashCookies->SetPicture(TabFlashCookies->ImgNormal());
    TabIgnoredCookies->SetPicture(TabIgnoredCookies->ImgHighLight());
    FReportPage->OnRestored = [this] {
        if (!Busy()) StartScan(false);
    };
    // A backup would take a list that a deletion is changing, a restore would write files
    // that a deletion then takes away: neither starts while this page is busy.
    FReportPage->MayUseStores = [this] {
        if (!Busy()) return true;
        TMessageBox::Warning(this,
                             tr("A scan or a deletion is running. Back up or restore when it "
                                "has finished."),
                             QMessageBox::Information);
        return false;
    };
    FReportPage->OnDomainIgnoreChanged = [this](TDomainItem& item) {
        FIgnoreListPage->AddIgnoredDomain(item);
    };
    FIgnoreListPage->OnDomainIgnoreChanged = [this](TDomainItem& item) {
        FReportPage->DomainUnignored(item);
    };
    FIgnoreListPage->hide();
    FProgressTimer.setInterval(250);
    connect(&FProgressTimer, &QTimer::timeout, this, [this] { ShowProgress(); });
    // Tab goes down the side bar's buttons, then to the tabs and the page below them.
    setTabOrder(BtScanCookies, BtViewCookies);
    setTabOrder(BtViewCookies, BtDeleteCookies);
    setTabOrder(BtDeleteCookies, TabFlashCookies);
    setTabOrder(TabFlashCookies, TabIgnoredCookies);
}

TFrameCookieCleaner::~TFrameCookieCleaner() {
    // A scan or deletion still running is waited for as its owner goes (FScanner,
    // FDeleter); what it had handed over to the window thread is dropped.
    FScanner.reset();
    FDeleter.reset();
    FReportPage->OnDomainIgnoreChanged = nullptr;
    FReportPage->OnRestored = nullptr;
    FReportPage->MayUseStores = nullptr;
    FIgnoreListPage->OnDomainIgnoreChanged = nullptr;
}

void TFrameCookieCleaner::SetButtonsEnabled(bool enabled) {
    for (TImageButton* button : {BtScanCookies, BtViewCookies, BtDeleteCookies})
        button->SetIsEnabled(enabled);
    // The buttons are the busy state: the progress ticks exactly while they are disabled.
    if (enabled) {
        FProgressTimer.stop();
        FProgress.reset();
    } else {
        FProgressTimer.start();
    }
    BtStop->setEnabled(!enabled);
    BtStop->setVisible(!enabled);
}

void TFrameCookieCleaner::BtStopClick() {
    if (!FProgress) return;
    FProgress->Stop = true;
    BtStop->setEnabled(false);
}

void TFrameCookieCleaner::ShowNote(const QString& text, const QString& whole) {
    // Two lines under the counts, the rest cut; the whole text in the tooltip.
    TFittedText::Set(LbCleanSummary, text, 147, 2);
    LbCleanSummary->setToolTip(whole.isEmpty() ? text : whole);
    LbCleanSummary->setAccessibleName(whole.isEmpty() ? text : whole);
    LbCleanSummary->show();
}

void TFrameCookieCleaner::ShowProgress() {
    if (!FProgress) return;
    const int32_t found = FProgress->Found.load(std::memory_order_relaxed);
    const int32_t deleted = FProgress->Deleted.load(std::memory_order_relaxed);
    // The count alone on the Flash Cookies line, so that it stays readable in the side bar;
    // the Domain line says what is going on.
    if (FDeleting)
        SetLabel(LbFlashCookiesCount, tr("Deleted: %n", nullptr, deleted));
    else if (found > 0)
        SetLabel(LbFlashCookiesCount, tr("Flash Cookies: %n", nullptr, found));
}

void TFrameCookieCleaner::SetLabel(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

void TFrameCookieCleaner::StartScan(bool deleteAfterwards) {
    // One operation at a time: a deletion may be editing the list that a scan replaces.
    if (Busy()) return;
    FCountsBefore[0] = LbFlashCookiesCount->text();
    FCountsBefore[1] = LbDomainCount->text();
    SetLabel(LbFlashCookiesCount, tr("Flash Cookies: Scanning"));
    SetLabel(LbDomainCount, tr("Domain: Scanning"));
    LbCleanSummary->hide();
    SetButtonsEnabled(false);
    FScanner = TOperations::StartScan(
        deleteAfterwards, [this](TThreadFlashCookiesScanner& scanner) { ScanDone(scanner); },
        TWindowThreadSynchronizer::For(this));
    FDeleting = false;
    FProgress = FScanner->Progress;
}

void TFrameCookieCleaner::ScanDone(TThreadFlashCookiesScanner& scanner) {
    SetButtonsEnabled(true);
    if (!scanner.ErrorMessage.empty()) {
        // Nothing was found, since nothing could be looked at: the last result stays shown.
        SetLabel(LbFlashCookiesCount, FCountsBefore[0]);
        SetLabel(LbDomainCount, FCountsBefore[1]);
        emit ScanFinished();
        TMessageBox::Warning(
            this, tr("The scan failed: %1").arg(QString::fromStdString(scanner.ErrorMessage)));
        return;
    }
    try {
        // This page is the last to look at the scanner's result: it takes the list over.
        FCookieList = scanner.TakeResults();
        FStores = scanner.Stores;
        FReportPage->LoadCookieList(FCookieList.get(), scanner.Report.get());
        SetLabel(LbFlashCookiesCount,
                 tr("Flash Cookies: %n", nullptr, static_cast<int>(scanner.FileCount)));
        SetLabel(LbDomainCount, tr("Domain: %n", nullptr, FReportPage->Rows().Count()));
        if (scanner.Stopped)
            ShowNote(tr("Stopped: only what the scan had found is shown."));
        else if (scanner.DeleteAfterwards)
            DeleteCookies();
    } catch (...) {
        // The page stays usable; the result is simply not shown.
    }
    emit ScanFinished();
}

void TFrameCookieCleaner::DeleteCookies() {
    if (!FCookieList || Busy()) return;
    try {
        FDeleter = TOperations::StartDeletion(
            std::move(FCookieList),
            [this](TThreadFlashCookiesDeleter& deleter) { DeletionDone(deleter); },
            TWindowThreadSynchronizer::For(this), FStores);
    } catch (const TDataFileError& error) {
        // The ignore list cannot be read: nothing is deleted, the list stays shown.
        TMessageBox::Warning(this, QString::fromUtf8(error.what()), QMessageBox::Warning);
        return;
    }
    SetButtonsEnabled(false);
    SetLabel(LbDomainCount, tr("Domain: Deleting"));
    FDeleting = true;
    FProgress = FDeleter->Progress;
}

void TFrameCookieCleaner::DeletionDone(TThreadFlashCookiesDeleter& deleter) {
    SetButtonsEnabled(true);
    FCookieList = deleter.TakeList();
    SetLabel(LbFlashCookiesCount,
             tr("Flash Cookies: %n", nullptr, static_cast<int>(deleter.KeptCount)));
    FReportPage->LoadCookieList(FCookieList.get(), deleter.Report.get());
    SetLabel(LbDomainCount, tr("Domain: %n", nullptr, FReportPage->Rows().Count()));
    FUndoSet = deleter.UndoSet.Files > 0 ? deleter.UndoSet.Name : std::string();
    const QString summary = TCleanSummaryText::Of(
        deleter.Summary,
        FUndoSet.empty() ? QString() : TDateText::DateAndTime(deleter.Summary.UndoUntil));
    // Two short lines under the counts; the whole text in the tooltip.
    const QString stopped = deleter.Stopped ? tr("Stopped: %1") : QStringLiteral("%1");
    ShowNote(stopped.arg(TCleanSummaryText::Lines(deleter.Summary)), stopped.arg(summary));
    LbUndo->setVisible(!FUndoSet.empty());
    emit DeletionFinished();
    if (!deleter.ErrorMessage.empty()) {
        TMessageBox::Warning(
            this, tr("The deletion failed: %1").arg(QString::fromStdString(deleter.ErrorMessage)));
        return;
    }
    // Each file that stayed against the user's wish, with why, as the command line names
    // them; the first ones, the rest counted.
    if (deleter.Failures.empty()) return;
    constexpr size_t Named = 20;
    QString text =
        tr("%n file(s) could not be deleted:", nullptr, static_cast<int>(deleter.Failures.size()));
    for (size_t i = 0; i < deleter.Failures.size() && i < Named; ++i)
        text += QLatin1Char('\n') + TFailureText::Of(deleter.Failures[i]);
    if (deleter.Failures.size() > Named)
        text += QLatin1Char('\n') +
                tr("and %n more", nullptr, static_cast<int>(deleter.Failures.size() - Named));
    TMessageBox::Warning(this, text);
}

int TFrameCookieCleaner::UndoLastDeletion() {
    if (FUndoSet.empty() || Busy()) return 0;
    const int restored = FUndoRun.Undo(this, FUndoSet);
    // The set is gone or keeps what did not go back; the stores have changed either way.
    FUndoSet.clear();
    LbUndo->hide();
    LbCleanSummary->hide();
    StartScan(false);
    return restored;
}

void TFrameCookieCleaner::AutoClean() {
    TCleanOutcome outcome = TOperations::Clean();
    FCookieList = std::move(outcome.Left);
    FStores = std::move(outcome.Stores);
}

void TFrameCookieCleaner::ViewCookies() {
    const TFDList* list = FCookieList.get();
    if (!list || Busy()) return;
    const int selected = FReportPage->ItemIndex();
    const std::string* domain =
        selected < 0 ? nullptr : &FReportPage->Rows().Item(selected).DomainName;
    for (const std::string& folder : TOperations::FoldersToView(*list, FStores, domain))
        TShellOpen::Folder(folder);
}

void TFrameCookieCleaner::ClearProgramData() {
    if (!BtScanCookies->IsEnabled()) {
        TMessageBox::Warning(this,
                             tr("Lorvane is currently trying to retrieve flash cookie data "
                                "from your file system. Please try again later."),
                             QMessageBox::Information);
        return;
    }
    if (!FIgnoreListPage->ClearIgnoreList()) {
        TMessageBox::Warning(this,
                             tr("Cannot clear program data because the configuration file for "
                                "ignored cookie list is being used. Please try again later."),
                             QMessageBox::Warning);
        return;
    }
    std::string reason;
    if (!TOperations::RemoveUndoSets(reason))
        TMessageBox::Warning(
            this,
            tr("The undo sets could not all be removed: %1").arg(QString::fromUtf8(reason.c_str())),
            QMessageBox::Warning);
    FUndoSet.clear();
    LbUndo->hide();
}

void TFrameCookieCleaner::TabFlashCookiesClick() {
    TabIgnoredCookies->SetHighLighted(true);
    TabFlashCookies->SetHighLighted(false);
    FReportPage->show();
    FIgnoreListPage->hide();
}

void TFrameCookieCleaner::TabIgnoredCookiesClick() {
    TabIgnoredCookies->SetHighLighted(false);
    TabFlashCookies->SetHighLighted(true);
    FReportPage->hide();
    FIgnoreListPage->show();
}
