// Path checks written once for both systems on top of LookUpEntry, which reports a link
// (or any reparse point) as the link itself.
#include "platform/Platform.h"

namespace platform {

// With folder "/a", path "/a/b" gives 3, and folder "/a/" gives 3 as well. Path "/ab" gives npos
// because the character after the prefix is not a separator, and "/a" itself gives npos.
size_t StartBelow(std::string_view path, std::string_view folder) {
    if (folder.empty() || path.size() <= folder.size() || path.compare(0, folder.size(), folder))
        return std::string_view::npos;
    if (folder.back() == PathSeparator) return folder.size();
    return path[folder.size()] == PathSeparator ? folder.size() + 1 : std::string_view::npos;
}

std::string CleanPath(std::string_view path) {
    std::string clean;
    clean.reserve(path.size());
    size_t at = 0;
#ifdef _WIN32
    if (path.size() >= 2 && path[0] == PathSeparator && path[1] == PathSeparator) {
        clean.append(2, PathSeparator);
        at = 2;
    }
#endif
    // Traces: "a//./b/" gives "a/b", "//" on POSIX gives "/", "." gives ".", and "" stays "".
    if (clean.empty() && !path.empty() && path[0] == PathSeparator) clean.push_back(PathSeparator);
    while (at < path.size()) {
        size_t end = path.find(PathSeparator, at);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(at, end - at);
        if (!part.empty() && part != ".") {
            if (!clean.empty() && clean.back() != PathSeparator) clean.push_back(PathSeparator);
            clean.append(part);
        }
        at = end + 1;
    }
    return clean.empty() && !path.empty() ? std::string(".") : clean;
}

bool LinkBelow(const std::string& base, const std::string& path) {
    size_t start = StartBelow(path, base);
    // A path not below base counts as having a link.
    if (start == std::string_view::npos) return true;
    FileEntry entry;
    // Each pass looks up one more prefix, and base itself is never looked up. For base "/a" and
    // path "/a/b/c" it checks "/a/b", then "/a/b/c", once find returns npos and substr takes the
    // whole path. The ++end steps past the separator just found.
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
