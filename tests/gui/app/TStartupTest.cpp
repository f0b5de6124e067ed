// The program from end to end, in this process: a temporary home with a Flash Player
// store, the product web site on a local test server, and the start-up of each kind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "app/TForm1.h"
#include "app/TProgramArguments.h"
#include "app/TSplashForm.h"
#include "app/TStartup.h"
#include "common/TProductSite.h"
#include "ignore/IgnoreList.h"
#include "jobs/TProgramStart.h"
#include "pages/TFormSolContents.h"
#include "platform/LocalClock.h"
#include "platform/LogonEntry.h"
#include "settings/ProgramSettings.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/gui/app/AppTestSupport.h"
#include "tests/support/TestHttpServer.h"

namespace fs = std::filesystem;

namespace {

// The body is 2000 pixels tall, far more than the splash has room for, so the overflowY the splash
// test reads back shows whether the splash hid the page's scroll bar; the first test expects
// "hidden".
const QByteArray SplashPage =
    "<html><body style='height:2000px'><p>Welcome to Lorvane</p></body></html>";

// Each test gets the product site on a local server that answers /version with "2.0,2.1" and
// /splash/ with the page above, plus a fresh scheduler platform that TStartup uses for the log-on
// entry.
class StartupTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // Set before any TStartup is built, so every address the program builds, such as /splash/,
        // /version and /update/, points at this server.
        qputenv(TProductSite::EnvironmentVariable, Server.BaseUrl().toUtf8());
        Server.SetResponse("/version", 200, "2.0,2.1");
        Server.SetResponse("/splash/", 200, SplashPage, "text/html");
        Platform = std::make_shared<TTestSchedulerPlatform>();
    }
    // DrainThreads runs before the base teardown, the same order the tests use when they count
    // requests after a run, so work still in flight finishes before the shared test state is
    // reset.
    void TearDown() override {
        DrainThreads();
        GuiTest::TearDown();
    }
    // Starts from the defaults each time, so a case in a loop never inherits what the previous
    // case or run saved, and writes the result to the settings file the program reads.
    void Settings(const std::function<void(TProgramSettings&)>& change) {
        SetDefaultSettings();
        change(ProgramSettings);
        SaveSettings();
    }
    // Reloads the file into the global ProgramSettings, overwriting what is in memory, so the copy
    // returned is what the run actually saved.
    static TProgramSettings Saved() {
        LoadSettings();
        return ProgramSettings;
    }

    // What one interactive run showed. The window is closed by the test once it has
    // scanned and, when closeAfterNotice, once the update notice has been answered.
    struct Run {
        // Stays -1 unless Run returns.
        int ExitStatus = -1;
        bool SplashShown = false;
        // The splash page's computed overflowY, left empty when the splash has no browser.
        QString SplashOverflow;
        QString SplashPageLink;
        // True only if a splash was shown and had been dismissed by the time the main window was
        // handed over.
        bool SplashClosedBeforeWindow = false;
        bool OnCookieCleanerPage = false;
        bool OnSettingsPage = false;
        // One entry per tab, in the order NavCookieCleaner, NavSettings, NavGetHelp, NavLearnMore;
        // the selected tab is the one that is not highlighted, so {false, true, true, true} means
        // the cookie cleaner page.
        QList<bool> HighLighted;
        QString CookieCount;
        bool WindowShown = false;
    };
    // Hooks the splash and main window callbacks, polls every 5 ms to close the window at the
    // right moment, and returns only when startup.Run leaves its event loop.
    Run Start(std::vector<std::string> arguments, bool closeAfterNotice) {
        Run run;
        TProgramStart::Open();  // as main does, once
        TStartup startup(std::move(arguments), Platform);
        // Tracks whether the splash is still up, so the main window callback can tell whether the
        // splash closed first.
        bool splashOpen = false;
        startup.OnSplashCreated = [&](TSplashForm& splash) {
            run.SplashShown = splashOpen = true;
            if (!splash.WebBrowser1) {  // no browser module: the page is a link
                run.SplashPageLink = splash.PageLink->URL();
                // The zero-length timer closes the splash on the next turn of the event loop,
                // after this callback has returned to TStartup, rather than inside it.
                QTimer::singleShot(0, &splash, [&] {
                    splash.ImageButton1Click();
                    splashOpen = false;
                });
                return;
            }
            // With a browser, the splash is closed only after DocumentStyled fires and the
            // script's answer arrives, so SplashOverflow is filled before the main window appears,
            // and SplashClosedBeforeWindow checks that order.
            QObject::connect(&splash, &TSplashForm::DocumentStyled, &splash, [&] {
                splash.WebBrowser1->RunScript("getComputedStyle(document.body).overflowY",
                                              [&](const QVariant& value) {
                                                  run.SplashOverflow = value.toString();
                                                  splash.ImageButton1Click();
                                                  splashOpen = false;
                                              });
            });
        };
        // QPointer turns null once the window is deleted, so the timer below never touches a
        // destroyed form.
        QPointer<TForm1> window;
        bool scanned = false;
        startup.OnMainWindowCreated = [&](TForm1& form) {
            window = &form;
            // False both when no splash was shown and when the splash was still open at this
            // point.
            run.SplashClosedBeforeWindow = run.SplashShown && !splashOpen;
            // isVisibleTo(&form) tells which page is current even though the form itself may not
            // be shown yet.
            run.OnCookieCleanerPage = form.CookieCleanerPage()->isVisibleTo(&form);
            run.OnSettingsPage = form.SettingsPage()->isVisibleTo(&form);
            for (TImageButton* tab :
                 {form.NavCookieCleaner, form.NavSettings, form.NavGetHelp, form.NavLearnMore})
                run.HighLighted << tab->HighLighted();
            // The form is the context object, so the connection dies with the form; the count
            // label is read at the moment the scan ends.
            QObject::connect(
                form.CookieCleanerPage(), &TFrameCookieCleaner::ScanFinished, &form, [&] {
                    scanned = true;
                    run.CookieCount = window->CookieCleanerPage()->LbFlashCookiesCount->text();
                });
        };
        // Closing needs three things: a visible window, a finished scan and, when
        // closeAfterNotice, an answered "Update Available" box; without the last one the window
        // could close before the update check's notice appears.
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (!window || !window->isVisible()) return;
            run.WindowShown = true;
            if (scanned && (!closeAfterNotice || Boxes.CountOf("Update Available") > 0))
                window->close();
        });
        closer.start();
        // Blocks in the event loop until the program ends; its return value is the exit status.
        run.ExitStatus = startup.Run();
        return run;
    }

    // RequestCount keeps counting across every run in a test, so looping tests take the difference
    // around each run.
    TestHttpServer Server;
    std::shared_ptr<TTestSchedulerPlatform> Platform;
    // Answers each message box and records its caption and text; Answers sets the button chosen
    // for a caption.
    TBoxAnswerer Boxes;
};

TEST_F(StartupTest, NoArgumentShowsTheSplashThenScansAndShowsTheUpdateNotice) {
    MakeStore();
    // Taken before the run, so the saved LastUpdateCheck can be shown to be new.
    LoadSettings();  // no file: splash and update check on, never checked
    const double before = platform::NowLocal();
    const Run run = Start({}, true);
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_TRUE(run.SplashShown);
    // With a browser the page was fetched exactly once; without one, no fetch is checked, only the
    // link's address.
    if (LORVANE_TEST_SPLASH_BROWSER) {
        EXPECT_EQ(Server.RequestCount("/splash/"), 1);
        EXPECT_EQ(run.SplashOverflow, "hidden");
    } else {
        EXPECT_EQ(run.SplashPageLink, Server.BaseUrl() + "/splash/");
    }
    EXPECT_TRUE(run.SplashClosedBeforeWindow);
    EXPECT_TRUE(run.WindowShown);
    EXPECT_TRUE(run.OnCookieCleanerPage);
    EXPECT_EQ(run.HighLighted, QList<bool>({false, true, true, true}));
    // The count is of the store MakeStore built, read from the label when the scan finished.
    EXPECT_EQ(run.CookieCount, "Flash Cookies: 4");
    EXPECT_EQ(Server.RequestCount("/version"), 1);
    ASSERT_EQ(Boxes.Boxes.size(), 1);
    EXPECT_EQ(Boxes.Boxes[0].Caption, "Update Available");
    EXPECT_EQ(Boxes.Boxes[0].Text,
              "Lorvane 2.1 is now available. Visit the website to download your update.");
    EXPECT_EQ(Recorder->Opened, QStringList({Server.BaseUrl() + "/update/"}));  // OK was picked
    EXPECT_GE(Saved().LastUpdateCheck, before);
}

// Times are in days: a check one day ago is too recent, one 7.5 days ago is due, a disabled check
// never runs, and any argument at all prevents the check even when none was ever made.
TEST_F(StartupTest, TheUpdateCheckRunsOnceAWeekAndOnlyWithoutArguments) {
    const double now = platform::NowLocal();
    struct Case {
        std::vector<std::string> arguments;
        bool checkForUpdates;
        double lastCheck;
        bool checks;
    } cases[] = {
        {{}, true, now - 1.0, false}, {{}, true, now - 7.5, true},    {{}, false, 0.0, false},
        {{"x"}, true, 0.0, false},    {{"x", "a"}, true, 0.0, false},
    };
    for (const Case& c : cases) {
        Settings([&](TProgramSettings& s) {
            // The splash is off in every case, so only the update check differs between them.
            s.ShowSplashScreen = 0;
            s.CheckForUpdates = c.checkForUpdates;
            s.LastUpdateCheck = c.lastCheck;
        });
        Boxes.Boxes.clear();
        const int requests = Server.RequestCount("/version");
        // The window waits for the notice only when a notice is expected; otherwise the test would
        // never close it.
        const Run run = Start(c.arguments, c.checks);
        // Lets any late update request reach the server before the count is taken.
        DrainThreads();
        EXPECT_FALSE(run.SplashShown);
        EXPECT_TRUE(run.OnCookieCleanerPage);
        EXPECT_EQ(Server.RequestCount("/version") - requests, c.checks ? 1 : 0) << c.lastCheck;
        EXPECT_EQ(Boxes.CountOf("Update Available"), c.checks ? 1 : 0);
        // A check saves a fresh time; without one, the saved time stays exactly as written.
        if (c.checks)
            EXPECT_GE(Saved().LastUpdateCheck, now);
        else
            EXPECT_EQ(Saved().LastUpdateCheck, c.lastCheck);
    }
    EXPECT_EQ(Server.RequestCount("/splash/"), 0);
}

TEST_F(StartupTest, QtsOwnOptionsCountAsArguments) {
    // As the program receives "lorvane -reverse -platform offscreen": the copy is taken
    // before QApplication would take these options out of argv.
    const char* const argv[] = {"lorvane", "-reverse", "-platform", "offscreen"};
    // argv[0] is dropped, and the Qt options stay in the list because the copy is made from the
    // raw argc and argv.
    const TProgramArguments arguments(4, argv);
    EXPECT_EQ(arguments.List(), std::vector<std::string>({"-reverse", "-platform", "offscreen"}));
    EXPECT_TRUE(TProgramArguments(1, argv).List().empty());
    EXPECT_TRUE(TProgramArguments(0, argv).List().empty());
    // So the start shows no splash screen and checks for no update.
    LoadSettings();  // no file: splash and update check on, never checked
    // A list made only of Qt's options is still non-empty, so the start counts as one with
    // arguments.
    const Run run = Start(arguments.List(), false);
    EXPECT_FALSE(run.SplashShown);
    EXPECT_TRUE(run.OnCookieCleanerPage);
    DrainThreads();
    EXPECT_EQ(Server.RequestCount("/splash/"), 0);
    EXPECT_EQ(Server.RequestCount("/version"), 0);
}

TEST_F(StartupTest, AnAnswerWithoutTheRunningVersionClosesTheWindowAfterTheNotice) {
    // Only "2.1" is listed here, and the test expects Run to end by itself after the notice is
    // answered.
    Server.SetResponse("/version", 200, "2.1");
    Settings([](TProgramSettings& s) { s.ShowSplashScreen = 0; });
    // Cancel, so the expected result is that no update page is opened.
    Boxes.Answers["Update Available"] = QMessageBox::Cancel;
    // The test never closes the window itself here: the run ends by the notice.
    TProgramStart::Open();  // as main does, once
    TStartup startup({}, Platform);
    const int status = startup.Run();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Boxes.CountOf("Update Available"), 1);
    EXPECT_TRUE(Recorder->Opened.isEmpty());  // Cancel
}

TEST_F(StartupTest, AnEStartTogglesTheLogonEntryAndOpensOnSettings) {
    Settings([](TProgramSettings&) {});
    // Both runs share the same platform and settings file, so the first "e" adds the entry and
    // enables the automatic clean, and the second removes the entry and disables it again.
    for (const bool entryAfter : {true, false}) {
        const Run run = Start({"e"}, false);
        EXPECT_EQ(platform::LogonEntry().Exists(), entryAfter);
        EXPECT_EQ(bool(Saved().AutoCleanEnabled), entryAfter);
        EXPECT_FALSE(run.SplashShown);
        EXPECT_TRUE(run.OnSettingsPage);
        EXPECT_FALSE(run.OnCookieCleanerPage);
        EXPECT_EQ(run.HighLighted, QList<bool>({true, false, true, true}));
        // No MakeStore here, so the scan the "e" start still runs finds 0.
        EXPECT_EQ(run.CookieCount, "Flash Cookies: 0");  // scanned all the same
    }
    EXPECT_EQ(Server.RequestCount("/version"), 0);
    EXPECT_TRUE(Boxes.Boxes.isEmpty());
}

TEST_F(StartupTest, AnEStartThatCannotChangeTheEntryWarnsOnceTheWindowIsShown) {
    Settings([](TProgramSettings&) {});
    // The scheduler platform now refuses to add the entry, so the "e" start cannot enable the
    // automatic clean.
    Platform->AddSucceeds = false;
    bool shownAtWarning = false;
    QPointer<TForm1> window;
    TProgramStart::Open();  // as main does, once
    TStartup startup({"e"}, Platform);
    startup.OnMainWindowCreated = [&](TForm1& form) { window = &form; };
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Waits for the warning and for the scan to go idle, then records whether the first show
        // had already happened when the warning was out.
        if (window && Boxes.CountOf("Warning") > 0 && !window->CookieCleanerPage()->Busy()) {
            shownAtWarning = window->FirstShowDone();
            window->close();
        }
    });
    closer.start();
    EXPECT_EQ(startup.Run(), 0);
    ASSERT_EQ(Boxes.CountOf("Warning"), 1);
    EXPECT_EQ(Boxes.Boxes[0].Text, "Lorvane cannot set up scheduler because of lack of privilege.");
    EXPECT_TRUE(shownAtWarning);
    // A failed add leaves no entry and keeps AutoCleanEnabled off in the saved settings.
    EXPECT_FALSE(platform::LogonEntry().Exists());
    EXPECT_FALSE(Saved().AutoCleanEnabled);
}

TEST_F(StartupTest, ClosingTheMainWindowWithAContentsWindowOpenEndsTheProgram) {
    MakeStore();
    Settings([](TProgramSettings& settings) {
        settings.ShowSplashScreen = 0;
        settings.CheckForUpdates = 0;
    });
    TProgramStart::Open();  // as main does, once
    TStartup startup({}, Platform);
    QPointer<TForm1> window;
    QPointer<TFormSolContents> contents;
    bool scanned = false;
    startup.OnMainWindowCreated = [&](TForm1& form) {
        window = &form;
        QObject::connect(form.CookieCleanerPage(), &TFrameCookieCleaner::ScanFinished, &form,
                         [&] { scanned = true; });
    };
    bool closed = false;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!window || !window->isVisible() || !scanned || closed) return;
        // Everything below runs only once the scan has finished and the window is visible.
        TFrameFlashCookieDetailedReport* report = window->CookieCleanerPage()->ReportPage();
        if (!contents) {
            // Selects the first item and opens its contents window, then returns so a later tick
            // can wait for that window to become visible.
            report->SetItemIndex(0);
            contents = report->ShowContents();
            return;
        }
        if (!contents->isVisible()) return;
        // The flag keeps later ticks from closing the window a second time.
        closed = true;
        window->close();
    });
    closer.start();
    EXPECT_EQ(startup.Run(), 0);
    EXPECT_TRUE(closed);
    // A null QPointer means the contents window was deleted along with the main window.
    EXPECT_TRUE(contents.isNull());  // gone with the main window
}

TEST_F(StartupTest, ProblemsFoundWhileStartingAreShownOnceTheWindowIsUp) {
    struct Case {
        const char* what;
        std::function<void()> before;           // before the start
        std::function<void(TForm1&)> building;  // once the window is built
        std::string named;                      // the file the error box names
        int versionRequests;
        // The default is empty, and QString::contains("") is true for any text, so a case without
        // a message checks only the named file.
        QString says = {};  // what the box says of the consequences, when it says any
    } cases[] = {
        // The ignore list file exists but cannot be read (a folder here): an error box that
        // says what is true until it is mended, and the run goes on.
        {"unreadable ignore list", [this] { MakeFolder(DataFolder + "/fci.lvn"); }, [](TForm1&) {},
         "fci.lvn", 1,
         "Nothing can be deleted or ignored until the file is repaired or removed (Clear "
         "Program Data removes it)."},
        // The time of the update check cannot be saved: an error box and no check.
        {"failed save", [] {},
         [this](TForm1&) {
             // Runs after the window is built: the data folder is moved away and a file takes its
             // name, so the later save of the update check time fails.
             fs::rename(DataFolder, DataFolder + ".moved");
             WriteFile(DataFolder, "not a folder");
         },
         "settings.lvn", 0},
    };
    // Each case starts from saved default settings with the splash off, so one case's broken files
    // do not carry into the next.
    for (Case& c : cases) {
        Settings([](TProgramSettings& s) { s.ShowSplashScreen = 0; });
        c.before();
        Boxes.Boxes.clear();
        const int requests = Server.RequestCount("/version");
        TProgramStart::Open();  // as main does, once
        TStartup startup({}, Platform);
        QPointer<TForm1> window;
        startup.OnMainWindowCreated = [&](TForm1& form) {
            window = &form;
            c.building(form);
        };
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            // Closes once the "Lorvane" error box is out and the scan is idle and, for the case
            // that still checks for updates, once the update notice has also come.
            if (window && Boxes.CountOf("Lorvane") > 0 && !window->CookieCleanerPage()->Busy() &&
                (c.versionRequests == 0 || Boxes.CountOf("Update Available") > 0))
                window->close();
        });
        closer.start();
        EXPECT_EQ(startup.Run(), 0) << c.what;
        DrainThreads();
        ASSERT_EQ(Boxes.CountOf("Lorvane"), 1) << c.what;
        for (const auto& box : Boxes.Boxes) {
            if (box.Caption == "Lorvane") {
                EXPECT_TRUE(box.Text.contains(QString::fromStdString(c.named)))
                    << box.Text.toStdString();
                EXPECT_TRUE(box.Text.contains(c.says)) << box.Text.toStdString();
            }
        }
        EXPECT_EQ(Server.RequestCount("/version") - requests, c.versionRequests) << c.what;
        // Puts the data folder back after the failed-save case; remove_all is needed because the
        // first case left fci.lvn as a folder.
        if (fs::is_regular_file(DataFolder)) {
            fs::remove(DataFolder);
            fs::rename(DataFolder + ".moved", DataFolder);
        }
        fs::remove_all(DataFolder + "/fci.lvn");
    }
}

// ---- the automatic clean --------------------------------------------------------------

class AutomaticCleanTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        MakeStore();
        // CRLF lines, with one domain in upper case: the first test expects the "#bank.example"
        // settings folder to be kept, so the list matches regardless of case.
        WriteFile(DataFolder + "/fci.lvn", "games.example\r\nBANK.example\r\n");
    }
    // Runs "a"; fails the test if any window is shown.
    int RunA(const std::function<void(TForm1&)>& onWindow = nullptr) {
        // Every "a" run opens TProgramStart itself, as main does.
        TProgramStart::Open();  // as main does, once
        TStartup startup({"a"}, Platform);
        startup.OnMainWindowCreated = [&](TForm1& form) {
            EXPECT_TRUE(form.CookieCleanerPage()->isVisibleTo(&form));
            if (onWindow) onWindow(form);
        };
        const int status = startup.Run();
        // An "a" start must end with no visible top-level window and no message box, whatever it
        // did.
        for (QWidget* widget : QApplication::topLevelWidgets()) EXPECT_FALSE(widget->isVisible());
        EXPECT_TRUE(Boxes.Boxes.isEmpty());
        return status;
    }
    // Checks only the store under SharedRoot + "/x1/".
    bool Cookie(const std::string& path) const { return Exists(SharedRoot + "/x1/" + path); }
};

TEST_F(AutomaticCleanTest, WhenDueItDeletesAllButTheIgnoredDomainsCookies) {
    Settings([](TProgramSettings& s) {
        s.AutoCleanEnabled = 1;
        // Daily with LastAutoClean 0 is due at once.
        s.CleanFrequency = cfDaily;
        s.LastAutoClean = 0.0;
    });
    const double before = platform::NowLocal();
    EXPECT_EQ(RunA(), 0);
    EXPECT_FALSE(Cookie("example.com/a/one.sol"));
    // Once its cookies are deleted, the domain folder itself is gone too.
    EXPECT_FALSE(Cookie("example.com"));
    EXPECT_TRUE(Cookie("games.example/score.sol"));
    EXPECT_TRUE(Exists(SettingsRoot + "/#bank.example/settings.sol"));
    EXPECT_GE(Saved().LastAutoClean, before);
    // An "a" start never checks for updates.
    EXPECT_EQ(Server.RequestCount("/version"), 0);
}

// "Tell me after an automatic clean" (byte 30): a notice with the summary after a log-on
// clean that deleted something; none when it is off or when nothing went.
TEST_F(AutomaticCleanTest, TheNoticeAfterALogonCleanSaysWhatWentWhenAskedFor) {
    struct Case {
        const char* what;
        uint8_t notify;
        bool storeFilled;
        int notices;
    } cases[] = {
        {"on, cookies deleted", 1, true, 1},
        {"off", 0, true, 0},
        {"on, nothing to delete", 1, false, 0},
    };
    for (const Case& c : cases) {
        // Earlier cases deleted cookies, so the store is rebuilt for each case that needs it full.
        if (c.storeFilled) MakeStore();
        Settings([&](TProgramSettings& s) {
            s.AutoCleanEnabled = 1;
            s.LastAutoClean = 0.0;
            s.NotifyAfterAutoClean = c.notify;
        });
        if (!c.storeFilled) {
            // What a first clean leaves: only the ignored domains' cookies.
            EXPECT_EQ(RunA([](TForm1& form) { form.OnNotice = nullptr; }), 0);
            // The preparatory run saved a new LastAutoClean, which would make the next run not
            // due, so the settings are written again.
            Settings([&](TProgramSettings& s) {
                s.AutoCleanEnabled = 1;
                s.LastAutoClean = 0.0;
                s.NotifyAfterAutoClean = c.notify;
            });
        }
        QStringList notices;
        EXPECT_EQ(RunA([&](TForm1& form) {
                      form.OnNotice = [&](const QString& title, const QString& text) {
                          notices << title + QStringLiteral(" | ") + text;
                      };
                  }),
                  0)
            << c.what;
        ASSERT_EQ(notices.size(), c.notices) << c.what;
        if (c.notices == 0) continue;
        EXPECT_TRUE(notices.front().startsWith(QStringLiteral("Lorvane cleaned Flash cookies | ")))
            << notices.front().toStdString();
        // The summary must report non-zero counts for cookies deleted, domains deleted and domains
        // kept, and zero files not deleted.
        EXPECT_TRUE(notices.front().contains(QRegularExpression(
            QStringLiteral("Cookies deleted: [1-9][0-9]*\\. Domains deleted: [1-9][0-9]*\\. "
                           "Space freed: .+\\. Domains kept: [1-9][0-9]*\\. Files not "
                           "deleted: 0\\."))))
            << notices.front().toStdString();
    }
}

// Half a day after a daily clean, six days after a weekly one and twenty days after a monthly one
// are all not yet due; a disabled clean and frequency 9 with no clean ever made must also leave
// everything as it was.
TEST_F(AutomaticCleanTest, WhenNotDueOrOffNothingChanges) {
    const double now = platform::NowLocal();
    struct Case {
        bool enabled;
        uint8_t frequency;
        double lastClean;
    } cases[] = {
        {true, cfDaily, now - 0.5},
        {true, cfWeekly, now - 6.0},
        {true, cfMonthly, now - 20.0},
        {false, cfDaily, 0.0},
        {true, 9, 0.0},
    };
    for (const Case& c : cases) {
        Settings([&](TProgramSettings& s) {
            s.AutoCleanEnabled = c.enabled;
            s.CleanFrequency = c.frequency;
            s.LastAutoClean = c.lastClean;
        });
        // Compared byte for byte: not even LastAutoClean may be saved.
        const std::string settingsBefore = ReadFile(SettingsFile());
        EXPECT_EQ(RunA(), 0);
        EXPECT_EQ(ReadFile(SettingsFile()), settingsBefore);
        EXPECT_TRUE(Cookie("example.com/a/one.sol"));
        EXPECT_TRUE(Cookie("example.com/b/two.sol"));
    }
}

TEST_F(AutomaticCleanTest, AFailureBeforeTheCleanDeletesNothing) {
    Settings([](TProgramSettings& s) { s.AutoCleanEnabled = 1; });
    const std::string settingsBefore = ReadFile(SettingsFile());
    struct Case {
        const char* what;
        std::function<void(TForm1&)> breakIt;
        std::string named;
    } cases[] = {
        // The ignore list file exists but cannot be read (here: it is a folder).
        {"unreadable ignore list", [](TForm1&) {}, IgnoreListFile()},
        // The save of LastAutoClean fails: the data folder has become a file.
        {"failed save",
         [this](TForm1&) {
             fs::rename(DataFolder, DataFolder + ".moved");
             WriteFile(DataFolder, "not a folder");
         },
         SettingsFile()},
    };
    // The ignore list becomes a folder, so the first case cannot read it.
    fs::remove(DataFolder + "/fci.lvn");
    MakeFolder(DataFolder + "/fci.lvn");
    for (Case& c : cases) {
        // An "a" run shows no boxes, so the error that names the file is read from stderr instead.
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunA(c.breakIt), TStartup::ExitDataFileError) << c.what;
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_TRUE(Cookie("example.com/a/one.sol")) << c.what;
        EXPECT_TRUE(Cookie("games.example/score.sol")) << c.what;
        if (fs::is_regular_file(DataFolder)) {
            fs::remove(DataFolder);
            fs::rename(DataFolder + ".moved", DataFolder);
        }
        // Checked after the folder is restored: the failed save left the old settings file intact.
        EXPECT_EQ(ReadFile(SettingsFile()), settingsBefore) << c.what;
        // A readable list naming only games.example, so only the failed save can stop the second
        // case.
        fs::remove(DataFolder + "/fci.lvn");  // the second case reads a good list
        WriteFile(DataFolder + "/fci.lvn", "games.example\r\n");
    }
}

// ---- the site address ------------------------------------------------------------------

TEST(ProductSite, OnlyAnHttpAddressOverridesTheBuiltInOne) {
    const struct {
        const char* value;
        const char* result;
    } cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"https://example.org/", "https://example.org"},
        {"file:///etc", ""},
        {"javascript:alert(1)", ""},
        {"http://host/path", ""},
        {"not an address", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TProductSite::Override(c.value), c.result) << c.value;
}

}  // namespace
