/*
 * Supports the window-program tests: a recorder catches each link or folder the program asks the
 * desktop to open, and each test gets a fresh home and a fresh recorder. Before teardown,
 * background threads are waited out while the window thread keeps handling events. Helpers also
 * spin the event loop until a condition holds, or catch the text of a message box that an action
 * shows and close it.
 */
#include "tests/gui/GuiTestSupport.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <atomic>
#include <thread>

#include "jobs/TThread.h"

// QDesktopServices sends each http, https and file link to this object's Open slot instead of the
// system's handler.
TOpenRecorder::TOpenRecorder() {
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
}

// The handlers are unset so that later opens never reach a deleted recorder.
TOpenRecorder::~TOpenRecorder() {
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TOpenRecorder::Open(const QUrl& url) {
    // A folder in the system's own form, as the engine names it ('\\' on Windows).
    Opened << (url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString());
}

void GuiTest::SetUp() {
    TestHome::SetUp();
    Recorder = new TOpenRecorder();
}

void GuiTest::TearDown() {
    // Threads are drained first so that events they post are handled while the recorder and the
    // home still exist.
    DrainThreads();
    delete Recorder;
    Recorder = nullptr;
    TestHome::TearDown();
}

void GuiTest::ProcessEventsUntil(const std::function<bool()>& done) {
#ifdef _WIN32
    // Under Wine the wake-up that a background thread's posted event sends to the window
    // thread can go missing; a tick keeps the loop looking at the condition.
    QTimer tick;
    tick.start(50);
#endif
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void GuiTest::MakeStore() const {
    WriteFile(SharedRoot + "/x1/example.com/a/one.sol", "12345");
    WriteFile(SharedRoot + "/x1/example.com/b/two.sol", "123");
    WriteFile(SharedRoot + "/x1/games.example/score.sol", "1");
    WriteFile(SettingsRoot + "/#bank.example/settings.sol", "12");
}

void GuiTest::DrainThreads() {
    std::atomic<bool> finished{false};
    // The wait blocks, so it runs on its own thread while the window thread keeps processing
    // events; wakeUp keeps WaitForMoreEvents from sleeping on after finished is set.
    std::thread waiter([&finished] {
        TThread::WaitForRunningThreads();
        finished = true;
        if (auto* dispatcher = QAbstractEventDispatcher::instance(qApp->thread()))
            dispatcher->wakeUp();
    });
    ProcessEventsUntil([&finished] { return finished.load(); });
    waiter.join();
}

QString GuiTest::MessageBoxTextOf(const std::function<void()>& action, QString* caption,
                                  Qt::TextFormat* format) {
    QString text;
    bool armed = true;
    std::function<void()> closer;
    // The closer runs from a zero timer on each turn of the loop and keeps rescheduling itself
    // until a modal message box is active; once the action has returned, armed is false and the
    // chain stops.
    closer = [&] {
        if (!armed) return;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            if (caption) *caption = box->windowTitle();
            if (format) *format = box->textFormat();
            box->done(QMessageBox::Ok);
            return;
        }
        QTimer::singleShot(0, closer);
    };
    QTimer::singleShot(0, closer);
    // A modal box the action shows runs its own event loop, which is where the closer finds it and
    // ends it with Ok.
    action();
    armed = false;
    // Let a pending closer run out while armed is false.
    QCoreApplication::processEvents();
    return text;
}
