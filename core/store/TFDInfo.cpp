/*
 * Builds file and folder records and derives a record's name and kind from its full path.
 */
#include "store/TFDInfo.h"

#include <cmath>

#include "platform/LocalClock.h"
#include "platform/PathText.h"

TFDInfo::TFDInfo(std::string path, bool isDirectory)
    : FullPath(std::move(path)), FIsDirectory(isDirectory) {
    const TDateTime today = std::floor(platform::NowLocal());
    Modified = Accessed = Created = today;
}

std::string_view TFDInfo::FileName() const {
    return platform::NamePart(FullPath);
}

std::string_view TFDInfo::Kind() const {
    if (FIsDirectory) return DirectoryKind;
    std::string_view name = FileName();
    size_t dot = name.rfind('.');
    // The extension runs from the last dot: "a.b.sol" gives ".sol", and a name without a dot gives
    // an empty view.
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}
