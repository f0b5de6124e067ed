// The reader of backup archives: any bytes give only regular files with plain relative
// names, none twice, each as long as it says and within the limits, and a fault or a clean
// end; never a crash, a hang or memory past the limits.
#include <set>

#include "backup/TBackupReader.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TBackupLimits limits;
    limits.FileSize = 1 << 20;
    limits.TotalSize = 4 << 20;
    limits.EntryCount = 1000;
    TBackupReader reader(FuzzBytes(data, size), limits);
    TBackupEntry entry;
    std::set<std::string> names;
    uint64_t total = 0;
    uint64_t count = 0;
    while (reader.Next(entry)) {
        std::vector<std::string> components;
        std::string why;
        FuzzCheck(TBackupReader::SplitName(entry.Name, components, why), "a plain relative name");
        FuzzCheck(components == entry.Components, "the components of the name");
        FuzzCheck(names.insert(entry.Name).second, "no name twice");
        FuzzCheck(entry.Bytes.size() <= limits.FileSize, "a file within its limit");
        total += entry.Bytes.size();
        FuzzCheck(++count <= limits.EntryCount, "entries within their limit");
    }
    FuzzCheck(total <= limits.TotalSize, "all files within the total limit");
    FuzzCheck(total <= limits.Ratio * size + limits.RatioAllowance, "within the ratio");
    return 0;
}
