// The operating-system layer: the only code that calls the system directly.
// Paths are byte strings in the system's own form: on POSIX the exact bytes of the
// file system (not necessarily UTF-8), on Windows UTF-8 (WTF-8 for unpaired
// surrogates), converted to UTF-16 at each system call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

#ifdef _WIN32
inline constexpr char PathSeparator = '\\';
#else
inline constexpr char PathSeparator = '/';
#endif

// Attribute bits as the directory enumeration reports them.
inline constexpr uint32_t AttrReadOnly = 0x01;
inline constexpr uint32_t AttrHidden = 0x02;
inline constexpr uint32_t AttrDirectory = 0x10;
inline constexpr uint32_t AttrNormal = 0x80;
inline constexpr uint32_t AttrReparsePoint = 0x400;  // symbolic link or junction

// Shell special folders, by their Windows numbers.
inline constexpr int CSIDL_APPDATA = 26;
inline constexpr int CSIDL_LOCAL_APPDATA = 28;
inline constexpr int CSIDL_PROFILE = 40;

// One directory entry: its name, attribute bits, size and three file times in
// file-time ticks (100 ns since 1601-01-01 UTC).
struct FileEntry {
    std::string Name;
    uint32_t Attributes = 0;
    int64_t Size = 0;
    int64_t LastWriteTicks = 0;
    int64_t LastAccessTicks = 0;
    int64_t CreationTicks = 0;
};

// The name part of a path: everything after the last separator (and, on Windows,
// after the last ':').
std::string_view NamePart(std::string_view path);

// The folder part of a path up to and including the last separator.
std::string_view FolderPart(std::string_view path);

// The offset in path of its first component below folder (folder with or without a
// trailing separator); npos when path is not strictly below folder.
size_t StartBelow(std::string_view path, std::string_view folder);

// path as it is spelled once: doubled separators made single, "." components and trailing
// separators left out (a leading "\\" of a network path on Windows kept). ".." stays as
// it is: after a link it leads elsewhere than the text before it.
std::string CleanPath(std::string_view path);

// What a file or folder is, whatever path leads to it: the device and inode on POSIX, the
// volume serial number and file index on Windows.
struct FileIdentity {
    uint64_t Volume = 0;
    uint64_t Index = 0;
    bool operator==(const FileIdentity&) const = default;
};
// The identity of what path names, links followed. False when nothing can be found there.
bool IdentityOf(const std::string& path, FileIdentity& identity);

// The path of what path names with every link on the way resolved, as the system finds
// it; empty when nothing can be found there.
std::string PhysicalPath(const std::string& path);

// True when a component of path below base, path's own last one included, is a symbolic
// link (on Windows any reparse point: junction, mounted folder). base itself may be one.
// A path not below base cannot be vouched for and counts as true; the check ends at the
// first component that does not exist.
bool LinkBelow(const std::string& base, const std::string& path);

// Looks up the entry at path itself; a link is reported as the link, never followed.
// False when nothing can be found there.
bool LookUpEntry(const std::string& path, FileEntry& entry);

// The path of a shell special folder; empty when the system has none.
std::string GetSpecialFolderPath(int csidl);

#ifdef _WIN32
// For tests only, so that they never reach the user's own data: while root is set, the
// profile and the roaming application data are root itself (as the home is both on POSIX)
// and the local application data is "<root>\Local"; the log-on entry's Run key is looked
// for below HKEY_CURRENT_USER\<runKeyParent>. Empty strings give back the system's own.
void SetTestRoots(const std::string& root, const std::string& runKeyParent);
#endif

// Flash Player's own folder below the roaming application data, with no trailing separator.
std::string FlashPlayerFolder();

// The Flash Player folder as the View command reaches it (through the user's profile).
std::string ViewFlashPlayerFolder();

// Kind of thing at a path, links not followed.
enum class PathKind { Missing, File, Folder, Other };
PathKind KindOfPath(const std::string& path);

// Creates a folder with every missing folder above it; true when it exists afterwards.
bool ForceDirectories(const std::string& path);

// Data files (settings, ignore list) are read up to this size; a larger one is hostile or
// broken, and is a read failure rather than a reason to fill the memory.
inline constexpr size_t DataFileSizeLimit = size_t{4} << 20;
// Outcome of reading a whole data file.
enum class ReadStatus { Ok, Missing, Failed };
// Reads a file, at most limit bytes from its start; on Failed, reason holds the
// system's error text or why a link is not followed. A link is followed only when it
// belongs to the user running and sits in a folder of that user (or of root) that no one
// else can write to; otherwise the read fails (on Windows, where making a file link takes
// a privilege, a link is followed). A dangling link is a missing file. Only a
// regular file of at most DataFileSizeLimit bytes is read: anything else (a folder, a
// FIFO, a device) is a failure, and opening it never waits.
ReadStatus ReadWholeFile(const std::string& path, std::string& bytes, std::string& reason,
                         size_t limit = SIZE_MAX);

// Replaces the file at path with bytes atomically: a temporary file named by
// SaveTemporaryName is written beside it, flushed and renamed over the old one; it is
// removed again when the save fails, and no other file is ever removed. When path is a
// link (followed only as ReadWholeFile follows it), the file it finally names is replaced
// (a dangling link's target is created) and the link stays; the folder of that file must
// belong to the user running. The new file keeps the old one's owner, group and
// permissions as far as the system lets the user give them; a file that did not exist is
// made with the user's umask; root gives what it makes in a folder of another user to that
// user. On Windows ReplaceFileW keeps the old file's security and attributes, and a new
// file takes its folder's inherited permissions. Throws TDataFileError.
void ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// Deletes one data file (not a store entry). False with the system's reason on failure;
// a missing file is a failure.
bool DeleteDataFile(const std::string& path, std::string& reason);

// The character set of the user's locale (the ANSI code page on Windows).
std::string LocaleCharset();

// Converts text between character sets. Characters that cannot be converted become
// the target's replacement character ('?'), invalid input sequences become U+FFFD
// (or '?') as well. "UTF-8", "UTF-16LE" and "UTF-16BE" are always understood.
std::string ConvertText(std::string_view text, const std::string& from, const std::string& to);

// Unicode simple case folding of UTF-8 text; bytes that are not valid UTF-8 are kept.
std::string FoldCase(std::string_view utf8);

// The current local date and time as a day count since 1899-12-30, millisecond resolution.
double NowLocal();

// The program's arguments, its own name first: on Windows read as UTF-16 from the command
// line and given in UTF-8 (argv holds them in the ANSI code page, where other characters
// are lost); argv's own bytes elsewhere.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Lets a console show the program's UTF-8 output as written (a Windows console takes its
// own code page), which is restored when the program ends; nothing to do elsewhere, and for
// output into a file or a pipe.
void UseUtf8Console();
// True when standard error goes to a terminal (a console), not to a file or a pipe.
bool ErrorOutputIsTerminal();

// True when the process runs with the rights of the system's administrator account (root).
bool RunningAsRoot();

// Where a browser's profiles are in its user-data folder.
enum class ProfileRule {
    Profiles,       // "Default", "Profile N" and any other folder holding "Pepper Data"
    ItsOwnProfile,  // the user-data folder is the one profile (Opera)
};

// The folders of other programs that keep Flash stores of their own.
struct ProgramFolder {
    std::string Name;  // short, as shown to the user: "Chrome", "Wine (~/.wine)"
    std::string Path;
    ProfileRule Profiles = ProfileRule::Profiles;
};

// A Chromium-family browser: its name, its user-data folder on Linux (below the
// configuration folder) and on Windows (below the local application data, or the roaming
// one), each empty where the browser does not exist, and where its profiles are.
struct ChromiumBrowser {
    const char* Name;
    const char* Linux;
    const char* Windows;
    bool RoamingOnWindows = false;
    ProfileRule Profiles = ProfileRule::Profiles;
};
// Every Chromium-family browser that is looked at, one row each.
const std::vector<ChromiumBrowser>& ChromiumBrowsers();

// The user-data folders of the Chromium-family browsers on this system, in the order of
// ChromiumBrowsers.
std::vector<ProgramFolder> ChromiumUserDataFolders();

// The folder of Flash Player's own caches beside the cookies (its asset cache and private
// data): ~/.adobe/Flash_Player, %APPDATA%\Adobe\Flash Player.
std::string FlashPlayerCacheFolder();

// The root of Ruffle's own store (the desktop Flash Player emulator).
std::string RuffleStoreFolder();

// The Wine prefixes whose Flash Player is looked at: $WINEPREFIX when set, and ~/.wine.
// None on Windows.
std::vector<ProgramFolder> WinePrefixes();

// The user's folders from which stores are reached: the first is the home (the roaming
// application data on Windows), the others lie outside it only when the user put them
// there (configuration, data, a Wine prefix; the local application data on Windows).
std::vector<std::string> StoreBaseFolders();

}  // namespace platform
