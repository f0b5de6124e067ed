#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/Platform.h"
#include "store/TFDList.h"
#include "tests/support/TestHome.h"

TEST(TFDInfo, NameKindAndFreshRecord) {
    struct Case {
        const char* path;
        bool folder;
        const char* name;
        const char* kind;
    } cases[] = {
        {"/s/x1/example.com/settings.sol", false, "settings.sol", ".sol"},
        {"/s/x1/example.com/README", false, "README", ""},
        {"/s/x1/example.com/a.b.c", false, "a.b.c", ".c"},
        {"/s/x1/my.site.com", true, "my.site.com", "Directory"},
        {"/s/dot.dir/plain", false, "plain", ""},  // a dot in the folder is not an extension
#ifdef _WIN32
        {"/s/x1/a:b.sol", false, "b.sol", ".sol"},  // a stream's name: the file's ends at ':'
#else
        {"/s/x1/a:b.sol", false, "a:b.sol", ".sol"},  // a colon is an ordinary character here
#endif
        {"/s/.hidden", false, ".hidden", ".hidden"},
    };
    for (const Case& c : cases) {
        TFDInfo info(Native(c.path), c.folder);
        EXPECT_EQ(info.FileName(), c.name) << c.path;
        EXPECT_EQ(info.Kind(), c.kind) << c.path;
    }
    TFDInfo fresh("/s/f.sol", false);
    EXPECT_EQ(fresh.Size, 0);
    EXPECT_TRUE(fresh.Domain.empty());
    EXPECT_FALSE(fresh.Complete);
    const double today = std::floor(platform::NowLocal());
    EXPECT_TRUE(fresh.Created == fresh.Modified && fresh.Modified == fresh.Accessed);
    EXPECT_NEAR(fresh.Created, today, 1.0);  // midnight of today (or of yesterday at the turn)
    EXPECT_EQ(fresh.Created, std::floor(fresh.Created));
}

TEST(TFDList, CopyIsDeepAndDeleteShifts) {
    TFDList list;
    for (int i = 0; i < 4; ++i) {
        TFDInfo info("/s/f" + std::to_string(i) + ".sol", false);
        info.Size = i * 10;
        info.Domain = "d" + std::to_string(i);
        EXPECT_EQ(list.Add(std::move(info)), i);
    }
    TFDList copy(list);
    ASSERT_EQ(copy.Count(), 4);
    copy.Items(0).Domain = "changed";
    EXPECT_EQ(list.Items(0).Domain, "d0");
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(copy.Items(i).FullPath, list.Items(i).FullPath);
        EXPECT_EQ(copy.Items(i).Size, list.Items(i).Size);
    }
    list.Delete(1);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(1).Domain, "d2");
    EXPECT_THROW(list.Items(3), std::out_of_range);
    EXPECT_THROW(list.Items(-1), std::out_of_range);
    EXPECT_THROW(list.Delete(7), std::out_of_range);
    EXPECT_EQ(TFDList(TFDList()).Count(), 0);
}
