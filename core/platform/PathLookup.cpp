// Path checks written once for both systems on top of LookUpEntry, which reports a link
// (or any reparse point) as the link itself.
#include "platform/PathLookup.h"

#include "platform/PathText.h"

namespace platform {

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
