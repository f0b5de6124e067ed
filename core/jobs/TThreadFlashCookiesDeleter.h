// Deletes, in the background, every file of a scan result that is not of an ignored
// domain and then every folder that became empty, removing the records of what it
// deleted from the list it was given. Nothing outside the roots of the list's stores is
// touched, and the root of a store that keeps its root stays.
// Owned by its creator, whose release waits for the thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backup/TUndoSet.h"
#include "jobs/TProgress.h"
#include "jobs/TThread.h"
#include "report/TCleanSummary.h"
#include "report/TDomainReport.h"
#include "store/FlashStores.h"
#include "store/TFDList.h"

// A file that stays: its path and why, as the system (or the remover) put it.
struct TFailedDeletion {
    std::string Path;
    std::string Reason;
    bool operator==(const TFailedDeletion&) const = default;
};

class TThreadFlashCookiesDeleter;
using TDeletionDoneEvent = std::function<void(TThreadFlashCookiesDeleter&)>;

class TThreadFlashCookiesDeleter : public TThread {
public:
    // The interactive form, running on list; delivers onDeletionDone on the window thread.
    // stores: the list the scan walked, whose indices the records carry.
    // undo: where the deleted files are kept (none: deleted for good).
    static std::unique_ptr<TThreadFlashCookiesDeleter> Create(
        std::unique_ptr<TFDList> list, TDeletionDoneEvent onDeletionDone,
        TSynchronizer synchronizer, std::vector<TFlashStore> stores = DefaultStores(),
        std::shared_ptr<TUndoSet> undo = nullptr);
    // The automatic form, suspended until Resume.
    static std::unique_ptr<TThreadFlashCookiesDeleter> CreateAuto(
        std::unique_ptr<TFDList> list, std::vector<TFlashStore> stores = DefaultStores());
    // The clean's form, suspended until Resume: no list to work from; the stores are walked
    // and each file of a domain not ignored is deleted as the walk meets it, judged by that
    // same look-up (one pass, one look-up a file); each folder it empties below a root is
    // removed as the walk finishes it, and what remains is removed as in the other forms
    // (the roots among it). TakeList gives the records of what stayed, files then folders.
    static std::unique_ptr<TThreadFlashCookiesDeleter> CreateWalking(
        std::vector<TFlashStore> stores);

    // File records not deleted: those of ignored domains and those whose deletion failed.
    int32_t KeptCount = 0;
    // File records whose deletion failed (ignored domains not counted).
    int32_t FailedCount = 0;
    // Each of them with its reason, in path order.
    std::vector<TFailedDeletion> Failures;
    // What went and what stayed, counted before and after the deletion.
    TCleanSummary Summary;
    // The files deleted so far, while the deletion runs; may be shared with whoever shows
    // it (set before the thread starts or resumes).
    std::shared_ptr<TProgress> Progress = std::make_shared<TProgress>();
    TDeletionDoneEvent OnDeletionDone;
    // Set when the deletion could not be started; nothing was deleted, every file is
    // counted as kept and failed.
    std::string ErrorMessage;
    // The walking form: the walk ended with an unexpected error (the list is then empty; what
    // it deleted before is gone), and the folders it could not read to their end.
    std::string WalkError;
    std::vector<std::string> Unreadable;
    // How many threads delete files of different folders side by side: 0 for as many as
    // the machine has cores, at most MaxThreads.
    unsigned Threads = 0;
    static constexpr unsigned MaxThreads = 4;
    // Set before the thread starts or resumes, each file deleted is kept in this undo set
    // instead (a file that cannot be kept stays, as a failure); null deletes for good.
    std::shared_ptr<TUndoSet> Undo;
    // The undo set as the deletion left it (its manifest written; empty when nothing was
    // kept or Undo is null).
    TUndoSetInfo UndoSet;
    // The interactive form's list as the deletion left it, grouped by domain on this
    // thread so that the window thread only shows it.
    std::unique_ptr<TDomainReport> Report;

    // Hands the list back as the deletion left it (once the thread is done).
    std::unique_ptr<TFDList> TakeList();

protected:
    void Execute() override;
    void StartFailed(const std::string& reason) override;

private:
    // The folder at path, of the store at index store, is the root of a store that keeps
    // its root.
    bool KeepsFolder(uint16_t store, const std::string& path) const;
    // Writes the undo set's manifest and tells the summary what it keeps.
    void FinishUndoSet();
    void WalkAndDelete(const std::vector<std::string>& roots,
                       const std::vector<std::string>& homes);
    TThreadFlashCookiesDeleter(std::unique_ptr<TFDList> list, std::vector<TFlashStore> stores)
        : FList(std::move(list)), FStores(std::move(stores)) {}
    std::unique_ptr<TFDList> FList;
    std::vector<TFlashStore> FStores;
    bool FWalking = false;
    // What the walking form deleted, for the summary.
    struct {
        int32_t Files = 0;
        int64_t Bytes = 0;
        std::set<std::string> Domains;
    } FWalkDeleted;
    // Last: finishes the thread before any member above is destroyed.
    TFinisher FFinisher{this};
};
