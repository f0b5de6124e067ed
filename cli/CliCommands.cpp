#include "CliCommands.h"

#include <memory>

#include "ReportPrinter.h"
#include "ignore/IgnoreList.h"
#include "jobs/TThreadFlashCookiesDeleter.h"
#include "jobs/TThreadFlashCookiesScanner.h"
#include "platform/DataFileError.h"
#include "platform/Platform.h"
#include "settings/ProgramSettings.h"
#include "settings/StartupDecision.h"
#include "store/FlashStores.h"

namespace {

struct ScanOutcome {
    std::unique_ptr<TFDList> List;
    int32_t FileCount = 0;
    std::string Error;
};

// Both stores scanned by the automatic form of the scanner, blocking.
ScanOutcome ScanStores() {
    ScanOutcome outcome;
    auto scanner = TThreadFlashCookiesScanner::CreateAuto([&](TThreadFlashCookiesScanner& done) {
        outcome.FileCount = done.FileCount;
        outcome.Error = done.ErrorMessage;
        outcome.List = done.TakeResults();
    });
    scanner->Resume();
    scanner->WaitFor();
    if (!outcome.List) outcome.List = std::make_unique<TFDList>();
    return outcome;
}

struct DeletionOutcome {
    int32_t KeptCount = 0;
    int32_t FailedCount = 0;
};

// Deletes what the list holds, ignored domains' files kept; the list keeps what is left.
DeletionOutcome DeleteCookies(std::unique_ptr<TFDList>& list) {
    auto deleter = TThreadFlashCookiesDeleter::CreateAuto(list);
    deleter->Resume();
    deleter->WaitFor();
    return {deleter->KeptCount, deleter->FailedCount};
}

std::vector<TStoreState> StoreStates() {
    std::vector<TStoreState> states;
    for (const std::string& root : StoreRoots())
        states.push_back({root, platform::KindOfPath(root) == platform::PathKind::Folder});
    return states;
}

bool IsUsableDomain(const std::string& domain) {
    return !domain.empty() && domain.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

int CliCommands::Scan(bool json, bool records) {
    LoadIgnoreListFile();
    ScanOutcome scan = ScanStores();
    if (!scan.Error.empty()) {
        FErr << "lorvane-cli: the scan failed: " << scan.Error << '\n';
        return ExitNotAllDeleted;
    }
    ReportPrinter printer(*scan.List, scan.FileCount, StoreStates());
    json ? printer.PrintJson(FOut, records) : printer.PrintText(FOut);
    return ExitSuccess;
}

int CliCommands::Clean(bool json) {
    // The ignore list is read before anything is deleted; if it cannot be read, the
    // error ends the command here and nothing is deleted.
    LoadIgnoreListFile();
    ScanOutcome scan = ScanStores();
    if (!scan.Error.empty()) {
        FErr << "lorvane-cli: the scan failed, nothing was deleted: " << scan.Error << '\n';
        return ExitNotAllDeleted;
    }
    DeletionOutcome deletion = DeleteCookies(scan.List);
    ReportPrinter printer(*scan.List, deletion.KeptCount, StoreStates());
    json ? printer.PrintJson(FOut, false) : printer.PrintText(FOut);
    if (deletion.FailedCount > 0) {
        FErr << "lorvane-cli: " << deletion.FailedCount << " file(s) could not be deleted\n";
        return ExitNotAllDeleted;
    }
    return ExitSuccess;
}

int CliCommands::IgnoreList() {
    LoadIgnoreListFile();
    for (const std::string& domain : IgnoredDomains.Items())
        FOut << ReportPrinter::Displayable(domain) << '\n';
    return ExitSuccess;
}

int CliCommands::IgnoreAdd(const std::vector<std::string>& domains) {
    for (const std::string& domain : domains)
        if (!IsUsableDomain(domain)) {
            FErr << "lorvane-cli: not a domain name: \"" << ReportPrinter::Displayable(domain)
                 << "\"\n";
            return ExitUsage;
        }
    LoadIgnoreListFile();
    for (const std::string& domain : domains) {
        if (IsDomainIgnored(domain)) continue;
        {
            std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
            IgnoredDomains.Add(domain);
        }
        SaveIgnoreListFile();
    }
    return ExitSuccess;
}

int CliCommands::IgnoreRemove(const std::vector<std::string>& domains) {
    LoadIgnoreListFile();
    for (const std::string& domain : domains) {
        int index = IgnoredDomains.IndexOf(domain);
        if (index < 0) {
            FErr << "lorvane-cli: not on the ignore list: " << ReportPrinter::Displayable(domain)
                 << '\n';
            continue;
        }
        {
            std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
            IgnoredDomains.Delete(index);
        }
        SaveIgnoreListFile();
    }
    return ExitSuccess;
}

int CliCommands::IgnoreClear() {
    const std::string path = IgnoreListFile();
    std::string reason;
    if (platform::KindOfPath(path) != platform::PathKind::Missing &&
        !platform::DeleteDataFile(path, reason))
        throw TDataFileError(path, reason);
    std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
    IgnoredDomains.Clear();
    return ExitSuccess;
}

int CliCommands::Auto() {
    LoadSettings();
    const TStartupDecision decision = DecideStartup({"a"}, ProgramSettings, platform::NowLocal());
    if (decision.Mode != TStartMode::AutomaticClean) return ExitSuccess;
    // As in the window program, the ignore list is loaded before the start of the clean
    // is recorded; a list that cannot be read stops the run with nothing deleted.
    LoadIgnoreListFile();
    ProgramSettings.LastAutoClean = platform::NowLocal();
    SaveSettings();
    ScanOutcome scan = ScanStores();
    if (!scan.Error.empty()) {
        FErr << "lorvane-cli: the scan failed, nothing was deleted: " << scan.Error << '\n';
        return ExitNotAllDeleted;
    }
    DeletionOutcome deletion = DeleteCookies(scan.List);
    if (deletion.FailedCount > 0) {
        FErr << "lorvane-cli: " << deletion.FailedCount << " file(s) could not be deleted\n";
        return ExitNotAllDeleted;
    }
    return ExitSuccess;
}
