#include "ReportPrinter.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Utf8.h"
#include "report/SizeText.h"
#include "report/TDomainReport.h"

namespace {

nlohmann::ordered_json TimeValue(TDateTime value) {
    if (value == 0) return nullptr;
    std::string text = FormatIsoUtc(value);
    return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}

std::string TimeText(TDateTime value) {
    if (value == 0) return "-";
    std::string text = FormatIsoUtc(value);
    if (text.size() < 20) return "-";
    text[10] = ' ';
    return text.substr(0, text.size() - 5);  // seconds, without milliseconds and "Z"
}

// Width on a terminal, counting each UTF-8 character once.
size_t TextWidth(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// One value as indented JSON at the given nesting level. Names that are not valid UTF-8
// are written with replacement characters.
void WriteJson(std::ostream& out, const nlohmann::ordered_json& value, int level) {
    const std::string text =
        value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    const std::string pad(static_cast<size_t>(level) * 2, ' ');
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.write(text.data() + start, static_cast<std::streamsize>(end + 1 - start)) << pad;
    out.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
}

}  // namespace

std::string ReportPrinter::Displayable(const std::string& text) {
    static const char Replacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t code;
        const size_t length = platform::DecodeUtf8(text, i, code);
        if (length == 0 || code < 0x20 || code == 0x7F) {
            out += Replacement;
            i += length ? length : 1;
            continue;
        }
        out.append(text, i, length);
        i += length;
    }
    return out;
}

void ReportPrinter::PrintText(std::ostream& out) const {
    TDomainReport report(FList);
    std::vector<std::vector<std::string>> rows;
    rows.push_back(
        {"Domain", "Cookies", "Size", "First created (UTC)", "Last accessed (UTC)", "Ignored"});
    for (const TDomainItem& item : report.Items())
        rows.push_back({Displayable(item.DomainName), std::to_string(item.CookieCount),
                        FormatSizeText(std::to_string(item.TotalSize)), TimeText(item.FirstCreated),
                        TimeText(item.LastAccessed), item.Ignored ? "yes" : "no"});
    if (report.Count() > 0) {
        std::vector<size_t> widths(rows.front().size(), 0);
        for (const auto& row : rows)
            for (size_t c = 0; c < row.size(); ++c)
                widths[c] = std::max(widths[c], TextWidth(row[c]));
        for (const auto& row : rows) {
            std::string line;
            for (size_t c = 0; c < row.size(); ++c) {
                line += row[c];
                if (c + 1 < row.size()) line.append(widths[c] - TextWidth(row[c]) + 2, ' ');
            }
            out << line << '\n';
        }
    }
    out << "Flash Cookies: " << FFileCount << '\n' << "Domain: " << report.Count() << '\n';
}

void ReportPrinter::PrintJson(std::ostream& out, bool withRecords) const {
    // Written piece by piece, so that a large result never stands in memory as one
    // document; the text is the same as a dump of the whole object with indent 2.
    nlohmann::ordered_json stores = nlohmann::ordered_json::array();
    for (const TStoreState& store : FStores)
        stores.push_back({{"path", store.Path}, {"exists", store.Exists}});
    const auto folders = std::count_if(FList.begin(), FList.end(),
                                       [](const TFDInfo& info) { return info.IsDirectory(); });
    out << "{\n  \"stores\": ";
    WriteJson(out, stores, 1);
    out << ",\n  \"file_count\": " << FFileCount << ",\n  \"folder_count\": " << folders
        << ",\n  \"domains\": [";
    TDomainReport report(FList);
    bool first = true;
    for (const TDomainItem& item : report.Items()) {
        out << (first ? "\n    " : ",\n    ");
        first = false;
        WriteJson(out,
                  {{"domain", item.DomainName},
                   {"cookies", item.CookieCount},
                   {"size", item.TotalSize},
                   {"first_created", TimeValue(item.FirstCreated)},
                   {"last_accessed", TimeValue(item.LastAccessed)},
                   {"ignored", item.Ignored}},
                  2);
    }
    out << (first ? "]" : "\n  ]");
    if (withRecords) {
        out << ",\n  \"records\": [";
        first = true;
        for (const TFDInfo& info : FList) {
            out << (first ? "\n    " : ",\n    ");
            first = false;
            WriteJson(out,
                      {{"path", info.FullPath},
                       {"kind", std::string(info.Kind())},
                       {"domain", info.Domain},
                       {"size", info.Size},
                       {"modified", TimeValue(info.Modified)},
                       {"accessed", TimeValue(info.Accessed)},
                       {"created", TimeValue(info.Created)},
                       {"attributes", info.Attributes}},
                      2);
        }
        out << (first ? "]" : "\n  ]");
    }
    out << "\n}\n";
}
