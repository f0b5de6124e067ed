#include "app/TStartup.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <cstdio>
#include <exception>

#include "app/TForm1.h"
#include "app/TSplashForm.h"
#include "common/TArtwork.h"
#include "jobs/TOperations.h"

TStartup::TStartup(std::vector<std::string> arguments, std::shared_ptr<TSchedulerPlatform> platform)
    : FArguments(std::move(arguments)), FPlatform(std::move(platform)) {}

int TStartup::Run() {
    // The settings, and the ignore list empty until the ignore list page loads it.
    TOperations::Open();
    // What a clean kept for undo goes after a week, at the next start of either program;
    // the sets that stay are sealed (their digests taken).
    std::vector<std::string> failures;
    TOperations::RemoveExpiredUndoSets(failures);
    for (const std::string& failure : failures)
        std::fprintf(stderr, "lorvane: undo sets: %s\n", failure.c_str());
    const TStartupDecision decision = TOperations::DecideStart(FArguments);
    // The splash screen, modal.
    if (decision.ShowSplash) {
        TSplashForm splash;
        if (OnSplashCreated) OnSplashCreated(splash);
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
    loop.exec();
    return 0;
}
