// Reading a Flash cookie file for showing what it holds. Unlike the data files, a cookie
// is never read through a link: the walk records a link as one entry, and the file it
// names may be anyone's. Only a regular file is read, and opening it never waits. On Linux
// the read leaves the file's access time as it was where the user owns the file (O_NOATIME).
#pragma once

#include <cstddef>
#include <string>

namespace platform {

enum class CookieReadStatus {
    Ok,
    Missing,   // nothing at the path
    Link,      // the path is a link (a symbolic link or, on Windows, any reparse point)
    TooLarge,  // larger than the limit given
    Failed,    // reason holds why (the system's text, or "not a regular file")
};

// Reads the whole file at path into bytes when it is a regular file of at most limit
// bytes; a file that grows past the limit while it is read is TooLarge too.
CookieReadStatus ReadCookieFile(const std::string& path, std::string& bytes, std::string& reason,
                                size_t limit);

}  // namespace platform
