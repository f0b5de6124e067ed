#include "store/TFDExtracter.h"

#include <memory>
#include <vector>

#include "platform/DirectoryReader.h"
#include "platform/Platform.h"
#include "store/FlashStores.h"

namespace {

// At most this many folders of the current branch hold a descriptor and a buffer; those
// further up let go of theirs until the walk climbs back to them.
constexpr size_t OpenFolders = 64;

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
    // A link (or junction, or mount point) is one entry of its own and is never entered.
    return (entry.Attributes & platform::AttrDirectory) &&
           !(entry.Attributes & platform::AttrReparsePoint);
}

// One folder of the current branch of the walk. Its path is the walk's path cut to
// PathLength, so a deep branch does not hold every path above it again.
struct Frame {
    std::unique_ptr<platform::DirectoryReader> Reader;
    platform::FileEntry Self;  // the folder's own entry, for its record
    size_t PathLength = 0;
    std::string RecordDomain;  // the folder record's domain; empty for its own name
    std::string Domain;        // the domain of what lies in the folder, changed at the domain level
    int64_t Total = 0;
};

}  // namespace

TDateTime TFDExtracter::FileTimeToDateTime(int64_t ticks) {
    // 1601-01-01 is tick 0; 10000-01-01 is 3,067,671 days later.
    constexpr int64_t TicksPerDay = 864000000000LL;
    constexpr int64_t End = 3067671LL * TicksPerDay;
    if (ticks < 0 || ticks >= End) return 0;
    return static_cast<TDateTime>(static_cast<long double>(ticks) / TicksPerDay - 109205.0L);
}

void TFDExtracter::Scan(const std::vector<TFlashStore>& stores) {
    FileCount = 0;
    for (size_t i = 0; i < stores.size(); ++i)
        WalkRoot(stores[i].Root, stores[i].DomainLevel, static_cast<uint16_t>(i));
}

void TFDExtracter::Scan(const std::string& root1, const std::string& root2, int level1,
                        int level2) {
    Scan({{root1, level1}, {root2, level2}});
}

void TFDExtracter::WalkRoot(const std::string& root, int domainLevel, uint16_t store) {
    // A store below a link in the home is not the store: it counts as absent.
    if (!StoreRootUsable(root)) return;
    platform::FileEntry self;
    // A root that is missing, unreadable or a link contributes nothing.
    if (!platform::LookUpEntry(root, self) || !IsFolder(self)) return;

    std::string path = root;
    std::vector<Frame> stack;
    stack.push_back({std::make_unique<platform::DirectoryReader>(root),
                     std::move(self),
                     path.size(),
                     {},
                     {},
                     0});
    size_t firstOpen = 0;  // the frames above it are suspended
    platform::FileEntry entry;
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.Reader->Next(entry)) {
            if (entry.Name == "." || entry.Name == ".." || entry.Name == "desktop.ini") continue;
            path.resize(top.PathLength);
            path.append(1, platform::PathSeparator).append(entry.Name);
            if (IsFolder(entry)) {
                if (stack.size() - 1 == static_cast<size_t>(domainLevel))
                    top.Domain = DomainOfFolderName(entry.Name);
                auto child = std::make_unique<platform::DirectoryReader>(*top.Reader, entry.Name);
                const bool open = child->IsOpen();
                std::string domain = top.Domain;
                std::string recordDomain = domain;
                stack.push_back({std::move(child), std::move(entry), path.size(),
                                 std::move(recordDomain), std::move(domain), 0});
                if (open && stack.size() - firstOpen > OpenFolders)
                    stack[firstOpen++].Reader->Suspend();
            } else {
                top.Total = AddSizes(top.Total, entry.Size);
                TFDInfo file = MakeRecord(path, false, entry);
                file.Size = entry.Size;
                file.Complete = true;
                file.Domain = top.Domain.empty() ? entry.Name : top.Domain;
                file.Store = store;
                Files.Add(std::move(file));
                ++FileCount;
            }
            continue;
        }
        // Everything beneath the folder is recorded: now the folder itself.
        path.resize(top.PathLength);
        TFDInfo folder = MakeRecord(path, true, top.Self);
        folder.Domain =
            top.RecordDomain.empty() ? std::string(platform::NamePart(path)) : top.RecordDomain;
        folder.Size = top.Total;
        folder.Store = store;
        folder.Complete = true;
        Folders.Add(std::move(folder));
        const int64_t total = top.Total;
        std::unique_ptr<platform::DirectoryReader> done = std::move(top.Reader);
        stack.pop_back();
        if (stack.empty()) break;
        Frame& parent = stack.back();
        if (stack.size() - 1 < firstOpen) {
            parent.Reader->Resume(*done);
            firstOpen = stack.size() - 1;
        }
        parent.Total = AddSizes(parent.Total, total);
    }
}
