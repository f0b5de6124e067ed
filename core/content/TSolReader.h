// Reads Flash cookies (.sol files, AMF0 or AMF3 encoded) into a tree of TSolValue, for
// showing, and with how the file wrote each value, so that TSolWriter can write it back
// as it was; the reader itself writes nothing. Every input, however malformed or hostile, ends
// in bounded time and memory: each length and reference is checked against the bytes
// left and the tables read so far before it is used, and the memory the values take and
// their nesting have limits. A reference to an object already read is shown as a
// reference, never copied, so reference loops and reference bombs stay small.
//
// The limits are set so that whatever a file within FileSizeLimit can hold is read
// whole, strings in full, unless it repeats long strings by reference (each repetition
// is kept) or nests deeper than DepthLimit; a file stopped by a limit is Limited, not
// Malformed.
//
// Reference numbers are those Flash Player writes: in AMF0 the shared object's own data
// object is object #0, so the first object of the body is #1; in AMF3 the first object,
// string and class description of the body are each #0 of their own table. A reference
// to an AMF0 object that was not read is shown as unresolved and the reading goes on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/TSolFile.h"
#include "content/TSolLocation.h"

class TSolReader {
public:
    // A larger file is not read (real ones hold a few hundred kilobytes at most).
    static constexpr size_t FileSizeLimit = size_t{1} << 20;
    // Containers inside containers.
    static constexpr int DepthLimit = 64;
    // The memory the values of one file may take (the largest a file of FileSizeLimit
    // bytes needs without repeated strings is about 200 MiB).
    static constexpr size_t MemoryLimit = size_t{256} << 20;

    // Reads a file's bytes; Path stays empty. memoryLimit: for tests of the limit's edge.
    static TSolFile Read(std::string_view bytes, size_t memoryLimit = MemoryLimit);
    // Reads the file at path through the platform layer: a regular file only, never
    // through a link and never waiting on a FIFO or device; missing, a link, unreadable or
    // too large is Unreadable. bytesRead, when given, receives the file's bytes.
    static TSolFile ReadFile(const std::string& path, std::string* bytesRead = nullptr);
    // The same, for a file found in a store: the store's name goes with it.
    static TSolFile ReadFile(const TSolLocation& location);
    // An amount of memory as its limits are given: "256 MiB", or in bytes below 1 MiB.
    static std::string MemoryText(size_t bytes);
    // The reason given for a file larger than FileSizeLimit.
    static std::string TooLargeText();
};
