/*
 * Checks the update checker against a local HTTP server. Each case sets the server's answer for a
 * path, runs one check through Check, and compares what the callback received, as collected in
 * Outcome. Check drains the threads before it returns, so the callback, which is handed to the
 * window thread through the synchronizer, has already run or never will. The running version is
 * always "2.0", so "newer" in the expectations means newer than 2.0.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <atomic>
#include <thread>

#include "app/TUpdateChecker.h"
#include "common/TWindowThreadSynchronizer.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/TestHttpServer.h"

namespace {

// What the callback last received. Calls counts how often it ran: 0 means the check stayed quiet,
// and more than 1 would be a repeated report.
struct Outcome {
    int Calls = 0;
    bool Update = false;
    std::string Version;
    bool ForceClose = false;
    bool OnWindowThread = false;
};

// Runs one check against url and processes events until its thread has ended.
Outcome Check(const QString& url, bool notifyOnlyIfNewer) {
    Outcome outcome;
    QObject receiver;
    // "2.0" is the running version that each answer in the tables is compared with.
    auto checker = TUpdateChecker::Create(url.toStdString(), "2.0");
    checker->StartCheck(
        notifyOnlyIfNewer,
        [&](bool update, const std::string& version, bool forceClose) {
            ++outcome.Calls;
            outcome.Update = update;
            outcome.Version = version;
            outcome.ForceClose = forceClose;
            // Set when the callback runs on the application's main thread, the thread that owns
            // receiver.
            outcome.OnWindowThread = QThread::currentThread() == qApp->thread();
        },
        TWindowThreadSynchronizer::For(&receiver));
    // The server and the callback both need this thread's event loop.
    GuiTest::DrainThreads();
    return outcome;
}

}  // namespace

TEST(TUpdateChecker, AnswersOfTheSiteGiveTheirResults) {
    TestHttpServer server;
    // One answer of the site and what it must produce. In the table, "2.0,2.1" reports 2.1 as an
    // update without forcing a close, while "2.1" alone is an update that forces a close.
    // "2.0\r\n" is also an update, with the line break kept in the version, and an empty body is a
    // forced update with an empty version.
    struct Case {
        int status;
        QByteArray body;
        bool update;
        const char* version;
        bool forceClose;
    } cases[] = {
        {200, "2.0", false, "2.0", false},        {200, "1.5,2.0", false, "2.0", false},
        {200, "2.0,2.1", true, "2.1", false},     {200, "2.1", true, "2.1", true},
        {200, "2.0\r\n", true, "2.0\r\n", false}, {200, "", true, "", true},
        {500, "2.0,3.0", true, "3.0", false},  // a 500 answer counts
    };
    for (const Case& c : cases) {
        server.SetResponse("/version", c.status, c.body);
        const Outcome o = Check(server.BaseUrl() + "/version", false);
        EXPECT_EQ(o.Calls, 1) << c.body.constData();
        EXPECT_TRUE(o.OnWindowThread);
        EXPECT_EQ(o.Update, c.update) << c.body.constData();
        EXPECT_EQ(o.Version, c.version) << c.body.constData();
        EXPECT_EQ(o.ForceClose, c.forceClose) << c.body.constData();
    }
    // One request per case, seven in all, so no check repeated or skipped its request.
    EXPECT_EQ(server.RequestCount("/version"), 7);
}

TEST(TUpdateChecker, FailuresAreQuietOrOneFalseCallback) {
    TestHttpServer server;
    server.SetResponse("/version", 404, "2.1");
    // The body runs 10 bytes past MaxAnswerBytes before the ",9.9" that would name a newer
    // version, so it tests the size limit.
    server.SetResponse("/big", 200, QByteArray(TUpdateChecker::MaxAnswerBytes + 10, 'x') + ",9.9");
    // Nothing listens on port 1, so the connection fails.
    const QString unreachable = "http://127.0.0.1:1/version";
    for (const QString& url : {server.BaseUrl() + "/version", server.BaseUrl() + "/big",
                               unreachable, QString("file:///etc/passwd")}) {
        // Asked for newer versions only, every failure gives no callback. Otherwise it gives
        // exactly one callback with no update, an empty version and no forced close.
        EXPECT_EQ(Check(url, true).Calls, 0) << url.toStdString();
        const Outcome o = Check(url, false);
        EXPECT_EQ(o.Calls, 1) << url.toStdString();
        EXPECT_FALSE(o.Update);
        EXPECT_EQ(o.Version, "");
        EXPECT_FALSE(o.ForceClose);
    }
    // Only a newer version is reported when asked so.
    server.SetResponse("/version", 200, "2.0");
    EXPECT_EQ(Check(server.BaseUrl() + "/version", true).Calls, 0);
    server.SetResponse("/version", 200, "2.0,2.1");
    EXPECT_EQ(Check(server.BaseUrl() + "/version", true).Calls, 1);
}
