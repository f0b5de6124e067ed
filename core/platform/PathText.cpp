// Paths as text, written once for both systems.
#include "platform/PathText.h"

namespace platform {

namespace {

// What ends the folder part of a path.
#ifdef _WIN32
constexpr std::string_view NameSeparators = "\\:";
#else
// On POSIX only '/' ends the folder part, and a ':' is part of a name.
constexpr std::string_view NameSeparators = "/";
#endif

}  // namespace

// A path with no separator is all name, and a trailing separator gives an empty name: "a/b/" gives
// "".
std::string_view NamePart(std::string_view path) {
    size_t pos = path.find_last_of(NameSeparators);
    return pos == std::string_view::npos ? path : path.substr(pos + 1);
}

std::string_view FolderPart(std::string_view path) {
    size_t pos = path.find_last_of(NameSeparators);
    // Keeps the trailing separator: "a/b" gives "a/", while "b" gives an empty view, which callers
    // must take as the current folder.
    return pos == std::string_view::npos ? std::string_view() : path.substr(0, pos + 1);
}

size_t StartBelow(std::string_view path, std::string_view folder) {
    // The prefix is compared byte for byte, so names that differ only in letter case do not match,
    // even on Windows.
    if (folder.empty() || path.size() <= folder.size() || path.compare(0, folder.size(), folder))
        return std::string_view::npos;
    if (folder.back() == PathSeparator) return folder.size();
    return path[folder.size()] == PathSeparator ? folder.size() + 1 : std::string_view::npos;
}

size_t ClosestRoot(std::string_view path, const std::vector<std::string>& roots,
                   std::string& below) {
    size_t best = std::string_view::npos, bestLength = 0;
    below.clear();
    for (size_t i = 0; i < roots.size(); ++i) {
        const std::string& root = roots[i];
        // A root shorter than the best match so far is skipped, and one of equal length replaces
        // it. With roots {"/h", "/h/c"}, path "/h/c/x" gives index 1 with below "x", and path "/h"
        // gives index 0 with below "".
        if (root.empty() || root.size() < bestLength) continue;
        if (path == root) {
            best = i, bestLength = root.size(), below.clear();
        } else if (const size_t start = StartBelow(path, root); start != std::string_view::npos) {
            best = i, bestLength = root.size(), below = std::string(path.substr(start));
        }
    }
    return best;
}

// ".." is kept as text: "a/../b" stays "a/../b", and "a/./b//" becomes "a/b".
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

}  // namespace platform
