// Builds both Flash Player stores under a home folder, deterministically from a seed:
// the shared-object store with one "<8-character id>" folder holding one folder per site,
// each with ".sol" files in "<path>/<movie>.swf/<name>.sol" folders, and the settings
// store with one "#<host>/settings.sol" per site plus one "settings.sol" at its root.
// Used by the benchmarks and their smoke test; the same seed and sizes give the same
// names, sizes, contents and modification times on every machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

class TStoreGenerator {
public:
    struct TOptions {
        uint64_t Seed = 1;
        int64_t Files = 1000;     // every file of both stores, the root's settings.sol included
        int64_t Domains = 50;     // one site folder in each store per domain
        int64_t MinSize = 50;     // bytes, smallest file
        int64_t MaxSize = 20000;  // bytes, largest file; sizes are spread log-uniformly
    };

    // One generated file: its path relative to the home folder and the domain the store
    // walker gives it. The domain of the settings store's root file depends on the order
    // in which the file system lists that root, so it is left empty.
    struct TFile {
        std::string RelativePath;
        std::string Domain;
        int64_t Size = 0;
    };

    explicit TStoreGenerator(TOptions options);

    // Throws std::invalid_argument when the sizes cannot be met: each domain needs at
    // least one shared object and its settings file, so Files >= 2 * Domains + 1.
    static void Check(const TOptions& options);

    // Creates the stores below home (which may exist but must hold no Flash Player
    // folder yet) and returns every file made, in the order made.
    std::vector<TFile> Generate(const std::filesystem::path& home);

    // Relative roots of the two stores below the home folder.
    static std::string SharedObjectRoot();
    static std::string SettingsRoot();

    // "domain<TAB>relative path<TAB>size" per line.
    static void WriteManifest(const std::vector<TFile>& files, std::ostream& out);

private:
    uint64_t NextRandom();
    uint64_t Below(uint64_t bound);  // uniform in 0..bound-1
    std::string Word(int syllablesMin, int syllablesMax);
    int64_t NextSize();
    void WriteFile(const std::filesystem::path& path, int64_t size, const std::string& name);

    TOptions FOptions;
    uint64_t FState;
    std::vector<char> FNoise;  // pseudo-random bytes that fill the files' bodies
    int64_t FTimeBase;         // seconds since 1970 of the earliest modification time
};
