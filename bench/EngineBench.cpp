// Micro-benchmarks of the engine's hot paths on a generated store: the walk of both
// stores, the scanner thread, the deep copy of a result list, the deletion pass over a
// list whose files are already gone (list work and failing look-ups only), and the
// grouping of a result list into domain rows with ignore marks; and, with other programs'
// stores on (many browser profiles, few files each), finding those stores and the scan.
//
// The store is generated once per process into a temporary home (in /dev/shm when it
// can be written, else in $TMPDIR or /tmp) and removed at the end. Its size comes from
// LORVANE_BENCH_FILES and LORVANE_BENCH_DOMAINS (default 110,000 files in 10,000
// domains); LORVANE_BENCH_DIR chooses the folder. HOME and the XDG folders point into
// that temporary home for the whole run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "TStoreGenerator.h"
#include "ignore/IgnoreList.h"
#include "jobs/TOperations.h"
#include "jobs/TThreadFlashCookiesDeleter.h"
#include "jobs/TThreadFlashCookiesScanner.h"
#include "report/TDomainReport.h"
#include "store/FlashStores.h"
#include "store/TFDExtracter.h"
#include "store/TFDList.h"

namespace fs = std::filesystem;

namespace {

int64_t EnvNumber(const char* name, int64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoll(value, nullptr, 10) : fallback;
}

fs::path ScratchParent() {
    if (const char* dir = std::getenv("LORVANE_BENCH_DIR"); dir && *dir) return dir;
    std::error_code error;
    if (fs::is_directory("/dev/shm", error)) {
        fs::path probe = fs::path("/dev/shm") / "lorvane-bench-probe";
        if (fs::create_directory(probe, error) || fs::exists(probe, error)) {
            fs::remove(probe, error);
            return "/dev/shm";
        }
    }
    if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp) return tmp;
    return "/tmp";
}

// The generated store and the result list of one scan of it.
struct TStore {
    fs::path Folder;  // temporary folder: home/ and, during the deletion benchmark, kept/
    fs::path Home;
    int64_t Files = 0;
    int64_t Domains = 0;
    std::unique_ptr<TFDList> Results;
    int32_t FileCount = 0;
    std::vector<std::string> IgnoredSample;  // domains put on the ignore list

    static TStore& Get() {
        static TStore store;
        return store;
    }

private:
    TStore() {
        Files = EnvNumber("LORVANE_BENCH_FILES", 110000);
        Domains = EnvNumber("LORVANE_BENCH_DOMAINS", 10000);
        std::random_device random;
        Folder = ScratchParent() / ("lorvane-engine-bench." + std::to_string(random()));
        Home = Folder / "home";
        fs::create_directories(Home);
        setenv("HOME", Home.c_str(), 1);
        setenv("XDG_DATA_HOME", (Folder / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (Folder / "config").c_str(), 1);

        TStoreGenerator::TOptions options;
        options.Files = Files;
        options.Domains = Domains;
        options.MaxSize = Files >= 1000000 ? 2000 : 20000;
        TStoreGenerator generator(options);
        std::vector<TStoreGenerator::TFile> made = generator.Generate(Home);

        // One domain in a hundred is ignored, given in upper case.
        for (size_t i = 0; i < made.size(); i += std::max<size_t>(1, made.size() / 100)) {
            std::string domain = made[i].Domain;
            if (domain.empty()) continue;
            std::transform(domain.begin(), domain.end(), domain.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
            IgnoredSample.push_back(domain);
        }
        TIgnoreListJobs::IgnoreDomains(IgnoredSample);

        auto scanner =
            TThreadFlashCookiesScanner::CreateAuto([this](TThreadFlashCookiesScanner& done) {
                FileCount = done.FileCount;
                Results = done.TakeResults();
            });
        scanner->Resume();
        scanner->WaitFor();
        if (FileCount != Files) {
            std::cerr << "lorvane-engine-bench: the scan found " << FileCount << " files of "
                      << Files << '\n';
            std::exit(1);
        }
    }

public:
    ~TStore() {
        std::error_code error;
        fs::remove_all(Folder, error);
    }
};

void SetItems(benchmark::State& state, int64_t items) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * items);
}

// The walk of both stores into records (no thread, no move of the results).
void BM_Walk(benchmark::State& state) {
    TStore& store = TStore::Get();
    const std::vector<TFlashStore> stores = DefaultStores();
    int64_t records = 0;
    for (auto _ : state) {
        TFDExtracter extracter;
        extracter.Scan(stores);
        records = extracter.Files.Count() + extracter.Folders.Count();
        benchmark::DoNotOptimize(extracter.FileCount);
    }
    SetItems(state, records);
    state.counters["records"] = static_cast<double>(records);
    state.counters["files"] = static_cast<double>(store.Files);
}

// What a scan costs the program: the scanner thread, started, walked and joined, its
// results handed over.
void BM_ScannerThread(benchmark::State& state) {
    TStore& store = TStore::Get();
    int64_t records = 0;
    for (auto _ : state) {
        std::unique_ptr<TFDList> results;
        auto scanner = TThreadFlashCookiesScanner::CreateAuto(
            [&](TThreadFlashCookiesScanner& done) { results = done.TakeResults(); });
        scanner->Resume();
        scanner->WaitFor();
        records = results->Count();
        benchmark::DoNotOptimize(results.get());
    }
    SetItems(state, records);
    state.counters["files"] = static_cast<double>(store.Files);
}

// The deep copy that a receiver of CopyResults makes.
void BM_CopyResultList(benchmark::State& state) {
    const TFDList& list = *TStore::Get().Results;
    for (auto _ : state) {
        TFDList copy(list);
        benchmark::DoNotOptimize(copy.Count());
    }
    SetItems(state, list.Count());
}

// The deleter's two passes over a list whose files and folders are already gone (the
// store roots still exist, empty): each is looked up and found gone, which is no failure.
// Every iteration works on a fresh copy of the list, made outside the timing.
void BM_DeletionPassFilesGone(benchmark::State& state) {
    TStore& store = TStore::Get();
    const fs::path kept = store.Folder / "kept";
    fs::rename(store.Home, kept);
    // Each root keeps one file of its own, so that the folder pass fails on the roots too.
    for (const std::string& root : StoreRoots()) {
        fs::create_directories(root);
        std::FILE* marker = std::fopen((fs::path(root) / "marker").c_str(), "wb");
        if (marker) std::fclose(marker);
    }
    const int count = store.Results->Count();
    for (auto _ : state) {
        state.PauseTiming();
        auto deleter =
            TThreadFlashCookiesDeleter::CreateAuto(std::make_unique<TFDList>(*store.Results));
        state.ResumeTiming();
        deleter->Resume();
        deleter->WaitFor();
        if (deleter->FailedCount != 0) {
            state.SkipWithError("a file that was gone counted as a failure");
            break;
        }
    }
    fs::remove_all(store.Home);
    fs::rename(kept, store.Home);
    SetItems(state, count);
}

// The report: one row per domain in order of first occurrence, each asked once
// whether it is ignored.
void BM_GroupIntoDomainRows(benchmark::State& state) {
    TStore& store = TStore::Get();
    const TFDList& list = *store.Results;
    int rows = 0, ignored = 0;
    for (auto _ : state) {
        TDomainReport report(list);
        rows = report.Count();
        benchmark::DoNotOptimize(report.Items().data());
    }
    const TDomainReport check(list);
    for (const TDomainItem& item : check.Items()) ignored += item.Ignored ? 1 : 0;
    if (rows < store.Domains || ignored == 0)
        state.SkipWithError("the report lacks rows or ignore marks");
    SetItems(state, list.Count());
    state.counters["rows"] = rows;
    state.counters["ignored_rows"] = ignored;
}

// Other programs' stores beside the generated one: 8 browsers with 40 profiles each
// (two files apiece), Ruffle with 50 hosts and a Wine prefix with 4 users; made once,
// when a benchmark of them first runs.
int64_t MakeOtherStores() {
    static int64_t files = [] {
        TStore& store = TStore::Get();
        unsetenv("WINEPREFIX");
        int64_t made = 0;
        const auto write = [&made](const fs::path& path) {
            fs::create_directories(path.parent_path());
            if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
                std::fputs("sol", file);
                std::fclose(file);
                ++made;
            }
        };
        const fs::path config = store.Folder / "config";
        for (const char* browser :
             {"google-chrome", "google-chrome-beta", "google-chrome-unstable", "chromium",
              "BraveSoftware/Brave-Browser", "vivaldi", "opera", "microsoft-edge"})
            for (int profile = 0; profile < 40; ++profile) {
                const fs::path writable =
                    config / browser /
                    (profile == 0 ? std::string("Default") : "Profile " + std::to_string(profile)) /
                    "Pepper Data/Shockwave Flash/WritableRoot";
                write(writable / "#SharedObjects/K1/site" / std::to_string(profile) / "a.sol");
                write(writable / "macromedia.com/support/flashplayer/sys/#site.example/s.sol");
            }
        for (int host = 0; host < 50; ++host)
            write(store.Folder / "data/ruffle/SharedObjects" / ("host" + std::to_string(host)) /
                  "game.swf/save.sol");
        for (const char* user : {"ann", "bob", "cid", "dee"})
            write(store.Home / ".wine/drive_c/users" / user /
                  "AppData/Roaming/Macromedia/Flash Player/#SharedObjects/W/wine.example/w.sol");
        return made;
    }();
    return files;
}

// Finding the other programs' stores alone: the browsers' profiles, Ruffle, Wine.
void BM_DiscoverOtherStores(benchmark::State& state) {
    MakeOtherStores();
    size_t stores = 0;
    for (auto _ : state) {
        stores = ScanStores(true).size();
        benchmark::DoNotOptimize(stores);
    }
    state.counters["stores"] = static_cast<double>(stores);
}

// The scanner thread with other stores on: the generated store and every other one.
void BM_ScannerThreadOtherStores(benchmark::State& state) {
    TStore& store = TStore::Get();
    const int64_t others = MakeOtherStores();
    int32_t files = 0;
    for (auto _ : state) {
        auto scanner = TThreadFlashCookiesScanner::CreateAuto(
            [&](TThreadFlashCookiesScanner& done) { files = done.FileCount; }, true);
        scanner->Resume();
        scanner->WaitFor();
    }
    if (files != store.Files + others) state.SkipWithError("other stores' files not all found");
    state.counters["files"] = static_cast<double>(files);
}

BENCHMARK(BM_Walk)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScannerThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyResultList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeletionPassFilesGone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GroupIntoDomainRows)->Unit(benchmark::kMillisecond)->UseRealTime();
// Last, so that the other stores are not in the way of the benchmarks above.
BENCHMARK(BM_DiscoverOtherStores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScannerThreadOtherStores)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps the real time of each benchmark to relate the grouping to the scan.
class TShareReporter : public benchmark::ConsoleReporter {
public:
    TShareReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        // One time per benchmark: the run itself, or the median of its repetitions.
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration)
                Times.try_emplace(name, run.GetAdjustedRealTime());
            else if (run.aggregate_name == "median")
                Times[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> Times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TStore& store = TStore::Get();
    benchmark::AddCustomContext("store", std::to_string(store.Files) + " files, " +
                                             std::to_string(store.Domains) + " domains in " +
                                             store.Home.string());
    benchmark::AddCustomContext("sizeof(TFDInfo)", std::to_string(sizeof(TFDInfo)));
    TShareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto scan = reporter.Times.find("BM_ScannerThread");
    const auto group = reporter.Times.find("BM_GroupIntoDomainRows");
    if (scan != reporter.Times.end() && group != reporter.Times.end() && scan->second > 0)
        std::printf(
            "Grouping into domain rows: %.2f %% of the scan's own time (target: under 5 %%)\n",
            100.0 * group->second / scan->second);
    benchmark::Shutdown();
    return 0;
}
