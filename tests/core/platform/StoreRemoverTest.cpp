#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/DirectoryReader.h"
#include "platform/StoreRemover.h"
#include "platform/TestRoots.h"
#include "tests/support/TestHome.h"

namespace {
class StoreRemoverTest : public TestHome {};
}  // namespace

TEST_F(StoreRemoverTest, RefusesEverythingOutsideTheRoots) {
    const std::string root = Home + Native("/store");
    WriteFile("store/a/f.sol", "f");
    WriteFile("store-sibling/f.sol", "f");
    WriteFile("other/f.sol", "f");
    platform::StoreRemover remover({root});
    const char* refused[] = {
        "/other/f.sol",          "/store-sibling/f.sol",
        "/store/../other/f.sol", "/store/a/../../other/f.sol",
        "/store//a/f.sol",       "/store/./a/f.sol",
        "/store/a/f.sol/",
    };
    for (const char* path : refused) {
        EXPECT_FALSE(remover.DeleteFile(Home + path)) << path;
        EXPECT_FALSE(remover.DeleteFile(Home + Native(path))) << path;
    }
    EXPECT_FALSE(remover.RemoveDirectory(Home + Native("/other")));
    EXPECT_FALSE(remover.RemoveDirectory(Home));
    EXPECT_TRUE(Exists(Home + Native("/other/f.sol")));
    EXPECT_TRUE(Exists(Home + Native("/store-sibling/f.sol")));
    EXPECT_TRUE(remover.DeleteFile(root + Native("/a/f.sol")));
    // Already gone, with or without its folder: not left behind.
    EXPECT_TRUE(remover.DeleteFile(root + Native("/a/f.sol")));
    EXPECT_TRUE(remover.DeleteFile(root + Native("/gone/f.sol")));
    EXPECT_TRUE(remover.RemoveDirectory(root + Native("/gone")));
}

TEST_F(StoreRemoverTest, FilesFoldersAndTheRootItself) {
    const std::string root = Home + Native("/store");
    WriteFile("store/a/b/f.sol", "f");
    WriteFile("store/ro.sol", "r");
    SetReadOnly(root + Native("/ro.sol"), true);
    platform::StoreRemover remover({Home + Native("/elsewhere"), root});
    EXPECT_FALSE(remover.DeleteFile(root + Native("/a")));       // a folder is no file
    EXPECT_FALSE(remover.RemoveDirectory(root + Native("/a")));  // not empty
    EXPECT_FALSE(remover.DeleteFile(root + Native("/ro.sol")));  // read-only
    EXPECT_TRUE(remover.DeleteFile(root + Native("/a/b/f.sol")));
    EXPECT_TRUE(remover.RemoveDirectory(root + Native("/a/b")));
    EXPECT_TRUE(remover.RemoveDirectory(root + Native("/a")));
    EXPECT_FALSE(remover.RemoveDirectory(root));  // still holds ro.sol
    SetReadOnly(root + Native("/ro.sol"), false);
    EXPECT_TRUE(remover.DeleteFile(root + Native("/ro.sol")));
    EXPECT_TRUE(remover.RemoveDirectory(root));
    EXPECT_FALSE(Exists(root));
    EXPECT_TRUE(Exists(Home));
}

TEST_F(StoreRemoverTest, NeverPassesThroughALink) {
    const std::string root = Home + Native("/store");
    WriteFile("outside/f.sol", "precious");
    MakeFolder("store");
    if (!LinkMade(Home + Native("/outside"), root + Native("/site"))) GTEST_SKIP() << NoLinks;
    platform::StoreRemover remover({root});
    EXPECT_FALSE(remover.DeleteFile(root + Native("/site/f.sol")));
    EXPECT_FALSE(remover.RemoveDirectory(root + Native("/site")));  // a link is not a folder
    EXPECT_TRUE(Exists(Home + Native("/outside/f.sol")));
    EXPECT_TRUE(remover.DeleteFile(root + Native("/site")));  // the link itself goes
    EXPECT_TRUE(Exists(Home + Native("/outside/f.sol")));

    // A root that is a link is not entered either.
    ASSERT_TRUE(LinkMade(Home + Native("/outside"), Home + Native("/linked-store")));
    platform::StoreRemover linked({Home + Native("/linked-store")});
    EXPECT_FALSE(linked.DeleteFile(Home + Native("/linked-store/f.sol")));
    EXPECT_TRUE(Exists(Home + Native("/outside/f.sol")));
}

TEST_F(StoreRemoverTest, RefusesAStoreBelowALinkInTheHome) {
    WriteFile("real/store/f.sol", "precious");
    if (!LinkMade(Home + Native("/real"), Home + Native("/linked"))) GTEST_SKIP() << NoLinks;
    platform::StoreRemover remover({Home + Native("/linked/store")});
    EXPECT_FALSE(remover.DeleteFile(Home + Native("/linked/store/f.sol")));
    EXPECT_FALSE(remover.RemoveDirectory(Home + Native("/linked/store")));
    EXPECT_TRUE(Exists(Home + Native("/real/store/f.sol")));

    // The home itself may be a link.
    ASSERT_TRUE(LinkMade(Home, Home + Native("/home-link")));
#ifdef _WIN32
    platform::SetTestRoots(Home + Native("/home-link"), RunKeyParent);
#else
    setenv("HOME", (Home + Native("/home-link")).c_str(), 1);
#endif
    platform::StoreRemover throughHome({Home + Native("/home-link/real/store")});
    EXPECT_TRUE(throughHome.DeleteFile(Home + Native("/home-link/real/store/f.sol")));
    EXPECT_FALSE(Exists(Home + Native("/real/store/f.sol")));
}

// A file a walk has just listed is judged by that listing; whatever stands at its path by
// the time it is deleted is never followed, and the roots confine it as DeleteFile.
TEST_F(StoreRemoverTest, ListedFilesAreJudgedByTheirListingAndNothingSwappedInIsFollowed) {
    const std::string root = Home + Native("/store");
    const std::string folder = root + Native("/a");
    const std::string target = Home + Native("/outside/target.sol");
    for (const char* name : {"plain.sol", "ro.sol", "swapped.sol", "folder.sol"})
        WriteFile(folder + Native("/") + name, name);
    WriteFile(target, "precious");
    SetReadOnly(folder + Native("/ro.sol"), true);
    std::map<std::string, uint32_t> listed;
    {
        platform::DirectoryReader reader(folder);
        for (platform::FileEntry entry; reader.Next(entry);) listed[entry.Name] = entry.Attributes;
    }
    ASSERT_EQ(listed.size(), 4u);
    // Since the listing, one file became a link to a file outside, another a folder.
    std::filesystem::remove(folder + Native("/swapped.sol"));
    if (!LinkMade(target, folder + Native("/swapped.sol"))) GTEST_SKIP() << NoLinks;
    std::filesystem::remove(folder + Native("/folder.sol"));
    WriteFile(folder + Native("/folder.sol/inner.sol"), "i");

    platform::StoreRemover remover({root});
    std::string reason;
    EXPECT_TRUE(remover.DeleteListed(folder + Native("/plain.sol"), listed["plain.sol"], reason));
    EXPECT_FALSE(remover.DeleteListed(folder + Native("/ro.sol"), listed["ro.sol"], reason));
    EXPECT_EQ(reason, platform::ReadOnlyReason);
    EXPECT_TRUE(
        remover.DeleteListed(folder + Native("/swapped.sol"), listed["swapped.sol"], reason));
    reason.clear();
    EXPECT_FALSE(
        remover.DeleteListed(folder + Native("/folder.sol"), listed["folder.sol"], reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(remover.DeleteListed(target, platform::AttrNormal, reason));
    EXPECT_FALSE(Exists(folder + Native("/plain.sol")));
    EXPECT_FALSE(Exists(folder + Native("/swapped.sol")));
    EXPECT_TRUE(Exists(folder + Native("/ro.sol")));
    EXPECT_TRUE(Exists(folder + Native("/folder.sol/inner.sol")));
    EXPECT_EQ(ReadFile(target), "precious");
    SetReadOnly(folder + Native("/ro.sol"), false);
}

// Windows reads and deletes by path.
#ifndef _WIN32
// A walk that deletes as it goes works in the folders it holds open: the root reached from
// the home, each folder below entered never through a link, and an entry it listed goes
// from the folder it listed it in, even once that folder's path leads elsewhere.
TEST_F(StoreRemoverTest, AWalkDeletesInTheFoldersItHoldsNeverWhereTheirPathsNowLead) {
    const std::string root = Home + "/store";
    WriteFile("store/site/a.sol", "a");
    WriteFile("outside/a.sol", "precious");
    ASSERT_TRUE(LinkMade(Home + "/outside", root + "/linked"));
    platform::StoreRemover remover({root});
    std::unique_ptr<platform::DirectoryReader> top = remover.OpenFolder(root);
    ASSERT_TRUE(top && top->IsOpen());
    const platform::DirectoryReader linked(*top, "linked");
    EXPECT_FALSE(linked.IsOpen());
    EXPECT_FALSE(linked.Failed());
    platform::DirectoryReader site(*top, "site");
    platform::FileEntry entry;
    ASSERT_TRUE(site.Next(entry));
    // The folder moves away while it is read, and a link to the outside takes its name.
    std::filesystem::rename(root + "/site", root + "/moved");
    ASSERT_TRUE(LinkMade(Home + "/outside", root + "/site"));
    std::string reason;
    EXPECT_TRUE(remover.DeleteListed(site, root + "/site", entry, reason)) << reason;
    EXPECT_FALSE(Exists(root + "/moved/a.sol"));
    EXPECT_EQ(ReadFile(Home + "/outside/a.sol"), "precious");
    EXPECT_FALSE(remover.RemoveDirectory(*top, root, "site"));  // a link is no folder
    EXPECT_TRUE(remover.RemoveDirectory(*top, root, "moved"));
    EXPECT_TRUE(remover.RemoveDirectory(*top, root, "moved"));  // already gone
    EXPECT_TRUE(Exists(Home + "/outside/a.sol"));
    // Nothing is opened outside the roots, nor through a link in the home.
    EXPECT_EQ(remover.OpenFolder(Home + "/outside"), nullptr);
    EXPECT_EQ(platform::StoreRemover({root + "/linked"}).OpenFolder(root + "/linked"), nullptr);
}
#endif
