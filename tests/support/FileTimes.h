// A file's times as the tests set and compare them: file-time ticks (100 ns since 1601), with
// the creation time where the system lets it be set (Windows).
#pragma once

#include <cstdint>
#include <string>

// A file's bytes and times (file-time ticks).
struct TimedFile {
    std::string Bytes;
    int64_t Modified = 0, Accessed = 0;
    int64_t Created = 0;  // compared on Windows, where it can be set
};

// Seconds and nanoseconds since 1970 as file-time ticks.
int64_t TicksOf(int64_t seconds, long ns);
// Sets the last write and last access times of the file at path (on Windows the creation
// time too, a day before the last write), links not followed.
void SetFileTimes(const std::string& path, int64_t modifiedSeconds, long modifiedNs,
                  int64_t accessedSeconds, long accessedNs);
// The file's times, its bytes left empty.
TimedFile TimesOf(const std::string& path);
