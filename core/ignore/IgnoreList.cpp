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

namespace {

// Calls take for each line of text, split at CR LF, CR or LF; a last line without its
// line end counts as well.
template <typename Take>
void ForEachLine(std::string_view text, Take take) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        take(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) take(text.substr(start));
}

}  // namespace

std::vector<std::string> DecodeIgnoreList(std::string_view bytes, const std::string& charset) {
    std::string converted;
    std::string_view text;
    if (bytes.substr(0, 2) == "\xFF\xFE")
        text = converted = platform::ConvertText(bytes.substr(2), "UTF-16LE", "UTF-8");
    else if (bytes.substr(0, 2) == "\xFE\xFF")
        text = converted = platform::ConvertText(bytes.substr(2), "UTF-16BE", "UTF-8");
    else if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        text = bytes.substr(3);
    else
        text = converted = platform::ConvertText(bytes, charset, "UTF-8");

    // Counted first, so that the list is allocated once at its size, however many lines.
    size_t count = 0;
    ForEachLine(text, [&](std::string_view) { ++count; });
    std::vector<std::string> lines;
    lines.reserve(count);
    ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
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
