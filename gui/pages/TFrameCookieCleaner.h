// The page on which the user scans the Flash Player stores, sees how many cookie files
// and domains were found, opens their folders and deletes them. It holds the result of
// the last scan and hosts the detailed report page and the ignore list page behind two
// tabs.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "common/TImageButton.h"
#include "jobs/TOperations.h"
#include "jobs/TThreadFlashCookiesDeleter.h"
#include "jobs/TThreadFlashCookiesScanner.h"
#include "pages/TFrameFlashCookieDetailedReport.h"
#include "pages/TFrameFlashCookieIgnoreList.h"
#include "pages/TUndoRun.h"
#include "store/TFDList.h"

class TFrameCookieCleaner : public QWidget {
    Q_OBJECT
public:
    explicit TFrameCookieCleaner(QWidget* owner = nullptr);
    ~TFrameCookieCleaner() override;

    // Starts an interactive scan (nothing while a scan or deletion of this page runs).
    void StartScan(bool deleteAfterwards);
    // Starts an interactive deletion of the last scan's entries.
    void DeleteCookies();
    // Opens the folders of the selected domain's files, or the settings store; when the
    // last scan looked at other programs' stores too, the root of each store that holds
    // the selected domain, or of every store scanned, one window per store.
    void ViewCookies();
    // Scans and deletes, blocking the calling (window) thread until both have finished;
    // throws TDataFileError, deleting nothing, when the ignore list cannot be read.
    void AutoClean();
    // Clears the ignore list and removes every undo set; refuses while busy and reports a
    // failure.
    void ClearProgramData();
    // The "Undo" link after a deletion that kept what it took: its set put back (asking
    // about files saved again since), then a new scan. The number of files put back.
    int UndoLastDeletion();
    // The undo's dialogs, which tests replace.
    TUndoRun FUndoRun;

    // A scan or a deletion of this page is running.
    bool Busy() const { return !BtScanCookies->IsEnabled(); }
    // The running scan's or deletion's counts (null while idle), and what a tick of the
    // progress timer does with them: the count so far in the Flash Cookies line.
    const TProgress* Progress() const { return FProgress.get(); }
    void ShowProgress();
    // The records of the last scan; null until the first scan has completed and while a
    // deletion works on them.
    const TFDList* CookieList() const { return FCookieList.get(); }
    TFrameFlashCookieDetailedReport* ReportPage() const { return FReportPage; }
    TFrameFlashCookieIgnoreList* IgnoreListPage() const { return FIgnoreListPage; }

    void BtScanCookiesClick() { StartScan(false); }
    void BtViewCookiesClick() { ViewCookies(); }
    void BtDeleteCookiesClick() { DeleteCookies(); }
    // Asks the running scan or deletion to stop where it stands; it then delivers what it
    // did until then.
    void BtStopClick();
    void TabFlashCookiesClick();
    void TabIgnoredCookiesClick();

    // The layout's components.
    QLabel* SideBar;
    TImageButton* BtDeleteCookies;
    TImageButton* BtViewCookies;
    TImageButton* BtScanCookies;
    TImageButton* TabFlashCookies;
    TImageButton* TabIgnoredCookies;
    QLabel* Label1;
    QLabel* LbFlashCookiesCount;
    QLabel* LbDomainCount;
    // Below the two counts, only after a deletion: what it took away and left (the whole
    // text in its tooltip when the line cuts it).
    QLabel* LbCleanSummary;
    // Beside the progress, only while a scan or a deletion runs.
    QPushButton* BtStop;
    // Under the summary, only after a deletion that kept what it took.
    QLabel* LbUndo;

signals:
    // A scan or deletion of this page has delivered its result (after the labels and the
    // report were updated).
    void ScanFinished();
    void DeletionFinished();

private:
    void ScanDone(TThreadFlashCookiesScanner& scanner);
    void DeletionDone(TThreadFlashCookiesDeleter& deleter);
    void SetButtonsEnabled(bool enabled);
    void SetLabel(QLabel* label, const QString& text);
    // Shows text below the counts (LbCleanSummary), with whole (when given) as its tooltip
    // and its name for screen readers.
    void ShowNote(const QString& text, const QString& whole = {});

    TFrameFlashCookieDetailedReport* FReportPage;
    TFrameFlashCookieIgnoreList* FIgnoreListPage;
    // The last scan's records; handed to the deletion while it runs and back after it.
    std::unique_ptr<TFDList> FCookieList;
    // The stores of the last scan, which its records index.
    std::vector<TFlashStore> FStores = TOperations::FlashPlayerStores();
    // The running (or last) scan and deletion; releasing one waits for its thread.
    std::unique_ptr<TThreadFlashCookiesScanner> FScanner;
    std::unique_ptr<TThreadFlashCookiesDeleter> FDeleter;
    // Ticks while busy; the counts come from the running thread's progress.
    QTimer FProgressTimer;
    std::shared_ptr<TProgress> FProgress;
    bool FDeleting = false;
    // The undo set of the last deletion (empty when it kept nothing).
    std::string FUndoSet;
    // The counts shown before the running scan, shown again should it fail.
    QString FCountsBefore[2];
};
