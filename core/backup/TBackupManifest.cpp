/*
 * Converts between file-time ticks and fixed-width ISO 8601 text, and writes and reads the backup
 * manifest. ToJson calls AppendHead, then AppendFile for each file, then AppendTail. A writer that
 * streams files in can call the same three pieces, so both give one layout. FromJson parses the
 * manifest with nlohmann and requires the current format. It also checks each file's size, digest
 * and times, and that no entry name appears twice.
 */
#include "backup/TBackupManifest.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

namespace {

// Ticks are 100 ns units: 10,000,000 per second and 864,000,000,000 per day.
constexpr int64_t TicksPerSecond = 10000000;
constexpr int64_t TicksPerDay = TicksPerSecond * 86400;
// Days from 1601-01-01 to 1970-01-01.
constexpr int64_t DaysFrom1601To1970 = 134774;

using nlohmann::json;

bool IsHexDigest(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

// Nanoseconds since 1970 divided by 100 give ticks since 1970; adding 134774 days of ticks moves
// the origin to 1601.
int64_t TBackupManifest::NowTicks() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100 +
           DaysFrom1601To1970 * TicksPerDay;
}

// Negative ticks print as the 1601 origin. Whole days are shifted to the 1970 epoch for the
// calendar, and the remainder gives the clock and fraction. For example, 134774 days of ticks plus
// 15,000,000 gives 1970-01-01T00:00:01.5000000Z.
std::string TBackupManifest::TimeText(int64_t ticks) {
    if (ticks < 0) ticks = 0;
    const int64_t days = ticks / TicksPerDay;
    const int64_t rest = ticks % TicksPerDay;
    const std::chrono::year_month_day date{
        std::chrono::sys_days{std::chrono::days{days - DaysFrom1601To1970}}};
    const int64_t seconds = rest / TicksPerSecond;
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%07dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(seconds / 3600),
                  int(seconds / 60 % 60), int(seconds % 60), int(rest % TicksPerSecond));
    return text;
}

// Only the exact 28-character form is accepted: %n must reach the end, so trailing text fails and
// the fraction takes all seven places.
bool TBackupManifest::ParseTime(const std::string& text, int64_t& ticks) {
    int year, month, day, hour, minute, second, fraction, length = 0;
    if (text.size() != 28 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%7dZ%n", &year, &month, &day, &hour,
                    &minute, &second, &fraction, &length) != 7 ||
        length != 28)
        return false;
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Years before 1601 would give negative ticks; date.ok() rejects dates such as month 13 or
    // February 30.
    if (year < 1601 || !date.ok() || hour > 23 || minute > 59 || second > 59 || fraction < 0)
        return false;
    // sys_days counts days from 1970, so the offset is added; 1970-01-01 becomes day 134774.
    const int64_t days =
        std::chrono::sys_days{date}.time_since_epoch().count() + DaysFrom1601To1970;
    ticks = days * TicksPerDay + (int64_t{hour} * 3600 + minute * 60 + second) * TicksPerSecond +
            fraction;
    return true;
}

namespace {

// dump(-1) writes the string as one compact escaped JSON literal, and ensure_ascii false keeps
// non-ASCII as UTF-8.
void Quoted(std::string& out, const std::string& text) {
    // Names that are not UTF-8 are written with replacement characters; the backup leaves
    // such files out before they get here.
    out += json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

// Written field by field in the layout of nlohmann's dump(2), keys in order, without
// building the document first: an undo set's manifest may list a million files.
void TBackupManifest::AppendHead(std::string& out) {
    out += "{\n  \"files\": [";
}

void TBackupManifest::AppendFile(std::string& out, const TBackupFile& file, bool first) {
    // Every file after the first is preceded by a comma to keep the array valid. The fields follow
    // in alphabetical order, as nlohmann's sorted json would write them.
    out += first ? "\n    {\n" : ",\n    {\n";
    const auto field = [&out](const char* name, const std::string& text, bool last = false) {
        out += "      \"";
        out += name;
        out += "\": ";
        Quoted(out, text);
        out += last ? "\n" : ",\n";
    };
    field("accessed", TimeText(file.Accessed));
    field("created", TimeText(file.Created));
    field("domain", file.Domain);
    field("kind", file.Kind);
    field("modified", TimeText(file.Modified));
    field("path", file.Path);
    field("sha256", file.Sha256);
    // size is a JSON number, so it is written without quoting.
    out += "      \"size\": " + std::to_string(file.Size) + ",\n";
    field("store", file.Store, true);
    out += "    }";
}

void TBackupManifest::AppendTail(std::string& out, bool anyFiles) const {
    // An empty array closes right after its '[', as dump(2) writes "[]".
    out += anyFiles ? "\n  ],\n" : "],\n";
    out += "  \"format\": " + std::to_string(Format) + ",\n";
    out += "  \"program\": \"Lorvane\",\n";
    out += "  \"program_version\": ";
    Quoted(out, ProgramVersion);
    out += ",\n  \"written\": ";
    Quoted(out, TimeText(Written));
    out += "\n}\n";
}

std::string TBackupManifest::ToJson() const {
    std::string out;
    // Reserving up front avoids regrowing the string as the files are appended.
    out.reserve(160 + Files.size() * 420);
    AppendHead(out);
    for (size_t i = 0; i < Files.size(); ++i) AppendFile(out, Files[i], i == 0);
    AppendTail(out, !Files.empty());
    return out;
}

bool TBackupManifest::FromJson(std::string_view text, TBackupManifest& manifest,
                               std::string& error) {
    // Parsing with exceptions off gives a discarded value for bad JSON, so only the field access
    // below can throw.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "the manifest is not JSON";
        return false;
    }
    try {
        // The manifest is reset first; after a failure it may still hold the fields read so far.
        manifest = TBackupManifest();
        manifest.Format = root.at("format").get<int>();
        if (manifest.Format != CurrentFormat) {
            error = "the manifest's format " + std::to_string(manifest.Format) +
                    " is not one this program reads";
            return false;
        }
        manifest.ProgramVersion = root.at("program_version").get<std::string>();
        if (!ParseTime(root.at("written").get<std::string>(), manifest.Written)) {
            error = "the manifest's time is not ISO 8601";
            return false;
        }
        // names holds the entry names seen, so two records with the same Store and Path are
        // refused.
        std::set<std::string> names;
        for (const json& item : root.at("files")) {
            TBackupFile file;
            file.Store = item.at("store").get<std::string>();
            file.Kind = item.at("kind").get<std::string>();
            file.Domain = item.at("domain").get<std::string>();
            file.Path = item.at("path").get<std::string>();
            file.Size = item.at("size").get<int64_t>();
            file.Sha256 = item.at("sha256").get<std::string>();
            // A size must not be negative, a digest must be 64 lower-case hexadecimal digits, and
            // all three times must be in TimeText's form.
            if (file.Size < 0 || !IsHexDigest(file.Sha256) ||
                !ParseTime(item.at("modified").get<std::string>(), file.Modified) ||
                !ParseTime(item.at("accessed").get<std::string>(), file.Accessed) ||
                !ParseTime(item.at("created").get<std::string>(), file.Created)) {
                error = "the manifest's record of " + file.EntryName() + " is broken";
                return false;
            }
            if (!names.insert(file.EntryName()).second) {
                error = "the manifest names " + file.EntryName() + " twice";
                return false;
            }
            manifest.Files.push_back(std::move(file));
        }
    } catch (const json::exception&) {
        error = "the manifest lacks a field or has one of the wrong type";
        return false;
    }
    return true;
}
