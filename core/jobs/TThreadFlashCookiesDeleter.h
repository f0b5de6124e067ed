// Deletes, in the background, every file of a scan result that is not of an ignored
// domain and then every folder that became empty, removing the records of what it
// deleted from the list it was given. Nothing outside the roots of the list's stores is
// touched, and the root of a store that keeps its root stays.
// Owned by its creator, whose release waits for the thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backup/TUndoSet.h"
#include "jobs/TDeletionRule.h"
#include "jobs/TProgress.h"
#include "jobs/TThread.h"
#include "report/TCleanSummary.h"
#include "report/TDomainReport.h"
#include "store/FlashStores.h"
#include "store/TFDList.h"
#include "store/TFailure.h"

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

    // File records not deleted: those of ignored domains, those whose deletion failed and,
    // after a stop, those not come to.
    int32_t KeptCount = 0;
    // File records whose deletion failed (ignored domains not counted).
    int32_t FailedCount = 0;
    // Each of them with its reason, in path order.
    std::vector<TFailure> Failures;
    // What went (as the deletion itself deleted it) and what stayed.
    TCleanSummary Summary;
    // The files deleted so far, while the deletion runs; may be shared with whoever shows
    // it (set before the thread starts or resumes). Its Stop ends the deletion early.
    std::shared_ptr<TProgress> Progress = std::make_shared<TProgress>();
    // Whether a stop request ended the deletion early (left files undone): Summary then
    // tells what went until then, and the list holds the rest.
    bool Stopped = false;
    TDeletionDoneEvent OnDeletionDone;
    // Set when the deletion could not be started; nothing was deleted, every file is
    // counted as kept and failed.
    std::string ErrorMessage;
    // The walking form: the walk ended with an unexpected error (the list is then empty;
    // Summary tells what it deleted before), and the folders it could not read to their end.
    std::string WalkError;
    std::vector<std::string> Unreadable;
    // How many threads delete files of different folders side by side: 0 for as many as
    // the process may use cores, at most platform::MostWorkerThreads.
    unsigned Threads = 0;
    // Set before the thread starts or resumes, each file deleted is kept in this undo set
    // instead (a file that cannot be kept stays, as a failure); null deletes for good.
    std::shared_ptr<TUndoSet> Undo;
    // The undo set as the deletion left it (its manifest written; empty when nothing was
    // kept or Undo is null).
    TUndoSetInfo UndoSet;
    // The interactive form's list as the deletion left it, grouped by domain on this
    // thread so that the window thread only shows it.
    std::unique_ptr<TDomainReport> Report;

    // What decides whether a file may go, asked by every form; made for the stores when the
    // deletion starts unless set before.
    std::shared_ptr<TDeletionRule> Rule;

    // Hands the list back as the deletion left it (once the thread is done).
    std::unique_ptr<TFDList> TakeList();

protected:
    void Execute() override;
    void StartFailed(const std::string& reason) override;

private:
    using TFilePass = void (TThreadFlashCookiesDeleter::*)();
    TThreadFlashCookiesDeleter(std::unique_ptr<TFDList> list, std::vector<TFlashStore> stores,
                               TFilePass filePass)
        : FList(std::move(list)), FStores(std::move(stores)), FFilePass(filePass) {}

    // The steps of a deletion. The file pass, chosen at creation: each file of the list
    // deleted unless the rule keeps it (DeleteListedFiles), or the stores walked and each
    // file deleted as the walk meets it (WalkAndDelete). Then the folders left empty are
    // removed, the summary made and the result delivered.
    void DeleteListedFiles();
    void WalkAndDelete();
    void RemoveEmptiedFolders();
    void Deliver();
    bool StopAsked() const { return Progress->Stop.load(std::memory_order_relaxed); }
    // The walking form kept a domain's files because a stop was asked for while it was judged.
    std::atomic<bool> FStopKept{false};

    // Writes the undo set's manifest and tells the summary what it keeps.
    void FinishUndoSet();
    std::unique_ptr<TFDList> FList;
    std::vector<TFlashStore> FStores;
    TFilePass FFilePass;
    // Each root reached from its own user folder, as the walk reached it.
    std::vector<std::string> FRoots, FHomes;
    // What the file pass deleted, for the summary.
    struct {
        int32_t Files = 0;
        int64_t Bytes = 0;
        std::set<std::string> Domains;
    } FDeleted;
    // Last: finishes the thread before any member above is destroyed.
    TFinisher FFinisher{this};
};
