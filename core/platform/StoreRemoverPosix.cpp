// POSIX deletion confined to the store roots: every component below the folder above
// a root is opened with O_NOFOLLOW, and the entry itself is removed with unlinkat.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "platform/StoreRemover.h"

namespace platform {

struct StoreRemover::State {
    std::vector<std::string> Roots;
    int RootIndex = -1;                              // root whose base folder is open
    int BaseFd = -1;                                 // the folder above that root
    std::vector<std::pair<std::string, int>> Chain;  // open folders below the base
    std::string FailedFolder;  // a folder that could not be opened, with its trailing '/'

    void CloseChainFrom(size_t keep) {
        while (Chain.size() > keep) {
            close(Chain.back().second);
            Chain.pop_back();
        }
    }
    void CloseAll() {
        CloseChainFrom(0);
        if (BaseFd >= 0) close(BaseFd);
        BaseFd = -1;
        RootIndex = -1;
    }

    // Resolves path to the descriptor of its folder and its last component.
    bool Resolve(const std::string& path, int& dirfd, std::string& leaf) {
        // Everything below a folder that just failed to open fails the same way; the
        // records of a vanished tree are refused without asking the system again.
        if (!FailedFolder.empty() && path.compare(0, FailedFolder.size(), FailedFolder) == 0)
            return false;
        int index = -1;
        for (size_t i = 0; i < Roots.size(); ++i) {
            const std::string& root = Roots[i];
            if (root.empty() || root == "/") continue;
            if (path == root ||
                (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                 path[root.size()] == '/')) {
                index = static_cast<int>(i);
                break;
            }
        }
        if (index < 0) return false;
        const std::string& root = Roots[index];
        size_t cut = root.rfind('/');
        if (cut == std::string::npos) return false;
        std::string base = cut == 0 ? "/" : root.substr(0, cut);

        std::vector<std::string_view> parts;
        parts.emplace_back(std::string_view(root).substr(cut + 1));
        std::string_view rest = std::string_view(path).substr(root.size());
        while (!rest.empty()) {
            rest.remove_prefix(1);  // the separator
            size_t next = rest.find('/');
            std::string_view part = rest.substr(0, next);
            if (part.empty() || part == "." || part == "..") return false;
            parts.push_back(part);
            rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
        }
        if (parts.front().empty() || parts.front() == "." || parts.front() == "..") return false;

        if (index != RootIndex) {
            CloseAll();
            BaseFd = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (BaseFd < 0) return false;
            RootIndex = index;
        }
        size_t folders = parts.size() - 1;
        size_t same = 0;
        while (same < Chain.size() && same < folders && Chain[same].first == parts[same]) ++same;
        CloseChainFrom(same);
        for (size_t i = same; i < folders; ++i) {
            int parent = i == 0 ? BaseFd : Chain[i - 1].second;
            std::string name(parts[i]);
            int fd = openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0) {
                FailedFolder = root.substr(0, cut + 1);
                for (size_t k = 0; k <= i; ++k) FailedFolder.append(parts[k]).append(1, '/');
                return false;
            }
            Chain.emplace_back(std::move(name), fd);
        }
        FailedFolder.clear();
        dirfd = folders == 0 ? BaseFd : Chain[folders - 1].second;
        leaf.assign(parts.back());
        return true;
    }
};

StoreRemover::StoreRemover(std::vector<std::string> roots) : FState(std::make_unique<State>()) {
    FState->Roots = std::move(roots);
}

StoreRemover::~StoreRemover() {
    FState->CloseAll();
}

bool StoreRemover::DeleteFile(const std::string& path) {
    int dirfd;
    std::string leaf;
    if (!FState->Resolve(path, dirfd, leaf)) return false;
    struct stat info {};
    if (fstatat(dirfd, leaf.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (S_ISDIR(info.st_mode)) return false;
    if (!S_ISLNK(info.st_mode) && !(info.st_mode & S_IWUSR)) return false;  // read-only
    return unlinkat(dirfd, leaf.c_str(), 0) == 0;
}

bool StoreRemover::RemoveDirectory(const std::string& path) {
    int dirfd;
    std::string leaf;
    if (!FState->Resolve(path, dirfd, leaf)) return false;
    return unlinkat(dirfd, leaf.c_str(), AT_REMOVEDIR) == 0;
}

}  // namespace platform
