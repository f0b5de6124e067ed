// Writes a backup archive into memory: an ordinary zip (through libarchive) that any unzip
// tool opens, each file compressed with deflate and carrying its modification and access
// times (the zip's extended-timestamp field), names in UTF-8.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TBackupWriter {
public:
    TBackupWriter();
    ~TBackupWriter();
    TBackupWriter(const TBackupWriter&) = delete;
    TBackupWriter& operator=(const TBackupWriter&) = delete;

    // Adds one regular file (name with '/' between components; times in file-time ticks).
    // False, with why in Error(), when libarchive refuses it.
    bool Add(const std::string& name, std::string_view bytes, int64_t modified, int64_t accessed);
    // Ends the archive; its bytes are then in Bytes().
    bool Finish();
    const std::string& Bytes() const { return FBytes; }
    const std::string& Error() const { return FError; }

private:
    struct State;
    std::unique_ptr<State> FState;
    std::string FBytes;
    std::string FError;
};
