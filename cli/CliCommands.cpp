#include "CliCommands.h"

#include "ContentsPrinter.h"
#include "ReportPrinter.h"
#include "ignore/IgnoreList.h"
#include "jobs/TOperations.h"
#include "platform/DataFileError.h"
#include "platform/Platform.h"
#include "settings/ProgramSettings.h"
#include "store/FlashStores.h"

namespace {

// Says that folders could not be read, and gives the exit status that says it.
int UnreadableStatus(const std::vector<std::string>& unreadable, const char* what,
                     std::ostream& err) {
    if (unreadable.empty()) return ExitSuccess;
    err << "lorvane-cli: " << unreadable.size() << " folder(s) could not be read; " << what << '\n';
    return ExitNotAllDeleted;
}

std::vector<TStoreState> StoreStates(const std::vector<TFlashStore>& stores) {
    std::vector<TStoreState> states;
    for (const TFlashStore& store : stores)
        states.push_back({store.Name, store.Root, StoreRootUsable(store.Root)});
    return states;
}

// The stores --stores asks for, else those of the setting.
bool IncludeOtherStores(std::optional<bool> asked) {
    if (asked) return *asked;
    LoadSettings();
    return TOperations::OtherStoresOn();
}

}  // namespace

int CliCommands::Scan(bool json, bool records, std::optional<bool> includeOtherStores) {
    const bool others = IncludeOtherStores(includeOtherStores);
    LoadIgnoreListFile();
    TScanOutcome scan = TOperations::Scan(others);
    if (!scan.Error.empty()) {
        FErr << "lorvane-cli: the scan failed: " << scan.Error << '\n';
        return ExitNotAllDeleted;
    }
    ReportPrinter printer(*scan.List, scan.FileCount, StoreStates(scan.Stores), scan.Stores,
                          scan.Unreadable);
    json ? printer.PrintJson(FOut, records) : printer.PrintText(FOut);
    return UnreadableStatus(scan.Unreadable, "their files are not counted", FErr);
}

int CliCommands::ReportClean(const TCleanOutcome& outcome, bool print, bool json) {
    if (!outcome.ScanError.empty()) {
        FErr << "lorvane-cli: the scan failed, nothing was deleted: " << outcome.ScanError << '\n';
        return ExitNotAllDeleted;
    }
    if (print) {
        ReportPrinter printer(*outcome.Left, outcome.KeptCount, StoreStates(outcome.Stores),
                              outcome.Stores, outcome.Unreadable);
        json ? printer.PrintJson(FOut, false) : printer.PrintText(FOut);
    }
    int status = UnreadableStatus(outcome.Unreadable, "the files in them were not deleted", FErr);
    if (outcome.FailedCount > 0) {
        FErr << "lorvane-cli: " << outcome.FailedCount << " file(s) could not be deleted\n";
        status = ExitNotAllDeleted;
    }
    return status;
}

int CliCommands::Clean(bool json, std::optional<bool> includeOtherStores) {
    return ReportClean(TOperations::Clean(IncludeOtherStores(includeOtherStores)), true, json);
}

int CliCommands::Stores() {
    ReportPrinter::PrintStores(FOut, TOperations::ListStores());
    return ExitSuccess;
}

int CliCommands::IgnoreList() {
    LoadIgnoreListFile();
    for (const std::string& domain : IgnoredDomainNames())
        FOut << ReportPrinter::Displayable(domain) << '\n';
    return ExitSuccess;
}

int CliCommands::IgnoreAdd(const std::vector<std::string>& domains) {
    for (const std::string& domain : domains)
        if (domain.empty()) {
            FErr << "lorvane-cli: not a domain name: \"\"\n";
            return ExitUsage;
        }
    try {
        TOperations::IgnoreDomains(domains);
    } catch (const TDomainNameError& error) {
        FErr << "lorvane-cli: not added, nothing saved: " << error.what() << '\n';
        return ExitUsage;
    }
    return ExitSuccess;
}

int CliCommands::IgnoreRemove(const std::vector<std::string>& domains) {
    for (const std::string& domain : TOperations::UnignoreDomains(domains))
        FErr << "lorvane-cli: not on the ignore list: " << ReportPrinter::Displayable(domain)
             << '\n';
    return ExitSuccess;
}

int CliCommands::IgnoreClear() {
    std::string reason;
    if (!TOperations::ClearIgnoredDomains(reason)) throw TDataFileError(IgnoreListFile(), reason);
    return ExitSuccess;
}

int CliCommands::Auto(std::optional<bool> includeOtherStores) {
    LoadSettings();
    TCleanOutcome outcome;
    if (!TOperations::LogonClean(platform::NowLocal(), outcome, includeOtherStores))
        return ExitSuccess;
    return ReportClean(outcome, false, false);
}

int CliCommands::ShownStatus(const std::vector<TSolFile>& files) {
    int status = ExitSuccess;
    for (const TSolFile& file : files) {
        if (file.Status == TSolStatus::Unreadable) return ExitDataFile;
        if (file.Status == TSolStatus::Malformed) status = ExitMalformed;
    }
    return status;
}

int CliCommands::ShowDomain(const std::string& domain, bool json) {
    std::string scanError;
    std::vector<TSolFile> files = TOperations::ReadDomainContents(domain, scanError);
    if (!scanError.empty()) {
        FErr << "lorvane-cli: the scan failed: " << scanError << '\n';
        return ExitNotAllDeleted;
    }
    if (files.empty())
        FErr << "lorvane-cli: no Flash cookie files of " << ReportPrinter::Displayable(domain)
             << '\n';
    if (json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const TSolFile& file : files) list.push_back(ContentsPrinter::Json(file));
        const nlohmann::ordered_json document = {{"domain", domain}, {"files", std::move(list)}};
        FOut << document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
             << '\n';
    } else {
        for (size_t i = 0; i < files.size(); ++i) {
            if (i > 0) FOut << '\n';
            ContentsPrinter::PrintText(FOut, files[i]);
        }
    }
    return ShownStatus(files);
}

int CliCommands::ShowFile(const std::string& path, bool json) {
    const TSolFile file = TOperations::ReadCookieContents(path);
    if (json)
        FOut << ContentsPrinter::Json(file).dump(2, ' ', false,
                                                 nlohmann::ordered_json::error_handler_t::replace)
             << '\n';
    else
        ContentsPrinter::PrintText(FOut, file);
    return ShownStatus({file});
}
