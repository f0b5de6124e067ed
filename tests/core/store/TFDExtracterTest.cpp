#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#endif

#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "platform/DirectoryReader.h"
#include "platform/ThreadStart.h"
#ifndef _WIN32
#include "platform/PosixFileTimes.h"
#else
#include <windows.h>
#endif
#include "platform/StoreRemover.h"
#include "store/TFDExtracter.h"
#include "tests/support/TestHome.h"

namespace {

class TFDExtracterTest : public TestHome {
protected:
    std::string Root() const { return Home + Native("/root"); }

    // The list builds each record on demand, so the map points at copies kept here.
    std::map<std::string, const TFDInfo*> ByName(const TFDList& list) {
        std::map<std::string, const TFDInfo*> byName;
        for (const TFDInfo& info : list)
            byName[std::string(info.FileName())] = &Kept.emplace_back(info);
        return byName;
    }
    std::deque<TFDInfo> Kept;
};

}  // namespace

TEST_F(TFDExtracterTest, MissingRootAndEmptyFolder) {
    TFDExtracter walker;
    walker.Scan(Root(), Home + "/also-missing", 0, 0);
    EXPECT_EQ(walker.Files.Count(), 0);
    EXPECT_EQ(walker.Folders.Count(), 0);
    EXPECT_EQ(walker.FileCount, 0);

    MakeFolder("root");
    TFDExtracter empty;
    empty.Scan(Root(), Home + "/missing", 0, 0);
    ASSERT_EQ(empty.Folders.Count(), 1);
    const TFDInfo& root = empty.Folders.Items(0);
    EXPECT_EQ(root.FullPath, Root());
    EXPECT_EQ(root.Domain, "root");
    EXPECT_EQ(root.Size, 0);
    EXPECT_TRUE(root.Complete);
    EXPECT_EQ(root.Kind(), "Directory");
    EXPECT_TRUE(root.Attributes & 0x10);
}

TEST_F(TFDExtracterTest, DomainsSizesAndOrderFollowTheWalk) {
    WriteFile("root/A/f1", std::string(10, 'x'));
    WriteFile("root/A/B/f2", std::string(5, 'x'));
    WriteFile("root/g", "x");
    const bool aBeforeG = ListsFirst(Root(), "A", "g");
    const bool f1BeforeB = ListsFirst(Root() + Native("/A"), "f1", "B");

    TFDExtracter walker;
    walker.Scan(Root(), Home + "/missing", 0, 0);
    ASSERT_EQ(walker.Files.Count(), 3);
    EXPECT_EQ(walker.FileCount, 3);
    auto files = ByName(walker.Files);
    EXPECT_EQ(files["f1"]->Domain, "a");
    EXPECT_EQ(files["f2"]->Domain, "a");
    // A root file met after the site folder takes that folder's domain.
    EXPECT_EQ(files["g"]->Domain, aBeforeG ? "a" : "g");
    EXPECT_EQ(files["f1"]->Size, 10);
    EXPECT_TRUE(files["f2"]->Complete);

    // Files in the order met: depth first.
    std::vector<std::string> fileOrder;
    for (const TFDInfo& info : walker.Files) fileOrder.emplace_back(info.FileName());
    std::vector<std::string> inA =
        f1BeforeB ? std::vector<std::string>{"f1", "f2"} : std::vector<std::string>{"f2", "f1"};
    std::vector<std::string> expected = inA;
    if (aBeforeG)
        expected.push_back("g");
    else
        expected.insert(expected.begin(), "g");
    EXPECT_EQ(fileOrder, expected);

    // Folders after everything beneath them, the root last, with summed sizes.
    ASSERT_EQ(walker.Folders.Count(), 3);
    EXPECT_EQ(walker.Folders.Items(0).FileName(), "B");
    EXPECT_EQ(walker.Folders.Items(0).Size, 5);
    EXPECT_EQ(walker.Folders.Items(0).Domain, "a");
    EXPECT_EQ(walker.Folders.Items(1).FileName(), "A");
    EXPECT_EQ(walker.Folders.Items(1).Size, 15);
    EXPECT_EQ(walker.Folders.Items(1).Domain, "a");
    EXPECT_EQ(walker.Folders.Items(2).FullPath, Root());
    EXPECT_EQ(walker.Folders.Items(2).Size, 16);
    EXPECT_EQ(walker.Folders.Items(2).Domain, "root");
}

TEST_F(TFDExtracterTest, DomainLevelNamesAndSkippedEntries) {
    WriteFile("root/x1/#Foo#Bar.COM/deep/er/a.sol", "12345");
    WriteFile("root/x1/#Foo#Bar.COM/desktop.ini", "skipped");
#ifdef _WIN32
    // One folder cannot hold both names on Windows; a dot does not hide a file there.
    WriteFile("root/x1/#Foo#Bar.COM/deep/Desktop.ini", "skipped too");
    WriteFile("root/x1/.hidden.sol", "12");
    SetFileAttributesW(std::filesystem::path(Root() + "\\x1\\.hidden.sol").c_str(),
                       FILE_ATTRIBUTE_HIDDEN);
#else
    WriteFile("root/x1/#Foo#Bar.COM/DeskTop.INI", "skipped too");
    WriteFile("root/x1/.hidden.sol", "12");
#endif
    WriteFile("root/x1/#local/c.sol", "1");
    TFDExtracter walker;
    walker.Scan(Root(), Home + "/missing", 1, 0);
    auto files = ByName(walker.Files);
    ASSERT_EQ(files.size(), 3u);  // desktop.ini in any letter case is skipped
    EXPECT_EQ(files["a.sol"]->Domain, "foobar.com");
    EXPECT_EQ(files["c.sol"]->Domain, "local");
    EXPECT_TRUE(files[".hidden.sol"]->Attributes & 0x02);
    auto folders = ByName(walker.Folders);
    EXPECT_EQ(folders["x1"]->Domain, "x1");  // above the domain level: its own name
    EXPECT_EQ(folders["#Foo#Bar.COM"]->Domain, "foobar.com");
    EXPECT_EQ(folders["#Foo#Bar.COM"]->Size, 5);  // desktop.ini not counted
    EXPECT_EQ(folders["er"]->Domain, "foobar.com");
    EXPECT_EQ(folders["root"]->Size, 8);

    // A domain level deeper than the tree: every entry carries its own name.
    TFDExtracter deep;
    deep.Scan(Home + Native("/root/x1/#local"), Home + "/missing", 5, 0);
    ASSERT_EQ(deep.Files.Count(), 1);
    EXPECT_EQ(deep.Files.Items(0).Domain, "c.sol");
    EXPECT_EQ(deep.Folders.Items(0).Domain, "#local");
}

// POSIX links, modes, names and mounts; the Windows forms are in Win32PlatformTest.
#ifndef _WIN32
TEST_F(TFDExtracterTest, LinksAreOneEntryAndNeverEntered) {
    WriteFile("outside/secret/keep.sol", "do not touch");
    WriteFile("root/site/a.sol", "a");
    ASSERT_EQ(
        symlink((Home + "/outside/secret").c_str(), (Root() + "/site/link-to-folder").c_str()), 0);
    ASSERT_EQ(
        symlink((Home + "/outside/secret/keep.sol").c_str(), (Root() + "/site/link.sol").c_str()),
        0);
    TFDExtracter walker;
    walker.Scan(Root(), Home + "/missing", 0, 0);
    auto files = ByName(walker.Files);
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files.count("keep.sol"), 0u);
    EXPECT_EQ(files["link-to-folder"]->Kind(), "");
    EXPECT_TRUE(files["link-to-folder"]->Attributes & 0x400);
    EXPECT_FALSE(files["link-to-folder"]->Attributes & 0x10);
    EXPECT_EQ(files["link.sol"]->Size, 0);
    EXPECT_EQ(walker.Folders.Count(), 2);

    // A root that is itself a link contributes nothing.
    ASSERT_EQ(symlink(Root().c_str(), (Home + "/root-link").c_str()), 0);
    TFDExtracter linked;
    linked.Scan(Home + "/root-link", Home + "/missing", 0, 0);
    EXPECT_EQ(linked.Files.Count() + linked.Folders.Count(), 0);
}

TEST_F(TFDExtracterTest, TimesAttributesAndOddNames) {
    const std::string odd = "bad\xff\xfename.sol";  // not valid UTF-8
    WriteFile("root/site/" + odd, "abc");
    WriteFile("root/site/ro.sol", "r");
    chmod((Root() + "/site/ro.sol").c_str(), 0444);
    timeval times[2] = {{1306929600, 0}, {1306929600 + 3600, 0}};  // access, write
    ASSERT_EQ(utimes((Root() + "/site/" + odd).c_str(), times), 0);

    TFDExtracter walker;
    walker.Scan(Root(), Home + "/missing", 0, 0);
    auto files = ByName(walker.Files);
    ASSERT_EQ(files.count(odd), 1u);
    const TFDInfo& info = *files[odd];
    EXPECT_EQ(info.FullPath, Root() + "/site/" + odd);
    EXPECT_DOUBLE_EQ(info.Accessed, 40695.5);
    EXPECT_DOUBLE_EQ(info.Modified, 40695.5 + 1.0 / 24);
    EXPECT_GT(info.Created, 0);
    EXPECT_EQ(info.Attributes, 0x80u);
    EXPECT_EQ(files["ro.sol"]->Attributes, 0x01u);
}

TEST_F(TFDExtracterTest, UnreadableSubFolderGivesAnEmptyRecord) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    WriteFile("root/site/closed/a.sol", "a");
    chmod((Root() + "/site/closed").c_str(), 0);
    TFDExtracter walker;
    walker.Scan(Root(), Home + "/missing", 0, 0);
    EXPECT_EQ(walker.Files.Count(), 0);
    auto folders = ByName(walker.Folders);
    ASSERT_EQ(folders.count("closed"), 1u);
    EXPECT_EQ(folders["closed"]->Size, 0);
}

namespace {

// While it lives, the process has exactly free descriptors left to open, as under a low
// file-descriptor limit: every other one below the limit is taken.
class FewDescriptors {
public:
    explicit FewDescriptors(int free) {
        getrlimit(RLIMIT_NOFILE, &FSaved);
        rlimit low = FSaved;
        low.rlim_cur = 256;
        setrlimit(RLIMIT_NOFILE, &low);
        for (int fd; (fd = dup(0)) >= 0;) FTaken.push_back(fd);
        for (int i = 0; i < free && !FTaken.empty(); ++i) {
            close(FTaken.back());
            FTaken.pop_back();
        }
    }
    ~FewDescriptors() {
        for (int fd : FTaken) close(fd);
        setrlimit(RLIMIT_NOFILE, &FSaved);
    }
    FewDescriptors(const FewDescriptors&) = delete;
    FewDescriptors& operator=(const FewDescriptors&) = delete;

private:
    rlimit FSaved{};
    std::vector<int> FTaken;
};

}  // namespace

TEST_F(TFDExtracterTest, FoldersThatCannotBeOpenedAreUnreadableNotSkippedSilently) {
    // Two descriptors: the root's and the site's; the folders below the site cannot be
    // opened while it is, whichever thread walks it.
    WriteFile("root/site.com/a.sol", "a");
    WriteFile("root/site.com/deeper/b.sol", "b");
    WriteFile("root/site.com/deep/c.sol", "c");
    const std::vector<std::string> unreadable{Root() + "/site.com/deep",
                                              Root() + "/site.com/deeper"};
    for (unsigned threads : {1u, platform::MostWorkerThreads}) {
        // With enough descriptors first: the undefined-behaviour sanitizer checks a type the
        // first time it meets it through a pipe of its own, which two descriptors leave no
        // room for (it then reports the visitor as of no valid type).
        TFDExtracter enough;
        enough.Threads = threads;
        enough.Scan({{Root(), 0}});
        EXPECT_EQ(enough.FileCount, 3) << threads;
        EXPECT_TRUE(enough.Unreadable.empty()) << threads;
        TFDExtracter walker;
        walker.Threads = threads;
        {
            FewDescriptors few(2);
            walker.Scan({{Root(), 0}});
        }
        EXPECT_EQ(walker.FileCount, 1) << threads;
        EXPECT_EQ(walker.Unreadable, unreadable) << threads;
    }
}

TEST_F(TFDExtracterTest, AStoreBelowALinkInTheHomeIsAbsent) {
    WriteFile("real/root/site/a.sol", "a");
    ASSERT_EQ(symlink((Home + "/real").c_str(), (Home + "/linked").c_str()), 0);
    TFDExtracter linked;
    linked.Scan(Home + "/linked/root", Home + "/missing", 0, 0);
    EXPECT_EQ(linked.Files.Count() + linked.Folders.Count(), 0);

    // The home itself may be a link.
    ASSERT_EQ(symlink(Home.c_str(), (Home + "/home-link").c_str()), 0);
    setenv("HOME", (Home + "/home-link").c_str(), 1);
    TFDExtracter throughHome;
    throughHome.Scan(Home + "/home-link/real/root", Home + "/missing", 0, 0);
    EXPECT_EQ(throughHome.Files.Count(), 1);
}
#endif

#ifndef _WIN32
TEST_F(TFDExtracterTest, TimesThatAreNoCalendarDateAreUnknown) {
    constexpr int64_t TicksPerDay = 864000000000LL;
    const int64_t seconds[] = {int64_t{1} << 62, -(int64_t{1} << 62), -100000000000000LL};
    for (int64_t s : seconds)
        EXPECT_EQ(TFDExtracter::FileTimeToDateTime(platform::TicksOf({s, 0, 0})), 0) << s;
    const int64_t unknown[] = {-1, 3067671 * TicksPerDay, INT64_MAX, INT64_MIN};
    for (int64_t ticks : unknown) EXPECT_EQ(TFDExtracter::FileTimeToDateTime(ticks), 0) << ticks;
    EXPECT_DOUBLE_EQ(TFDExtracter::FileTimeToDateTime(0), -109205);  // 1601-01-01
    EXPECT_NEAR(TFDExtracter::FileTimeToDateTime(3067671 * TicksPerDay - 1), 2958466, 1e-6);
}

namespace {

// Mounts made by a test (as root), undone whatever happens to it.
class MountTest : public TFDExtracterTest {
protected:
    void TearDown() override {
        for (auto it = FMounts.rbegin(); it != FMounts.rend(); ++it)
            umount2(it->c_str(), MNT_DETACH);
        TFDExtracterTest::TearDown();
    }
    bool Mount(const char* source, const std::string& target, const char* type,
               unsigned long flags) {
        if (geteuid() != 0 || mount(source, target.c_str(), type, flags, nullptr) != 0)
            return false;
        FMounts.push_back(target);
        return true;
    }
    bool Mounted() const { return !FMounts.empty(); }

private:
    std::vector<std::string> FMounts;
};

// A store as deep as Depth folders "d", with a file "f" beside the "d" of every 100th.
// On a tmpfs where one can be mounted: removing 20,000 folders from a disk can take a
// minute.
class DeepStoreTest : public MountTest {
protected:
    static constexpr int Depth = 20000;

    void SetUp() override {
        MountTest::SetUp();
        MakeFolder("root");
        Mount("tmpfs", Root(), "tmpfs", 0);
        int fd = open(Root().c_str(), O_RDONLY | O_DIRECTORY);
        for (int level = 0; level < Depth && fd >= 0; ++level) {
            if (level % 100 == 0) close(openat(fd, "f", O_WRONLY | O_CREAT, 0644));
            mkdirat(fd, "d", 0755);
            int below = openat(fd, "d", O_RDONLY | O_DIRECTORY);
            close(fd);
            fd = below;
        }
        ASSERT_GE(fd, 0);
        close(fd);
    }

    // Paths this long are past what the system takes whole: the tree is taken down from
    // the top, each folder's sub-folder moved up in its place.
    void TearDown() override {
        int fd = Mounted() ? -1 : open(Root().c_str(), O_RDONLY | O_DIRECTORY);
        for (bool more = true; more && fd >= 0;) {
            unlinkat(fd, "d/f", 0);
            more = renameat(fd, "d/d", fd, "next") == 0;
            unlinkat(fd, "d", AT_REMOVEDIR);
            if (more) renameat(fd, "next", fd, "d");
        }
        if (fd >= 0) close(fd);
        MountTest::TearDown();
    }
};

}  // namespace

TEST_F(DeepStoreTest, WalksEveryLevel) {
    TFDExtracter walker;
    walker.Scan(Root(), Home + "/missing", 0, 0);
    ASSERT_EQ(walker.Folders.Count(), Depth + 1);
    EXPECT_EQ(walker.Files.Count(), Depth / 100);
    // Innermost first, the root last, each folder one level above the one before.
    const TFDList& folders = walker.Folders;
    EXPECT_EQ(folders.Items(0).FullPath.size(), Root().size() + 2 * Depth);
    EXPECT_EQ(folders.Items(Depth).FullPath, Root());
    for (int i = 1; i <= Depth; ++i)
        ASSERT_EQ(folders.Items(i).FullPath.size() + 2, folders.Items(i - 1).FullPath.size());
    for (const TFDInfo& file : walker.Files) EXPECT_EQ(file.FileName(), "f");
}

// Deleting, each folder is removed from its parent once the walk climbs back to it, the
// parents the walk let go of on the way down taken up again first.
TEST_F(DeepStoreTest, ADeletingWalkTakesDownEveryLevel) {
    TFDExtracter walker;
    walker.Deleting = std::make_unique<TFDExtracter::TDeleting>(
        TFDExtracter::TDeleting{[](const std::string&) { return false; }, {Root()}, {Home}});
    walker.Scan({{Root(), 0}});
    EXPECT_EQ(walker.DeletedFiles, Depth / 100);
    EXPECT_EQ(walker.Files.Count(), 0);
    ASSERT_EQ(walker.Folders.Count(), 1);
    EXPECT_EQ(walker.Folders.Items(0).FullPath, Root());
    EXPECT_TRUE(walker.Unreadable.empty());
    EXPECT_FALSE(Exists(Root() + "/d"));
}

TEST_F(MountTest, MountPointsAreOneEntryNeverEnteredNorRemoved) {
    MakeFolder("root");
    if (!Mount("tmpfs", Root(), "tmpfs", 0))
        GTEST_SKIP() << "mounting needs root and the right to mount";
    WriteFile("outside/keep.sol", "precious");
    MakeFolder("root/site/mnt");
    ASSERT_TRUE(Mount((Home + "/outside").c_str(), Root() + "/site/mnt", nullptr, MS_BIND));
    // A store that is itself a mount is walked; three files of the largest size fit a
    // tmpfs as holes, and their folder totals stop at the largest size.
    for (const char* name : {"big1.sol", "big2.sol", "big3.sol"}) {
        WriteFile("root/site/" + std::string(name), "");
        ASSERT_EQ(truncate((Root() + "/site/" + name).c_str(), INT64_MAX), 0);
    }

    TFDExtracter walker;
    walker.Scan(Root(), Home + "/missing", 0, 0);
    auto files = ByName(walker.Files);
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files.count("keep.sol"), 0u);
    EXPECT_TRUE(files["mnt"]->Attributes & 0x400);
    EXPECT_EQ(files["big1.sol"]->Size, INT64_MAX);
    auto folders = ByName(walker.Folders);
    EXPECT_EQ(folders["site"]->Size, INT64_MAX);
    EXPECT_EQ(folders["root"]->Size, INT64_MAX);

    platform::StoreRemover remover({Root()});
    EXPECT_FALSE(remover.DeleteFile(Root() + "/site/mnt"));
    EXPECT_FALSE(remover.RemoveDirectory(Root() + "/site/mnt"));
    EXPECT_FALSE(remover.DeleteFile(Root() + "/site/mnt/keep.sol"));  // never passed through
    EXPECT_TRUE(Exists(Home + "/outside/keep.sol"));
    EXPECT_TRUE(remover.DeleteFile(Root() + "/site/big1.sol"));
}

// A bind mount inside a store is one entry to a walk that deletes: it stays, with why, and
// nothing behind it is touched.
TEST_F(MountTest, ADeletingWalkLeavesAMountPointAndWhatLiesBehindIt) {
    WriteFile("outside/keep.sol", "precious");
    WriteFile("root/site.com/a.sol", "a");
    MakeFolder("root/site.com/mnt");
    if (!Mount((Home + "/outside").c_str(), Root() + "/site.com/mnt", nullptr, MS_BIND))
        GTEST_SKIP() << "mounting needs root and the right to mount";
    TFDExtracter walker;
    walker.Deleting = std::make_unique<TFDExtracter::TDeleting>(
        TFDExtracter::TDeleting{[](const std::string&) { return false; }, {Root()}, {Home}});
    walker.Scan({{Root(), 0}});
    ASSERT_EQ(walker.NotDeleted.size(), 1u);
    EXPECT_EQ(walker.NotDeleted[0].Path, Root() + "/site.com/mnt");
    EXPECT_EQ(walker.NotDeleted[0].Reason, TFailureReason::Unreached);
    EXPECT_EQ(walker.DeletedFiles, 1);
    EXPECT_EQ(ReadFile(Home + "/outside/keep.sol"), "precious");
    EXPECT_FALSE(Exists(Root() + "/site.com/a.sol"));
    auto folders = ByName(walker.Folders);
    EXPECT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders.count("site.com"), 1u);
}
#endif

TEST_F(TFDExtracterTest, EveryRecordCarriesTheIndexOfItsStore) {
    WriteFile("a/#x.com/one.sol", "1");
    WriteFile("b/site/y.com/two.sol", "2");
    WriteFile("c/z.com/three.sol", "3");
    TFDExtracter walker;
    walker.Scan({{Home + Native("/a"), 0},
                 {Home + Native("/missing"), 0},
                 {Home + Native("/b"), 1},
                 {Home + Native("/c"), 0}});
    std::map<std::string, uint16_t> stores;
    for (const TFDInfo& info : walker.Files) stores[info.Domain] = info.Store;
    EXPECT_EQ(stores, (std::map<std::string, uint16_t>{{"x.com", 0}, {"y.com", 2}, {"z.com", 3}}));
    for (const TFDInfo& folder : walker.Folders)
        EXPECT_EQ(folder.Store, folder.FullPath.rfind(Home + Native("/c"), 0) == 0   ? 3
                                : folder.FullPath.rfind(Home + Native("/b"), 0) == 0 ? 2
                                                                                     : 0)
            << folder.FullPath;
}

TEST_F(TFDExtracterTest, ThreadsGiveTheRecordsOfOneThread) {
    // Two stores with site folders at levels 1 and 0, files and folders between the sites
    // and above them, a site whose name gives no domain, one large site and empty ones.
    for (int id = 0; id < 3; ++id)
        for (int site = 0; site < 40; ++site) {
            const std::string folder = "a/id" + std::to_string(id) + "/#Site" +
                                       std::to_string(site) + ".com/p" + std::to_string(site % 3) +
                                       "/m.swf/";
            for (int file = 0; file <= site % 5; ++file)
                WriteFile(folder + "c" + std::to_string(file) + ".sol",
                          std::string(static_cast<size_t>(site + file), 'x'));
            if (site % 7 == 0)
                WriteFile("a/id" + std::to_string(id) + "/loose" + std::to_string(site) + ".sol",
                          "l");
        }
    for (int file = 0; file < 300; ++file)
        WriteFile("a/id0/big.com/" + std::to_string(file) + ".sol", "b");
    WriteFile("a/top.sol", "t");
    WriteFile("a/id1/#/x.sol", "h");
    MakeFolder("a/id2/empty.com");
    for (int site = 0; site < 30; ++site)
        WriteFile("b/#host" + std::to_string(site) + "/settings.sol", "s");
    const std::vector<TFlashStore> stores{{Home + Native("/a"), 1}, {Home + Native("/b"), 0}};

    // Reading a folder the first time may set its access time: a first walk, then the two.
    TFDExtracter().Scan(stores);
    TFDExtracter one;
    one.Threads = 1;
    one.Scan(stores);
    ASSERT_EQ(one.FileCount, 3 * (120 + 6) + 300 + 2 + 30);
    for (unsigned threads : {2u, 3u, platform::MostWorkerThreads}) {
        TFDExtracter many;
        many.Threads = threads;
        many.Scan(stores);
        EXPECT_EQ(many.FileCount, one.FileCount);
        for (auto [a, b] : {std::pair{&one.Files, &many.Files}, {&one.Folders, &many.Folders}}) {
            ASSERT_EQ(a->Count(), b->Count());
            for (int i = 0; i < a->Count(); ++i) {
                const TFDInfo x = a->Items(i), y = b->Items(i);
                ASSERT_EQ(x.FullPath, y.FullPath) << threads << " threads, record " << i;
                EXPECT_EQ(x.Domain, y.Domain) << x.FullPath;
                EXPECT_EQ(x.Size, y.Size) << x.FullPath;
                EXPECT_EQ(x.IsDirectory(), y.IsDirectory()) << x.FullPath;
                EXPECT_EQ(x.Modified, y.Modified) << x.FullPath;
                EXPECT_EQ(x.Accessed, y.Accessed) << x.FullPath;
                EXPECT_EQ(x.Created, y.Created) << x.FullPath;
                EXPECT_EQ(x.Attributes, y.Attributes) << x.FullPath;
                EXPECT_EQ(x.Store, y.Store) << x.FullPath;
                EXPECT_EQ(x.Complete, y.Complete) << x.FullPath;
            }
        }
    }
}

// A walk that deletes as it goes removes each folder below the root that it empties, and
// leaves every folder that still holds something (a kept domain's file, a read-only one)
// with its record; a link goes itself, never what it leads to. Any number of threads
// leaves the same, record for record.
TEST_F(TFDExtracterTest, ADeletingWalkRemovesWhatItEmptiesAndNothingElse) {
    const std::string outside = Home + Native("/outside");
    const std::string readOnly = Root() + Native("/x1/ro.com/r.sol");
    const std::string kept = Root() + Native("/x1/keep.com/p/k.sol");
    std::vector<std::string> first;
    for (unsigned threads : {1u, 3u}) {
        WriteFile("outside/keep.sol", "precious");
        WriteFile("outside/folder/inner.sol", "precious");
        for (int site = 0; site < 30; ++site)
            WriteFile("root/x1/site" + std::to_string(site) + ".com/p" + std::to_string(site % 3) +
                          "/q/f.sol",
                      "g");
        WriteFile("root/x1/keep.com/p/k.sol", "k");
        WriteFile("root/x1/ro.com/r.sol", "r");
        SetReadOnly(readOnly, true);
        MakeFolder("root/x1/links.com");
        // Where the system makes no link (Wine), the rest still holds.
        const int links =
            LinkMade(outside + Native("/keep.sol"), Root() + Native("/x1/links.com/l.sol")) +
            LinkMade(outside + Native("/folder"), Root() + Native("/x1/links.com/dir"));

        TFDExtracter walker;
        walker.Threads = threads;
        walker.Deleting = std::make_unique<TFDExtracter::TDeleting>(TFDExtracter::TDeleting{
            [](const std::string& domain) { return domain == "keep.com"; }, {Root()}, {Home}});
        walker.Scan({{Root(), 1}});

        EXPECT_EQ(walker.DeletedFiles, 30 + links) << threads;
        ASSERT_EQ(walker.NotDeleted.size(), 1u) << threads;
        EXPECT_EQ(walker.NotDeleted[0].Path, readOnly);
        EXPECT_EQ(walker.NotDeleted[0].Reason, TFailureReason::ReadOnly);
        EXPECT_EQ(ReadFile(outside + Native("/keep.sol")), "precious");
        EXPECT_EQ(ReadFile(outside + Native("/folder/inner.sol")), "precious");
        EXPECT_FALSE(Exists(Root() + Native("/x1/links.com")));
        EXPECT_FALSE(Exists(Root() + Native("/x1/site0.com")));
        std::vector<std::string> records;
        std::set<std::string> files, folders;
        for (const TFDList* list : {&walker.Files, &walker.Folders})
            for (const TFDInfo& info : *list) {
                records.push_back(info.FullPath + " " + std::to_string(info.Size));
                (info.IsDirectory() ? folders : files).insert(info.FullPath);
                EXPECT_TRUE(Exists(info.FullPath)) << info.FullPath;
            }
        EXPECT_EQ(files, (std::set<std::string>{kept, readOnly})) << threads;
        EXPECT_EQ(folders, (std::set<std::string>{
                               Root() + Native("/x1/keep.com/p"), Root() + Native("/x1/keep.com"),
                               Root() + Native("/x1/ro.com"), Root() + Native("/x1"), Root()}))
            << threads;
        if (first.empty())
            first = records;
        else
            EXPECT_EQ(records, first) << threads;
        SetReadOnly(readOnly, false);
        std::filesystem::remove_all(Root());
    }
}
