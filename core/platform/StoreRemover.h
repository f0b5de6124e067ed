// Deletes files and removes folders inside a fixed set of root folders, and nowhere else.
// Every path is resolved from the folder above its root, one component at a time,
// without following a link at the root or below it; a path outside the roots, with an
// empty, "." or ".." component, is refused. Consecutive paths in the same folder reuse
// the folders already opened, so a deletion in walk order opens each folder once.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class StoreRemover {
public:
    explicit StoreRemover(std::vector<std::string> roots);
    ~StoreRemover();
    StoreRemover(const StoreRemover&) = delete;
    StoreRemover& operator=(const StoreRemover&) = delete;

    // Deletes one file (or the link itself). Refused for a read-only entry and a folder;
    // a missing file is a failure. True when the entry was deleted.
    bool DeleteFile(const std::string& path);
    // Removes one empty folder; a link is not a folder. True when it was removed.
    bool RemoveDirectory(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> FState;
};

}  // namespace platform
