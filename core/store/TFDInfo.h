// The record of one file or folder found in a Flash Player store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/DateTime.h"

inline constexpr std::string_view DirectoryKind = "Directory";

// Sizes add up without overflow: a total past the largest size stays at it.
inline int64_t AddSizes(int64_t a, int64_t b) {
    int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT64_MAX : INT64_MIN;
}

class TFDInfo {
public:
    TFDInfo() = default;
    // FullPath := path; the three times := today's local date at midnight.
    TFDInfo(std::string path, bool isDirectory);
    // As the walker makes them: with the entry's own three times.
    TFDInfo(std::string path, bool isDirectory, TDateTime modified, TDateTime accessed,
            TDateTime created)
        : FullPath(std::move(path)),
          Modified(modified),
          Accessed(accessed),
          Created(created),
          FIsDirectory(isDirectory) {}

    int64_t Size = 0;
    std::string FullPath;
    TDateTime Modified = 0;
    TDateTime Accessed = 0;
    TDateTime Created = 0;
    std::string Domain;
    uint32_t Attributes = 0;
    // The index of the record's store in the list the walk was given.
    uint16_t Store = 0;
    bool Complete = false;

    // The name part of FullPath.
    std::string_view FileName() const;
    // "Directory" for a folder, else the extension of the name with its dot (may be empty).
    std::string_view Kind() const;
    bool IsDirectory() const { return FIsDirectory; }

private:
    bool FIsDirectory = false;
};
