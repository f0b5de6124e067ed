// Other programs' Flash stores: found only with the setting on, walked and cleaned with the
// one ignore list, their roots and everything beside them left alone, never reached
// through a link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "ignore/IgnoreList.h"
#include "jobs/TOperations.h"
#include "platform/ProgramFolders.h"
#include "report/TDomainReport.h"
#include "settings/ProgramSettings.h"
#include "store/FlashStores.h"
#include "tests/support/TestHome.h"

namespace fs = std::filesystem;

namespace {

// Path pieces below a Chromium-style profile that the tests join into every browser store path
// they write and expect. The scan treats the #SharedObjects and Sys folders under Writable as
// stores. Other folders beside them under Pepper hold no store, and the cleaning test expects them
// to survive.
const std::string Pepper = "Pepper Data/Shockwave Flash";
const std::string Writable = Pepper + "/WritableRoot";
// The settings store's path below a Flash root. Every root that ends in it is expected with domain
// level 0, since the #domain folders sit directly below it.
const std::string Sys = "macromedia.com/support/flashplayer/sys";

// Builds on TestHome, whose Home, SharedRoot, SettingsRoot and DataFolder paths and file helpers
// every test here uses. Tests that change environment variables set them back to the home's own
// folders before the next case.
class OtherStoresTest : public TestHome {
protected:
    // Every kind of store: Flash Player's two; Chrome's Default with both stores and the
    // browser's other Flash folders; Chromium's "Profile 1"; a Brave profile of another
    // name that holds "Pepper Data"; Opera's profile in its own folder; Ruffle with
    // localhost and a nested path; Wine with both spellings of the roaming folder.
    void MakeHome() const {
        // The file contents have different lengths so that sizes add up per domain. shared.example
        // gets 1, 2, 3 and 2 bytes from four stores, and the merge test checks that sum.
        WriteFile(SharedRoot + "/x1/shared.example/a.sol", "1");
        WriteFile(SettingsRoot + "/#shared.example/settings.sol", "22");
        const std::string chrome = "config/google-chrome/Default/";
        WriteFile(chrome + Writable + "/#SharedObjects/Q1/shared.example/c.sol", "333");
        WriteFile(chrome + Writable + "/#SharedObjects/Q1/chrome.example/c.sol", "4");
        WriteFile(chrome + Writable + "/" + Sys + "/#chrome.example/settings.sol", "5");
        // These two files lie under Pepper but outside any store and are not .sol files. The scan
        // must not count them and the clean must leave them.
        WriteFile(chrome + Pepper + "/System/mms.cfg", "AutoUpdateDisable=1");
        WriteFile(chrome + Pepper + "/CacheWritableAdobeRoot/AssetCache/x.swz", "6");
        // Chromium's profile is not called Default, so the expected store name carries "Profile
        // 1".
        WriteFile("config/chromium/Profile 1/" + Writable +
                      "/#SharedObjects/Z/chromium.example/"
                      "c.sol",
                  "7");
        // Brave's profile name is neither Default nor a numbered profile, yet it is still found,
        // because it holds Pepper Data.
        WriteFile("config/BraveSoftware/Brave-Browser/Guest Profile/" + Writable +
                      "/#SharedObjects/B/brave.example/b.sol",
                  "8");
        // Opera keeps Pepper Data in its own folder with no profile below it, so its store is
        // expected as plain "Opera".
        WriteFile("config/opera/" + Writable + "/#SharedObjects/O/opera.example/o.sol", "9");
        // Ruffle's domains sit directly under SharedObjects (level 0). The second file checks that
        // a nested path below the domain is still one domain.
        WriteFile("data/ruffle/SharedObjects/localhost/game.sol", "10");
        WriteFile("data/ruffle/SharedObjects/games.example/path/to/game.swf/save.sol", "11");
        // Wine users ann and bob use the two spellings of the roaming folder, and each is expected
        // as a store of "Wine (~/.wine)".
        const std::string users = ".wine/drive_c/users/";
        WriteFile(users +
                      "ann/AppData/Roaming/Macromedia/Flash Player/#SharedObjects/W/"
                      "shared.example/w.sol",
                  "12");
        WriteFile(users + "bob/Application Data/Macromedia/Flash Player/" + Sys +
                      "/#wine.example/settings.sol",
                  "13");
        // Lies in the Wine prefix but outside any user's Flash folder. It must be neither counted
        // nor removed.
        WriteFile(".wine/drive_c/windows/system32/Macromed/Flash/mms.cfg", "14");
    }

    // The stores of each domain as the report of a scan names them.
    static std::map<std::string, std::vector<std::string>> StoresByDomain(
        const TScanOutcome& scan) {
        // The report groups the scan's entries by domain name across stores. Each item's
        // StoreNames gives the names of the stores the domain was found in.
        const TDomainReport report(*scan.List, scan.Stores);
        std::map<std::string, std::vector<std::string>> stores;
        for (const TDomainItem& item : report.Items())
            stores[item.DomainName] = report.StoreNames(item);
        return stores;
    }

    // Keeps only files and sorts them, so that comparisons do not depend on the order the scan
    // walked the folders in.
    static std::vector<std::string> FilePaths(const TFDList& list) {
        std::vector<std::string> paths;
        for (const TFDInfo& info : list)
            if (!info.IsDirectory()) paths.push_back(info.FullPath);
        std::sort(paths.begin(), paths.end());
        return paths;
    }
};

}  // namespace

TEST_F(OtherStoresTest, WithTheSettingOffOnlyFlashPlayersTwoStoresAreScanned) {
    MakeHome();
    // ScanStores(false) gives exactly Flash Player's two roots: the shared-object root first, then
    // the settings root.
    const std::vector<TFlashStore> stores = ScanStores(false);
    ASSERT_EQ(stores.size(), 2u);
    EXPECT_EQ(stores[0].Root, SharedRoot);
    EXPECT_EQ(stores[1].Root, SettingsRoot);
    // Scan() takes no argument here, so it is expected to follow the setting, which is off.
    ProgramSettings.IncludeOtherStores = 0;
    const TScanOutcome scan = TOperations::Scan();
    EXPECT_EQ(FilePaths(*scan.List),
              (std::vector<std::string>{SharedRoot + "/x1/shared.example/a.sol",
                                        SettingsRoot + "/#shared.example/settings.sol"}));
    EXPECT_EQ(scan.Stores.size(), 2u);
}

TEST_F(OtherStoresTest, WithTheSettingOnEveryStoreIsFoundAndDomainsMerge) {
    MakeHome();
    struct Expected {
        std::string Name, Root;
        int Level;
        bool KeepsRoot;
    };
    const std::string chrome = Home + "/config/google-chrome/Default/" + Writable;
    const std::string users = Home + "/.wine/drive_c/users/";
    // Roots under #SharedObjects have level 1 because a random-named folder (x1, Q1, Z) comes
    // before each domain. Sys roots and Ruffle have level 0. KeepsRoot is true for browsers and
    // Ruffle and false for Flash Player and Wine. The clean test relies on this when it expects
    // the emptied Sys root inside Wine to go, while Chrome's stays.
    const Expected expected[] = {
        {"Flash Player", SharedRoot, 1, false},
        {"Flash Player", SettingsRoot, 0, false},
        {"Chrome (Default)", chrome + "/#SharedObjects", 1, true},
        {"Chrome (Default)", chrome + "/" + Sys, 0, true},
        {"Chromium (Profile 1)",
         Home + "/config/chromium/Profile 1/" + Writable + "/#SharedObjects", 1, true},
        {"Opera", Home + "/config/opera/" + Writable + "/#SharedObjects", 1, true},
        {"Brave (Guest Profile)",
         Home + "/config/BraveSoftware/Brave-Browser/Guest Profile/" + Writable + "/#SharedObjects",
         1, true},
        {"Ruffle", Home + "/data/ruffle/SharedObjects", 0, true},
        {"Wine (~/.wine)", users + "ann/AppData/Roaming/Macromedia/Flash Player/#SharedObjects", 1,
         false},
        {"Wine (~/.wine)", users + "bob/Application Data/Macromedia/Flash Player/" + Sys, 0, false},
    };
    ProgramSettings.IncludeOtherStores = 1;
    const TScanOutcome scan = TOperations::Scan();
    // Ten roots: two from Flash Player, two from Chrome, one each from Chromium, Opera, Brave and
    // Ruffle, and two from Wine (one per user).
    ASSERT_EQ(scan.Stores.size(), std::size(expected));
    for (const Expected& e : expected) {
        const auto found = std::find_if(scan.Stores.begin(), scan.Stores.end(),
                                        [&](const TFlashStore& s) { return s.Root == e.Root; });
        ASSERT_NE(found, scan.Stores.end()) << e.Root;
        EXPECT_EQ(found->Name, e.Name);
        EXPECT_EQ(found->DomainLevel, e.Level) << e.Root;
        EXPECT_EQ(found->KeepsRoot, e.KeepsRoot) << e.Root;
    }
    // The twelve .sol files written by MakeHome. The mms.cfg files and the .swz cache file are not
    // counted.
    EXPECT_EQ(scan.FileCount, 12);  // every .sol file, and nothing beside the stores

    const auto stores = StoresByDomain(scan);
    using Names = std::vector<std::string>;
    // Flash Player appears once, though shared.example lies in both of its roots: the report lists
    // store names, not roots.
    EXPECT_EQ(stores.at("shared.example"),
              (Names{"Flash Player", "Chrome (Default)", "Wine (~/.wine)"}));
    EXPECT_EQ(stores.at("chrome.example"), Names{"Chrome (Default)"});
    EXPECT_EQ(stores.at("localhost"), Names{"Ruffle"});
    EXPECT_EQ(stores.at("games.example"), Names{"Ruffle"});
    EXPECT_EQ(stores.at("wine.example"), Names{"Wine (~/.wine)"});
    // Only checks that each of these three domains is present once; their store names are not
    // compared.
    EXPECT_EQ(stores.count("brave.example") + stores.count("opera.example") +
                  stores.count("chromium.example"),
              3u);
    const TDomainReport report(*scan.List, scan.Stores);
    // IndexOf returns an int, so it is cast to index the items.
    const TDomainItem& shared =
        report.Items()[static_cast<size_t>(report.IndexOf("shared.example"))];
    // The four files are a.sol, settings.sol, Chrome's c.sol and Wine's w.sol. Their sizes are 1 +
    // 2 + 3 + 2 = 8 bytes.
    EXPECT_EQ(shared.CookieCount, 4);
    EXPECT_EQ(shared.TotalSize, 1 + 2 + 3 + 2);
}

TEST_F(OtherStoresTest, CleanKeepsTheIgnoredDomainEverywhereAndOtherProgramsFolders) {
    MakeHome();
    TIgnoreListJobs::IgnoreDomains({"shared.example"});
    // With other stores included, the one ignored domain is kept in all four places it occurs, so
    // KeptCount is 4.
    const TCleanOutcome outcome = TOperations::Clean(true);
    EXPECT_EQ(outcome.FailedCount, 0);
    EXPECT_EQ(outcome.KeptCount, 4);
    // The Opera "O" folder and Ruffle's domain folders are expected gone once emptied. The
    // #SharedObjects and SharedObjects roots above them are expected to stay, because their stores
    // keep their roots.
    const std::string chrome = Home + "/config/google-chrome/Default/";
    const std::string users = Home + "/.wine/drive_c/users/";
    // The kept domain, in each of its stores.
    for (const std::string& kept :
         {SharedRoot + "/x1/shared.example/a.sol", SettingsRoot + "/#shared.example/settings.sol",
          chrome + Writable + "/#SharedObjects/Q1/shared.example/c.sol",
          users + "ann/AppData/Roaming/Macromedia/Flash Player/#SharedObjects/W/shared.example/"
                  "w.sol"})
        EXPECT_TRUE(Exists(kept)) << kept;
    // Everything else in the stores is gone, emptied folders with it.
    for (const std::string& gone :
         {chrome + Writable + "/#SharedObjects/Q1/chrome.example",
          chrome + Writable + "/" + Sys + "/#chrome.example",
          Home + "/config/opera/" + Writable + "/#SharedObjects/O",
          Home + "/data/ruffle/SharedObjects/localhost",
          Home + "/data/ruffle/SharedObjects/games.example",
          // Flash Player inside Wine is the plug-in: its emptied roots go, as its own do.
          users + "bob/Application Data/Macromedia/Flash Player/" + Sys})
        EXPECT_FALSE(Exists(gone)) << gone;
    // Other programs' roots stay, and so does everything beside the stores.
    for (const std::string& stays :
         {chrome + Writable + "/" + Sys, Home + "/config/opera/" + Writable + "/#SharedObjects",
          Home + "/config/chromium/Profile 1/" + Writable + "/#SharedObjects",
          Home + "/data/ruffle/SharedObjects", chrome + Pepper + "/System/mms.cfg",
          chrome + Pepper + "/CacheWritableAdobeRoot/AssetCache/x.swz",
          users + "bob/Application Data/Macromedia/Flash Player",
          Home + "/.wine/drive_c/windows/system32/Macromed/Flash/mms.cfg"})
        EXPECT_TRUE(Exists(stays)) << stays;
}

// Each case makes a different folder on the way to the store a link. Neither scan nor clean may
// reach files through it, whatever its depth.
TEST_F(OtherStoresTest, AStoreReachedThroughALinkAtAnyLevelIsNeverEntered) {
    // The store's real folders lie outside; one folder on the way is a link to them.
    struct Case {
        std::string Store;  // the store root below the home, as the program would reach it
        std::string Link;   // the folder on the way that is a link
    } cases[] = {
        {"config/google-chrome/Default/" + Writable + "/#SharedObjects", "config/google-chrome"},
        {"config/google-chrome/Default/" + Writable + "/#SharedObjects",
         "config/google-chrome/Default"},
        {"config/google-chrome/Default/" + Writable + "/#SharedObjects",
         "config/google-chrome/Default/Pepper Data"},
        {"config/google-chrome/Default/" + Writable + "/#SharedObjects",
         "config/google-chrome/Default/" + Writable},
        {"config/google-chrome/Default/" + Writable + "/#SharedObjects",
         "config/google-chrome/Default/" + Writable + "/#SharedObjects"},
        {"config/opera/" + Writable + "/#SharedObjects", "config/opera/Pepper Data"},
        {"data/ruffle/SharedObjects", "data/ruffle"},
        {"data/ruffle/SharedObjects", "data/ruffle/SharedObjects"},
        {".wine/drive_c/users/ann/AppData/Roaming/Macromedia/Flash Player/#SharedObjects", ".wine"},
        {".wine/drive_c/users/ann/AppData/Roaming/Macromedia/Flash Player/#SharedObjects",
         ".wine/drive_c/users/ann"},
        {".wine/drive_c/users/ann/AppData/Roaming/Macromedia/Flash Player/#SharedObjects",
         ".wine/drive_c/users/ann/AppData"},
    };
    const std::string outside = Home + "/outside";
    for (const Case& c : cases) {
        // Clears the trees of the previous case, so that only this case's link exists.
        for (const char* top : {"config", "data", ".wine", "outside"})
            fs::remove_all(Home + "/" + top);
        // The real tree below the link's place, moved outside.
        const std::string below = c.Store.substr(c.Link.size());
        WriteFile(outside + below + "/site/linked.example/kept.sol", "1");
        // The link's parent may have been removed with the trees above, so it is made first;
        // symlink returns 0 on success.
        MakeFolder(fs::path(Home + "/" + c.Link).parent_path().string());
        ASSERT_EQ(symlink(outside.c_str(), (Home + "/" + c.Link).c_str()), 0) << c.Link;
        // The store is reachable by its path, only through the link.
        ASSERT_TRUE(Exists(Home + "/" + c.Store + "/site/linked.example/kept.sol")) << c.Link;

        // No entry of the scan may lie below the link; checking for the domain name covers every
        // depth.
        const TScanOutcome scan = TOperations::Scan(true);
        for (const TFDInfo& info : *scan.List)
            EXPECT_EQ(info.FullPath.find("linked.example"), std::string::npos)
                << c.Link << ": " << info.FullPath;
        TOperations::Clean(true);
        EXPECT_TRUE(Exists(outside + below + "/site/linked.example/kept.sol")) << c.Link;
    }
}

TEST_F(OtherStoresTest, AWinePrefixOutsideTheHomeIsReachedFromItself) {
    std::string pattern = (fs::temp_directory_path() / "lorvane-prefix-XXXXXX").string();
    // mkdtemp replaces the Xs in place, so pattern then names the new folder.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string prefix = pattern + "/games";
    const std::string store =
        prefix + "/drive_c/users/ann/AppData/Roaming/Macromedia/Flash Player/#SharedObjects";
    WriteFile(store + "/W/prefix.example/p.sol", "1");
    setenv("WINEPREFIX", prefix.c_str(), 1);

    const TScanOutcome scan = TOperations::Scan(true);
    const auto stores = StoresByDomain(scan);
    ASSERT_EQ(stores.count("prefix.example"), 1u);
    // A prefix given by WINEPREFIX is named by its full path, where the default one is shown as
    // "~/.wine".
    EXPECT_EQ(stores.at("prefix.example"), std::vector<std::string>{"Wine (" + prefix + ")"});
    const TCleanOutcome outcome = TOperations::Clean(true);
    EXPECT_EQ(outcome.FailedCount, 0);
    // The random-named folder goes with its emptied domain, but the Flash Player folder above the
    // root stays.
    EXPECT_FALSE(Exists(store + "/W"));
    EXPECT_TRUE(Exists(prefix + "/drive_c/users/ann/AppData/Roaming/Macromedia/Flash Player"));
    fs::remove_all(pattern);
}

TEST_F(OtherStoresTest, TheLogOnCleanFollowsTheSetting) {
    for (uint8_t on : {0, 1}) {
        // The first pass deletes files, so the home is written again and the settings reset before
        // each pass sets its two fields.
        MakeHome();
        SetDefaultSettings();
        ProgramSettings.AutoCleanEnabled = 1;
        ProgramSettings.IncludeOtherStores = on;
        TCleanOutcome outcome;
        // 45000.0 is passed as the current time; with the defaults just set this log-on clean is
        // expected to run. Flash Player's file is always cleaned, and Ruffle's is left only when
        // the setting is off.
        ASSERT_TRUE(TOperations::LogonClean(45000.0, outcome));
        EXPECT_FALSE(Exists(SharedRoot + "/x1/shared.example/a.sol"));
        EXPECT_EQ(Exists(Home + "/data/ruffle/SharedObjects/localhost/game.sol"), on == 0) << on;
    }
}

TEST_F(OtherStoresTest, AFolderSpelledAnotherWayOrReachedByALinkIsOneStore) {
    std::string outside = (fs::temp_directory_path() / "lorvane-outside-XXXXXX").string();
    ASSERT_NE(mkdtemp(outside.data()), nullptr);
    // Makes outside/prefix and Home/.wine name the same folder through a link, which the last case
    // uses as its odd spelling.
    ASSERT_TRUE(LinkMade(Home + "/.wine", outside + "/prefix"));
    struct Case {
        const char* Variable;
        std::string Plain;  // the folder written plainly
        std::string Odd;    // the same folder as a user may write it
    };
    // Odd spellings: doubled slashes, "." parts, a trailing slash, a ".." step and a path through
    // a link. Each must resolve to the same folder as the plain one.
    const Case cases[] = {
        {"XDG_CONFIG_HOME", Home + "/config", Home + "//config"},
        {"XDG_CONFIG_HOME", Home + "/config", Home + "/./config/"},
        {"XDG_CONFIG_HOME", Home + "/config", Home + "/data/../config"},
        {"XDG_DATA_HOME", Home + "/data", Home + "//data"},
        {"WINEPREFIX", Home + "/games/pfx", Home + "//games/pfx"},
        {"WINEPREFIX", Home + "/.wine", Home + "/./.wine"},
        {"WINEPREFIX", Home + "/.wine", outside + "/prefix"},
    };
    // Each case starts from a fresh home plus a Wine prefix under games/pfx, so that both
    // WINEPREFIX values have a store to find.
    for (const Case& c : cases) {
        MakeHome();
        WriteFile(
            "games/pfx/drive_c/users/cy/AppData/Roaming/Macromedia/Flash Player/"
            "#SharedObjects/G/game.example/g.sol",
            "15");
        setenv(c.Variable, c.Plain.c_str(), 1);
        const TScanOutcome plain = TOperations::Scan(true);
        setenv(c.Variable, c.Odd.c_str(), 1);
        const TScanOutcome odd = TOperations::Scan(true);
        // The same file and store counts show that the odd spelling neither loses a store nor
        // counts one twice beside a store found by default.
        EXPECT_EQ(odd.FileCount, plain.FileCount) << c.Odd;
        EXPECT_EQ(odd.Stores.size(), plain.Stores.size()) << c.Odd;
        const TCleanOutcome outcome = TOperations::Clean(true);
        EXPECT_EQ(outcome.FailedCount, 0) << c.Odd;
        // The clean must leave no file of any store and fail on none, as the rescan just after
        // confirms.
        EXPECT_EQ(FilePaths(*outcome.Left), std::vector<std::string>{}) << c.Odd;
        EXPECT_EQ(TOperations::Scan(true).FileCount, 0) << c.Odd;
        // Restores the variables to the home's folders, so that the next case's plain scan starts
        // from the same state.
        unsetenv("WINEPREFIX");
        setenv("XDG_CONFIG_HOME", (Home + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (Home + "/data").c_str(), 1);
    }
    fs::remove_all(outside);
}

TEST_F(OtherStoresTest, AStoreOrTheDataFolderInsideAStoreIsNeverPartOfIt) {
    const std::string site = SharedRoot + "/x1/site.example";
    // Home/alias leads to a site folder inside Flash Player's shared store. The second case uses
    // it to reach that folder through a link in the home.
    ASSERT_TRUE(LinkMade(site, Home + "/alias"));
    struct Case {
        const char* Variable;
        std::string Value;  // inside the site folder of Flash Player's store
        std::string Store;  // the inner store's root below Value
        std::string Kept;   // a cookie of the ignored domain in it
        std::string Other;  // a cookie of another domain in it
        // False only where the inner store is reached through the link in the home; that store is
        // then not scanned as a store of its own.
        bool Used;          // the inner store is used (not reached through a link in the home)
    };
    const std::string wineStore =
        "/drive_c/users/ann/AppData/Roaming/Macromedia/Flash Player/#SharedObjects";
    const Case cases[] = {
        {"XDG_DATA_HOME", site + "/data", "/ruffle/SharedObjects", "/kept.example/k.sol",
         "/other.example/o.sol", true},
        {"XDG_DATA_HOME", Home + "/alias/data", "/ruffle/SharedObjects", "/kept.example/k.sol",
         "/other.example/o.sol", false},
        {"XDG_CONFIG_HOME", site + "/config",
         "/google-chrome/Default/" + Writable + "/#SharedObjects", "/R/kept.example/k.sol",
         "/R/other.example/o.sol", true},
        {"WINEPREFIX", site + "/pfx", wineStore, "/W/kept.example/k.sol", "/W/other.example/o.sol",
         true},
    };
    for (const Case& c : cases)
        for (bool others : {false, true}) {
            const std::string what = std::string(c.Variable) + "=" + c.Value + (others ? " +" : "");
            // The program's data lies in the site folder too.
            setenv("XDG_DATA_HOME", (site + "/data").c_str(), 1);
            setenv(c.Variable, c.Value.c_str(), 1);
            WriteFile(site + "/own.sol", "o");
            const std::string inner = c.Value + c.Store;
            WriteFile(inner + c.Kept, "k");
            WriteFile(inner + c.Other, "o");
            TIgnoreListJobs::IgnoreDomains({"kept.example"});
            const std::string ignoreFile = site + "/data/Quillory/Lorvane/fci.lvn";
            ASSERT_TRUE(Exists(ignoreFile)) << what;

            // The folders on the way to them are the site's; nothing at or below them is.
            const std::string realInner = fs::canonical(inner).string();
            const TScanOutcome scan = TOperations::Scan(others);
            // For entries of Flash Player's shared store, no path may equal or lie below the inner
            // store or the program's data folder; rfind with position 0 is a prefix test.
            for (const TFDInfo& info : *scan.List)
                if (scan.Stores[info.Store].Root == SharedRoot)
                    for (const std::string& notOurs : {realInner, site + "/data/Quillory/Lorvane"})
                        EXPECT_TRUE(info.FullPath != notOurs &&
                                    info.FullPath.rfind(notOurs + "/", 0) != 0)
                            << what << ": " << info.FullPath;
            const TCleanOutcome outcome = TOperations::Clean(others);
            EXPECT_EQ(outcome.FailedCount, 0) << what;
            // own.sol belongs to the site's domain in Flash Player's store, which is not ignored,
            // so it is deleted. The ignore list and the ignored domain's cookie stay.
            EXPECT_FALSE(Exists(site + "/own.sol")) << what;
            EXPECT_TRUE(Exists(ignoreFile)) << what;
            EXPECT_TRUE(Exists(inner + c.Kept)) << what;
            // Cleaned as its own store when the other stores are, never as Flash Player's.
            EXPECT_EQ(Exists(inner + c.Other), !(others && c.Used)) << what;

            // Removing SharedRoot takes the site folder and everything made inside it, so each
            // pass starts empty.
            fs::remove_all(SharedRoot);
            unsetenv("WINEPREFIX");
            setenv("XDG_CONFIG_HOME", (Home + "/config").c_str(), 1);
            setenv("XDG_DATA_HOME", (Home + "/data").c_str(), 1);
        }
}

TEST_F(OtherStoresTest, AListMadeBeforeADataFolderCameIntoAStoreDeletesNothingOfIt) {
    const std::string site = SharedRoot + "/x1/site.example";
    WriteFile(site + "/own.sol", "o");
    WriteFile(site + "/data/Quillory/Lorvane/fci.lvn", "kept.example\n");
    // The list is made while the data folder is still elsewhere; both files in the site folder are
    // in it.
    TScanOutcome scan = TOperations::Scan(false);
    ASSERT_EQ(scan.FileCount, 2);
    // Now it is the program's data folder.
    setenv("XDG_DATA_HOME", (site + "/data").c_str(), 1);
    // The deleter takes ownership of the list. Resume starts it and WaitFor blocks until it ends,
    // which must happen before FailedCount is read.
    auto deleter = TThreadFlashCookiesDeleter::CreateAuto(std::move(scan.List), scan.Stores);
    deleter->Resume();
    deleter->WaitFor();
    EXPECT_EQ(deleter->FailedCount, 0);
    EXPECT_FALSE(Exists(site + "/own.sol"));
    EXPECT_TRUE(Exists(site + "/data/Quillory/Lorvane/fci.lvn"));
}

TEST_F(OtherStoresTest, EveryBrowserOfTheTableIsListedAndCleaned) {
    const std::vector<std::string> names{
        "Chrome", "Chrome Beta", "Chrome Dev",    "Chrome Canary", "Chromium",
        "Brave",  "Brave Beta",  "Brave Nightly", "Vivaldi",       "Vivaldi Snapshot",
        "Opera",  "Edge",        "Edge Beta",     "Edge Dev",      "Yandex"};
    std::vector<std::string> listed;
    // The order of ChromiumUserDataFolders is compared as well as its names.
    for (const platform::ProgramFolder& browser : platform::ChromiumUserDataFolders())
        listed.push_back(browser.Name);
    EXPECT_EQ(listed, names);
    // Where a profile of each keeps its cookies, as the table gives it.
    for (const platform::ChromiumBrowser& browser : platform::ChromiumBrowsers()) {
        // Browsers with an empty Linux folder name are skipped.
        if (!*browser.Linux) continue;
        // A browser whose profile is its own folder (Opera here) holds Pepper Data directly; the
        // others hold it in a Default profile.
        const bool own = browser.Profiles == platform::ProfileRule::ItsOwnProfile;
        WriteFile("config/" + std::string(browser.Linux) + (own ? "/" : "/Default/") + Writable +
                      "/#SharedObjects/S/browser.example/c.sol",
                  "c");
    }
    std::vector<std::string> found;
    // Only stores under config that found this test's single file are kept, in ListStores' order,
    // which must match the table's.
    for (const TStoreSummary& summary : TOperations::ListStores())
        if (summary.FileCount == 1 && summary.Store.Root.rfind(Home + "/config/", 0) == 0)
            found.push_back(summary.Store.Name);
    std::vector<std::string> expected;
    for (const std::string& name : names)
        expected.push_back(name == "Opera" ? name : name + " (Default)");
    EXPECT_EQ(found, expected);
    const TCleanOutcome outcome = TOperations::Clean(true);
    EXPECT_EQ(outcome.FailedCount, 0);
    EXPECT_EQ(TOperations::Scan(true).FileCount, 0);
}

// The stores Flatpak installs keep in ~/.var/app/<id>: Ruffle's, the Flash Player
// projector's two and a browser's profile, found with the setting only when the application
// is installed, kept or removed as the same stores elsewhere, never reached through a link;
// the projector's saves go to the Flatpak Ruffle's folder, Ruffle's own are no source.
TEST_F(OtherStoresTest, FlatpakStoresAreFoundWhenInstalledAndFollowTheSameRules) {
    // Flatpak applications keep their data below ~/.var/app/<id>, each under its own config or
    // data folder.
    const std::string apps = Home + "/.var/app/";
    const std::string ruffle = apps + "rs.ruffle.Ruffle/data/ruffle/SharedObjects";
    const std::string projector =
        apps + "com.adobe.Flash-Player-Projector/config/.macromedia/Flash_Player";
    const std::string chrome = apps + "com.google.Chrome/config/google-chrome/Default/" + Writable;
    WriteFile(ruffle + "/localhost/g.swf/r.sol", "1");
    WriteFile(projector + "/#SharedObjects/P/proj.example/g.swf/p.sol", "22");
    WriteFile(projector + "/" + Sys + "/#proj.example/settings.sol", "3");
    WriteFile(chrome + "/#SharedObjects/F/flat.example/f.sol", "4");
    // A Flatpak reached through a link is not looked in.
    WriteFile(Home + "/outside/config/chromium/Default/" + Writable +
                  "/#SharedObjects/L/linked.example/l.sol",
              "5");
    // The Chromium Flatpak folder is a link to Home/outside, so its store and file must not be
    // found.
    ASSERT_TRUE(LinkMade(Home + "/outside", apps + "org.chromium.Chromium"));

    // Without the setting no Flatpak store is scanned, and Flash Player's own stores are empty
    // here.
    EXPECT_EQ(TOperations::Scan(false).FileCount, 0);
    const TScanOutcome scan = TOperations::Scan(true);
    struct Expected {
        std::string Name, Root;
        int Level;
        bool KeepsRoot;
    } expected[] = {
        {"Ruffle Flatpak", ruffle, 0, true},
        {"Flash Player projector Flatpak", projector + "/#SharedObjects", 1, false},
        {"Flash Player projector Flatpak", projector + "/" + Sys, 0, false},
        {"Chrome Flatpak (Default)", chrome + "/#SharedObjects", 1, true},
    };
    for (const Expected& e : expected) {
        const auto found = std::find_if(scan.Stores.begin(), scan.Stores.end(),
                                        [&](const TFlashStore& s) { return s.Root == e.Root; });
        ASSERT_NE(found, scan.Stores.end()) << e.Root;
        EXPECT_EQ(found->Name, e.Name);
        EXPECT_EQ(found->DomainLevel, e.Level) << e.Root;
        EXPECT_EQ(found->KeepsRoot, e.KeepsRoot) << e.Root;
    }
    // Ruffle's, the projector's two and Chrome's files; the linked Chromium file is not counted.
    EXPECT_EQ(scan.FileCount, 4);

    // Only the projector's saves are copied. localhost lies in Ruffle's own store and is no
    // source, so one item results. The random folder P is dropped, giving
    // ruffle/proj.example/g.swf/p.sol.
    const TRuffleCopyOutcome copy =
        TOperations::CopyToRuffle({"proj.example", "localhost"}, {}, true);
    ASSERT_EQ(copy.Error, "");
    EXPECT_EQ(copy.RuffleFolders, std::vector<std::string>{ruffle});
    ASSERT_EQ(copy.Items.size(), 1u);
    EXPECT_EQ(ReadFile(ruffle + "/proj.example/g.swf/p.sol"), "22");

    // Ruffle's and Chrome's roots stay because those stores keep their roots. The projector's
    // #SharedObjects goes once emptied, and the file behind the link is untouched.
    EXPECT_EQ(TOperations::Clean(true).FailedCount, 0);
    EXPECT_EQ(TOperations::Scan(true).FileCount, 0);
    EXPECT_TRUE(Exists(ruffle));
    EXPECT_TRUE(Exists(chrome + "/#SharedObjects"));
    EXPECT_FALSE(Exists(projector + "/#SharedObjects"));
    EXPECT_TRUE(Exists(Home + "/outside/config/chromium/Default/" + Writable +
                       "/#SharedObjects/L/linked.example/l.sol"));
}
