#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include "ignore/IgnoreList.h"
#include "jobs/TOperations.h"
#include "jobs/TProgress.h"
#include "jobs/TThreadFlashCookiesDeleter.h"
#include "jobs/TThreadFlashCookiesScanner.h"
#include "platform/DataFileError.h"
#include "platform/DataFiles.h"
#include "platform/DirectoryReader.h"
#include "platform/KnownFolders.h"
#include "platform/StoreRemover.h"
#include "platform/ThreadStart.h"
#include "report/TDomainReport.h"
#include "settings/ProgramSettings.h"
#include "store/TFDExtracter.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestWindowThread.h"

namespace {

class ScannerDeleterTest : public TestHome {
protected:
    std::unique_ptr<TFDList> AutoScan(int32_t* fileCount = nullptr) {
        std::unique_ptr<TFDList> list;
        int calls = 0;
        auto scanner = TThreadFlashCookiesScanner::CreateAuto([&](TThreadFlashCookiesScanner& s) {
            ++calls;
            list = s.CopyResults();
            if (fileCount) *fileCount = s.FileCount;
        });
        scanner->Resume();
        scanner->WaitFor();
        EXPECT_EQ(calls, 1);
        return list;
    }

    int32_t AutoDelete(std::unique_ptr<TFDList>& list) {
        auto deleter = TThreadFlashCookiesDeleter::CreateAuto(std::move(list));
        deleter->Resume();
        deleter->WaitFor();
        list = deleter->TakeList();
        return deleter->KeptCount;
    }

    void Ignore(const std::string& domain) { TIgnoreListJobs::IgnoreDomains({domain}); }

    static std::vector<std::string> Paths(const TFDList& list) {
        std::vector<std::string> paths;
        for (const TFDInfo& info : list) paths.push_back(info.FullPath);
        return paths;
    }

    static std::vector<std::string> Folders(const TFDList& list) {
        std::vector<std::string> folders;
        for (const TFDInfo& info : list)
            if (info.IsDirectory()) folders.push_back(info.FullPath);
        return folders;
    }
};

}  // namespace

TEST_F(ScannerDeleterTest, NoStoresGiveAnEmptyResultAndOneCallback) {
    int32_t count = -1;
    auto list = AutoScan(&count);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(count, 0);

    // Both stores present but without files: only folder records, the roots among them.
    MakeFolder(SharedRoot + Native("/x1"));
    MakeFolder(SettingsRoot);
    auto folders = AutoScan(&count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Paths(*folders),
              (std::vector<std::string>{SharedRoot + Native("/x1"), SharedRoot, SettingsRoot}));

    // An empty list deletes nothing, keeps nothing, and the callback still comes once.
    TestWindowThread window;
    std::unique_ptr<TFDList> empty = std::make_unique<TFDList>();
    int calls = 0;
    auto deleter = TThreadFlashCookiesDeleter::Create(
        std::move(empty),
        [&](TThreadFlashCookiesDeleter& d) {
            ++calls;
            EXPECT_EQ(d.KeptCount, 0);
        },
        window.Synchronizer());
    window.RunUntil([&] { return calls == 1; });
    TThread::WaitForRunningThreads();
}

TEST_F(ScannerDeleterTest, ResultsHoldFilesThenFoldersStoreByStore) {
    WriteFile(SharedRoot + Native("/x1/example.com/a.sol"), "a");
    WriteFile(SettingsRoot + Native("/#example.com/settings.sol"), "cc");
    int32_t count = 0;
    auto list = AutoScan(&count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Paths(*list), (std::vector<std::string>{
                                SharedRoot + Native("/x1/example.com/a.sol"),
                                SettingsRoot + Native("/#example.com/settings.sol"),
                                SharedRoot + Native("/x1/example.com"), SharedRoot + Native("/x1"),
                                SharedRoot, SettingsRoot + Native("/#example.com"), SettingsRoot}));
    EXPECT_EQ(list->Items(0).Domain, "example.com");
    EXPECT_EQ(list->Items(1).Domain, "example.com");
    EXPECT_EQ(list->Items(4).Domain, "#SharedObjects");
    EXPECT_EQ(list->Items(6).Domain, "sys");
    for (const TFDInfo& info : *list) EXPECT_TRUE(info.Complete);
}

TEST_F(ScannerDeleterTest, InteractiveScanDeliversOnTheWindowThreadAndItsCopyOutlivesIt) {
    WriteFile(SharedRoot + Native("/x1/site.com/a.sol"), "a");
    WriteFile(SharedRoot + Native("/x1/site.com/b.sol"), "b");
    TestWindowThread window;
    const auto windowId = std::this_thread::get_id();
    std::unique_ptr<TFDList> copy;
    bool done = false;
    auto scanner = TThreadFlashCookiesScanner::Create(
        true,
        [&](TThreadFlashCookiesScanner& scanner) {
            EXPECT_EQ(std::this_thread::get_id(), windowId);
            EXPECT_TRUE(scanner.DeleteAfterwards);
            EXPECT_EQ(scanner.FileCount, 2);
            // Grouped already on the scanner's own thread.
            EXPECT_TRUE(scanner.Report && scanner.Report->Count() == 1);
            copy = scanner.CopyResults();
            done = true;
        },
        window.Synchronizer());
    window.RunUntil([&] { return done; });
    scanner.reset();  // the thread and its Results are gone now
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Count(), 5);
    EXPECT_EQ(copy->Items(4).FullPath, SharedRoot);
}

TEST_F(ScannerDeleterTest, DeletionKeepsIgnoredDomainsAndRemovesEmptiedFolders) {
    WriteFile(SharedRoot + Native("/x1/keep.com/k.sol"), "k");
    WriteFile(SharedRoot + Native("/x1/gone.com/deep/er/g1.sol"), "g");
    WriteFile(SharedRoot + Native("/x1/gone.com/g2.sol"), "g");
    WriteFile(SharedRoot + Native("/x1/ini.com/desktop.ini"), "stays");
    WriteFile(SharedRoot + Native("/x1/ini.com/i.sol"), "i");
    WriteFile(SettingsRoot + Native("/#keep.com/settings.sol"), "s");
    WriteFile(SettingsRoot + Native("/settings.sol"), "s");
    Ignore("KEEP.com");  // letter case does not matter
    // The root settings.sol takes the domain of the folder listed before it, if any.
    const bool rootFileAfterKeep = ListsFirst(SettingsRoot, "#keep.com", "settings.sol");
    auto list = AutoScan();
    const std::vector<std::string> scanned = Folders(*list);  // in the file system's order
    const int32_t kept = AutoDelete(list);

    EXPECT_EQ(kept, rootFileAfterKeep ? 3 : 2);
    EXPECT_TRUE(Exists(SharedRoot + Native("/x1/keep.com/k.sol")));
    EXPECT_TRUE(Exists(SettingsRoot + Native("/#keep.com/settings.sol")));
    EXPECT_FALSE(Exists(SharedRoot + Native("/x1/gone.com")));
    EXPECT_FALSE(Exists(SharedRoot + Native("/x1/ini.com/i.sol")));
    EXPECT_TRUE(Exists(SharedRoot + Native("/x1/ini.com/desktop.ini")));
    // The root settings.sol may be counted under keep.com (listed after its folder) or
    // under its own name; either way the list tells exactly what is left.
    std::vector<std::string> left;
    for (const TFDInfo& info : *list)
        if (!info.IsDirectory()) left.push_back(info.FullPath);
    for (const std::string& path : left) EXPECT_TRUE(Exists(path)) << path;
    // Folders still holding something stay, in their former order (whichever the file
    // system listed them in), the roots among them.
    const std::set<std::string> staying{
        SharedRoot + Native("/x1/keep.com"), SharedRoot + Native("/x1/ini.com"),
        SharedRoot + Native("/x1"),          SharedRoot,
        SettingsRoot + Native("/#keep.com"), SettingsRoot};
    std::vector<std::string> expected;
    for (const std::string& folder : scanned)
        if (staying.count(folder)) expected.push_back(folder);
    EXPECT_EQ(expected.size(), staying.size());
    EXPECT_EQ(Folders(*list), expected);
}

TEST_F(ScannerDeleterTest, EverythingDeletableLeavesNothing) {
    WriteFile(SharedRoot + Native("/x1/a.com/p/q/r.sol"), "r");
    WriteFile(SharedRoot + Native("/x1/b.com/s.sol"), "s");
    WriteFile(SettingsRoot + Native("/settings.sol"), "t");
    auto list = AutoScan();
    EXPECT_EQ(AutoDelete(list), 0);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_FALSE(Exists(SharedRoot));
    EXPECT_FALSE(Exists(SettingsRoot));
    EXPECT_TRUE(Exists(platform::FlashPlayerFolder()));  // above the roots: untouched
}

TEST_F(ScannerDeleterTest, FilesThatCannotBeDeletedAreKeptAndCounted) {
    WriteFile(SharedRoot + Native("/x1/a.com/readonly.sol"), "r");
    WriteFile(SharedRoot + Native("/x1/a.com/vanished.sol"), "v");
    WriteFile(SharedRoot + Native("/x1/a.com/fine.sol"), "f");
    SetReadOnly(SharedRoot + Native("/x1/a.com/readonly.sol"), true);
    auto list = AutoScan();
    std::filesystem::remove(SharedRoot + Native("/x1/a.com/vanished.sol"));  // gone since the scan

    auto deleter = TThreadFlashCookiesDeleter::CreateAuto(std::move(list));
    deleter->Resume();
    deleter->WaitFor();
    list = deleter->TakeList();
    // A file someone else deleted first counts as deleted: it is not left behind.
    EXPECT_EQ(deleter->KeptCount, 1);
    EXPECT_EQ(deleter->FailedCount, 1);
    EXPECT_TRUE(Exists(SharedRoot + Native("/x1/a.com/readonly.sol")));
    EXPECT_FALSE(Exists(SharedRoot + Native("/x1/a.com/fine.sol")));
    std::vector<std::string> files;
    for (const TFDInfo& info : *list)
        if (!info.IsDirectory()) files.emplace_back(info.FileName());
    EXPECT_EQ(files, std::vector<std::string>{"readonly.sol"});
}

// The files that stay are carried with their paths and why, in path order, whichever
// thread met them.
TEST_F(ScannerDeleterTest, FilesThatStayAreNamedWithWhy) {
    const std::string b = SharedRoot + Native("/x1/b.com/stays.sol");
    const std::string a = SharedRoot + Native("/x1/a.com/stays.sol");
    for (const std::string& path : {b, a}) {
        WriteFile(path, "r");
        SetReadOnly(path, true);
    }
    WriteFile(SharedRoot + Native("/x1/c.com/goes.sol"), "g");
    auto deleter = TThreadFlashCookiesDeleter::CreateAuto(AutoScan());
    deleter->Threads = 2;
    deleter->Resume();
    deleter->WaitFor();
    EXPECT_EQ(deleter->Failures,
              (std::vector<TFailure>{TFailure::Of(TFailureReason::ReadOnly, a),
                                     TFailure::Of(TFailureReason::ReadOnly, b)}));
    EXPECT_EQ(deleter->FailedCount, 2);
}

TEST_F(ScannerDeleterTest, LinksAreDeletedThemselvesNeverWhatTheyPointTo) {
    WriteFile(Home + Native("/outside/keep.sol"), "precious");
    WriteFile(Home + Native("/outside/folder/inner.sol"), "precious");
    MakeFolder(SharedRoot + Native("/x1/site.com"));
    if (!LinkMade(Home + Native("/outside/keep.sol"), SharedRoot + Native("/x1/site.com/l.sol")))
        GTEST_SKIP() << NoLinks;
    ASSERT_TRUE(
        LinkMade(Home + Native("/outside/folder"), SharedRoot + Native("/x1/site.com/dir")));
    auto list = AutoScan();
    EXPECT_EQ(AutoDelete(list), 0);
    EXPECT_FALSE(Exists(SharedRoot + Native("/x1/site.com/l.sol")));
    EXPECT_FALSE(Exists(SharedRoot + Native("/x1/site.com/dir")));
    EXPECT_EQ(ReadFile(Home + Native("/outside/keep.sol")), "precious");
    EXPECT_EQ(ReadFile(Home + Native("/outside/folder/inner.sol")), "precious");
}

TEST_F(ScannerDeleterTest, AFolderSwappedForALinkAfterTheScanLeadsNowhere) {
    WriteFile(SharedRoot + Native("/x1/site.com/sub/a.sol"), "a");
    WriteFile(Home + Native("/outside/sub/a.sol"), "precious");
    auto list = AutoScan();
    // Someone replaces the site folder by a link to a folder of the same shape.
    std::filesystem::remove_all(SharedRoot + Native("/x1/site.com"));
    if (!LinkMade(Home + Native("/outside"), SharedRoot + Native("/x1/site.com")))
        GTEST_SKIP() << NoLinks;
    EXPECT_EQ(AutoDelete(list), 1);
    EXPECT_EQ(ReadFile(Home + Native("/outside/sub/a.sol")), "precious");
    EXPECT_TRUE(Exists(SharedRoot + Native("/x1/site.com")));
}

// Windows names are UTF-16: no name is bytes that are not UTF-8.
#ifndef _WIN32
TEST_F(ScannerDeleterTest, NamesThatAreNotUtf8AreDeletedByTheirBytes) {
    const std::string odd = SharedRoot + Native("/x1/\xC3\x28site/\xff.sol");
    WriteFile(odd, "x");
    auto list = AutoScan();
    EXPECT_EQ(AutoDelete(list), 0);
    EXPECT_FALSE(Exists(odd));
    EXPECT_EQ(list->Count(), 0);
}
#endif

TEST_F(ScannerDeleterTest, IgnoreListMayChangeWhileAnInteractiveDeletionRuns) {
    for (int i = 0; i < 200; ++i)
        WriteFile(SharedRoot + Native("/x1/d") + std::to_string(i % 20) + ".com/f" +
                      std::to_string(i) + ".sol",
                  "x");
    auto list = AutoScan();
    TestWindowThread window;
    std::atomic<bool> done{false};
    int32_t kept = -1;
    auto deleter = TThreadFlashCookiesDeleter::Create(
        std::move(list),
        [&](TThreadFlashCookiesDeleter& d) {
            kept = d.KeptCount;
            done = true;
        },
        window.Synchronizer());
    // The window thread edits the list meanwhile, as the pages do.
    for (int i = 0; i < 50 && !done; ++i) Ignore("d" + std::to_string(i % 20) + ".com");
    window.RunUntil([&] { return done.load(); });
    deleter->WaitFor();
    list = deleter->TakeList();
    int files = 0;
    for (const TFDInfo& info : *list) files += !info.IsDirectory();
    EXPECT_EQ(kept, files);
}

TEST_F(ScannerDeleterTest, ThreadsDeleteWhatOneThreadDeletes) {
    Ignore("site7.com");
    const std::string outside = Home + Native("/outside/keep.sol");
    WriteFile(outside, "precious");
    for (unsigned threads : {1u, 3u}) {
        // Enough folders for every thread to get files of its own.
        std::vector<std::string> readOnly;
        for (int site = 0; site < 60; ++site)
            for (int file = 0; file < 10; ++file) {
                const std::string path = SharedRoot + Native("/x1/site" + std::to_string(site) +
                                                             ".com/d" + std::to_string(file % 3) +
                                                             "/" + std::to_string(file) + ".sol");
                WriteFile(path, "c");
                if (site % 13 == 5 && file == 4) {
                    SetReadOnly(path, true);
                    readOnly.push_back(path);
                }
            }
        // Where the system makes no link (Wine), the rest still holds.
        LinkMade(outside, SharedRoot + Native("/x1/site3.com/link.sol"));
        auto list = AutoScan();
        auto deleter = TThreadFlashCookiesDeleter::CreateAuto(std::move(list));
        deleter->Threads = threads;
        deleter->Resume();
        deleter->WaitFor();
        list = deleter->TakeList();
        EXPECT_EQ(deleter->KeptCount, 10 + static_cast<int32_t>(readOnly.size())) << threads;
        EXPECT_EQ(deleter->FailedCount, static_cast<int32_t>(readOnly.size())) << threads;
        std::vector<std::string> left;
        for (const TFDInfo& info : *list)
            if (!info.IsDirectory()) {
                left.push_back(info.FullPath);
                EXPECT_TRUE(Exists(info.FullPath)) << info.FullPath;
            }
        EXPECT_EQ(left.size(), 10 + readOnly.size()) << threads;
        for (const std::string& path : readOnly) EXPECT_TRUE(Exists(path)) << path;
        EXPECT_FALSE(Exists(SharedRoot + Native("/x1/site3.com")));
        EXPECT_TRUE(Exists(SharedRoot + Native("/x1/site7.com/d0/0.sol")));
        EXPECT_TRUE(Exists(outside));
        for (const std::string& path : readOnly) SetReadOnly(path, false);
        std::filesystem::remove_all(SharedRoot);
    }
}

// Another process's change of fci.lvn between the walk and the deletion: the deletion
// goes by the file as it is when the first file is about to go.
TEST_F(ScannerDeleterTest, TheIgnoreListIsReadAfterTheWalkRightBeforeDeleting) {
    const std::string kept = SharedRoot + Native("/x1/kept.example/a.sol");
    const std::string gone = SharedRoot + Native("/x1/gone.example/b.sol");
    WriteFile(kept, "1");
    WriteFile(gone, "2");
    TScanOutcome scan = TOperations::Scan(false);
    ASSERT_FALSE(IsDomainIgnored("kept.example"));
    WriteFile(IgnoreListFile(), "kept.example\r\n");
    const TCleanOutcome outcome = TOperations::DeleteScanned(std::move(scan));
    EXPECT_TRUE(Exists(kept));
    EXPECT_FALSE(Exists(gone));
    EXPECT_EQ(outcome.KeptCount, 1);
    EXPECT_EQ(outcome.FailedCount, 0);

    // A list that cannot be read by then stops the deletion before anything goes.
    WriteFile(gone, "2");
    scan = TOperations::Scan(false);
    std::filesystem::remove(IgnoreListFile());
    MakeFolder(IgnoreListFile());
    EXPECT_THROW(TOperations::DeleteScanned(std::move(scan)), TDataFileError);
    EXPECT_TRUE(Exists(kept));
    EXPECT_TRUE(Exists(gone));
}

// The clean's one pass: each file goes as the walk meets it, judged by that look-up, with
// fci.lvn as it was right before the pass; what stays is listed and nothing else, and the
// files of a kept domain are not touched.
TEST_F(ScannerDeleterTest, ACleanDeletesAsItWalksAndListsOnlyWhatStays) {
    const std::string kept = SharedRoot + Native("/x1/keep.com/k.sol");
    const std::string keptDeep = SharedRoot + Native("/x1/keep.com/p/q.sol");
    const std::string readOnly = SharedRoot + Native("/x1/ro.com/r.sol");
    WriteFile(kept, "k");
    WriteFile(keptDeep, "kk");
    WriteFile(readOnly, "r");
    for (int site = 0; site < 20; ++site)
        WriteFile(SharedRoot + Native("/x1/site" + std::to_string(site) + ".com/a/b.sol"), "g");
    WriteFile(SettingsRoot + Native("/#site0.com/settings.sol"), "s");
    SetReadOnly(readOnly, true);
    const auto keptTime = std::filesystem::last_write_time(kept);
    ASSERT_FALSE(IsDomainIgnored("keep.com"));
    WriteFile(IgnoreListFile(), "KEEP.com\r\n");  // as another process wrote it

    const TCleanOutcome outcome = TOperations::Clean(false);
    EXPECT_EQ(outcome.ScanError, "");
    EXPECT_EQ(outcome.KeptCount, 3);
    EXPECT_EQ(outcome.FailedCount, 1);
    EXPECT_EQ(outcome.Failures,
              (std::vector<TFailure>{TFailure::Of(TFailureReason::ReadOnly, readOnly)}));
    EXPECT_EQ(ReadFile(kept), "k");
    EXPECT_EQ(ReadFile(keptDeep), "kk");
    EXPECT_EQ(std::filesystem::last_write_time(kept), keptTime);
    EXPECT_TRUE(Exists(readOnly));
    EXPECT_FALSE(Exists(SharedRoot + Native("/x1/site0.com")));
    EXPECT_FALSE(Exists(SettingsRoot));
    std::set<std::string> files, folders;
    for (const TFDInfo& info : *outcome.Left)
        (info.IsDirectory() ? folders : files).insert(info.FullPath);
    EXPECT_EQ(files, (std::set<std::string>{kept, keptDeep, readOnly}));
    EXPECT_EQ(folders,
              (std::set<std::string>{
                  SharedRoot + Native("/x1/keep.com/p"), SharedRoot + Native("/x1/keep.com"),
                  SharedRoot + Native("/x1/ro.com"), SharedRoot + Native("/x1"), SharedRoot}));
    SetReadOnly(readOnly, false);
}

namespace {

// While it lives, the system starts only the first allowed threads and refuses every later
// one, as it does at a process or thread limit.
class ThreadLimit {
public:
    explicit ThreadLimit(int allowed) {
        platform::SetThreadStartRefusal([this, allowed] { return FStarts++ >= allowed; });
    }
    ~ThreadLimit() { platform::SetThreadStartRefusal({}); }
    ThreadLimit(const ThreadLimit&) = delete;
    ThreadLimit& operator=(const ThreadLimit&) = delete;

private:
    int FStarts = 0;  // asked under the refusal's own lock
};

}  // namespace

TEST_F(ScannerDeleterTest, ThreadsTheSystemRefusesGiveFewerThreadsOrAnErrorNeverAnAbort) {
    Ignore("keep.com");
    auto makeStore = [&] {
        for (int site = 0; site < 30; ++site)
            WriteFile(SharedRoot + Native("/x1/site" + std::to_string(site) + ".com/a.sol"), "a");
        WriteFile(SharedRoot + Native("/x1/keep.com/k.sol"), "k");
    };
    // How many threads the system starts before it refuses: none, the scanner's only, the
    // scanner's and one of the walk's, and so on.
    for (int allowed : {0, 1, 2, 3, 5}) {
        makeStore();
        {
            ThreadLimit limit(allowed);
            TFDExtracter walk;
            walk.Threads = platform::MostWorkerThreads;
            walk.Scan(DefaultStores());
            EXPECT_EQ(walk.FileCount, 31) << allowed;
        }
        {
            ThreadLimit limit(allowed);
            auto list = AutoScan();
            ASSERT_TRUE(list) << allowed;
            auto deleter = TThreadFlashCookiesDeleter::CreateAuto(std::move(list));
            deleter->Threads = platform::MostWorkerThreads;
            deleter->Resume();
            deleter->WaitFor();
            EXPECT_EQ(deleter->KeptCount, 1) << allowed;
            EXPECT_EQ(deleter->FailedCount, 0) << allowed;
            EXPECT_FALSE(Exists(SharedRoot + Native("/x1/site0.com"))) << allowed;
            EXPECT_TRUE(Exists(SharedRoot + Native("/x1/keep.com/k.sol"))) << allowed;
        }
        // The interactive forms: delivered on the window thread, with an error and nothing
        // deleted when their own thread cannot be started.
        makeStore();
        TestWindowThread window;
        std::unique_ptr<TFDList> scanned;
        std::string scanError;
        bool done = false;
        {
            ThreadLimit limit(allowed);
            auto scanner = TThreadFlashCookiesScanner::Create(
                false,
                [&](TThreadFlashCookiesScanner& scanner) {
                    scanned = scanner.TakeResults();
                    scanError = scanner.ErrorMessage;
                    done = true;
                },
                window.Synchronizer());
            window.RunUntil([&] { return done; });
        }
        EXPECT_EQ(scanError.empty(), allowed > 0) << allowed << ": " << scanError;
        EXPECT_EQ(scanned->Count(), allowed > 0 ? 31 + 33 : 0) << allowed;
        if (allowed == 0) scanned = AutoScan();
        done = false;
        int32_t kept = -1;
        std::string deletionError;
        {
            ThreadLimit limit(allowed);
            auto deleter = TThreadFlashCookiesDeleter::Create(
                std::move(scanned),
                [&](TThreadFlashCookiesDeleter& deleter) {
                    kept = deleter.KeptCount;
                    deletionError = deleter.ErrorMessage;
                    done = true;
                },
                window.Synchronizer());
            window.RunUntil([&] { return done; });
        }
        EXPECT_EQ(deletionError.empty(), allowed > 0) << allowed << ": " << deletionError;
        EXPECT_EQ(kept, allowed > 0 ? 1 : 31) << allowed;
        EXPECT_EQ(Exists(SharedRoot + Native("/x1/site0.com/a.sol")), allowed == 0) << allowed;
        std::filesystem::remove_all(SharedRoot);
    }
}

namespace {

// A thread of the interactive form that only hands fn over to the window thread.
class HandOverThread : public TThread {
public:
    HandOverThread(TSynchronizer synchronizer, std::function<void()> fn) : FFn(std::move(fn)) {
        Start(std::move(synchronizer));
    }

protected:
    void Execute() override { Synchronize(FFn); }

private:
    std::function<void()> FFn;
    TFinisher FFinisher{this};
};

}  // namespace

TEST_F(ScannerDeleterTest, AThreadThatCannotStartDoesItsWorkOnTheWindowThreadByDefault) {
    for (int allowed : {0, 1}) {
        TestWindowThread window;
        bool done = false;
        std::thread::id ranOn;
        ThreadLimit limit(allowed);
        HandOverThread thread(window.Synchronizer(), [&] {
            ranOn = std::this_thread::get_id();
            done = true;
        });
        window.RunUntil([&] { return done; });
        EXPECT_EQ(ranOn, std::this_thread::get_id()) << allowed;
    }
}

// Flash Player's caches beside the cookies: with their setting off (as every settings file
// without it) nothing of them is seen or touched; on, they are one row, deleted by a clean,
// their folders and what stands beside them kept.
TEST_F(ScannerDeleterTest, FlashPlayersCachesAreOneRowCleanedOnlyWithTheirSetting) {
    const std::string caches = platform::FlashPlayerCacheFolder();
    const std::string cookie = SharedRoot + Native("/x1/site.example/a.sol");
    const std::string cached[] = {caches + Native("/AssetCache/Q1/lib.swz"),
                                  caches + Native("/APSPrivateData2/site.example/data"),
                                  caches + Native("/NativeCache/n.heu"),
                                  caches + Native("/AFCache/a.heu"),
                                  caches + Native("/Icon Cache/i.png")};
    const std::string beside = caches + Native("/mms.cfg");
    WriteFile(cookie, "1");
    for (const std::string& file : cached) WriteFile(file, "22");
    WriteFile(beside, "x");

    ProgramSettings.IncludeFlashCaches = 0;
    EXPECT_EQ(TOperations::Scan(false).FileCount, 1);
    EXPECT_EQ(TOperations::Clean(false).FailedCount, 0);
    EXPECT_FALSE(Exists(cookie));
    for (const std::string& file : cached) EXPECT_TRUE(Exists(file)) << file;

    WriteFile(cookie, "1");
    ProgramSettings.IncludeFlashCaches = 1;
    const TScanOutcome scan = TOperations::Scan(false);
    const TDomainReport report(*scan.List);
    const int row = report.IndexOf("Flash Player caches");
    ASSERT_GE(row, 0);
    EXPECT_EQ(report.Items()[static_cast<size_t>(row)].CookieCount, 5);
    EXPECT_EQ(report.Items()[static_cast<size_t>(row)].TotalSize, 10);
    EXPECT_EQ(report.Count(), 2);
    EXPECT_EQ(TOperations::Clean(false).FailedCount, 0);
    EXPECT_FALSE(Exists(cookie));
    for (const std::string& file : cached) EXPECT_FALSE(Exists(file)) << file;
    for (const char* folder :
         {"/AssetCache", "/APSPrivateData2", "/NativeCache", "/AFCache", "/Icon Cache"})
        EXPECT_TRUE(Exists(caches + Native(folder))) << folder;
    EXPECT_TRUE(Exists(beside));
    ProgramSettings.IncludeFlashCaches = 0;
}

// The summary of a clean: what went (cookies, domains whose files all went, bytes), the
// domains left and the files that could not go; the same through TOperations.
TEST_F(ScannerDeleterTest, TheSummarySaysWhatWentAndWhatStayed) {
    WriteFile(SharedRoot + Native("/x1/keep.com/k.sol"), "kkkk");  // ignored
    WriteFile(SharedRoot + Native("/x1/gone.com/g1.sol"), std::string(1000, 'g'));
    WriteFile(SharedRoot + Native("/x1/gone.com/g2.sol"), std::string(100, 'g'));
    WriteFile(SharedRoot + Native("/x1/half.com/goes.sol"), "12345");
    WriteFile(SharedRoot + Native("/x1/half.com/stays.sol"), "1");  // read-only
    SetReadOnly(SharedRoot + Native("/x1/half.com/stays.sol"), true);
    Ignore("keep.com");
    auto deleter = TThreadFlashCookiesDeleter::CreateAuto(AutoScan());
    deleter->Resume();
    deleter->WaitFor();
    const TCleanSummary& summary = deleter->Summary;
    EXPECT_EQ(summary.CookiesDeleted, 3);
    EXPECT_EQ(summary.DomainsDeleted, 1);  // gone.com; half.com keeps a file
    EXPECT_EQ(summary.BytesFreed, 1105);
    EXPECT_EQ(summary.DomainsKept, 2);  // keep.com (ignored), half.com (read-only file)
    EXPECT_EQ(summary.FilesNotDeleted, 1);
    EXPECT_TRUE(summary.DeletedAny());
    EXPECT_EQ(summary.Text(),
              "Deleted 3 cookies of 1 domain (1.07 KB freed); 2 domains kept; 1 file could not "
              "be deleted.");
    SetReadOnly(SharedRoot + Native("/x1/half.com/stays.sol"), false);

    // Through the one door, with nothing left to delete but the ignored domain; the
    // progress counts end at what the walk found and what went.
    auto progress = std::make_shared<TProgress>();
    const TCleanOutcome outcome = TOperations::Clean(false, progress, /*keepForUndo=*/false);
    EXPECT_EQ(progress->Found, 2);
    EXPECT_EQ(progress->Deleted, 1);
    EXPECT_EQ(outcome.Summary.CookiesDeleted, 1);
    EXPECT_EQ(outcome.Summary.DomainsDeleted, 1);
    EXPECT_EQ(outcome.Summary.BytesFreed, 1);
    EXPECT_EQ(outcome.Summary.DomainsKept, 1);
    EXPECT_EQ(outcome.Summary.FilesNotDeleted, 0);
    const TCleanOutcome again = TOperations::Clean(false);
    EXPECT_FALSE(again.Summary.DeletedAny());
    EXPECT_EQ(again.Summary.Text(),
              "Deleted 0 cookies of 0 domains (0 bytes freed); 1 domain kept; 0 files could not "
              "be deleted.");
}

namespace {

// The rule of a deletion with a seam between sites: Judged runs right after each domain
// was judged (once per site here), before any file of it goes; Also keeps more domains.
class SeamRule : public TDeletionRule {
public:
    using TDeletionRule::TDeletionRule;
    bool KeepsDomain(std::string_view domain) override {
        const bool keeps = TDeletionRule::KeepsDomain(domain) || Also.count(std::string(domain));
        Order.emplace_back(domain);
        if (Judged) Judged(domain);
        return keeps;
    }
    std::function<void(std::string_view domain)> Judged;
    std::set<std::string> Also;
    std::vector<std::string> Order;  // the domains judged, in order
};

class DeletionFormsTest : public ScannerDeleterTest {
protected:
    const std::vector<std::string> Domains = {"a.com", "b.com", "c.com", "d.com"};
    static constexpr const char* FileNames[] = {"/one.sol", "/p/two.sol"};

    std::string FileOf(const std::string& domain, const char* name) const {
        return SharedRoot + Native("/x1/" + domain + name);
    }
    // Two files of each domain, and no ignore list.
    void MakeStore() {
        std::filesystem::remove_all(SharedRoot);
        for (const std::string& domain : Domains)
            for (const char* name : FileNames) WriteFile(FileOf(domain, name), "x");
        MakeFolder(DataFolder);
        std::filesystem::remove(IgnoreListFile());
        ResetIgnoreList();
        TOperations::ReadIgnoreListBeforeDeleting();
    }
    // The deletion of the list form (the window's Delete, auto) or of the walking form
    // (clean, the log-on clean) on one thread, with rule.
    std::unique_ptr<TThreadFlashCookiesDeleter> Run(bool walking,
                                                    const std::shared_ptr<SeamRule>& rule) {
        auto deleter = walking ? TThreadFlashCookiesDeleter::CreateWalking(DefaultStores())
                               : TThreadFlashCookiesDeleter::CreateAuto(AutoScan());
        deleter->Threads = 1;
        deleter->Rule = rule;
        deleter->Resume();
        deleter->WaitFor();
        return deleter;
    }
    // Whether both files of domain are still there (or both gone); fails when only one is.
    bool Stays(const std::string& domain) const {
        const bool one = Exists(FileOf(domain, FileNames[0]));
        EXPECT_EQ(Exists(FileOf(domain, FileNames[1])), one) << domain;
        return one;
    }
};

}  // namespace

// Once another process's add has returned, no file of the domain goes, in either form of
// deletion: fci.lvn is looked at again before each site. A list that changed and cannot be
// read any more keeps every domain from then on.
TEST_F(DeletionFormsTest, ADomainAddedWhileADeletionRunsIsKeptFromThenOn) {
    for (bool unreadable : {false, true})
        for (bool walking : {false, true}) {
            MakeStore();
            auto rule = std::make_shared<SeamRule>(DefaultStores());
            rule->Judged = [&](std::string_view domain) {
                if (rule->Order.size() != 1) return;
                if (unreadable) {
                    std::filesystem::remove(IgnoreListFile());
                    MakeFolder(IgnoreListFile());
                    return;
                }
                // After the first site, as `ignore add` in another process writes it.
                std::vector<std::string> others;
                for (const std::string& other : Domains)
                    if (other != domain) others.push_back(other);
                platform::ReplaceFileAtomically(IgnoreListFile(),
                                                EncodeIgnoreList(others, "UTF-8"));
            };
            auto deleter = Run(walking, rule);
            const std::string label =
                std::string(unreadable ? "unreadable " : "added ") + (walking ? "walking" : "list");
            ASSERT_EQ(deleter->WalkError, "") << label;
            ASSERT_FALSE(rule->Order.empty()) << label;
            for (const std::string& domain : Domains)
                EXPECT_EQ(Stays(domain), domain != rule->Order.front()) << domain << label;
            EXPECT_EQ(deleter->Summary.CookiesDeleted, 2) << label;
            EXPECT_EQ(deleter->KeptCount, 6) << label;
            std::filesystem::remove_all(IgnoreListFile());
        }
}

// What may go is decided in one place: a domain the rule keeps stays in either form.
TEST_F(DeletionFormsTest, TheRuleDecidesForBothForms) {
    for (bool walking : {false, true}) {
        MakeStore();
        auto rule = std::make_shared<SeamRule>(DefaultStores());
        rule->Also = {"b.com"};
        auto deleter = Run(walking, rule);
        for (const std::string& domain : Domains)
            EXPECT_EQ(Stays(domain), domain == "b.com") << domain << walking;
        EXPECT_EQ(deleter->Summary.CookiesDeleted, 6) << walking;
        EXPECT_EQ(deleter->Summary.DomainsKept, 1) << walking;
    }
}

// A stopped deletion says what went until then and leaves the rest as it stands; a clean
// that met an unexpected error says the same; a file another clean deleted first is no
// deletion of this one.
TEST_F(DeletionFormsTest, StoppedFailedAndRacedDeletionsTellWhatTheyDeleted) {
    enum class Event { Stop, Error, DeletedFirst };
    for (Event event : {Event::Stop, Event::Error, Event::DeletedFirst})
        for (bool walking : {false, true}) {
            if (event == Event::Error && !walking) continue;  // the list form meets none
            MakeStore();
            auto rule = std::make_shared<SeamRule>(DefaultStores());
            TThreadFlashCookiesDeleter* running = nullptr;
            rule->Judged = [&](std::string_view domain) {
                if (event == Event::DeletedFirst) {
                    if (rule->Order.size() == 2)
                        for (const char* name : FileNames)
                            std::filesystem::remove(FileOf(std::string(domain), name));
                } else if (rule->Order.size() == 2) {
                    // The second site: the first one's files went.
                    if (event == Event::Stop) running->Progress->Stop = true;
                    if (event == Event::Error) throw std::runtime_error("out of memory");
                }
            };
            auto deleter = walking ? TThreadFlashCookiesDeleter::CreateWalking(DefaultStores())
                                   : TThreadFlashCookiesDeleter::CreateAuto(AutoScan());
            running = deleter.get();
            deleter->Threads = 1;
            deleter->Rule = rule;
            deleter->Resume();
            deleter->WaitFor();
            const std::string label =
                std::to_string(static_cast<int>(event)) + (walking ? " walking" : " list");
            ASSERT_GE(rule->Order.size(), 2u) << label;
            const TCleanSummary& summary = deleter->Summary;
            if (event == Event::DeletedFirst) {
                EXPECT_FALSE(deleter->Stopped) << label;
                for (const std::string& domain : Domains) EXPECT_FALSE(Stays(domain)) << label;
                EXPECT_EQ(summary.CookiesDeleted, 6) << label;
                EXPECT_EQ(summary.DomainsDeleted, 3) << label;
                EXPECT_EQ(summary.BytesFreed, 6) << label;
                continue;
            }
            EXPECT_EQ(deleter->Stopped, event == Event::Stop) << label;
            EXPECT_EQ(deleter->WalkError, event == Event::Error ? "out of memory" : "") << label;
            EXPECT_EQ(summary.CookiesDeleted, 2) << label;
            EXPECT_EQ(summary.DomainsDeleted, 1) << label;
            EXPECT_EQ(summary.BytesFreed, 2) << label;
            EXPECT_FALSE(Stays(rule->Order[0])) << label;
            for (size_t i = 1; i < rule->Order.size(); ++i)
                EXPECT_TRUE(Stays(rule->Order[i])) << label;
            if (event == Event::Stop) {
                // The list form keeps what it did not come to; the walk lists what it met.
                EXPECT_EQ(deleter->KeptCount, walking ? 1 : 6) << label;
                EXPECT_EQ(summary.Text(), std::string("Deleted 2 cookies of 1 domain (2 bytes "
                                                      "freed); ") +
                                              (walking ? "1 domain" : "3 domains") +
                                              " kept; 0 files could not be deleted.")
                    << label;
            }
        }
}

// A display never gives more files deleted than found: a deleting walk adds what it meets a
// batch at a time, and each deletion at once.
TEST(Progress, FoundSoFarIsNeverBelowDeleted) {
    const struct {
        int32_t Found, Deleted, Shown;
    } cases[] = {{0, 0, 0}, {4212, 0, 4212}, {4212, 4000, 4212}, {4212, 4244, 4244}};
    for (const auto& c : cases) {
        TProgress progress;
        progress.Found = c.Found;
        progress.Deleted = c.Deleted;
        EXPECT_EQ(progress.FoundSoFar(), c.Shown) << c.Found << " " << c.Deleted;
    }
}
