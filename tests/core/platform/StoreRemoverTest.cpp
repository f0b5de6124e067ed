#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/StoreRemover.h"
#include "tests/support/TestHome.h"

namespace {
class StoreRemoverTest : public TestHome {};
}  // namespace

TEST_F(StoreRemoverTest, RefusesEverythingOutsideTheRoots) {
    const std::string root = Home + "/store";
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
    for (const char* path : refused) EXPECT_FALSE(remover.DeleteFile(Home + path)) << path;
    EXPECT_FALSE(remover.RemoveDirectory(Home + "/other"));
    EXPECT_FALSE(remover.RemoveDirectory(Home));
    EXPECT_TRUE(Exists(Home + "/other/f.sol"));
    EXPECT_TRUE(Exists(Home + "/store-sibling/f.sol"));
    EXPECT_TRUE(remover.DeleteFile(root + "/a/f.sol"));
    // Already gone, with or without its folder: not left behind.
    EXPECT_TRUE(remover.DeleteFile(root + "/a/f.sol"));
    EXPECT_TRUE(remover.DeleteFile(root + "/gone/f.sol"));
    EXPECT_TRUE(remover.RemoveDirectory(root + "/gone"));
}

TEST_F(StoreRemoverTest, FilesFoldersAndTheRootItself) {
    const std::string root = Home + "/store";
    WriteFile("store/a/b/f.sol", "f");
    WriteFile("store/ro.sol", "r");
    chmod((root + "/ro.sol").c_str(), 0444);
    platform::StoreRemover remover({Home + "/elsewhere", root});
    EXPECT_FALSE(remover.DeleteFile(root + "/a"));       // a folder is no file
    EXPECT_FALSE(remover.RemoveDirectory(root + "/a"));  // not empty
    EXPECT_FALSE(remover.DeleteFile(root + "/ro.sol"));  // read-only
    EXPECT_TRUE(remover.DeleteFile(root + "/a/b/f.sol"));
    EXPECT_TRUE(remover.RemoveDirectory(root + "/a/b"));
    EXPECT_TRUE(remover.RemoveDirectory(root + "/a"));
    EXPECT_FALSE(remover.RemoveDirectory(root));  // still holds ro.sol
    chmod((root + "/ro.sol").c_str(), 0644);
    EXPECT_TRUE(remover.DeleteFile(root + "/ro.sol"));
    EXPECT_TRUE(remover.RemoveDirectory(root));
    EXPECT_FALSE(Exists(root));
    EXPECT_TRUE(Exists(Home));
}

TEST_F(StoreRemoverTest, NeverPassesThroughALink) {
    const std::string root = Home + "/store";
    WriteFile("outside/f.sol", "precious");
    MakeFolder("store");
    ASSERT_EQ(symlink((Home + "/outside").c_str(), (root + "/site").c_str()), 0);
    platform::StoreRemover remover({root});
    EXPECT_FALSE(remover.DeleteFile(root + "/site/f.sol"));
    EXPECT_FALSE(remover.RemoveDirectory(root + "/site"));  // a link is not a folder
    EXPECT_TRUE(Exists(Home + "/outside/f.sol"));
    EXPECT_TRUE(remover.DeleteFile(root + "/site"));  // the link itself goes
    EXPECT_TRUE(Exists(Home + "/outside/f.sol"));

    // A root that is a link is not entered either.
    ASSERT_EQ(symlink((Home + "/outside").c_str(), (Home + "/linked-store").c_str()), 0);
    platform::StoreRemover linked({Home + "/linked-store"});
    EXPECT_FALSE(linked.DeleteFile(Home + "/linked-store/f.sol"));
    EXPECT_TRUE(Exists(Home + "/outside/f.sol"));
}

TEST_F(StoreRemoverTest, RefusesAStoreBelowALinkInTheHome) {
    WriteFile("real/store/f.sol", "precious");
    ASSERT_EQ(symlink((Home + "/real").c_str(), (Home + "/linked").c_str()), 0);
    platform::StoreRemover remover({Home + "/linked/store"});
    EXPECT_FALSE(remover.DeleteFile(Home + "/linked/store/f.sol"));
    EXPECT_FALSE(remover.RemoveDirectory(Home + "/linked/store"));
    EXPECT_TRUE(Exists(Home + "/real/store/f.sol"));

    // The home itself may be a link.
    ASSERT_EQ(symlink(Home.c_str(), (Home + "/home-link").c_str()), 0);
    setenv("HOME", (Home + "/home-link").c_str(), 1);
    platform::StoreRemover throughHome({Home + "/home-link/real/store"});
    EXPECT_TRUE(throughHome.DeleteFile(Home + "/home-link/real/store/f.sol"));
    EXPECT_FALSE(Exists(Home + "/real/store/f.sol"));
}
