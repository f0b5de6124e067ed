#include "store/TFDExtracter.h"

#include "platform/DirectoryReader.h"
#include "platform/Platform.h"

namespace {

TFDInfo MakeRecord(std::string path, bool isDirectory, const platform::FileEntry& entry) {
    TFDInfo info(std::move(path), isDirectory,
                 TFDExtracter::FileTimeToDateTime(entry.LastWriteTicks),
                 TFDExtracter::FileTimeToDateTime(entry.LastAccessTicks),
                 TFDExtracter::FileTimeToDateTime(entry.CreationTicks));
    info.Attributes = entry.Attributes;
    return info;
}

// The domain a site folder's name gives: every "#" removed, ASCII letters lower-cased.
std::string DomainOfFolderName(const std::string& name) {
    std::string domain;
    domain.reserve(name.size());
    for (char c : name) {
        if (c == '#') continue;
        domain += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    return domain;
}

bool IsFolder(const platform::FileEntry& entry) {
    // A link (or junction) is one entry of its own and is never entered.
    return (entry.Attributes & platform::AttrDirectory) &&
           !(entry.Attributes & platform::AttrReparsePoint);
}

}  // namespace

TDateTime TFDExtracter::FileTimeToDateTime(int64_t ticks) {
    return static_cast<TDateTime>(static_cast<long double>(ticks) / 864000000000.0L - 109205.0L);
}

void TFDExtracter::Scan(const std::string& root1, const std::string& root2, int level1,
                        int level2) {
    FileCount = 0;
    WalkRoot(root1, level1);
    WalkRoot(root2, level2);
}

void TFDExtracter::WalkRoot(const std::string& root, int domainLevel) {
    platform::FileEntry self;
    // A root that is missing, unreadable or a link contributes nothing.
    if (!platform::LookUpEntry(root, self) || !IsFolder(self)) return;
    platform::DirectoryReader reader(root);
    Walk(reader, root, self, 0, domainLevel, std::string());
}

int64_t TFDExtracter::Walk(platform::DirectoryReader& reader, const std::string& path,
                           const platform::FileEntry& self, int depth, int domainLevel,
                           std::string domain) {
    TFDInfo folder = MakeRecord(path, true, self);
    folder.Domain = domain.empty() ? std::string(platform::NamePart(path)) : domain;

    int64_t total = 0;
    platform::FileEntry entry;
    std::string childPath;
    while (reader.Next(entry)) {
        if (entry.Name == "." || entry.Name == ".." || entry.Name == "desktop.ini") continue;
        childPath.reserve(path.size() + 1 + entry.Name.size());
        childPath.assign(path).append(1, platform::PathSeparator).append(entry.Name);
        if (IsFolder(entry)) {
            if (depth == domainLevel) domain = DomainOfFolderName(entry.Name);
            platform::DirectoryReader child(reader, entry.Name);
            total += Walk(child, childPath, entry, depth + 1, domainLevel, domain);
        } else {
            total += entry.Size;
            TFDInfo file = MakeRecord(childPath, false, entry);
            file.Size = entry.Size;
            file.Complete = true;
            file.Domain = domain.empty() ? entry.Name : domain;
            Files.Add(std::move(file));
            ++FileCount;
        }
    }
    folder.Size = total;
    folder.Complete = true;
    Folders.Add(std::move(folder));
    return total;
}
