// Renders the main window on each of its four pages and the splash screen to PNG files in
// the folder given as the first argument, offscreen, in a temporary home with a small
// Flash Player store and the splash page served by a local test server. A language as the
// second argument ("de", "ja") renders them in that translation, into files named
// "<page>-<language>.png".
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPalette>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <thread>

#include "app/TForm1.h"
#include "app/TSplashForm.h"
#include "app/TSplashPageLoader.h"
#include "app/TTranslations.h"
#include "app/TWebEngineSetup.h"
#include "common/TProductSite.h"
#include "common/TTemporaryHome.h"
#include "jobs/TThread.h"
#include "platform/LogonEntry.h"
#include "settings/ProgramSettings.h"
#include "store/FlashStores.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/TestHttpServer.h"

namespace {

QString Folder;
QString Suffix;
int Failures = 0;

void Save(QWidget& widget, const QString& name) {
    const QString file = Folder + QLatin1Char('/') + name + Suffix + QStringLiteral(".png");
    if (widget.grab().save(file)) {
        std::printf("%s\n", qPrintable(file));
    } else {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        ++Failures;
    }
}

void WriteFile(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(contents);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s output-folder [language]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TWebEngineSetup::BeforeApplication();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(Folder);
    if (argc == 3) {
        const QString language = QString::fromLocal8Bit(argv[2]);
        if (TTranslations::Install(QLocale(language), {QStringLiteral(LORVANE_TEST_QM_FOLDER)})
                .isEmpty()) {
            std::fprintf(stderr, "no translation for %s\n", argv[2]);
            return 2;
        }
        Suffix = QLatin1Char('-') + language;
    }

    TSplashPageLoader::SetFolder(QStringLiteral(LORVANE_TEST_SPLASH_PAGE_FOLDER));

    TTemporaryHome home;
    if (!home.IsValid()) return 1;
    const QString store = QString::fromStdString(SharedObjectStoreRoot()) + "/x1/";
    WriteFile(store + "www.example.com/prefs.sol", QByteArray(2300, 'x'));
    WriteFile(store + "games.example.org/score.sol", QByteArray(512, 'x'));
    WriteFile(store + "games.example.org/level.sol", QByteArray(900, 'x'));
    LoadSettings();
    ProgramSettings.AutoCleanEnabled = 1;
    platform::LogonEntry().Add();  // on as the program leaves it: with its log-on entry

    TestHttpServer server;
    server.SetResponse(
        "/splash/", 200,
        "<html><body style='margin:0;font:13px sans-serif;background:#f4f8fb'>"
        "<div style='padding:16px 24px'><h2 style='color:#2b6ebe;margin:0 0 8px'>"
        "Welcome to Lorvane</h2><p>Find and remove Flash cookies, grouped by web "
        "domain. Keep the sites you trust on the ignore list.</p></div></body></html>",
        "text/html");
    qputenv(TProductSite::EnvironmentVariable, server.BaseUrl().toUtf8());

    {
        TSplashForm splash;
        bool styled = false;
        QObject::connect(&splash, &TSplashForm::DocumentStyled, [&] { styled = true; });
        splash.show();
        if (splash.WebBrowser1) GuiTest::ProcessEventsUntil([&] { return styled; });
        // Let the browser paint the page it has laid out.
        bool painted = false;
        QTimer::singleShot(500, [&] { painted = true; });
        GuiTest::ProcessEventsUntil([&] { return painted; });
        Save(splash, QStringLiteral("splash"));
    }
    {
        TForm1 form({"x"});  // an argument: no update check
        bool scanned = false;
        QObject::connect(form.CookieCleanerPage(), &TFrameCookieCleaner::ScanFinished,
                         [&] { scanned = true; });
        form.show();
        GuiTest::ProcessEventsUntil([&] { return scanned; });
        Save(form, QStringLiteral("main-cookie-cleaner"));
        form.NavSettingsClick(form.NavSettings);
        Save(form, QStringLiteral("main-settings"));
        form.NavGetHelpClick(form.NavGetHelp);
        Save(form, QStringLiteral("main-get-help"));
        form.NavLearnMoreClick(form.NavLearnMore);
        Save(form, QStringLiteral("main-learn-more"));
    }
    // Under a dark desktop theme (the Fusion style with a dark palette), with a domain of a
    // long name in five stores: the design's colours stay, the details show the whole
    // text or cut it with the rest in a tooltip.
    {
        const QString longName =
            QStringLiteral("a-very-long-subdomain-name-for-testing.cdn.games.example-network.com");
        const QString home = QDir::homePath();
        const QString data = qEnvironmentVariable("XDG_DATA_HOME", home + "/.local/share");
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME", home + "/.config");
        for (const QString& root :
             {store, data + "/ruffle/SharedObjects/",
              config + "/google-chrome/Default/Pepper Data/Shockwave Flash/WritableRoot/"
                       "#SharedObjects/Q1/",
              config + "/chromium/Profile 1/Pepper Data/Shockwave Flash/WritableRoot/"
                       "#SharedObjects/Q1/",
              home + "/.wine/drive_c/users/ann/AppData/Roaming/Macromedia/Flash Player/"
                     "#SharedObjects/W1/"})
            WriteFile(root + longName + "/c.sol", QByteArray(100, 'x'));
        ProgramSettings.IncludeOtherStores = 1;
        QApplication::setStyle(QStringLiteral("Fusion"));
        QPalette dark(QColor(53, 53, 53));
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(25, 25, 25));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        TForm1 form({"x"});
        bool scanned = false;
        QObject::connect(form.CookieCleanerPage(), &TFrameCookieCleaner::ScanFinished,
                         [&] { scanned = true; });
        form.show();
        GuiTest::ProcessEventsUntil([&] { return scanned; });
        TFrameFlashCookieDetailedReport* report = form.CookieCleanerPage()->ReportPage();
        report->SetItemIndex(report->Rows().IndexOfDomain(longName.toStdString()));
        report->ShowDomainDetails();
        Save(form, QStringLiteral("dark-main-cookie-cleaner"));
        std::printf("domain tooltip: %s\nstores: %s\nstores tooltip: %s\n",
                    qPrintable(report->LbDomainName->toolTip()),
                    qPrintable(report->LbStores->text()), qPrintable(report->LbStores->toolTip()));
        form.NavSettingsClick(form.NavSettings);
        Save(form, QStringLiteral("dark-main-settings"));
        // After a Delete: the line under the counts says what went.
        form.NavCookieCleanerClick(form.NavCookieCleaner);
        bool deleted = false;
        QObject::connect(form.CookieCleanerPage(), &TFrameCookieCleaner::DeletionFinished,
                         [&] { deleted = true; });
        form.CookieCleanerPage()->DeleteCookies();
        GuiTest::ProcessEventsUntil([&] { return deleted; });
        Save(form, QStringLiteral("dark-main-after-delete"));
    }
    // Let the self-freeing threads end while this thread serves them.
    GuiTest::DrainThreads();
    return Failures == 0 ? 0 : 1;
}
