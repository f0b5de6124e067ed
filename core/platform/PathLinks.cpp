// Path checks written once for both systems on top of LookUpEntry, which reports a link
// (or any reparse point) as the link itself.
#include "platform/Platform.h"

namespace platform {

size_t StartBelow(std::string_view path, std::string_view folder) {
    if (folder.empty() || path.size() <= folder.size() || path.compare(0, folder.size(), folder))
        return std::string_view::npos;
    if (folder.back() == PathSeparator) return folder.size();
    return path[folder.size()] == PathSeparator ? folder.size() + 1 : std::string_view::npos;
}

bool LinkBelow(const std::string& base, const std::string& path) {
    size_t start = StartBelow(path, base);
    if (start == std::string_view::npos) return true;
    FileEntry entry;
    for (size_t end = start; end != std::string::npos; ++end) {
        end = path.find(PathSeparator, end);
        // Nothing further down exists, so nothing there can lead elsewhere.
        if (!LookUpEntry(path.substr(0, end), entry)) return false;
        if (entry.Attributes & AttrReparsePoint) return true;
        if (end == std::string::npos) break;
    }
    return false;
}

}  // namespace platform
