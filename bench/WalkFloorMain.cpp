// lorvane-walk-floor: the system calls a scan cannot do without and nothing else, as the
// floor the scan's own time is measured against. Each root is read down to its site
// folders on the first thread; then every thread takes whole site folders, one at a time
// from a shared counter, and walks each one: getdents64 on every folder, one statx per
// entry (links not followed, the fields the scan asks for) and openat/close per folder.
// No records, no names kept, no output but the totals; threads default to the cores the
// process may use, so that `taskset -c 0` gives the one-core floor.
// With --delete it is the floor of a clean instead: the same walk, and each file unlinked
// once looked up, each folder removed once emptied (a site folder by the thread that
// walked it), the folders above the sites and the roots last, on the first thread.
//
//   lorvane-walk-floor [--threads N] [--delete] ROOT:DEPTH...   (DEPTH: how deep the sites lie)
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr size_t BufferSize = 32768;
constexpr unsigned Mask = STATX_BASIC_STATS | STATX_BTIME;

struct Totals {
    int64_t Files = 0;
    int64_t Folders = 0;
    int64_t Bytes = 0;
};

// A site folder, or a folder above the sites: its name in a folder the first thread holds
// open.
struct Site {
    int Parent;
    std::string Name;
};

bool Deleting = false;

bool Dots(const char* name) {
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

// Calls entry(name, type) for each entry of the open folder fd.
template <typename Entry>
void ReadFolder(int fd, char* buffer, Entry entry) {
    for (;;) {
        const long got = syscall(SYS_getdents64, fd, buffer, BufferSize);
        if (got <= 0) return;
        for (long at = 0; at < got;) {
            const auto* found = reinterpret_cast<const dirent64*>(buffer + at);
            at += found->d_reclen;
            if (!Dots(found->d_name)) entry(found->d_name, found->d_type);
        }
    }
}

// One thread's walk: its totals, and a read buffer for each level it is below a site.
struct Walker {
    Totals Found;
    std::vector<std::unique_ptr<char[]>> Buffers;

    char* Buffer(size_t level) {
        while (Buffers.size() <= level) Buffers.emplace_back(new char[BufferSize]);
        return Buffers[level].get();
    }

    // Looks the entry name of folder fd up; walks it when it is a folder.
    void Walk(int fd, const char* name, size_t level = 0) {
        struct statx info {};
        if (statx(fd, name, AT_SYMLINK_NOFOLLOW, Mask, &info) != 0) return;
        if (!S_ISDIR(info.stx_mode)) {
            ++Found.Files;
            Found.Bytes += static_cast<int64_t>(info.stx_size);
            if (Deleting) unlinkat(fd, name, 0);
            return;
        }
        const int child = openat(fd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (child < 0) return;
        ++Found.Folders;
        ReadFolder(child, Buffer(level),
                   [&](const char* entry, unsigned char) { Walk(child, entry, level + 1); });
        close(child);
        if (Deleting) unlinkat(fd, name, AT_REMOVEDIR);
    }
};

// Reads the folder fd down to depth, gathering the site folders there; what lies above
// them is looked up as Walk would.
// The folders above the sites go to above, each after those beneath it.
void Gather(int fd, int depth, std::vector<Site>& sites, std::vector<int>& held,
            std::vector<Site>& above, Walker& walker) {
    std::unique_ptr<char[]> buffer(new char[BufferSize]);
    ReadFolder(fd, buffer.get(), [&](const char* name, unsigned char type) {
        if (depth == 1 && type == DT_DIR) {
            sites.push_back({fd, name});
            return;
        }
        if (depth > 1) {
            struct statx info {};
            if (statx(fd, name, AT_SYMLINK_NOFOLLOW, Mask, &info) != 0) return;
            if (S_ISDIR(info.stx_mode)) {
                const int child = openat(fd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
                if (child < 0) return;
                ++walker.Found.Folders;
                held.push_back(child);
                Gather(child, depth - 1, sites, held, above, walker);
                above.push_back({fd, name});
                return;
            }
        }
        walker.Walk(fd, name);
    });
}

unsigned UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Walks Flash Player stores making only the system calls of a scan, on every "
        "core, and prints the totals: the floor a scan's time is measured against.",
        "lorvane-walk-floor"};
    std::vector<std::string> roots;
    unsigned threads = 0;
    app.add_option("--threads", threads, "Threads (default: the cores the process may use)");
    app.add_flag("--delete", Deleting,
                 "Delete everything walked, the roots too: the floor of a clean");
    app.add_option("roots", roots, "ROOT:DEPTH, the depth of the site folders below ROOT")
        ->required();
    CLI11_PARSE(app, argc, argv);
    if (threads == 0) threads = UsableCores();

    std::vector<Site> sites;
    std::vector<Site> above;
    std::vector<std::string> opened;
    std::vector<int> held;
    std::vector<Walker> walkers(threads);
    Walker& first = walkers[0];
    for (const std::string& given : roots) {
        const size_t colon = given.rfind(':');
        if (colon == std::string::npos) {
            std::cerr << "lorvane-walk-floor: " << given << ": not ROOT:DEPTH\n";
            return 2;
        }
        const std::string root = given.substr(0, colon);
        const int depth = std::atoi(given.c_str() + colon + 1);
        const int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) continue;  // a missing store counts as empty
        ++first.Found.Folders;
        held.push_back(fd);
        opened.push_back(root);
        Gather(fd, depth, sites, held, above, first);
    }

    std::atomic<size_t> next{0};
    auto work = [&](unsigned thread) {
        for (size_t at; (at = next.fetch_add(1, std::memory_order_relaxed)) < sites.size();)
            walkers[thread].Walk(sites[at].Parent, sites[at].Name.c_str());
    };
    std::vector<std::thread> others;
    for (unsigned thread = 1; thread < threads; ++thread) others.emplace_back(work, thread);
    work(0);
    for (std::thread& other : others) other.join();
    if (Deleting) {
        for (const Site& folder : above) unlinkat(folder.Parent, folder.Name.c_str(), AT_REMOVEDIR);
        for (const std::string& root : opened) rmdir(root.c_str());
    }
    for (int fd : held) close(fd);

    Totals all;
    for (const Walker& walker : walkers) {
        all.Files += walker.Found.Files;
        all.Folders += walker.Found.Folders;
        all.Bytes += walker.Found.Bytes;
    }
    std::cout << all.Files << " files, " << all.Folders << " folders, " << all.Bytes << " bytes, "
              << sites.size() << " site folders, " << threads << " threads\n";
    return 0;
}
