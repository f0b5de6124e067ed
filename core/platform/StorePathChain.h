// The path resolution of the store remover, the same on every system: a path is taken
// apart below the user's home (the application-data folder on Windows) into components,
// each a plain name; the folders down to the entry's own folder are opened one at a time
// from the home, none of them through a link, none below the store root on another
// device than the root. The open folders stay cached, so consecutive paths in the same
// folder open nothing again. Only the opening and closing calls differ per system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class StorePathChain {
public:
    using Handle = std::intptr_t;

    // An opened folder: its handle and where it lives.
    struct Folder {
        Handle Value = 0;
        uint64_t Device = 0;     // file system (volume) of the folder
        bool MountRoot = false;  // the folder is where a mount starts
    };

    enum class Outcome {
        Open,     // the entry's folder is open
        Gone,     // a folder at or below the store root no longer exists
        Refused,  // outside the roots, an odd component, a link, another device, no access
    };

    // The system calls behind the chain. OpenHome opens the home (a link allowed);
    // OpenFolder opens the sub-folder name of parent, whose whole path is path, and never
    // through a link or anything but a folder; belowRoot: the folder lies below the store
    // root, where a system that can refuses at once a folder on another file system (the
    // chain checks the device all the same); Close lets go of a handle either gave.
    struct Calls {
        Outcome (*OpenHome)(const std::string& home, Folder& folder);
        Outcome (*OpenFolder)(const Folder& parent, const std::string& name, std::string_view path,
                              bool belowRoot, Folder& folder);
        void (*Close)(Handle handle);
    };

    // What Resolve found: the folder holding the entry, the entry's own name, and, when the
    // entry lies below the store root, the root's device, which the entry must share.
    struct Target {
        Handle Folder = 0;
        std::string Leaf;
        bool BelowRoot = false;
        uint64_t RootDevice = 0;
    };

    // roots must be full paths; homes[i] is the folder root i is reached from (one home
    // for every root when homes has one). A root not below its home, or below it through
    // a link, is never used.
    StorePathChain(std::vector<std::string> roots, std::vector<std::string> homes, Calls calls);
    ~StorePathChain();
    StorePathChain(const StorePathChain&) = delete;
    StorePathChain& operator=(const StorePathChain&) = delete;

    Outcome Resolve(const std::string& path, Target& target);
    // Opens the folder at path itself (the last in the chain), resolved the same way: its
    // handle in target.Folder, which stays the chain's, and no leaf.
    Outcome ResolveFolder(const std::string& path, Target& target);

private:
    struct Link {
        std::string Name;
        Folder Opened;
    };

    Outcome Resolve(const std::string& path, bool folderItself, Target& target);
    void CloseFrom(size_t keep);
    void CloseAll();

    std::vector<std::string> FRoots;
    std::vector<std::string> FHomes;
    Calls FCalls;
    int FRootIndex = -1;  // root whose home is open (each root may have its own)
    Folder FHomeFolder;
    std::vector<Link> FChain;  // open folders below the home
    uint64_t FRootDevice = 0;  // valid while the root's own folder is in the chain
    // A folder that could not be opened, with its trailing separator, and why: whatever
    // lies below it fails the same way without asking the system again.
    std::string FFailedFolder;
    Outcome FFailedOutcome = Outcome::Refused;
};

}  // namespace platform
