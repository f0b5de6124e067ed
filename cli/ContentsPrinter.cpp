/*
 * Turns a read cookie file into text or JSON. The text view prints the header lines, then the
 * value tree through PrintValues, indented two spaces per level, with each name and value
 * shortened and made displayable. The JSON view writes the object's fields one at a time through
 * ReportPrinter::WriteJson. It builds the values array with the mutually recursive WriteValues and
 * WriteValue, which pass the nesting level down so that each nested piece lines up with an
 * indent-2 layout. JsonValue turns a value's text into a JSON number, boolean or null according to
 * its type, and keeps the text when it does not parse.
 */
#include "ContentsPrinter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "ReportPrinter.h"
#include "content/TSolValueText.h"

namespace {

using Json = nlohmann::ordered_json;

std::string EncodingText(int encoding) {
    // A negative encoding means none was read; 3 gives "AMF3".
    return encoding < 0 ? std::string() : "AMF" + std::to_string(encoding);
}

const char* StatusText(TSolStatus status) {
    switch (status) {
        case TSolStatus::Complete:
            return "complete";
        case TSolStatus::Malformed:
            return "malformed";
        case TSolStatus::Limited:
            return "limited";
        default:
            // Unreadable and any status not listed above fall here.
            return "unreadable";
    }
}

// A value as the text view shows it: on one line, a long text cut, a byte array as a preview.
std::string ShownValue(const TSolValue& value) {
    // A byte array shows as a hex preview followed by a quoted ASCII preview; any other value is
    // shortened, put on one line, and has its control characters replaced.
    if (value.Type == "byte-array")
        return TSolValueText::HexPreview(value.Value) + " \"" +
               TSolValueText::AsciiPreview(value.Value) + "\"";
    return ReportPrinter::Displayable(TSolValueText::OneLine(TSolValueText::Short(value.Value)));
}

// A value as JSON gives it: numbers, booleans and null as such, a byte array in base64.
Json JsonValue(const TSolValue& value) {
    const std::string& text = value.Value;
    const char* end = text.data() + text.size();
    if (value.Type == "number" || value.Type == "double") {
        double number = 0;
        const auto result = std::from_chars(text.data(), end, number);
        // The whole text must parse as a finite number; anything else goes out as a JSON string.
        if (result.ec == std::errc() && result.ptr == end && std::isfinite(number)) return number;
        return text;  // NaN and the infinities have no JSON number
    }
    if (value.Type == "integer" || value.Type == "uint") {
        int64_t number = 0;
        const auto result = std::from_chars(text.data(), end, number);
        // A value beyond int64_t's range fails here and stays text.
        if (result.ec == std::errc() && result.ptr == end) return number;
        return text;
    }
    if (value.Type == "boolean") return text == "true";
    if (value.Type == "null" || value.Type == "undefined") return nullptr;
    if (value.Type == "byte-array") return TSolValueText::Base64(text);
    return text;
}

void PrintValues(std::ostream& out, const std::vector<TSolValue>& values, int level) {
    const std::string pad(static_cast<size_t>(level) * 2, ' ');
    for (const TSolValue& value : values) {
        out << pad
            << ReportPrinter::Displayable(TSolValueText::OneLine(TSolValueText::Short(value.Name)))
            << ": " << value.Type;
        // A container's value follows a blank, and a plain value follows " = "; an empty byte
        // array still shows its empty preview.
        if (!value.Value.empty())
            out << (value.Container ? " " : " = ") << ShownValue(value);
        else if (value.Type == "byte-array")
            out << " = " << ShownValue(value);
        out << '\n';
        // Children print one level deeper; a leaf's empty list prints nothing.
        PrintValues(out, value.Children, level + 1);
    }
}

void WriteValues(std::ostream& out, const std::vector<TSolValue>& values, int level);

// One value as a JSON object: name, type, value (not for a container without a class)
// and, for a container, children.
void WriteValue(std::ostream& out, const TSolValue& value, int level) {
    // Fields sit one level deeper than the braces, and the closing brace sits at level.
    const std::string pad(static_cast<size_t>(level + 1) * 2, ' ');
    out << "{\n" << pad << "\"name\": ";
    ReportPrinter::WriteJson(out, value.Name, level + 1);
    out << ",\n" << pad << "\"type\": ";
    ReportPrinter::WriteJson(out, value.Type, level + 1);
    // A container with an empty value gets no value field; a container's value stays a string
    // rather than going through JsonValue.
    if (!value.Container || !value.Value.empty()) {
        out << ",\n" << pad << "\"value\": ";
        ReportPrinter::WriteJson(out, value.Container ? Json(value.Value) : JsonValue(value),
                                 level + 1);
    }
    if (value.Container) {
        out << ",\n" << pad << "\"children\": ";
        WriteValues(out, value.Children, level + 1);
    }
    out << '\n' << std::string(static_cast<size_t>(level) * 2, ' ') << '}';
}

void WriteValues(std::ostream& out, const std::vector<TSolValue>& values, int level) {
    // An empty list stays on one line, as an indent-2 dump writes it.
    if (values.empty()) {
        out << "[]";
        return;
    }
    const std::string pad(static_cast<size_t>(level + 1) * 2, ' ');
    out << '[';
    for (size_t i = 0; i < values.size(); ++i) {
        out << (i == 0 ? "\n" : ",\n") << pad;
        WriteValue(out, values[i], level + 1);
    }
    out << '\n' << std::string(static_cast<size_t>(level) * 2, ' ') << ']';
}

}  // namespace

void ContentsPrinter::PrintText(std::ostream& out, const TSolFile& file) {
    out << ReportPrinter::Displayable(file.Path) << '\n';
    if (!file.Store.empty()) out << "  store: " << ReportPrinter::Displayable(file.Store) << '\n';
    if (file.Encoding >= 0)
        out << "  shared object \"" << ReportPrinter::Displayable(file.Name) << "\", "
            << EncodingText(file.Encoding) << '\n';
    PrintValues(out, file.Values, 1);
    for (const std::string& note : file.Notes)
        out << "  note: " << ReportPrinter::Displayable(note) << '\n';
    // The fault line comes after the values and notes, so what was read before the failure shows
    // first.
    if (const std::string fault = Fault(file); !fault.empty()) out << "  ! " << fault << '\n';
}

std::string ContentsPrinter::Fault(const TSolFile& file) {
    switch (file.Status) {
        case TSolStatus::Unreadable:
            return "cannot be read: " + ReportPrinter::Displayable(file.Error);
        case TSolStatus::Malformed:
            return "malformed, " + ReportPrinter::Displayable(file.Error);
        case TSolStatus::Limited:
            return "stopped at a limit of the reader, " + ReportPrinter::Displayable(file.Error);
        case TSolStatus::Complete:
            break;
    }
    return std::string();
}

void ContentsPrinter::PrintJson(std::ostream& out, const TSolFile& file, int level) {
    const std::string pad(static_cast<size_t>(level + 1) * 2, ' ');
    const auto field = [&](const char* name, const Json& value) {
        out << ",\n" << pad << '"' << name << "\": ";
        ReportPrinter::WriteJson(out, value, level + 1);
    };
    out << "{\n" << pad << "\"file\": ";
    ReportPrinter::WriteJson(out, file.Path, level + 1);
    // A missing store or encoding comes out as null rather than being left out, so these fields
    // are always present.
    field("store", file.Store.empty() ? Json(nullptr) : Json(file.Store));
    field("name", file.Name);
    field("encoding", file.Encoding < 0 ? Json(nullptr) : Json(EncodingText(file.Encoding)));
    field("status", StatusText(file.Status));
    out << ",\n" << pad << "\"values\": ";
    WriteValues(out, file.Values, level + 1);
    // A Limited file names its limit under "limit", other faults go under "error", and a complete
    // file gets neither.
    if (file.Status == TSolStatus::Limited)
        field("limit", file.Error);
    else if (file.Status != TSolStatus::Complete)
        field("error", file.Error);
    if (!file.Notes.empty()) field("notes", file.Notes);
    out << '\n' << std::string(static_cast<size_t>(level) * 2, ' ') << '}';
}
