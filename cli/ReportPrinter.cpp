#include "ReportPrinter.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>

#include "platform/Utf8.h"
#include "report/SizeText.h"
#include "report/TDomainReport.h"

namespace {

nlohmann::ordered_json TimeValue(TDateTime value) {
    if (value == 0) return nullptr;
    std::string text = FormatIsoUtc(value);
    return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}

// Columns a character takes on a terminal: none for a combining mark or a zero-width
// character, two for a wide East Asian character or an emoji, else one.
size_t CharacterWidth(char32_t code) {
    struct Range {
        char32_t First, Last;
    };
    static const Range Zero[] = {
        {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD},  {0x0610, 0x061A}, {0x064B, 0x065F},
        {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F},  {0x20D0, 0x20FF}, {0xFE00, 0xFE0F},
        {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}, {0xE0000, 0xE0FFF}};
    static const Range Wide[] = {{0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},
                                 {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
                                 {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},
                                 {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
                                 {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD}};
    for (const Range& range : Zero)
        if (code >= range.First && code <= range.Last) return 0;
    for (const Range& range : Wide)
        if (code >= range.First && code <= range.Last) return 2;
    return 1;
}

// Width of displayable text on a terminal.
size_t TextWidth(const std::string& text) {
    size_t width = 0;
    for (size_t i = 0; i < text.size();) {
        char32_t code;
        const size_t length = platform::DecodeUtf8(text, i, code);
        width += length ? CharacterWidth(code) : 1;
        i += length ? length : 1;
    }
    return width;
}

// Characters a terminal acts on rather than shows: C0 and C1 controls, and the marks
// that reorder text or break lines (bidirectional embeddings, overrides and isolates,
// line and paragraph separators).
bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || (code >= 0x2028 && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

// Rows as columns two blanks apart; the first row is the heading.
void PrintTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    std::vector<size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], TextWidth(row[c]));
    for (const auto& row : rows) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size()) line.append(widths[c] - TextWidth(row[c]) + 2, ' ');
        }
        out << line << '\n';
    }
}

// The report's items in the order of their domain names (byte by byte, so the same on
// every system), for text and JSON alike.
std::vector<const TDomainItem*> ByDomain(const TDomainReport& report) {
    std::vector<const TDomainItem*> items;
    for (const TDomainItem& item : report.Items()) items.push_back(&item);
    std::stable_sort(items.begin(), items.end(), [](const TDomainItem* a, const TDomainItem* b) {
        return a->DomainName < b->DomainName;
    });
    return items;
}

// A string as a dump writes it, appended to out: quoted, escaped, bytes that are not UTF-8
// replaced. Printable ASCII without a quote or a backslash is written as it stands, which
// is what the dump writes for it; anything else goes through the JSON library.
void AppendJsonString(std::string& out, const std::string& text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\';
    });
    if (!plain) {
        out += nlohmann::ordered_json(text).dump(-1, ' ', false,
                                                 nlohmann::ordered_json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

// A whole number as a dump writes it, appended to out.
void AppendNumber(std::string& out, int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, static_cast<size_t>(end - digits));
}

// A time as TimeValue gives it, written as a dump writes it: its text holds digits and
// ASCII marks only, nothing to escape.
void AppendTime(std::string& out, TDateTime value) {
    const size_t start = out.size();
    out += '"';
    if (value != 0 && AppendIsoUtc(out, value)) {
        out += '"';
        return;
    }
    out.resize(start);
    out += "null";
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

std::string ReportPrinter::Displayable(const std::string& text) {
    static const char Replacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t code;
        const size_t length = platform::DecodeUtf8(text, i, code);
        if (length == 0 || IsControl(code)) {
            out += Replacement;
            i += length ? length : 1;
            continue;
        }
        out.append(text, i, length);
        i += length;
    }
    return out;
}

const TDomainReport& ReportPrinter::Rows(std::unique_ptr<TDomainReport>& report) const {
    if (FRows) return *FRows;
    report = std::make_unique<TDomainReport>(*FList, FScanned);
    return *report;
}

void ReportPrinter::PrintText(std::ostream& out) const {
    std::unique_ptr<TDomainReport> grouped;
    const TDomainReport& report = Rows(grouped);
    const bool withStores = FScanned.size() > TOperations::FlashPlayerStores().size();
    std::vector<std::vector<std::string>> rows;
    rows.push_back(
        {"Domain", "Cookies", "Size", "First created (UTC)", "Last accessed (UTC)", "Ignored"});
    if (withStores) rows.front().insert(rows.front().end() - 1, "Stores");
    for (const TDomainItem* each : ByDomain(report)) {
        const TDomainItem& item = *each;
        rows.push_back({Displayable(item.DomainName), std::to_string(item.CookieCount),
                        FormatSizeText(std::to_string(item.TotalSize)), TimeText(item.FirstCreated),
                        TimeText(item.LastAccessed), item.Ignored ? "yes" : "no"});
        // Before "Ignored", which stays last.
        if (withStores)
            rows.back().insert(rows.back().end() - 1, Displayable(Joined(report.StoreNames(item))));
    }
    if (report.Count() > 0) PrintTable(out, rows);
    out << "Flash Cookies: " << FFileCount << '\n' << "Domain: " << report.Count() << '\n';
    if (FUnreadable.empty()) return;
    out << "Unreadable folders (their files are not counted): " << FUnreadable.size() << '\n';
    for (const std::string& folder : FUnreadable) out << "  " << Displayable(folder) << '\n';
}

void ReportPrinter::WriteJson(std::ostream& out, const nlohmann::ordered_json& value, int level) {
    const std::string text =
        value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (level == 0 || text.find('\n') == std::string::npos) {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        return;
    }
    // Padded in one piece and written at once: many small writes to the stream cost more
    // than the text.
    const size_t pad = static_cast<size_t>(level) * 2;
    std::string padded;
    padded.reserve(text.size() + pad * 16);
    for (const char c : text) {
        padded.push_back(c);
        if (c == '\n') padded.append(pad, ' ');
    }
    out.write(padded.data(), static_cast<std::streamsize>(padded.size()));
}

void ReportPrinter::PrintJson(std::ostream& out, bool withRecords) const {
    // Written piece by piece, so that a large result never stands in memory as one
    // document; the text is the same as a dump of the whole object with indent 2.
    nlohmann::ordered_json stores = nlohmann::ordered_json::array();
    for (const TStoreState& store : FStores)
        stores.push_back({{"name", store.Name}, {"path", store.Path}, {"exists", store.Exists}});
    int folders = FFolderCount;
    if (FList)
        for (int i = 0; i < FList->Count(); ++i) folders += FList->IsDirectory(i) ? 1 : 0;
    out << "{\n  \"stores\": ";
    WriteJson(out, stores, 1);
    out << ",\n  \"file_count\": " << FFileCount << ",\n  \"folder_count\": " << folders
        << ",\n  \"unreadable_folders\": ";
    WriteJson(out, FUnreadable, 1);
    out << ",\n  \"domains\": [";
    std::unique_ptr<TDomainReport> grouped;
    const TDomainReport& report = Rows(grouped);
    using namespace std::string_view_literals;  // the pieces' lengths known when compiled
    // Rows written straight in the layout a dump with indent 2 gives; only names that need
    // escapes go through the JSON library. The stores of a row are written once for each
    // set of stores the rows hold, and the rows go to the stream in large pieces.
    std::map<std::vector<uint16_t>, std::string> storeTexts;
    constexpr size_t Piece = 64 * 1024;
    std::string text;
    text.reserve(Piece + 4096);
    bool first = true;
    for (const TDomainItem* each : ByDomain(report)) {
        const TDomainItem& item = *each;
        text += first ? "\n    {\n      \"domain\": "sv : ",\n    {\n      \"domain\": "sv;
        first = false;
        AppendJsonString(text, item.DomainName);
        text += ",\n      \"cookies\": "sv;
        AppendNumber(text, item.CookieCount);
        text += ",\n      \"size\": "sv;
        AppendNumber(text, item.TotalSize);
        text += ",\n      \"first_created\": "sv;
        AppendTime(text, item.FirstCreated);
        text += ",\n      \"last_accessed\": "sv;
        AppendTime(text, item.LastAccessed);
        text += item.Ignored ? ",\n      \"ignored\": true"sv : ",\n      \"ignored\": false"sv;
        auto [storesOfRow, added] = storeTexts.try_emplace(item.Stores);
        if (added) {
            std::string& storesText = storesOfRow->second;
            storesText = ",\n      \"stores\": [";
            const std::vector<std::string> names = report.StoreNames(item);
            for (size_t i = 0; i < names.size(); ++i) {
                storesText += i == 0 ? "\n        " : ",\n        ";
                AppendJsonString(storesText, names[i]);
            }
            storesText += names.empty() ? "]\n    }" : "\n      ]\n    }";
        }
        text += storesOfRow->second;
        if (text.size() >= Piece) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            text.clear();
        }
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out << (first ? "]" : "\n  ]");
    if (withRecords && FList) {
        out << ",\n  \"records\": [";
        first = true;
        for (const TFDInfo& info : *FList) {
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
                       {"attributes", info.Attributes},
                       {"store", info.Store < FScanned.size() ? FScanned[info.Store].Name : ""}},
                      2);
        }
        out << (first ? "]" : "\n  ]");
    }
    out << "\n}\n";
}

void ReportPrinter::PrintStores(std::ostream& out, const std::vector<TStoreSummary>& stores) {
    std::vector<std::vector<std::string>> rows;
    rows.push_back({"Store", "Exists", "Files", "Root"});
    for (const TStoreSummary& store : stores)
        rows.push_back({Displayable(store.Store.Name), store.Exists ? "yes" : "no",
                        std::to_string(store.FileCount), Displayable(store.Store.Root)});
    PrintTable(out, rows);
}

std::string ReportPrinter::TimeText(TDateTime value) {
    if (value == 0) return "-";
    std::string text = FormatIsoUtc(value);
    if (text.size() < 20) return "-";
    text[10] = ' ';
    return text.substr(0, text.size() - 5);  // seconds, without milliseconds and "Z"
}
