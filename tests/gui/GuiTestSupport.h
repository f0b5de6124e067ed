// Shared pieces of the window-program tests: a temporary home with a window thread that
// waits for the background threads, a recorder of opened addresses and a catcher of
// message boxes.
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "tests/support/TestHome.h"

// Records every address and folder that the program asks the desktop to open, instead
// of opening it.
class TOpenRecorder : public QObject {
    Q_OBJECT
public:
    TOpenRecorder();
    ~TOpenRecorder() override;
    QStringList Opened;
public slots:
    void Open(const QUrl& url);
};

class GuiTest : public TestHome {
public:
    // Processes window events until done() holds.
    static void ProcessEventsUntil(const std::function<bool()>& done);
    // Waits for every self-freeing thread while the window thread keeps serving them.
    static void DrainThreads();

protected:
    void SetUp() override;
    void TearDown() override;

    // Three domains: example.com (2 files in two folders), games.example (1), and a
    // settings-store site bank.example (1).
    void MakeStore() const;
    // Runs action and returns the text of the message box it showed (closing it), or an
    // empty text when it showed none.
    static QString MessageBoxTextOf(const std::function<void()>& action, QString* caption = nullptr,
                                    Qt::TextFormat* format = nullptr);

    TOpenRecorder* Recorder = nullptr;
};
