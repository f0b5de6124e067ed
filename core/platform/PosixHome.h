// The user's home and XDG folders as the POSIX files of the platform layer read them from
// the environment.
#pragma once

#include <string>

namespace platform {

// The home folder: $HOME, else the account's own; empty when there is none.
std::string HomeFolder();

// An XDG folder variable: set and absolute, else empty (a relative value is invalid).
std::string XdgFolder(const char* name);

}  // namespace platform
