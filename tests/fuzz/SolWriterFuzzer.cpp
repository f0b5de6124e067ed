// The writer of Flash cookies: whatever the reader reads to its end is written, and the
// bytes written read back as the same tree, the same bytes where every byte of the input
// was read; a file not read to its end is never written. And one value changed in such a
// file, as an edit changes it, gives a file that reads back as intended (the edit checks
// that itself and refuses otherwise: such a refusal is a fault of the writer).
#include "content/TSolEditor.h"
#include "content/TSolReader.h"
#include "content/TSolWriter.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// The way to the first value an edit can change, and a new text for it.
bool FirstEditable(const std::vector<TSolValue>& values, TSolEdit& edit) {
    for (size_t i = 0; i < values.size(); ++i) {
        const TSolValue& value = values[i];
        edit.Where.push_back(i);
        const std::string& type = value.Type;
        if (type == "number" || type == "double" || type == "integer" || type == "uint" ||
            type == "string" || type == "long-string" || type == "boolean" || type == "date") {
            edit.Value = type == "boolean" ? (value.Value == "true" ? "false" : "true")
                         : type == "date"  ? "2000-01-01T00:00:00.000Z"
                         : type == "string" || type == "long-string" ? value.Value + "x"
                                                                     : "7";
            return true;
        }
        if (FirstEditable(value.Children, edit)) return true;
        edit.Where.pop_back();
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = FuzzBytes(data, size);
    const TSolFile file = TSolReader::Read(input);
    std::string written, reason;
    const bool wrote = TSolWriter::Write(file, written, reason);
    FuzzCheck(wrote == (file.Status == TSolStatus::Complete),
              "a file is written exactly when it was read to its end");
    if (!wrote) return 0;
    const TSolFile back = TSolReader::Read(written);
    std::string difference;
    FuzzCheck(back.Status == TSolStatus::Complete && back.Notes.empty(),
              "what was written is read in full");
    FuzzCheck(back.Name == file.Name && back.Encoding == file.Encoding &&
                  TSolEditor::SameValues(file.Values, back.Values, difference),
              "what was written reads back as the same tree");
    // Bytes after the end the header gives are not read, and not written.
    FuzzCheck(input.substr(0, written.size()) == written &&
                  (written.size() == input.size()) == file.Notes.empty(),
              "a file read in full is written back byte for byte");

    TSolEdit edit;
    if (!FirstEditable(file.Values, edit)) return 0;
    const TSolEditResult result = TSolEditor::Apply(input, {edit});
    FuzzCheck(result.Refusal != TSolEditRefusal::NotVerified,
              "a changed value is written so that the file reads back as intended");
    return 0;
}
