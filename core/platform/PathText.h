// Paths as text. Paths are byte strings in the system's own form: on POSIX the exact bytes
// of the file system (not necessarily UTF-8), on Windows UTF-8 (WTF-8 for unpaired
// surrogates), converted to UTF-16 at each system call.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

#ifdef _WIN32
inline constexpr char PathSeparator = '\\';
#else
inline constexpr char PathSeparator = '/';
#endif

// Whether two names that differ in letter case only name one file (Windows).
#ifdef _WIN32
inline constexpr bool NamesIgnoreCase = true;
#else
inline constexpr bool NamesIgnoreCase = false;
#endif

// The name part of a path: everything after the last separator (and, on Windows,
// after the last ':').
std::string_view NamePart(std::string_view path);

// The folder part of a path up to and including the last separator.
std::string_view FolderPart(std::string_view path);

// The offset in path of its first component below folder (folder with or without a
// trailing separator); npos when path is not strictly below folder.
size_t StartBelow(std::string_view path, std::string_view folder);

// Of roots, the index of the one that holds path most closely (path itself or a folder
// above it), with what lies below it in below ("" for the root itself); npos for none.
size_t ClosestRoot(std::string_view path, const std::vector<std::string>& roots,
                   std::string& below);

// path as it is spelled once: doubled separators made single, "." components and trailing
// separators left out (a leading "\\" of a network path on Windows kept). ".." stays as
// it is: after a link it leads elsewhere than the text before it.
std::string CleanPath(std::string_view path);

}  // namespace platform
