/*
 * Reads one domain's cookie contents on a worker thread. It first looks up the domain's files and
 * hands the list over through Synchronize, even when the look-up failed. It then reads each file
 * in turn, keeping a running total of memory held. Results go out in runs, each tagged with the
 * index of its first file. FDone is set once the loop ends, or when the thread could not be
 * started.
 */
#include "jobs/TThreadSolContentsReader.h"

#include "content/TSolReader.h"
#include "jobs/TOperations.h"

std::unique_ptr<TThreadSolContentsReader> TThreadSolContentsReader::Create(
    std::string domain, TSolFilesFoundEvent onFilesFound, TSolFilesReadEvent onFilesRead,
    TSynchronizer synchronizer, bool includeOtherStores, size_t domainMemoryLimit) {
    std::unique_ptr<TThreadSolContentsReader> reader(new TThreadSolContentsReader());
    reader->FDomain = std::move(domain);
    reader->FIncludeOtherStores = includeOtherStores;
    reader->FDomainMemoryLimit = domainMemoryLimit;
    reader->FOnFilesFound = std::move(onFilesFound);
    reader->FOnFilesRead = std::move(onFilesRead);
    reader->Start(std::move(synchronizer));
    return reader;
}

void TThreadSolContentsReader::Execute() {
    std::string scanError;
    std::vector<TSolLocation> paths;
    try {
        paths = TOperations::DomainCookieFiles(FDomain, scanError, FIncludeOtherStores);
    } catch (const std::exception& error) {
        scanError = error.what();
    }
    Synchronize([&] {
        if (FOnFilesFound) FOnFilesFound(paths, scanError);
    });
    std::vector<TSolFile> run;
    size_t first = 0;
    size_t held = 0;
    // Stopping is checked before each file. A run that is not yet full when a stop ends the loop
    // is not handed over.
    for (size_t i = 0; i < paths.size() && !Stopping(); ++i) {
        TSolFile file = TOperations::ReadCookieContents(paths[i]);
        // Written as limit minus held, so no sum can overflow. With a limit of 100 and 90 held, a
        // file of 20 exceeds the 10 left and is sent as Limited without its values.
        if (file.Memory > FDomainMemoryLimit - held) {
            file = TSolFile();
            file.Path = paths[i].Path;
            file.Store = paths[i].Store;
            file.Status = TSolStatus::Limited;
            file.Error = "the files read before it take the " +
                         TSolReader::MemoryText(FDomainMemoryLimit) +
                         " of memory the contents of one domain may take";
        }
        held += file.Memory;
        run.push_back(std::move(file));
        // With 70 paths, this sends runs of 32, 32 and 6, with first at 0, 32 and 64.
        if (run.size() < RunLength && i + 1 < paths.size()) continue;
        Synchronize([&] {
            if (FOnFilesRead) FOnFilesRead(first, run);
        });
        first = i + 1;
        run.clear();
    }
    // This is set after a stop too, not only when every file was read.
    FDone = true;
}

void TThreadSolContentsReader::StartFailed(const std::string& reason) {
    FDone = true;
    // The event gets an empty list and is called directly, without Synchronize.
    if (FOnFilesFound) FOnFilesFound({}, "the files could not be looked for: " + reason);
}
