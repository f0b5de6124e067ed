// The main window: the header strip, four navigation buttons and the four pages below
// them, of which one is visible. It builds the pages, starts the first scan and the
// weekly update check at its first show, shows the update notice and the privilege
// warning, and runs the automatic clean for start-up.
#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "common/TDesktopNotice.h"
#include "common/TImageButton.h"
#include "jobs/TSchedulerPlatform.h"
#include "pages/TFrameCookieCleaner.h"
#include "pages/TFrameGetHelp.h"
#include "pages/TFrameLearnMore.h"
#include "pages/TFrameSettings.h"

class TUpdateChecker;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // arguments: the command-line arguments after the program's name. platform: the
    // settings page's road to the log-on entry (null for the system's).
    explicit TForm1(std::vector<std::string> arguments,
                    std::shared_ptr<TSchedulerPlatform> platform = nullptr);
    ~TForm1() override;

    void NavCookieCleanerClick(QObject* sender);
    void NavSettingsClick(QObject* sender);
    void NavGetHelpClick(QObject* sender);
    void NavLearnMoreClick(QObject* sender);

    // The automatic clean of start-up: records the start in LastAutoClean, saves the
    // settings (a failure throws TDataFileError and nothing is cleaned) and cleans,
    // returning when done. Also throws, before changing anything, when the ignore list
    // file exists but could not be read: cleaning then would delete ignored cookies.
    // With "Tell me after an automatic clean" on, a clean that deleted something says
    // what went through OnNotice.
    void RunAutomaticClean();
    // Where the automatic clean's notice goes: the desktop's, unless a test puts its own.
    TDesktopNotice::TShow OnNotice = TDesktopNotice::Show;

    void ReportSchedulerPrivilegeError(QObject* sender);
    void HideMainWindow(QObject* sender);
    void CloseMainWindow(QObject* sender);
    void ShowMainWindow(QObject* sender);
    // The update checker's callback, on the window thread.
    void UpdateCheckDone(bool updateAvailable, const std::string& newVersion, bool forceClose);

    bool FirstShowDone() const { return FFirstShowDone; }
    TFrameCookieCleaner* CookieCleanerPage() const { return FCookieCleanerPage; }
    TFrameSettings* SettingsPage() const { return FSettingsPage; }
    TFrameGetHelp* GetHelpPage() const { return FGetHelpPage; }
    TFrameLearnMore* LearnMorePage() const { return FLearnMorePage; }

    QLabel* bg;
    TImageButton* NavCookieCleaner;
    TImageButton* NavSettings;
    TImageButton* NavGetHelp;
    TImageButton* NavLearnMore;

signals:
    // The window was closed: the interactive run ends.
    void Closed();
    // The first-show work has started an update check.
    void UpdateCheckStarted();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void ShowHeldMessages();
    void ShowPage(QWidget* page, TImageButton* tab);

    std::vector<std::string> FArguments;
    std::shared_ptr<TSchedulerPlatform> FPlatform;
    bool FFirstShowDone = false;
    TFrameCookieCleaner* FCookieCleanerPage = nullptr;
    TFrameGetHelp* FGetHelpPage = nullptr;
    TFrameLearnMore* FLearnMorePage = nullptr;
    TFrameSettings* FSettingsPage = nullptr;
    // Warnings raised while the window was built, shown once it is first on screen.
    bool FHeldPrivilegeError = false;
    QStringList FHeldErrors;
    // The weekly check, while it runs and until the window goes.
    std::unique_ptr<TUpdateChecker> FUpdateChecker;
};
