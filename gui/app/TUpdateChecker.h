// Asks the product web site for the current version on a thread of its own and hands the
// result to the window thread. Created suspended and started once by StartCheck; its
// owner's release waits for the thread.
#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>
#include <string>

#include "jobs/TThread.h"

using TUpdateCheckEvent =
    std::function<void(bool updateAvailable, const std::string& newVersion, bool forceClose)>;

class TUpdateChecker : public TThread {
public:
    // The largest answer read; a longer one is a failed check.
    static constexpr qint64 MaxAnswerBytes = 64 * 1024;
    static constexpr int TimeoutMilliseconds = 15000;

    static std::unique_ptr<TUpdateChecker> Create(std::string url, std::string currentVersion);
    // Starts the check; onDone runs on the window thread through synchronizer.
    void StartCheck(bool notifyOnlyIfNewer, TUpdateCheckEvent onDone, TSynchronizer synchronizer);

protected:
    void Execute() override;

private:
    TUpdateChecker(std::string url, std::string currentVersion)
        : FURL(std::move(url)), FCurrentVersion(std::move(currentVersion)) {}
    // The body of a GET of FURL; false on any failure.
    bool Fetch(std::string& body) const;

    std::string FURL;
    bool FNotifyOnlyIfNewer = false;
    std::string FNewVersion;
    bool FForceClose = false;
    std::string FCurrentVersion;
    TUpdateCheckEvent FOnDone;
    // Last: finishes the thread before any member above is destroyed.
    TFinisher FFinisher{this};
};
