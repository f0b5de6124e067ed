// Win32 writing confined to one store root: every folder from the user's folder down to
// the file's own folder is opened as the store remover opens it (win32::OpenFolderNoLink:
// no reparse point, a folder, no delete sharing) and stays open while the file is written,
// so that none of them can be renamed away or replaced by a junction meanwhile; below the
// root every folder must lie on the root's volume. The file is made with CREATE_NEW under
// a temporary name, given its times (creation too) with SetFileTime and renamed onto its place with
// MoveFileExW, which replaces nothing unless replacing was asked for.
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "platform/PathText.h"
#include "platform/SaveTemporary.h"
#include "platform/StoreWriter.h"
#include "platform/SystemErrorText.h"
#include "platform/Win32Text.h"

namespace platform {

namespace {

constexpr const char* LinkOnTheWay =
    "not reached inside its store (a link, another file system or no folder on the way)";

bool IsGoneError(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::string ErrorText(DWORD error) {
    if (error == ERROR_DIRECTORY || error == ERROR_CANT_ACCESS_FILE ||
        error == ERROR_CANT_RESOLVE_FILENAME)
        return LinkOnTheWay;
    return SystemErrorText(error);
}

// Folder handles closed when they go out of scope.
class Handles {
public:
    Handles() = default;
    ~Handles() {
        for (HANDLE handle : FValues) CloseHandle(handle);
    }
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    void Add(HANDLE handle) { FValues.push_back(handle); }

private:
    std::vector<HANDLE> FValues;
};

// Opens (with create, first makes) the folder at path into held; its volume in volume.
// "missing" or why not in reason.
bool OpenFolder(const std::string& path, bool create, Handles& held, DWORD& volume,
                std::string& reason) {
    if (create && !CreateDirectoryW(win32::LongPath(path).c_str(), nullptr) &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
        reason = ErrorText(GetLastError());
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    HANDLE handle = win32::OpenFolderNoLink(path, info);
    if (handle == INVALID_HANDLE_VALUE) {
        reason = IsGoneError(GetLastError()) ? std::string("missing") : ErrorText(GetLastError());
        return false;
    }
    held.Add(handle);
    volume = info.dwVolumeSerialNumber;
    return true;
}

FILETIME FileTimeOf(int64_t ticks) {
    const auto value = static_cast<uint64_t>(ticks < 0 ? 0 : ticks);
    return {static_cast<DWORD>(value & 0xFFFFFFFFu), static_cast<DWORD>(value >> 32)};
}

int64_t TicksOf(const FILETIME& time) {
    return static_cast<int64_t>((uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime);
}

// Whether two times in file-time ticks lie further apart than a file system's grain
// explains.
bool TicksApart(int64_t a, int64_t b) {
    constexpr int64_t Grain = int64_t{2} * 86400 * 10000000;
    return a - b > Grain || b - a > Grain;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
        DWORD put = 0;
        if (!WriteFile(file, bytes.data(), want, &put, nullptr)) return false;
        bytes.remove_prefix(put);
    }
    return true;
}

// What is at path (never followed): Missing, File (with its last write time) or Refused.
StoreEntryState Examine(const std::string& path, DWORD rootVolume, int64_t& lastWriteTicks,
                        std::string& reason) {
    HANDLE handle =
        CreateFileW(win32::LongPath(path).c_str(), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        if (IsGoneError(GetLastError())) return StoreEntryState::Missing;
        reason = ErrorText(GetLastError());
        return StoreEntryState::Refused;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(handle, &info) != 0;
    const DWORD error = GetLastError();
    CloseHandle(handle);
    if (!known) {
        reason = ErrorText(error);
        return StoreEntryState::Refused;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        reason = "a link is there";
        return StoreEntryState::Refused;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        reason = "something not a file is there";
        return StoreEntryState::Refused;
    }
    if (info.dwVolumeSerialNumber != rootVolume) {
        reason = LinkOnTheWay;
        return StoreEntryState::Refused;
    }
    lastWriteTicks = TicksOf(info.ftLastWriteTime);
    return StoreEntryState::File;
}

}  // namespace

struct StoreWriter::State {
    std::string Root;
    std::string Base;
    std::unique_ptr<Handles> RootChain;  // the folders from the base down to the root, held open
    DWORD RootVolume = 0;

    // Opens (with create, makes) the root from the base, no reparse point on the way.
    bool OpenRoot(bool create, std::string& reason) {
        if (RootChain) return true;
        const size_t start = StartBelow(Root, Base);
        if (Base.empty() || start == std::string_view::npos) {
            reason = "the store's folder does not lie in a folder of the user";
            return false;
        }
        auto held = std::make_unique<Handles>();
        size_t end = start;
        while (end < Root.size()) {
            const size_t separator = Root.find_first_of("\\/", end);
            const size_t next = separator == std::string::npos ? Root.size() : separator;
            const std::string_view name = std::string_view(Root).substr(end, next - end);
            if (name.empty() || name == "." || name == "..") {
                reason = LinkOnTheWay;
                return false;
            }
            if (!OpenFolder(Root.substr(0, next), create, *held, RootVolume, reason)) return false;
            end = next + 1;
        }
        RootChain = std::move(held);
        return true;
    }

    // Opens the folders down to the one holding the last of names (creating them with
    // create), held open in held; that folder's path in parent.
    bool OpenParent(const std::vector<std::string>& names, bool create, Handles& held,
                    std::string& parent, std::string& reason) {
        if (names.empty()) {
            reason = "no name";
            return false;
        }
        for (const std::string& name : names)
            if (!NameAllowed(name, reason)) return false;
        if (!OpenRoot(create, reason)) return false;
        parent = win32::WithoutTrailingSeparators(Root);
        for (size_t i = 0; i + 1 < names.size(); ++i) {
            parent += '\\';
            parent += names[i];
            DWORD volume = 0;
            if (!OpenFolder(parent, create, held, volume, reason)) return false;
            if (volume != RootVolume) {
                reason = LinkOnTheWay;
                return false;
            }
        }
        return true;
    }
};

StoreWriter::StoreWriter(std::string root, std::string base) : FState(std::make_unique<State>()) {
    FState->Root = std::move(root);
    FState->Base = std::move(base);
}

StoreWriter::~StoreWriter() = default;

StoreWriter::TestSeams& StoreWriter::Seams() {
    static TestSeams seams;
    return seams;
}

bool StoreWriter::NameAllowed(const std::string& name, std::string& reason) {
    if (name.empty() || name == "." || name == "..") {
        reason = "an empty, \".\" or \"..\" name";
        return false;
    }
    if (name.find_first_of("/\\:") != std::string::npos) {
        reason = "a name with a separator";
        return false;
    }
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 ||
            std::string_view("<>\"|?*").find(c) != std::string_view::npos) {
            reason = "a name with a character Windows does not allow in names";
            return false;
        }
    if (name.back() == '.' || name.back() == ' ') {
        reason = "a name ending in a dot or a space, which Windows drops";
        return false;
    }
    // CON, PRN, AUX, NUL, COM1-9 and LPT1-9, with any extension, name devices.
    std::string stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    for (char& c : stem)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const bool numbered = stem.size() == 4 &&
                          (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
                          stem[3] >= '1' && stem[3] <= '9';
    if (numbered || stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") {
        reason = "a name Windows keeps for a device";
        return false;
    }
    // The temporary name beside it is as long whatever the name.
    if (win32::WideFromUtf8(name).size() > MAX_PATH - 5) {
        reason = "a name longer than this file system holds";
        return false;
    }
    return true;
}

StoreEntryState StoreWriter::LookUp(const std::vector<std::string>& names, int64_t& lastWriteTicks,
                                    std::string& reason) {
    Handles held;
    std::string parent;
    if (!FState->OpenParent(names, false, held, parent, reason))
        return reason == "missing" ? StoreEntryState::Missing : StoreEntryState::Refused;
    return Examine(parent + '\\' + names.back(), FState->RootVolume, lastWriteTicks, reason);
}

bool StoreWriter::Put(const std::vector<std::string>& names, std::string_view bytes,
                      int64_t lastWriteTicks, int64_t lastAccessTicks, int64_t creationTicks,
                      bool replace, std::string& reason, std::string* note) {
    Handles held;
    std::string parent;
    if (!FState->OpenParent(names, true, held, parent, reason)) return false;
    const std::string& leaf = names.back();
    const std::wstring target = win32::LongPath(parent + '\\' + leaf);
    if (replace) {
        // Only a regular file on the root's volume is replaced.
        int64_t ignored = 0;
        if (Examine(parent + '\\' + leaf, FState->RootVolume, ignored, reason) ==
            StoreEntryState::Refused)
            return false;
    }
    std::random_device random;
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 16 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = win32::LongPath(parent + '\\' +
                                    RestoreTemporaryName((uint64_t{random()} << 32) | random()));
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
            GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    if (file == INVALID_HANDLE_VALUE) {
        reason = ErrorText(GetLastError());
        return false;
    }
    const FILETIME written = FileTimeOf(lastWriteTicks);
    const FILETIME accessed = FileTimeOf(lastAccessTicks);
    const FILETIME created = FileTimeOf(creationTicks);
    bool done = WriteAll(file, bytes) && FlushFileBuffers(file) &&
                SetFileTime(file, creationTicks > 0 ? &created : nullptr, &accessed, &written);
    DWORD error = GetLastError();
    // NTFS holds every time a manifest gives, FAT only 1980 to 2107 (and the day of the
    // last access): what the file system kept is read back, and a difference beyond its
    // grain said.
    FILETIME keptAccessed{}, keptWritten{};
    if (done && note && GetFileTime(file, nullptr, &keptAccessed, &keptWritten) &&
        (TicksApart(TicksOf(keptWritten), lastWriteTicks) ||
         TicksApart(TicksOf(keptAccessed), lastAccessTicks)))
        *note = TimesNotHeld;
    CloseHandle(file);
    if (done && Seams().TemporaryWritten) Seams().TemporaryWritten();
    if (done) {
        const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
        done = MoveFileExW(temporary.c_str(), target.c_str(), flags) != 0;
        error = GetLastError();
    }
    if (!done) {
        DeleteFileW(temporary.c_str());
        reason = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS
                     ? std::string("a file is there")
                     : ErrorText(error);
        return false;
    }
    return true;
}

}  // namespace platform
