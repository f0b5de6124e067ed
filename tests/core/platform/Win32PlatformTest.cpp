// The Win32 forms of the platform layer as Windows (or Wine) runs them: the special
// folders, FindFirstFileW's attributes and times, deletion of read-only, in-use and deep
// entries, and fci.lvn in the ANSI code page.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ignore/IgnoreList.h"
#include "jobs/TOperations.h"
#include "jobs/TSchedulerPlatform.h"
#include "jobs/TThreadFlashCookiesDeleter.h"
#include "jobs/TThreadFlashCookiesScanner.h"
#include "platform/DataFiles.h"
#include "platform/DirectoryReader.h"
#include "platform/FileEntry.h"
#include "platform/KnownFolders.h"
#include "platform/ProgramFolders.h"
#include "platform/TestRoots.h"
#include "platform/TextConversion.h"
#include "report/TDomainReport.h"
#include "settings/ProgramSettings.h"
#include "store/FlashStores.h"
#include "store/TFDExtracter.h"
#include "tests/support/TestHome.h"

namespace {

std::wstring Wide(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
}

// A file time from the parts of a UTC date and time.
FILETIME Time(WORD year, WORD month, WORD day, WORD hour) {
    SYSTEMTIME system{};
    system.wYear = year;
    system.wMonth = month;
    system.wDay = day;
    system.wHour = hour;
    FILETIME time{};
    SystemTimeToFileTime(&system, &time);
    return time;
}

int64_t Ticks(const FILETIME& time) {
    return static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) |
                                time.dwLowDateTime);
}

bool UnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

class Win32PlatformTest : public TestHome {
protected:
    std::unique_ptr<TFDList> Scan() {
        std::unique_ptr<TFDList> list;
        auto scanner = TThreadFlashCookiesScanner::CreateAuto(
            [&](TThreadFlashCookiesScanner& s) { list = s.CopyResults(); });
        scanner->Resume();
        scanner->WaitFor();
        return list;
    }

    // Deletes what the list holds; the deleter's kept and failed counts.
    std::pair<int32_t, int32_t> Delete(std::unique_ptr<TFDList>& list) {
        auto deleter = TThreadFlashCookiesDeleter::CreateAuto(std::move(list));
        deleter->Resume();
        deleter->WaitFor();
        list = deleter->TakeList();
        return {deleter->KeptCount, deleter->FailedCount};
    }
};

}  // namespace

TEST_F(Win32PlatformTest, SpecialFoldersComeFromTheShellUnlessATestSetsThem) {
    EXPECT_EQ(platform::FlashPlayerFolder(), Home + "\\Macromedia\\Flash Player");
    EXPECT_EQ(SharedRoot, Home + "\\Macromedia\\Flash Player\\#SharedObjects");
    EXPECT_EQ(platform::ViewFlashPlayerFolder(),
              Home + "\\Application Data\\Macromedia\\Flash Player");
    EXPECT_EQ(DataFolder, Home + "\\Local\\Quillory\\Lorvane");

    // Without the test's roots: the shell's folders, which Windows also puts in the
    // environment. Only read, never written.
    platform::SetTestRoots({}, {});
    const std::string appData = platform::GetSpecialFolderPath(platform::CSIDL_APPDATA);
    const std::string local = platform::GetSpecialFolderPath(platform::CSIDL_LOCAL_APPDATA);
    const std::string profile = platform::GetSpecialFolderPath(platform::CSIDL_PROFILE);
    platform::SetTestRoots(Home, RunKeyParent);
    ASSERT_NE(std::getenv("APPDATA"), nullptr);
    EXPECT_EQ(appData, std::getenv("APPDATA"));
    EXPECT_EQ(local, std::getenv("LOCALAPPDATA"));
    EXPECT_EQ(profile, std::getenv("USERPROFILE"));
}

TEST_F(Win32PlatformTest, EnumerationGivesAttributesSizeAndTheThreeTimes) {
    WriteFile("root\\site\\a.sol", "abcd");
    const std::wstring file = Wide(Home + "\\root\\site\\a.sol");
    const FILETIME created = Time(2011, 6, 1, 9), accessed = Time(2011, 6, 1, 12),
                   written = Time(2011, 6, 1, 13);
    HANDLE handle = CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(SetFileTime(handle, &created, &accessed, &written));
    CloseHandle(handle);
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));

    // What the system reports; Wine cannot set a creation time on Linux file systems.
    WIN32_FILE_ATTRIBUTE_DATA reported{};
    ASSERT_TRUE(GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &reported));
    EXPECT_EQ(Ticks(reported.ftLastAccessTime), Ticks(accessed));
    EXPECT_EQ(Ticks(reported.ftLastWriteTime), Ticks(written));
    if (!UnderWine()) EXPECT_EQ(Ticks(reported.ftCreationTime), Ticks(created));

    platform::DirectoryReader reader(Home + "\\root\\site");
    platform::FileEntry entry;
    ASSERT_TRUE(reader.Next(entry));
    EXPECT_EQ(entry.Name, "a.sol");
    EXPECT_EQ(entry.Size, 4);
    EXPECT_EQ(entry.Attributes & (platform::AttrReadOnly | platform::AttrHidden |
                                  platform::AttrDirectory | platform::AttrReparsePoint),
              platform::AttrReadOnly | platform::AttrHidden);
    EXPECT_EQ(entry.CreationTicks, Ticks(reported.ftCreationTime));
    EXPECT_EQ(entry.LastAccessTicks, Ticks(accessed));
    EXPECT_EQ(entry.LastWriteTicks, Ticks(written));
    EXPECT_FALSE(reader.Next(entry));

    // The walk turns them into dates: 2011-06-01 is day 40695.
    TFDExtracter walker;
    walker.Scan(Home + "\\root", Home + "\\missing", 0, 0);
    ASSERT_EQ(walker.Files.Count(), 1);
    EXPECT_DOUBLE_EQ(walker.Files.Items(0).Created,
                     TFDExtracter::FileTimeToDateTime(Ticks(reported.ftCreationTime)));
    EXPECT_DOUBLE_EQ(walker.Files.Items(0).Accessed, 40695.5);
    EXPECT_DOUBLE_EQ(walker.Files.Items(0).Modified, 40695 + 13.0 / 24);
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(Win32PlatformTest, AFileInUseIsCountedAsNotDeletedAndNothingElseChanges) {
    WriteFile(SharedRoot + "\\x1\\site.com\\busy.sol", "b");
    WriteFile(SharedRoot + "\\x1\\site.com\\free.sol", "f");
    auto list = Scan();
    // Open without delete sharing, as a running Flash Player holds its cookies.
    HANDLE busy = CreateFileW(Wide(SharedRoot + "\\x1\\site.com\\busy.sol").c_str(), GENERIC_READ,
                              FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(busy, INVALID_HANDLE_VALUE);
    const auto [kept, failed] = Delete(list);
    CloseHandle(busy);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Exists(SharedRoot + "\\x1\\site.com\\busy.sol"));
    EXPECT_EQ(ReadFile(SharedRoot + "\\x1\\site.com\\busy.sol"), "b");
    EXPECT_FALSE(Exists(SharedRoot + "\\x1\\site.com\\free.sol"));
    EXPECT_TRUE(Exists(SharedRoot + "\\x1\\site.com"));
}

TEST_F(Win32PlatformTest, PathsLongerThanMaxPathAreWalkedAndDeleted) {
    // 30 levels of 20 characters: about 650 characters, far past MAX_PATH (260).
    std::string folder = SharedRoot + "\\x1\\deep.example.com";
    for (int level = 0; level < 30; ++level)
        folder += "\\level-" + std::to_string(level + 100) + "-abcdefghij";
    ASSERT_GT(folder.size(), 600u);
    ASSERT_TRUE(platform::ForceDirectories(folder));
    const std::wstring file = L"\\\\?\\" + Wide(folder + "\\deep.sol");
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    CloseHandle(handle);

    auto list = Scan();
    ASSERT_TRUE(list);
    int files = 0;
    for (const TFDInfo& info : *list)
        if (!info.IsDirectory()) {
            ++files;
            EXPECT_EQ(info.FullPath, folder + "\\deep.sol");
            EXPECT_EQ(info.Domain, "deep.example.com");
        }
    EXPECT_EQ(files, 1);
    EXPECT_EQ(Delete(list), std::make_pair(0, 0));
    EXPECT_EQ(GetFileAttributesW((L"\\\\?\\" + Wide(SharedRoot)).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Win32PlatformTest, IgnoreListIsInTheAnsiCodePageWithoutByteOrderMark) {
    const std::string charset = platform::LocaleCharset();
    EXPECT_EQ(charset, "CP" + std::to_string(GetACP()));
    // "été.fr" in UTF-8, and the same in the ANSI code page when it holds é.
    const std::string ete = "\xC3\xA9t\xC3\xA9.fr";
    const std::string inCodePage = platform::ConvertText(ete, "UTF-8", charset);
    if (inCodePage.find('?') != std::string::npos) GTEST_SKIP() << charset << " has no \"é\"";
    AddIgnoredDomains({ete, "Plain.com"});
    EXPECT_EQ(ReadFile(IgnoreListFile()), inCodePage + "\r\nPlain.com\r\n");
    ResetIgnoreList();
    LoadIgnoreListFile();
    EXPECT_EQ(IgnoredDomainNames(), (std::vector<std::string>{ete, "Plain.com"}));
    // Compared without regard to case, beyond ASCII too.
    EXPECT_TRUE(IsDomainIgnored("\xC3\x89T\xC3\x89.FR"));
    EXPECT_TRUE(IsDomainIgnored("PLAIN.COM"));
    EXPECT_FALSE(IsDomainIgnored("sub.plain.com"));

    // A name the code page cannot hold is refused, and the file stays as it was.
    const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC.jp";
    if (platform::ConvertText(japanese, "UTF-8", charset).find('?') == std::string::npos)
        return;  // a code page that holds it (932)
    EXPECT_FALSE(DomainNameProblem(japanese, charset).empty());
    EXPECT_THROW(AddIgnoredDomains({japanese}), TDomainNameError);
    EXPECT_EQ(ReadFile(IgnoreListFile()), inCodePage + "\r\nPlain.com\r\n");
}

// Wine reports a modern version and runs its programs with a token that is neither
// filtered nor elevated (as a standard user's, or an administrator's without UAC): the
// Run value is changed directly, as the same user.
TEST(Win32Elevation, AnUnfilteredTokenChangesTheRunValueDirectly) {
    EXPECT_FALSE(TSchedulerPlatform().ElevationNeeded());
}

TEST_F(Win32PlatformTest, OtherProgramsStoresAreFoundInTheLocalApplicationData) {
    // The test's Local AppData is <home>\Local; Opera's profile is in the roaming one.
    const std::string pepper = "\\Pepper Data\\Shockwave Flash\\WritableRoot\\#SharedObjects";
    const std::string chrome = Home + "\\Local\\Google\\Chrome\\User Data\\Default" + pepper;
    const std::string opera = Home + "\\Opera Software\\Opera Stable" + pepper;
    const std::string ruffle = Home + "\\Local\\ruffle\\SharedObjects";
    WriteFile(SharedRoot + "\\x1\\shared.example\\a.sol", "1");
    WriteFile(chrome + "\\C\\shared.example\\b.sol", "2");
    WriteFile(opera + "\\O\\opera.example\\c.sol", "3");
    WriteFile(ruffle + "\\localhost\\game\\d.sol", "4");
    WriteFile(Home +
                  "\\Local\\Google\\Chrome\\User Data\\Default\\Pepper Data\\Shockwave "
                  "Flash\\System\\mms.cfg",
              "x");

    EXPECT_EQ(TOperations::Scan(false).FileCount, 1);
    const TScanOutcome scan = TOperations::Scan(true);
    EXPECT_EQ(scan.FileCount, 4);
    const TDomainReport report(*scan.List, scan.Stores);
    std::map<std::string, std::vector<std::string>> stores;
    for (const TDomainItem& item : report.Items())
        stores[item.DomainName] = report.StoreNames(item);
    using Names = std::vector<std::string>;
    EXPECT_EQ(stores["shared.example"], (Names{"Flash Player", "Chrome (Default)"}));
    EXPECT_EQ(stores["opera.example"], (Names{"Opera"}));
    EXPECT_EQ(stores["localhost"], (Names{"Ruffle"}));

    const TCleanOutcome clean = TOperations::Clean(true);
    EXPECT_EQ(clean.FailedCount, 0);
    EXPECT_EQ(clean.KeptCount, 0);
    // Other programs' roots stay where those programs expect them; what lies beside stays.
    EXPECT_TRUE(Exists(chrome));
    EXPECT_FALSE(Exists(chrome + "\\C"));
    EXPECT_TRUE(Exists(ruffle));
    EXPECT_FALSE(Exists(ruffle + "\\localhost"));
    EXPECT_TRUE(Exists(opera));
    EXPECT_TRUE(Exists(Home + "\\Local\\Google\\Chrome\\User Data\\Default\\Pepper "
                              "Data\\Shockwave Flash\\System\\mms.cfg"));
}

TEST_F(Win32PlatformTest, EveryBrowserOfTheTableIsFoundWhereItLivesOnWindows) {
    const std::string pepper = "\\Pepper Data\\Shockwave Flash\\WritableRoot\\#SharedObjects";
    // The local application data is <home>\Local, the roaming one the home itself.
    const std::string local = Home + "\\Local\\";
    WriteFile(local + "Google\\Chrome Beta\\User Data\\Default" + pepper + "\\B\\b.example\\b.sol",
              "b");
    WriteFile(
        local + "Microsoft\\Edge SxS\\User Data\\Profile 1" + pepper + "\\E\\e.example\\e.sol",
        "e");
    WriteFile(Home + "\\Opera Software\\Opera GX Stable" + pepper + "\\G\\g.example\\g.sol", "g");
    std::map<std::string, int32_t> files;
    for (const TStoreSummary& summary : TOperations::ListStores())
        files[summary.Store.Name] += summary.FileCount;
    EXPECT_EQ(files["Chrome Beta (Default)"], 1);
    EXPECT_EQ(files["Edge Canary (Profile 1)"], 1);
    EXPECT_EQ(files["Opera GX"], 1);
    // Every browser of the table that exists on Windows is listed.
    for (const platform::ChromiumBrowser& browser : platform::ChromiumBrowsers())
        if (*browser.Windows)
            EXPECT_TRUE(files.count(browser.Name) ||
                        files.count(std::string(browser.Name) + " (Default)"))
                << browser.Name;
    EXPECT_EQ(TOperations::Clean(true).FailedCount, 0);
    EXPECT_EQ(TOperations::Scan(true).FileCount, 0);
}
