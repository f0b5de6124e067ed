// The page behind the flash-cookies tab: what the last scan found, one row per web
// domain, the Ignore button that puts the selected domain on the ignore list, and the
// "Show contents" link (or a double click on a row) that opens a window with what the
// domain's cookies hold; beside it "Back up…", which keeps a copy of the domain's cookies
// in a zip, and "Copy to Ruffle…", which copies the domain's game saves to where Ruffle
// desktop finds them; under the details "Restore…", which puts a backup back.
#pragma once

#include <QLabel>
#include <string>
#include <vector>

#include "pages/TBackupRestore.h"
#include "pages/TCopyToRuffle.h"
#include "pages/TFormSolContents.h"
#include "pages/TFrameTarnwickIgnoreBase.h"
#include "store/TFDList.h"
#include "store/TFlashStore.h"

class TDomainReport;

class TFrameFlashCookieDetailedReport : public TFrameTarnwickIgnoreBase {
    Q_OBJECT
public:
    explicit TFrameFlashCookieDetailedReport(QWidget* owner = nullptr);
    ~TFrameFlashCookieDetailedReport() override;

    // Rebuilds every row from the file records of list (none when list is null): one row
    // per domain in the order of first occurrence, ignored domains marked and handed to
    // OnDomainIgnoreChanged with their totals. No row is selected afterwards.
    void LoadCookieList(const TFDList* list);
    // The same with the list already grouped (on a worker thread) into report; the
    // ignored marks are asked again, as the ignore list may have changed since.
    void LoadCookieList(const TFDList* list, const TDomainReport* report);
    // Clears the ignored mark of the row of that domain.
    void DomainUnignored(TDomainItem& item);

    // Opens the contents window of the selected domain (none without a selection); it
    // closes and frees itself, and goes with the page.
    TFormSolContents* ShowContents();

    void ActOnSelectedDomain() override;
    void ShowDomainDetails() override;

    // Backs up the selected domain's cookies (nothing without a selection); restores a
    // backup. Both through BackupRestore's dialogs.
    void BackUpSelected();
    void RestoreBackup();
    // Copies the selected domain's saves to Ruffle (nothing without a selection), through
    // RuffleCopy's dialogs.
    void CopySelectedToRuffle();

    TURLLabel* LbShowContents;
    TURLLabel* LbBackUp;
    TURLLabel* LbRestore;
    TBackupRestore BackupRestore;
    TURLLabel* LbCopyToRuffle;
    TCopyToRuffle RuffleCopy;
    // Called after a restore that wrote files, so that the page scans again.
    std::function<void()> OnRestored;
    // Asked before a backup or a restore starts: false (having said why) while something
    // else works on the stores, and the backup or restore does not start.
    std::function<bool()> MayUseStores;
    // The stores that hold the selected domain; shown only when the last scan looked at
    // other programs' stores as well.
    QLabel* LbStores;

private:
    // The stores the last scan walked, when they were more than Flash Player's own: each
    // row's item knows its stores by index, and the text is made for the selected row.
    std::vector<TFlashStore> FStores;
};
