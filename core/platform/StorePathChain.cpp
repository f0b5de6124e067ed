#include "platform/StorePathChain.h"

#include "platform/PathLookup.h"
#include "platform/PathText.h"

namespace platform {

namespace {

#ifdef _WIN32
// '/' is another separator to Windows and ':' names an alternate data stream.
constexpr std::string_view NotInAName("/:\0", 3);
#else
constexpr std::string_view NotInAName("\0", 1);
#endif

// A component that names exactly one entry of its folder.
bool IsPlainComponent(std::string_view part) {
    return !part.empty() && part != "." && part != ".." &&
           part.find_first_of(NotInAName) == std::string_view::npos;
}

}  // namespace

StorePathChain::StorePathChain(std::vector<std::string> roots, std::vector<std::string> homes,
                               Calls calls)
    : FRoots(std::move(roots)), FHomes(std::move(homes)), FCalls(calls) {
    // A root without a home of its own matches no path.
    if (FHomes.size() == 1) FHomes.resize(FRoots.size(), FHomes.front());
    FHomes.resize(FRoots.size());
}

StorePathChain::~StorePathChain() {
    CloseAll();
}

void StorePathChain::CloseFrom(size_t keep) {
    while (FChain.size() > keep) {
        FCalls.Close(FChain.back().Opened.Value);
        FChain.pop_back();
    }
}

void StorePathChain::CloseAll() {
    CloseFrom(0);
    if (FRootIndex >= 0) FCalls.Close(FHomeFolder.Value);
    FRootIndex = -1;
}

StorePathChain::Outcome StorePathChain::Resolve(const std::string& path, Target& target) {
    return Resolve(path, false, target);
}

StorePathChain::Outcome StorePathChain::ResolveFolder(const std::string& path, Target& target) {
    return Resolve(path, true, target);
}

StorePathChain::Outcome StorePathChain::Resolve(const std::string& path, bool folderItself,
                                                Target& target) {
    if (!FFailedFolder.empty() && path.compare(0, FFailedFolder.size(), FFailedFolder) == 0)
        return FFailedOutcome;
    int index = -1;
    for (size_t i = 0; i < FRoots.size() && index < 0; ++i)
        if (path == FRoots[i] || StartBelow(path, FRoots[i]) != std::string_view::npos)
            index = static_cast<int>(i);
    if (index < 0) return Outcome::Refused;
    const std::string& root = FRoots[index];
    const std::string& home = FHomes[index];
    const size_t start = StartBelow(root, home);
    if (start == std::string_view::npos) return Outcome::Refused;

    // The components from the first below the home down; path up to ends[i] names parts[i].
    std::vector<std::string_view> parts;
    std::vector<size_t> ends;
    size_t rootParts = 0;
    for (size_t from = start;;) {
        size_t end = path.find(PathSeparator, from);
        if (end == std::string::npos) end = path.size();
        std::string_view part = std::string_view(path).substr(from, end - from);
        if (!IsPlainComponent(part)) return Outcome::Refused;
        parts.push_back(part);
        ends.push_back(end);
        if (end == root.size()) rootParts = parts.size();
        if (end == path.size()) break;
        from = end + 1;
    }
    if (rootParts == 0) return Outcome::Refused;

    if (index != FRootIndex) {
        CloseAll();
        // A store below a link is not the store: the descent below never follows one,
        // and this refuses it before anything is opened.
        if (LinkBelow(home, root)) return Outcome::Refused;
        if (FCalls.OpenHome(home, FHomeFolder) != Outcome::Open) return Outcome::Refused;
        FRootIndex = index;
    }
    const size_t folders = folderItself ? parts.size() : parts.size() - 1;
    size_t same = 0;
    while (same < FChain.size() && same < folders && FChain[same].Name == parts[same]) ++same;
    CloseFrom(same);
    for (size_t i = same; i < folders; ++i) {
        const Folder& parent = i == 0 ? FHomeFolder : FChain[i - 1].Opened;
        Link link{std::string(parts[i]), {}};
        Outcome opened =
            FCalls.OpenFolder(parent, link.Name, std::string_view(path).substr(0, ends[i]),
                              i + 1 > rootParts, link.Opened);
        // Only a store's own folders can have gone; above the root, a failure is a refusal.
        if (opened == Outcome::Gone && i + 1 < rootParts) opened = Outcome::Refused;
        if (opened == Outcome::Open && i + 1 == rootParts) FRootDevice = link.Opened.Device;
        if (opened == Outcome::Open && i + 1 > rootParts &&
            (link.Opened.Device != FRootDevice || link.Opened.MountRoot)) {
            // Another file system mounted inside the store is never passed through.
            FCalls.Close(link.Opened.Value);
            opened = Outcome::Refused;
        }
        if (opened != Outcome::Open) {
            FFailedFolder.assign(path, 0, ends[i]).append(1, PathSeparator);
            FFailedOutcome = opened;
            return opened;
        }
        FChain.push_back(std::move(link));
    }
    FFailedFolder.clear();
    target.Folder = folders == 0 ? FHomeFolder.Value : FChain[folders - 1].Opened.Value;
    if (folderItself)
        target.Leaf.clear();
    else
        target.Leaf.assign(parts.back());
    target.BelowRoot = parts.size() > rootParts;
    target.RootDevice = FRootDevice;
    return Outcome::Open;
}

}  // namespace platform
