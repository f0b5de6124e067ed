// lorvane-store-gen: builds a deterministic pair of Flash Player stores below a home
// folder, for the benchmarks and their smoke test.
#include <CLI/CLI.hpp>
#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>

#include "TStoreGenerator.h"

// Parses the options, checks them, builds the stores below --home and, when asked, writes a
// manifest; any exception from the checks, the file system or the manifest ends the run with its
// message and status 1.
int main(int argc, char** argv) {
    CLI::App app{
        "Builds both Flash Player stores below a home folder, deterministically from a seed.",
        "lorvane-store-gen"};
    std::string home, manifest;
    TStoreGenerator::TOptions options;
    bool quiet = false;
    app.add_option("--home", home,
                   "Home folder to build the stores in (no Flash Player folder in it yet)")
        ->required();
    app.add_option("--files", options.Files, "Number of files of both stores together")
        ->capture_default_str();
    app.add_option("--domains", options.Domains, "Number of sites (a folder in each store)")
        ->capture_default_str();
    app.add_option("--seed", options.Seed, "Seed of the names, sizes and contents")
        ->capture_default_str();
    app.add_option("--min-size", options.MinSize, "Smallest file, bytes")->capture_default_str();
    app.add_option("--max-size", options.MaxSize, "Largest file, bytes")->capture_default_str();
    app.add_option("--manifest", manifest,
                   "Write 'domain<TAB>path<TAB>size' per file made (path relative to the home; the "
                   "domain of the settings store's root file is left empty)");
    app.add_flag("--quiet", quiet, "Print nothing on success");
    // CLI11_PARSE returns from main itself on a parse error or on --help, before any folder is
    // touched.
    CLI11_PARSE(app, argc, argv);

    try {
        // Checked before the clock starts, so bad sizes fail at once; the generator's constructor
        // checks again.
        TStoreGenerator::Check(options);
        const auto start = std::chrono::steady_clock::now();
        TStoreGenerator generator(options);
        const auto files = generator.Generate(home);
        if (!manifest.empty()) {
            std::ofstream out(manifest, std::ios::binary);
            TStoreGenerator::WriteManifest(files, out);
            // Closing before the stream test makes a failed final flush count as a write failure
            // too.
            out.close();
            if (!out) throw std::runtime_error("cannot write " + manifest);
        }
        int64_t bytes = 0;
        // Sums the sizes the generator chose, which are the bytes written, since each file is cut
        // to exactly its size.
        for (const auto& file : files) bytes += file.Size;
        if (!quiet) {
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            // The time printed covers the generation and the manifest.
            std::cout << "lorvane-store-gen: " << files.size() << " files, " << options.Domains
                      << " domains, " << bytes << " bytes in " << took.count() << " s\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "lorvane-store-gen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
