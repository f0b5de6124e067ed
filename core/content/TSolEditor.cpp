/*
 * Changes values in a Flash cookie's bytes and proves the result before handing it back. Apply
 * reads the bytes and refuses them unless CheckReadInFull passes. It walks each edit's index path,
 * checks the value shown earlier, and turns the text into the value's canonical form through
 * Convert. When something changed, it writes the tree with TSolWriter, reads the new bytes again,
 * runs the same full-read check, and compares name, encoding and the whole tree with SameValues.
 * Find gives the index path that edits use from a pointer.
 */
#include "content/TSolEditor.h"

#include <charconv>
#include <cstdint>

#include "content/TSolPointer.h"
#include "content/TSolReader.h"
#include "content/TSolValueText.h"
#include "content/TSolWriter.h"

namespace {

// Sets detail and returns the refusal, so each refusal is one return statement.
TSolEditRefusal Refuse(TSolEditRefusal refusal, std::string text, std::string& detail) {
    detail = std::move(text);
    return refusal;
}

// names works as a stack of the path: a name is pushed before its value is compared and popped
// only when it matches. On a difference it holds the way to the first value that differs. For a =
// {x:{y:1}} and b = {x:{y:2}} it ends as ["x","y"]. When two levels differ in count it holds the
// path of their parent.
bool SameLevel(const std::vector<TSolValue>& a, const std::vector<TSolValue>& b,
               std::vector<std::string>& names) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        names.push_back(a[i].Name);
        if (a[i].Name != b[i].Name || a[i].Type != b[i].Type || a[i].Value != b[i].Value ||
            a[i].Container != b[i].Container || !SameLevel(a[i].Children, b[i].Children, names))
            return false;
        names.pop_back();
    }
    return true;
}

}  // namespace

TSolEditRefusal TSolEditor::CheckReadInFull(const TSolFile& file, std::string& detail) {
    switch (file.Status) {
        case TSolStatus::Unreadable:
            return Refuse(TSolEditRefusal::Unreadable, file.Error, detail);
        case TSolStatus::Limited:
            return Refuse(TSolEditRefusal::Limited, file.Error, detail);
        // A malformed file that stopped on an unknown externalizable class is reported by that
        // class's name rather than as a plain fault.
        case TSolStatus::Malformed:
            if (!file.UnknownClass.empty())
                return Refuse(TSolEditRefusal::UnknownClass, file.UnknownClass, detail);
            return Refuse(TSolEditRefusal::Malformed, file.Error, detail);
        case TSolStatus::Complete:
            break;
    }
    // Any reader note refuses the file, and only the first note becomes the detail.
    if (!file.Notes.empty()) return Refuse(TSolEditRefusal::TrailingBytes, file.Notes[0], detail);
    if (file.UnresolvedReferences > 0)
        return Refuse(TSolEditRefusal::UnresolvedReference,
                      std::to_string(file.UnresolvedReferences), detail);
    return TSolEditRefusal::None;
}

TSolEditRefusal TSolEditor::Convert(const TSolValue& value, std::string_view text,
                                    std::string& converted, std::string& detail) {
    const std::string& type = value.Type;
    // Parsing and then formatting again makes the text canonical, so "1.50" becomes the reader's
    // shortest form of 1.5 and Apply can tell an unchanged value by plain string equality.
    if (type == "number" || type == "double") {
        double number;
        if (!TSolValueText::ParseNumber(text, number))
            return Refuse(TSolEditRefusal::NotOfType, type, detail);
        converted = TSolValueText::Number(number);
        return TSolEditRefusal::None;
    }
    if (type == "integer" || type == "uint") {
        // An AMF3 integer holds 29 bits; a vector's elements 32.
        const bool amf3 = value.Marker == 0x04;
        // Marker 0x04 is taken as AMF3's 29-bit integer, giving -268435456 to 268435455; other
        // integers take the 32-bit signed range, and uint takes 0 to 4294967295.
        const int64_t lowest = type == "uint" ? 0 : amf3 ? -0x10000000 : INT32_MIN;
        const int64_t highest = type == "uint" ? UINT32_MAX : amf3 ? 0x0FFFFFFF : INT32_MAX;
        int64_t number = 0;
        const char* end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, number);
        // The whole text must be digits with an optional minus sign, so "12a" and "+5" are
        // NotOfType; a number too large for int64 gives result_out_of_range and lands in
        // OutOfRange.
        if (result.ptr != end || text.empty() || result.ec == std::errc::invalid_argument)
            return Refuse(TSolEditRefusal::NotOfType, type, detail);
        if (result.ec != std::errc() || number < lowest || number > highest)
            return Refuse(TSolEditRefusal::OutOfRange,
                          std::to_string(lowest) + " to " + std::to_string(highest), detail);
        converted = std::to_string(number);
        return TSolEditRefusal::None;
    }
    if (type == "boolean") {
        if (text != "true" && text != "false")
            return Refuse(TSolEditRefusal::NotOfType, type, detail);
        converted = text;
        return TSolEditRefusal::None;
    }
    if (type == "date") {
        double milliseconds;
        if (!TSolValueText::ParseDate(text, milliseconds))
            return Refuse(TSolEditRefusal::NotOfType, type, detail);
        converted = TSolValueText::Date(milliseconds);
        return TSolEditRefusal::None;
    }
    if (type == "string" || type == "long-string") {
        // AMF0 gives a string 16 bits of length, a long string 32; AMF3 28 bits.
        const size_t most = value.Amf3 ? 0x0FFFFFFF : type == "string" ? 0xFFFF : 0xFFFFFFFF;
        if (text.size() > most)
            return Refuse(TSolEditRefusal::TooLong, std::to_string(most), detail);
        converted = text;
        return TSolEditRefusal::None;
    }
    return Refuse(TSolEditRefusal::NotEditable, type, detail);
}

TSolEditRefusal TSolEditor::Find(const TSolFile& file, std::string_view pointer,
                                 std::vector<size_t>& where, std::string& detail) {
    std::vector<std::string> names;
    // A malformed pointer is BadPointer, and a failed lookup is AmbiguousName or NoSuchValue as
    // TSolPointer::Find reports.
    if (!TSolPointer::Parse(pointer, names, detail)) return TSolEditRefusal::BadPointer;
    bool ambiguous = false;
    if (!TSolPointer::Find(file.Values, names, where, ambiguous, detail))
        return ambiguous ? TSolEditRefusal::AmbiguousName : TSolEditRefusal::NoSuchValue;
    return TSolEditRefusal::None;
}

TSolEditResult TSolEditor::Apply(std::string_view bytes, const std::vector<TSolEdit>& edits) {
    TSolEditResult result;
    TSolFile file = TSolReader::Read(bytes);
    result.Refusal = CheckReadInFull(file, result.Detail);
    if (result.Refusal != TSolEditRefusal::None) return result;
    for (const TSolEdit& edit : edits) {
        // Pointer is set before each edit, so a refusal names that edit's value.
        result.Pointer = TSolPointer::Of(file.Values, edit.Where);
        TSolValue* value = nullptr;
        std::vector<TSolValue>* level = &file.Values;
        for (const size_t index : edit.Where) {
            // An index past the end of its level stops the walk; an empty Where never sets value
            // and is refused the same way.
            value = index < level->size() ? &(*level)[index] : nullptr;
            if (!value) break;
            level = &value->Children;
        }
        if (!value) {
            // With Was given, a value that is gone means the file changed since it was shown.
            result.Refusal = edit.Was ? TSolEditRefusal::Changed : TSolEditRefusal::NoSuchValue;
            result.Detail = result.Pointer;
            return result;
        }
        // Edits run in order on the same tree, so a later edit to the same value compares Was
        // against the earlier edit's result.
        if (edit.Was && *edit.Was != value->Value) {
            result.Refusal = TSolEditRefusal::Changed;
            return result;
        }
        std::string converted;
        result.Refusal = Convert(*value, edit.Value, converted, result.Detail);
        if (result.Refusal != TSolEditRefusal::None) return result;
        // A value already in that canonical form is not counted and leaves Old and New as they
        // were.
        if (converted == value->Value) continue;
        result.Old = value->Value;
        result.New = converted;
        value->Value = std::move(converted);
        ++result.Changed;
    }
    // With nothing changed, nothing is written, and Bytes stays empty.
    if (result.Changed == 0) {
        result.File = std::move(file);
        return result;
    }
    std::string written, reason;
    if (!TSolWriter::Write(file, written, reason)) {
        result.Refusal = TSolEditRefusal::NotVerified;
        result.Detail = reason;
        return result;
    }
    // What the new file holds, as any reader will see it.
    TSolFile back = TSolReader::Read(written);
    std::string difference;
    if (CheckReadInFull(back, reason) != TSolEditRefusal::None) {
        result.Refusal = TSolEditRefusal::NotVerified;
        result.Detail = "the new file is not read in full: " + reason;
        return result;
    }
    // The read-back tree is compared against the edited tree in memory, so both lost and
    // unintended changes show as a difference.
    if (back.Name != file.Name || back.Encoding != file.Encoding ||
        !SameValues(file.Values, back.Values, difference)) {
        result.Refusal = TSolEditRefusal::NotVerified;
        result.Detail = "the new file holds another value at " + difference;
        return result;
    }
    result.File = std::move(back);
    result.Bytes = std::move(written);
    return result;
}

// Pointer text of the first differing value, from the names SameLevel leaves behind.
bool TSolEditor::SameValues(const std::vector<TSolValue>& a, const std::vector<TSolValue>& b,
                            std::string& difference) {
    std::vector<std::string> names;
    if (SameLevel(a, b, names)) return true;
    difference = TSolPointer::Text(names);
    return false;
}
