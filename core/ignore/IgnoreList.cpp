#include "ignore/IgnoreList.h"

#include "platform/DataFileError.h"
#include "platform/Platform.h"
#include "settings/ProgramSettings.h"

TDomainList IgnoredDomains;
std::mutex IgnoredDomainsLock;

bool IsDomainIgnored(std::string_view domain) {
    std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
    return IgnoredDomains.Contains(domain);
}

std::string IgnoreListFile() {
    return ProgramDataFolder() + platform::PathSeparator + "fci.lvn";
}

std::vector<std::string> DecodeIgnoreList(std::string_view bytes, const std::string& charset) {
    std::string text;
    if (bytes.substr(0, 2) == "\xFF\xFE")
        text = platform::ConvertText(bytes.substr(2), "UTF-16LE", "UTF-8");
    else if (bytes.substr(0, 2) == "\xFE\xFF")
        text = platform::ConvertText(bytes.substr(2), "UTF-16BE", "UTF-8");
    else if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        text = std::string(bytes.substr(3));
    else
        text = platform::ConvertText(bytes, charset, "UTF-8");

    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text, start, i - start);
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text, start);
    return lines;
}

std::string EncodeIgnoreList(const std::vector<std::string>& domains, const std::string& charset) {
    std::string text;
    for (const auto& domain : domains) text.append(domain).append("\r\n");
    return platform::ConvertText(text, "UTF-8", charset);
}

void LoadIgnoreListFile() {
    const std::string path = IgnoreListFile();
    std::string bytes, reason;
    switch (platform::ReadWholeFile(path, bytes, reason)) {
        case platform::ReadStatus::Missing:
            return;
        case platform::ReadStatus::Failed:
            throw TDataFileError(path, reason);
        case platform::ReadStatus::Ok:
            break;
    }
    std::vector<std::string> domains = DecodeIgnoreList(bytes, platform::LocaleCharset());
    std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
    IgnoredDomains.Assign(std::move(domains));
}

void SaveIgnoreListFile() {
    platform::ForceDirectories(ProgramDataFolder());
    platform::ReplaceFileAtomically(
        IgnoreListFile(), EncodeIgnoreList(IgnoredDomains.Items(), platform::LocaleCharset()));
}
