// The reader of Flash cookies: any bytes give a tree within the reader's limits, every
// value in it whole (with a type), and an error text exactly when the file was not read to
// its end, and the memory the reader counted within its limit.
#include "content/TSolReader.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

size_t CheckValues(const std::vector<TSolValue>& values, int depth) {
    FuzzCheck(depth <= TSolReader::DepthLimit + 2, "nesting within the limit");
    size_t count = values.size();
    for (const TSolValue& value : values) {
        FuzzCheck(!value.Type.empty(), "every value has a type");
        FuzzCheck(value.Container || value.Children.empty(), "only containers hold values");
        // A dictionary's entry only pairs a key with its value: they are one level below the
        // dictionary, as the entry is.
        count += CheckValues(value.Children, value.Type == "entry" ? depth : depth + 1);
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TSolFile file = TSolReader::Read(FuzzBytes(data, size));
    FuzzCheck(file.Status != TSolStatus::Unreadable, "bytes in memory are always read");
    FuzzCheck((file.Status == TSolStatus::Complete) == file.Error.empty(),
              "an error text exactly for a file not read to its end");
    FuzzCheck(file.Error.empty() || file.Error.rfind("at byte ", 0) == 0, "the error says where");
    FuzzCheck(CheckValues(file.Values, 1) * sizeof(TSolValue) <= file.Memory,
              "every value counted in the memory");
    FuzzCheck(file.Memory <= TSolReader::MemoryLimit, "memory within the limit");
    FuzzCheck(file.Status != TSolStatus::Complete || file.Encoding == 0 || file.Encoding == 3,
              "a file read to its end has a known encoding");
    return 0;
}
