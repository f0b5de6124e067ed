/*
 * Checks the store's file records and their list: how a record gets its name and kind from a path,
 * what a fresh record holds, that a copied list stands on its own, and that paths, domains and
 * fields survive deletion, appending another table, compaction, shrinking and the builder's
 * takeover of per-thread tables. The builder tests pair a files list with a folders list through
 * MakeSharing before adding folders, domains and records to it, and a cleared pair numbers its
 * folders and domains from zero again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/LocalClock.h"
#include "platform/PathText.h"
#include "store/TFDList.h"
#include "store/TFDListBuilder.h"
#include "tests/support/TestHome.h"

// Kind is the file name from its last dot on, empty when there is no dot and "Directory" for a
// folder; "a.b.c" gives ".c", and ".hidden" gives the whole name.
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
        // Streaming the path into the expectation names the failing case in the message.
        EXPECT_EQ(info.FileName(), c.name) << c.path;
        EXPECT_EQ(info.Kind(), c.kind) << c.path;
    }
    // A record built without times gets the same whole number for all three, so times count days
    // and the fraction is the time of day.
    TFDInfo fresh("/s/f.sol", false);
    EXPECT_EQ(fresh.Size, 0);
    EXPECT_TRUE(fresh.Domain.empty());
    EXPECT_FALSE(fresh.Complete);
    // Flooring the current local time gives today's midnight as a whole day count.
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
        // Add returns the new record's index, here 0 through 3 in order.
        EXPECT_EQ(list.Add(std::move(info)), i);
    }
    TFDList copy(list);
    ASSERT_EQ(copy.Count(), 4);
    // Changing the copy leaves the original's record as it was, so the copy holds records of its
    // own.
    copy.Items(0).Domain = "changed";
    EXPECT_EQ(list.Items(0).Domain, "d0");
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(copy.Items(i).FullPath, list.Items(i).FullPath);
        EXPECT_EQ(copy.Items(i).Size, list.Items(i).Size);
    }
    // Deleting index 1 moves each later record down by one, so "d2" is now at index 1 and the last
    // index is 2.
    list.Delete(1);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(1).Domain, "d2");
    // Items checks both ends of the range and Delete checks its index, throwing out_of_range
    // rather than reading past the records.
    EXPECT_THROW(list.Items(3), std::out_of_range);
    EXPECT_THROW(list.Items(-1), std::out_of_range);
    EXPECT_THROW(list.Delete(7), std::out_of_range);
    EXPECT_EQ(TFDList(TFDList()).Count(), 0);
}

TEST(TFDList, RecordsKeepEveryFieldAcrossTablesAndCompaction) {
    struct Case {
        const char* path;
        bool folder;
        const char* domain;
    } cases[] = {
        {"/s/x1/a.com/one.sol", false, "a.com"},
        {"/s/x1/a.com/two.sol", false, "a.com"},
        {"/s/x1/b.com/one.sol", false, "b.com"},
        {"/s/x1/a.com", true, "a.com"},
        {"no-folder", false, ""},
        {"/top", true, "top"},
    };
    TFDList first;
    TFDList second;
    int i = 0;
    for (const Case& c : cases) {
        // Modified, Accessed and Created get 40000, 40100 and 40200 plus the case number, so a
        // swapped field or record shows up in the checks below.
        TFDInfo info(c.path, c.folder, 40000 + i, 40100 + i, 40200 + i);
        info.Size = 7 * i;
        info.Domain = c.domain;
        info.Attributes = 0x20u + static_cast<uint32_t>(i);
        info.Store = static_cast<uint16_t>(i);
        info.Complete = i % 2 == 0;
        (i < 3 ? first : second).Add(info);
        ++i;
    }
    first.Append(std::move(second));  // another table joins this one
    ASSERT_EQ(first.Count(), 6);
    // Record 3 came from the second table, yet it shares record 0's domain id, so Append maps the
    // joining table's domains onto the texts already there.
    EXPECT_EQ(first.DomainId(0), first.DomainId(3));  // one text per domain
    EXPECT_NE(first.DomainId(0), first.DomainId(2));
    // The predicate keeps a record when it returns true, so only index 1 is dropped.
    first.CompactIndexed([&](int index) { return index != 1; });
    ASSERT_EQ(first.Count(), 5);
    i = 0;
    for (const TFDInfo& info : first) {
        // Position 0 still holds case 0, and each later position holds the case one past it;
        // position 2, for example, holds case 3.
        const int was = i < 1 ? i : i + 1;
        const Case& c = cases[was];
        EXPECT_EQ(info.FullPath, c.path);
        EXPECT_EQ(first.FullPath(i), c.path);
        EXPECT_EQ(info.IsDirectory(), c.folder);
        EXPECT_EQ(info.Domain, c.domain);
        EXPECT_EQ(info.Size, 7 * was);
        EXPECT_EQ(info.Modified, 40000 + was);
        EXPECT_EQ(info.Accessed, 40100 + was);
        EXPECT_EQ(info.Created, 40200 + was);
        EXPECT_EQ(info.Attributes, 0x20u + static_cast<uint32_t>(was));
        EXPECT_EQ(info.Store, was);
        EXPECT_EQ(info.Complete, was % 2 == 0);
        ++i;
    }
}

TEST(TFDList, ShrinkToFitKeepsEveryPathAndLaterAdditions) {
    TFDList list;
    for (int i = 0; i < 200; ++i) {
        // Two hundred records over seven domains, with every fifth one a folder.
        TFDInfo info("/s/x1/site" + std::to_string(i % 7) + ".com/f" + std::to_string(i) + ".sol",
                     i % 5 == 0);
        info.Domain = "site" + std::to_string(i % 7) + ".com";
        list.Add(info);
    }
    std::vector<std::string> paths, domains;
    for (const TFDInfo& info : list) {
        paths.push_back(info.FullPath);
        domains.push_back(info.Domain);
    }
    // Records are added after shrinking, one with a new domain and one with a domain already
    // known, to show the list still grows and still shares domain texts.
    list.ShrinkToFit();
    TFDInfo late("/s/x1/late.com/a.sol", false);
    late.Domain = "late.com";
    list.Add(late);
    paths.push_back(late.FullPath);
    domains.push_back(late.Domain);
    TFDInfo again("/s/x1/site1.com/g.sol", false);
    again.Domain = "site1.com";
    list.Add(again);
    paths.push_back(again.FullPath);
    domains.push_back(again.Domain);
    ASSERT_EQ(list.Count(), 202);
    // Record 201 is "site1.com", as record 1 is (1 % 7 = 1), so it reuses that domain's id.
    EXPECT_EQ(list.DomainId(201), list.DomainId(1));  // still one text per domain
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(list.FullPath(i), paths[static_cast<size_t>(i)]);
        EXPECT_EQ(list.DomainText(list.DomainId(i)), domains[static_cast<size_t>(i)]);
    }
}

// The walk's join takes over each thread's table, its names kept in the thread's own
// arena; past the number of arenas a list keeps, the names are copied instead.
TEST(TFDList, TablesTakenOverKeepEveryName) {
    TFDList files, folders;
    TFDListBuilder::MakeSharing(files, folders);
    std::vector<std::string> paths, domains;
    constexpr int Parts = 300;
    for (int p = 0; p < Parts; ++p) {
        TFDList partFiles, partFolders;
        TFDListBuilder::MakeSharing(partFiles, partFolders);
        const std::string site = "site" + std::to_string(p) + ".com";
        const uint32_t folder =
            TFDListBuilder::AddFolder(partFiles, TFDListBuilder::NoFolder, "/s/" + site);
        TFDListBuilder::Fields fields;
        fields.Size = p;
        TFDListBuilder::AddRecord(partFiles, folder, "f" + std::to_string(p) + ".sol",
                                  TFDListBuilder::AddDomain(partFiles, site), fields);
        // TakeTable gives the map from the part's own numbering into files, and MoveFront uses
        // that map to move the part's first record over, with folders passed as well.
        const TFDListBuilder::TableMap map = TFDListBuilder::TakeTable(files, partFiles, {});
        TFDListBuilder::MoveFront(files, partFiles, 1, map, folders);
        // The expected path joins the folder's path and the file name with the platform's
        // separator.
        paths.push_back("/s/" + site + platform::PathSeparator + "f" + std::to_string(p) + ".sol");
        domains.push_back(site);
    }
    TFDInfo late("/s/late.com/a.sol", false);
    late.Domain = "site7.com";
    files.Add(late);
    paths.push_back(late.FullPath);
    domains.push_back(late.Domain);
    // Every path and domain is checked once as taken over and once more after ShrinkToFit.
    for (bool shrunk : {false, true}) {
        if (shrunk) files.ShrinkToFit();
        ASSERT_EQ(files.Count(), Parts + 1);
        for (int i = 0; i < files.Count(); ++i) {
            EXPECT_EQ(files.FullPath(i), paths[static_cast<size_t>(i)]);
            EXPECT_EQ(files.DomainText(files.DomainId(i)), domains[static_cast<size_t>(i)]);
            // Each part's record got its part number as size; the late record at index Parts was
            // given no size and is skipped.
            if (i < Parts) EXPECT_EQ(files.Size(i), i);
        }
    }
    EXPECT_EQ(files.DomainId(Parts), files.DomainId(7));  // one text per domain
}

// A walk that folds each site empties its thread's table between sites: nothing of the last
// site's names, folders or domains stays behind, and the next site's fill it afresh.
TEST(TFDList, ClearedTableStartsAfresh) {
    TFDList files, folders;
    TFDListBuilder::MakeSharing(files, folders);
    for (const std::string site : {"first.com", "second.com"}) {
        // Clearing happens before each site, so the second round starts from the emptied tables,
        // not from the first site's.
        TFDListBuilder::ClearSharing(files, folders);
        EXPECT_EQ(files.DomainCount(), 0u);
        EXPECT_EQ(TFDListBuilder::TableFolders(files), 0u);
        const uint32_t folder =
            TFDListBuilder::AddFolder(files, TFDListBuilder::NoFolder, "/s/" + site);
        // The first folder after clearing is number 0, and so is the first domain below.
        EXPECT_EQ(folder, 0u);
        const uint32_t domain = TFDListBuilder::AddDomain(files, site);
        EXPECT_EQ(domain, 0u);
        // In the second round "first.com" is unknown again and so comes after "second.com" as
        // number 1.
        EXPECT_EQ(TFDListBuilder::AddDomain(files, "first.com"), site == "first.com" ? 0u : 1u);
        TFDListBuilder::AddRecord(files, folder, "a.sol", domain, {});
        // The folders list gets a record for the same folder and domain, and it reads back as the
        // folder's path.
        TFDListBuilder::AddFolderRecord(folders, folder, domain, {});
        ASSERT_EQ(files.Count(), 1);
        ASSERT_EQ(folders.Count(), 1);
        EXPECT_EQ(files.FullPath(0), "/s/" + site + platform::PathSeparator + "a.sol");
        EXPECT_EQ(files.DomainText(files.DomainId(0)), site);
        EXPECT_EQ(folders.FullPath(0), "/s/" + site);
    }
}
