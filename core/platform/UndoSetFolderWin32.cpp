// Win32 undo sets: MoveFileExW within a volume (no copy allowed, so that a move is a
// rename); ERROR_NOT_SAME_DEVICE takes the copy, which is read back and compared before the
// file is deleted. Folders are reached by their paths, as the Win32 store remover reaches
// them; the set lies in the user's local application data, whose permissions are the
// user's own.
#include <windows.h>

#include <atomic>
#include <cstring>
#include <vector>

#include "platform/PathText.h"
#include "platform/SystemErrorText.h"
#include "platform/UndoSetFolder.h"
#include "platform/Win32Text.h"

namespace platform {

namespace {

// Process-wide switch read by every Keep on every set: while it is true, Keep skips the rename and
// always takes the copy, compare and delete path.
std::atomic<bool> CopyOnlySeam{false};

std::string LastErrorText() {
    return SystemErrorText(GetLastError());
}

// The two FILETIME halves joined into one 64-bit count of 100-nanosecond intervals, the form each
// KeptFile records.
int64_t TicksOf(const FILETIME& time) {
    return static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) |
                                time.dwLowDateTime);
}

// Only a real folder counts: a missing path and a junction or directory symbolic link both give
// false, so RemoveTree leaves a link and its target alone.
bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Compares two files' bytes.
bool SameBytes(const std::wstring& a, const std::wstring& b) {
    HANDLE first = CreateFileW(a.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    HANDLE second = CreateFileW(b.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // If either file cannot be opened the result is false and nothing is read.
    bool same = first != INVALID_HANDLE_VALUE && second != INVALID_HANDLE_VALUE;
    // Each mover's own room: the movers of a clean compare side by side.
    std::vector<char> x(65536), y(65536);
    // Both files are read in 64 KiB blocks in step; they match only when every pair of reads
    // returns the same count and bytes and both reach their end, a zero-byte read, together.
    while (same) {
        DWORD gotX = 0, gotY = 0;
        if (!ReadFile(first, x.data(), static_cast<DWORD>(x.size()), &gotX, nullptr) ||
            !ReadFile(second, y.data(), static_cast<DWORD>(y.size()), &gotY, nullptr) ||
            gotX != gotY || std::memcmp(x.data(), y.data(), gotX) != 0)
            same = false;
        else if (gotX == 0)
            break;
    }
    if (first != INVALID_HANDLE_VALUE) CloseHandle(first);
    if (second != INVALID_HANDLE_VALUE) CloseHandle(second);
    return same;
}

// Deletes everything inside path depth first but keeps path itself; a folder that cannot be listed
// counts as already empty. The walk goes on past failures so that as much as possible is removed,
// and reason keeps only the first failure's system text.
bool EmptyFolder(const std::wstring& path, std::string& reason) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return true;
    bool whole = true;
    do {
        const std::wstring name = data.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring full = path + L"\\" + name;
        bool removed;
        // A real subfolder is emptied and then removed; a directory reparse point is removed as
        // the link itself, so its target's contents are never touched.
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            !(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
            removed = EmptyFolder(full, reason) && RemoveDirectoryW(full.c_str());
        else if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            removed = RemoveDirectoryW(full.c_str()) != 0;  // the link itself
        else {
            // Clears the read-only attribute, without which DeleteFileW refuses a read-only file.
            SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
            removed = DeleteFileW(full.c_str()) != 0;
        }
        if (!removed) {
            if (reason.empty()) reason = LastErrorText();
            whole = false;
        }
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return whole;
}

}  // namespace

struct UndoSetFolder::State {
    bool Open = false;
};

// Per-mover cache for the last folder seen: its store index, its relative path with '/' separators
// and a trailing '/', the wide mirror folder in the undo set, and any error from reaching that
// mirror, all reused while successive files come from the same folder.
struct UndoSetFolder::Mover::State {
    std::string FolderPath;
    bool Known = false;
    size_t Store = 0;
    std::string Below;
    std::wstring Mirror;
    std::string MirrorError;
};

UndoSetFolder::UndoSetFolder(std::string path, std::vector<std::string> roots,
                             std::vector<std::string> storeNames)
    : FPath(std::move(path)),
      FRoots(std::move(roots)),
      FStoreNames(std::move(storeNames)),
      FState(std::make_unique<State>()) {
    // A set whose folder cannot be created still exists but is closed, and every Keep on it then
    // fails with FError as its reason.
    FState->Open = MakePrivateFolder(FPath, FError);
}

UndoSetFolder::~UndoSetFolder() = default;

bool UndoSetFolder::IsOpen() const {
    return FState->Open;
}

std::vector<KeptFile> UndoSetFolder::TakeKept() {
    // Movers add their records under this lock only in their destructors, so records reach
    // TakeKept only after their mover is destroyed.
    const std::lock_guard<std::mutex> lock(FKeptLock);
    return std::move(FKept);
}

void UndoSetFolder::CopyOnly(bool on) {
    CopyOnlySeam = on;
}

UndoSetFolder::Mover::Mover(UndoSetFolder& set) : FSet(set), FState(std::make_unique<State>()) {}

// Records collect in the mover without locking and are handed to the set in one batch here.
UndoSetFolder::Mover::~Mover() {
    if (FKept.empty()) return;
    const std::lock_guard<std::mutex> lock(FSet.FKeptLock);
    for (KeptFile& file : FKept) FSet.FKept.push_back(std::move(file));
}

KeepOutcome UndoSetFolder::Mover::Keep(intptr_t, std::string_view folderPath,
                                       const std::string& name, const FileEntry* listed,
                                       std::string& reason) {
    // A listed entry lets folders and links be refused before any system call; the file system is
    // checked again below.
    if (listed && (listed->Attributes & (AttrReparsePoint | AttrDirectory)))
        return KeepOutcome::NotKeepable;
    // A path's folder part may end in its separator.
    while (folderPath.size() > 1 && folderPath.back() == PathSeparator) folderPath.remove_suffix(1);
    State& state = *FState;
    if (!FSet.IsOpen()) {
        reason = "could not be kept for undo: " + FSet.FError;
        return KeepOutcome::Failed;
    }
    // Store lookup and mirror creation run only when the folder changes. For example, if below
    // comes back as a\b, the mirror is the set path, the store's name, then a\b, and Below becomes
    // "a/b/", so a file x.txt is recorded as "a/b/x.txt".
    if (!state.Known || folderPath != state.FolderPath) {
        state.Known = true;
        state.FolderPath = std::string(folderPath);
        state.MirrorError.clear();
        std::string below;
        const size_t best = ClosestRoot(folderPath, FSet.FRoots, below);
        if (best == std::string_view::npos) {
            state.MirrorError = "not inside a store";
        } else {
            state.Store = best;
            std::string mirror = FSet.FPath + PathSeparator + FSet.FStoreNames[best];
            state.Below.clear();
            if (!below.empty()) {
                mirror += PathSeparator + below;
                for (char c : below) state.Below += c == PathSeparator ? '/' : c;
                state.Below += '/';
            }
            // A failed creation leaves MirrorError set, so each later file from this folder fails
            // with the same reason, without retrying, until the folder path changes.
            if (!MakePrivateFolder(mirror, state.MirrorError))
                state.Mirror.clear();
            else
                state.Mirror = win32::LongPath(mirror);
        }
    }
    if (!state.MirrorError.empty()) {
        reason = "could not be kept for undo: " + state.MirrorError;
        return KeepOutcome::Failed;
    }
    const std::wstring source = win32::LongPath(std::string(folderPath) + PathSeparator + name);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // A file that vanished since it was listed is not a failure here.
    if (!GetFileAttributesExW(source.c_str(), GetFileExInfoStandard, &data))
        return KeepOutcome::NotKeepable;  // gone: the deletion says so
    if (data.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))
        return KeepOutcome::NotKeepable;
    const std::wstring target = state.Mirror + L"\\" + win32::WideFromUtf8(name);
    // Size from the two 32-bit halves; high 1 and low 0 give 4294967296 bytes.
    const int64_t size = (static_cast<int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    // A record is added only once the file is in the mirror, so each KeptFile names a file the set
    // holds, with the size and times read before the move.
    const auto kept = [&] {
        FKept.push_back({state.Store, state.Below + name, size, TicksOf(data.ftLastWriteTime),
                         TicksOf(data.ftLastAccessTime), TicksOf(data.ftCreationTime)});
        return KeepOutcome::Kept;
    };
    if (!CopyOnlySeam.load(std::memory_order_relaxed)) {
        // Flags 0 forbid copying and replacing, so on one volume this is a rename, and a file of
        // the same name already in the mirror makes it fail instead of being overwritten.
        if (MoveFileExW(source.c_str(), target.c_str(), 0)) return kept();
        // Only the cross-volume refusal falls through to the copy; any other failure ends the
        // keep.
        if (GetLastError() != ERROR_NOT_SAME_DEVICE) {
            reason = "could not be kept for undo: " + LastErrorText();
            return KeepOutcome::Failed;
        }
    }
    // Another volume: copied, read back and compared, and only then deleted.
    if (!CopyFileW(source.c_str(), target.c_str(), TRUE)) {
        reason = "could not be kept for undo: " + LastErrorText();
        return KeepOutcome::Failed;
    }
    if (!SameBytes(source, target)) {
        // The differing copy is removed so the mirror holds no file without a record.
        DeleteFileW(target.c_str());
        reason = "could not be kept for undo: the copy differs from the file";
        return KeepOutcome::Failed;
    }
    // If the original cannot be deleted the copy is removed, so the file stays in one place only;
    // this reason has no "could not be kept" prefix.
    if (!DeleteFileW(source.c_str())) {
        reason = LastErrorText();
        DeleteFileW(target.c_str());
        return KeepOutcome::Failed;
    }
    return kept();
}

// Creates path and any missing parents, parents first by recursion, and an existing real folder
// ends the recursion; each new folder gets the default security inherited from its parent.
bool UndoSetFolder::MakePrivateFolder(const std::string& path, std::string& reason) {
    const std::wstring wide = win32::LongPath(path);
    if (IsFolder(wide)) return true;
    std::string_view parent = FolderPart(path);
    while (parent.size() > 1 && parent.back() == PathSeparator) parent.remove_suffix(1);
    // Comparing with path stops the recursion when a root's folder part is the root itself.
    if (!parent.empty() && parent != path && !MakePrivateFolder(std::string(parent), reason))
        return false;
    // ERROR_ALREADY_EXISTS counts as success, so a folder made concurrently does not fail the
    // call.
    if (!CreateDirectoryW(wide.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        reason = path + ": " + LastErrorText();
        return false;
    }
    return true;
}

// Streams chunks from next into a temporary sibling, flushes it, then renames it over path in one
// step, so path holds either its old content or the whole new one; next fills the cleared chunk
// and returns false when there is no more.
bool UndoSetFolder::WriteInPieces(const std::string& path,
                                  const std::function<bool(std::string& chunk)>& next,
                                  std::string& reason) {
    const std::wstring temporary = win32::LongPath(path + ".lorvane-writing");
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        reason = path + ": " + LastErrorText();
        return false;
    }
    std::string chunk;
    bool written = true;
    while (written && (chunk.clear(), next(chunk))) {
        DWORD wrote = 0;
        written =
            WriteFile(file, chunk.data(), static_cast<DWORD>(chunk.size()), &wrote, nullptr) &&
            wrote == chunk.size();
    }
    written = written && FlushFileBuffers(file);
    // Taken before CloseHandle, which may change the last error.
    DWORD error = GetLastError();
    CloseHandle(file);
    // Replace-existing lets a rewrite take the old file's place; write-through returns only once
    // the rename is on disk.
    if (written && !MoveFileExW(temporary.c_str(), win32::LongPath(path).c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        written = false;
        error = GetLastError();
    }
    if (!written) {
        reason = path + ": " + SystemErrorText(error);
        // On every failure the temporary is removed and path itself is left as it was.
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

bool UndoSetFolder::RemoveFile(const std::string& path, std::string& reason) {
    const std::wstring wide = win32::LongPath(path);
    if (DeleteFileW(wide.c_str())) return true;
    const DWORD error = GetLastError();
    // A file already missing counts as removed, so a removal can be repeated.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return true;
    reason = path + ": " + SystemErrorText(error);
    return false;
}

bool UndoSetFolder::RemoveTree(const std::string& path, std::string& reason) {
    const std::wstring wide = win32::LongPath(path);
    // A missing path, a plain file or a link returns true without removing anything.
    if (!IsFolder(wide)) return true;
    if (!EmptyFolder(wide, reason)) {
        // EmptyFolder's first error gets the tree's root path in front.
        reason = path + ": " + reason;
        return false;
    }
    if (RemoveDirectoryW(wide.c_str())) return true;
    reason = path + ": " + LastErrorText();
    return false;
}

}  // namespace platform
