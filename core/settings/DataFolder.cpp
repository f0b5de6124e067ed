#include "settings/DataFolder.h"

#include "platform/KnownFolders.h"
#include "platform/PathText.h"

// Joins the local application data folder and two fixed folder names with the platform's
// separator.
std::string ProgramDataFolder() {
    const char sep = platform::PathSeparator;
    return platform::GetSpecialFolderPath(platform::CSIDL_LOCAL_APPDATA) + sep + "Quillory" + sep +
           "Lorvane";
}
