// The user's own folders on Windows: the shell's special folders.

// KnownFolders.h comes before <shlobj.h>, which defines CSIDL_* as macros that would
// otherwise rewrite the constants it declares.
#include "platform/KnownFolders.h"
#include "platform/Win32Text.h"
// clang-format off: after the platform headers, as said above
#include <shlobj.h>
// clang-format on

namespace platform {

using win32::WithoutTrailingSeparators;

std::string GetSpecialFolderPath(int csidl) {
    if (const std::string root = win32::TestRoot(); !root.empty()) {
        switch (csidl) {
            case CSIDL_PROFILE:
            case CSIDL_APPDATA:
                return root;
            case CSIDL_LOCAL_APPDATA:
                return root + "\\Local";
            default:
                return {};
        }
    }
    wchar_t buffer[MAX_PATH] = {};
    // S_FALSE (a known folder that does not exist) counts as none as well.
    if (SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, buffer) != S_OK) return {};
    return WithoutTrailingSeparators(win32::Utf8FromWide(std::wstring(buffer)));
}

std::string FlashPlayerFolder() {
    return GetSpecialFolderPath(CSIDL_APPDATA) + "\\Macromedia\\Flash Player";
}

std::string FlashPlayerCacheFolder() {
    return GetSpecialFolderPath(CSIDL_APPDATA) + "\\Adobe\\Flash Player";
}

std::string ViewFlashPlayerFolder() {
    return GetSpecialFolderPath(CSIDL_PROFILE) + "\\Application Data\\Macromedia\\Flash Player";
}

std::string RuffleStoreFolder() {
    const std::string local = GetSpecialFolderPath(CSIDL_LOCAL_APPDATA);
    return local.empty() ? std::string() : local + "\\ruffle\\SharedObjects";
}

std::string FlatpakAppFolder(const std::string&) {
    return {};
}

std::vector<std::string> StoreBaseFolders() {
    return {GetSpecialFolderPath(CSIDL_APPDATA), GetSpecialFolderPath(CSIDL_LOCAL_APPDATA)};
}

}  // namespace platform
