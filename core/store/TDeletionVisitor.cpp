/*
 * Deletes store files as a walk meets them and hands each kept or undeletable file to the wrapped
 * record visitor. Three one-entry caches, keyed by list pointer and index, hold the last keep
 * verdict, the last domain counted as deleted and the current folder's path, paying off when the
 * walk meets one domain's or folder's files in a run.
 */
#include "store/TDeletionVisitor.h"

#include "platform/PathText.h"
#include "store/FlashStores.h"
#include "store/TStoreWalk.h"

// Falls back to a plain reader when the remover cannot open the root, so the walk still records
// the files.
std::unique_ptr<platform::DirectoryReader> TDeletionVisitor::OpenRoot(const std::string& root) {
    std::unique_ptr<platform::DirectoryReader> reader = FRemover.OpenFolder(root);
    return reader ? std::move(reader) : std::make_unique<platform::DirectoryReader>(root);
}

// FHow.Keeps is asked only when the list or domain differs from the last call.
bool TDeletionVisitor::Keeps(const TFDList& files, uint32_t domain) {
    if (&files != FDomainList || domain != FDomain) {
        FDomainList = &files;
        FDomain = domain;
        FKeep = FHow.Keeps(files.DomainText(domain));
    }
    return FKeep;
}

// The domain text is built only when the domain changes; the set still merges a domain met again
// later.
void TDeletionVisitor::CountDeleted(const TFDList& files, uint32_t domain,
                                    const platform::FileEntry& entry) {
    ++DeletedFiles;
    DeletedBytes = AddSizes(DeletedBytes, entry.Size);
    if (FDeletedDomainList != &files || FDeletedDomain != domain) {
        FDeletedDomainList = &files;
        FDeletedDomain = domain;
        DeletedDomains.insert(files.DomainText(domain));
    }
    if (FHow.Deleted) FHow.Deleted->fetch_add(1, std::memory_order_relaxed);
}

bool TDeletionVisitor::VisitFile(const TStorePlace& place, const platform::FileEntry& entry,
                                 const platform::DirectoryReader& folder) {
    if (Keeps(place.Files, place.Domain)) return FRecords.VisitFile(place, entry, folder);
    const std::string& folderPath = PathOf(place.Files, place.Folder, place.GraftPath);
    std::string reason;
    // A deleted file returns false and gets no record; a failed one is listed with its reason and
    // recorded as kept.
    if (FRemover.DeleteListed(folder, folderPath, entry, reason)) {
        // One another clean deleted first is gone, but not deleted by this one.
        if (!FRemover.LastWasGone()) CountDeleted(place.Files, place.Domain, entry);
        return false;
    }
    NotDeleted.push_back(
        TFailure::OfRemover(folderPath + platform::PathSeparator + entry.Name, std::move(reason)));
    return FRecords.VisitFile(place, entry, folder);
}

bool TDeletionVisitor::TakesFolder(const TStorePlace& place, const platform::FileEntry& self,
                                   const platform::DirectoryReader* parent, uint32_t folder) {
    // A null parent is a site walked on its own thread, removed by its full path; a parent that is
    // not open leaves the folder in place.
    if (!parent)
        return FRemover.RemoveDirectory(
            TStoreWalk::FolderPath(place.Files, folder, place.GraftPath));
    if (!parent->IsOpen()) return false;
    return FRemover.RemoveDirectory(*parent, PathOf(place.Files, place.Folder, place.GraftPath),
                                    self.Name);
}

const std::string& TDeletionVisitor::PathOf(const TFDList& files, uint32_t folder,
                                            const std::string& graftPath) {
    if (&files != FFolderList || folder != FFolder) {
        FFolderList = &files;
        FFolder = folder;
        FFolderPath = TStoreWalk::FolderPath(files, folder, graftPath);
    }
    return FFolderPath;
}
