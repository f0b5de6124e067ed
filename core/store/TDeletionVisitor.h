// The visitor of a walk that deletes as it goes, on one thread: through a remover confined
// to the stores (its own), every file of a domain that How.Keeps does not hold is deleted
// as the walk meets it, judged by the attributes of that same look-up (a read-only file
// stays), and gets no record; every file that stays goes to the record visitor it wraps,
// as in a plain walk. A folder below a root in which nothing stays is removed once the walk
// let go of it, from the folder holding it (or, for a site walked on a thread of its own,
// by its path). Files go from the folder the walk holds open (on Windows, by their paths).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/StoreRemover.h"
#include "store/TFailure.h"
#include "store/TRecordVisitor.h"

class TDeletionVisitor : public TStoreVisitor {
public:
    // What the deletion is given, shared by the visitors of every thread.
    struct THow {
        // Whether the files of a domain stay; asked once per run of files of one domain,
        // from every thread.
        std::function<bool(const std::string& domain)> Keeps;
        std::vector<std::string> Roots;  // the remover's roots, each reached from its home
        std::vector<std::string> Homes;
        // Counts the files deleted as the walk goes, for a progress display (none when null).
        std::atomic<int32_t>* Deleted = nullptr;
        // Where the deleted files are kept for undo (StoreRemover::KeepIn); none when null.
        platform::UndoSetFolder* Keep = nullptr;
    };

    explicit TDeletionVisitor(const THow& how) : FHow(how), FRemover(how.Roots, how.Homes) {
        FRemover.KeepIn(how.Keep);
    }

    // The store root, opened by the remover so that the walk below it is confined as the
    // remover is; where the remover does not reach it, opened as in a plain walk (and each
    // deletion then fails as the remover's by path does).
    std::unique_ptr<platform::DirectoryReader> OpenRoot(const std::string& root) override;
    bool NeedsPaths() const override { return true; }
    bool VisitFile(const TStorePlace& place, const platform::FileEntry& entry,
                   const platform::DirectoryReader& folder) override;
    bool TakesFolder(const TStorePlace& place, const platform::FileEntry& self,
                     const platform::DirectoryReader* parent, uint32_t folder) override;
    void VisitFolder(const TStorePlace& place, const platform::FileEntry& self, uint32_t folder,
                     int64_t size) override {
        FRecords.VisitFolder(place, self, folder, size);
    }

    // What this thread deleted: the files, their bytes and their domains; and the files it
    // could not delete, in the order it met them.
    int32_t DeletedFiles = 0;
    int64_t DeletedBytes = 0;
    std::set<std::string> DeletedDomains;
    std::vector<TFailure> NotDeleted;  // with the reason the remover gave

private:
    // Whether the domain's files stay, asked once per run of files of one domain.
    bool Keeps(const TFDList& files, uint32_t domain);
    void CountDeleted(const TFDList& files, uint32_t domain, const platform::FileEntry& entry);
    // The path of folder (in files' table, beneath graftPath), kept for the next call about
    // the same folder.
    const std::string& PathOf(const TFDList& files, uint32_t folder, const std::string& graftPath);

    const THow& FHow;
    platform::StoreRemover FRemover;
    TRecordVisitor FRecords;
    static constexpr uint32_t None = UINT32_MAX;
    const TFDList* FDomainList = nullptr;
    uint32_t FDomain = None;
    bool FKeep = false;
    const TFDList* FFolderList = nullptr;
    uint32_t FFolder = None;
    std::string FFolderPath;
    const TFDList* FDeletedDomainList = nullptr;
    uint32_t FDeletedDomain = None;
};
