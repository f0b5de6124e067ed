// For tests only, so that they never reach the user's own data on Windows. On POSIX the
// temporary home in HOME and the XDG variables does the same, and nothing is needed here.
#pragma once

#include <string>

namespace platform {

#ifdef _WIN32
// While root is set, the profile and the roaming application data are root itself (as the
// home is both on POSIX) and the local application data is "<root>\Local"; the log-on
// entry's Run key is looked for below HKEY_CURRENT_USER\<runKeyParent>. Empty strings give
// back the system's own.
void SetTestRoots(const std::string& root, const std::string& runKeyParent);
#endif

}  // namespace platform
