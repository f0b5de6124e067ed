#include "app/TStartup.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "app/TForm1.h"
#include "app/TSplashForm.h"
#include "common/TArtwork.h"
#include "jobs/TOperations.h"

TStartup::TStartup(std::vector<std::string> arguments, std::shared_ptr<TSchedulerPlatform> platform)
    : FArguments(std::move(arguments)), FPlatform(std::move(platform)) {}

int TStartup::Run() {
    // The settings were read by main, once (TProgramStart::Open).
    // What a clean kept for undo goes after a week, at the next start of either program;
    // the sets that stay are sealed (their digests taken).
    std::vector<std::string> failures;
    TOperations::RemoveExpiredUndoSets(failures);
    for (const std::string& failure : failures)
        std::fprintf(stderr, "lorvane: undo sets: %s\n", failure.c_str());
    const TStartupDecision decision = TProgramStart::DecideStart(FArguments);
    const bool quitWhenShown = qEnvironmentVariableIsSet(QuitWhenShownVariable);
    // The splash screen, modal.
    if (decision.ShowSplash) {
        TSplashForm splash;
        if (OnSplashCreated) OnSplashCreated(splash);
        // The timer runs once the dialog's own loop runs, after it has been shown.
        if (quitWhenShown)
            QTimer::singleShot(0, &splash, [&splash] {
                if (splash.isVisible())
                    std::fprintf(stdout, "lorvane: the splash screen was shown\n");
                std::fflush(stdout);
                splash.close();
            });
        splash.exec();
    }
    // The application's title; Linux has no taskbar setting to make.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Lorvane"));
    // The installed desktop entry, so that Wayland compositors find its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quillory.Lorvane"));
    const QPixmap icon = TArtwork::Picture(QStringLiteral("icon"));
    if (!icon.isNull()) QApplication::setWindowIcon(QIcon(icon));
    // The main window is built in every run: its pages load the ignore list.
    TForm1 form(FArguments, FPlatform);
    if (OnMainWindowCreated) OnMainWindowCreated(form);
    // The log-on clean runs without showing the window; an interactive start shows it.
    switch (decision.Mode) {
        case TStartMode::AutomaticClean:
            try {
                form.RunAutomaticClean();
            } catch (const std::exception& error) {
                std::fprintf(stderr, "lorvane: automatic clean not run: %s\n", error.what());
                return ExitDataFileError;
            }
            return 0;
        case TStartMode::SilentExit:
            return 0;
        case TStartMode::Interactive:
            break;
    }
    QEventLoop loop;
    QObject::connect(&form, &TForm1::Closed, &loop, &QEventLoop::quit);
    form.show();
    int status = 0;
    if (quitWhenShown)
        QTimer::singleShot(0, &form, [&form, &loop, &status] {
            if (form.isVisible()) {
                std::fprintf(stdout, "lorvane: the main window was shown; quitting (%s is set)\n",
                             QuitWhenShownVariable);
                std::fflush(stdout);
            } else {
                std::fprintf(stderr, "lorvane: the main window was not shown\n");
                status = 1;
                loop.quit();
            }
            form.close();
        });
    loop.exec();
    return status;
}
