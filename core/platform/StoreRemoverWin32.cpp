// Win32 deletion confined to the store roots. Every folder from the root down to the
// entry's own folder is opened with FILE_FLAG_OPEN_REPARSE_POINT and refused when it is
// a reparse point (junction, symbolic link) or no folder; the handles stay open, without
// delete sharing, so that none of those folders can be renamed away or replaced by a
// link while the entry below is deleted. Consecutive paths in the same folder reuse the
// handles already opened, so a deletion in walk order opens each folder once.
//
// The entry itself is never followed either: DeleteFileW and RemoveDirectoryW act on a
// link, not on what it points to.

// StoreRemover.h comes before <windows.h>, whose DeleteFile and RemoveDirectory macros
// are undone below so that the member functions keep their names.
#include <string_view>

#include "platform/StoreRemover.h"
#include "platform/Win32Text.h"

#undef DeleteFile
#undef RemoveDirectory

namespace platform {

namespace {

// A root must be fully qualified: "X:\..." or "\\server\share\...". A relative root
// (a special folder Windows could not tell) would depend on the current folder.
bool IsFullyQualified(std::string_view path) {
    if (path.size() >= 3 && path[1] == ':' && path[2] == '\\' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        return true;
    return path.size() > 2 && path[0] == '\\' && path[1] == '\\';
}

// A path component that names exactly one entry of its folder: not empty, not "." or
// "..", no '/' (another separator to Windows) and no ':' (an alternate data stream).
bool IsPlainComponent(std::string_view part) {
    return !part.empty() && part != "." && part != ".." &&
           part.find_first_of("/:") == std::string_view::npos;
}

}  // namespace

struct StoreRemover::State {
    std::vector<std::string> Roots;
    int RootIndex = -1;                                 // root whose folders the chain holds
    std::vector<std::pair<std::string, HANDLE>> Chain;  // verified folders from the root down

    void CloseChainFrom(size_t keep) {
        while (Chain.size() > keep) {
            CloseHandle(Chain.back().second);
            Chain.pop_back();
        }
    }
    void CloseAll() {
        CloseChainFrom(0);
        RootIndex = -1;
    }

    // Verifies every folder above path's last component, from the root down, and gives
    // the whole path in its Win32 form.
    bool Resolve(const std::string& path, std::wstring& full) {
        int index = -1;
        for (size_t i = 0; i < Roots.size(); ++i) {
            const std::string& root = Roots[i];
            if (root.empty() || !IsFullyQualified(root)) continue;
            if (path == root ||
                (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                 path[root.size()] == '\\')) {
                index = static_cast<int>(i);
                break;
            }
        }
        if (index < 0) return false;
        const std::string& root = Roots[index];
        size_t cut = root.rfind('\\');
        if (cut == std::string::npos) return false;

        // The components from the root's own name down; path up to ends[i] names parts[i].
        std::vector<std::string_view> parts;
        std::vector<size_t> ends;
        parts.emplace_back(std::string_view(root).substr(cut + 1));
        ends.push_back(root.size());
        std::string_view rest = std::string_view(path).substr(root.size());
        size_t offset = root.size();
        while (!rest.empty()) {
            rest.remove_prefix(1);  // the separator
            ++offset;
            size_t next = rest.find('\\');
            std::string_view part = rest.substr(0, next);
            if (!IsPlainComponent(part)) return false;
            parts.push_back(part);
            offset += part.size();
            ends.push_back(offset);
            rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
        }
        if (!IsPlainComponent(parts.front())) return false;

        if (index != RootIndex) {
            CloseAll();
            RootIndex = index;
        }
        size_t folders = parts.size() - 1;
        size_t same = 0;
        while (same < Chain.size() && same < folders && Chain[same].first == parts[same]) ++same;
        CloseChainFrom(same);
        for (size_t i = same; i < folders; ++i) {
            std::wstring folder = win32::LongPath(std::string_view(path).substr(0, ends[i]));
            HANDLE handle = CreateFileW(
                folder.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
            if (handle == INVALID_HANDLE_VALUE) return false;
            BY_HANDLE_FILE_INFORMATION info{};
            if (!GetFileInformationByHandle(handle, &info) ||
                !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
                (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
                CloseHandle(handle);
                return false;
            }
            Chain.emplace_back(std::string(parts[i]), handle);
        }
        full = win32::LongPath(path);
        return true;
    }
};

StoreRemover::StoreRemover(std::vector<std::string> roots) : FState(std::make_unique<State>()) {
    FState->Roots = std::move(roots);
}

StoreRemover::~StoreRemover() {
    FState->CloseAll();
}

bool StoreRemover::DeleteFile(const std::string& path) {
    std::wstring full;
    if (!FState->Resolve(path, full)) return false;
    // GetFileAttributesW reports a link's own attributes.
    DWORD attributes = GetFileAttributesW(full.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;  // missing: a failure
    if (attributes & FILE_ATTRIBUTE_READONLY) return false;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // The link itself goes, never what it points to. A directory junction or
        // directory symbolic link can only be removed as a folder: RemoveDirectoryW
        // removes the link alone, whatever the target holds.
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return RemoveDirectoryW(full.c_str()) != 0;
        return DeleteFileW(full.c_str()) != 0;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return false;  // a folder is no file
    return DeleteFileW(full.c_str()) != 0;
}

bool StoreRemover::RemoveDirectory(const std::string& path) {
    std::wstring full;
    if (!FState->Resolve(path, full)) return false;
    DWORD attributes = GetFileAttributesW(full.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    // A link (junction or symbolic link) is not a folder.
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) || (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    return RemoveDirectoryW(full.c_str()) != 0;
}

}  // namespace platform
