// Deletes, in the background, every file of a scan result that is not of an ignored
// domain and then every folder that became empty, removing the records of what it
// deleted from the caller's own list. Nothing outside the two store roots is touched.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "jobs/TThread.h"
#include "report/TDomainReport.h"
#include "store/TFDList.h"

class TThreadFlashCookiesDeleter;
using TDeletionDoneEvent = std::function<void(TThreadFlashCookiesDeleter&)>;

class TThreadFlashCookiesDeleter : public TThread {
public:
    // The interactive form: works on the list held in listRef, delivers onDeletionDone
    // on the window thread and frees itself.
    static TThreadFlashCookiesDeleter* Create(std::unique_ptr<TFDList>& listRef,
                                              TDeletionDoneEvent onDeletionDone,
                                              TSynchronizer synchronizer);
    // The automatic form, suspended until Resume.
    static std::unique_ptr<TThreadFlashCookiesDeleter> CreateAuto(
        std::unique_ptr<TFDList>& listRef);

    // File records not deleted: those of ignored domains and those whose deletion failed.
    int32_t KeptCount = 0;
    // File records whose deletion failed (ignored domains not counted).
    int32_t FailedCount = 0;
    TDeletionDoneEvent OnDeletionDone;
    // The interactive form's list as the deletion left it, grouped by domain on this
    // thread so that the window thread only shows it.
    std::unique_ptr<TDomainReport> Report;

protected:
    void Execute() override;

private:
    explicit TThreadFlashCookiesDeleter(std::unique_ptr<TFDList>& listRef) : ListRef(listRef) {}
    std::unique_ptr<TFDList>& ListRef;
};
