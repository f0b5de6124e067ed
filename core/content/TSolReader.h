// Reads Flash cookies (.sol files, AMF0 or AMF3 encoded) into a tree of TSolValue, for
// showing only: nothing is ever written. Every input, however malformed or hostile, ends
// in bounded time and memory: each length and reference is checked against the bytes
// left and the tables read so far before it is used, and nesting, values, shown text and
// table sizes have limits. A reference to an object already read is shown as a reference,
// never copied, so reference loops and reference bombs stay small.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/TSolFile.h"

class TSolReader {
public:
    // A larger file is not read (real ones hold a few kilobytes at most).
    static constexpr size_t FileSizeLimit = size_t{1} << 20;
    // Containers inside containers.
    static constexpr int DepthLimit = 64;
    // Values of one file, all levels together.
    static constexpr size_t ValueLimit = 100000;
    // A string is shown up to this many bytes, followed by its full length.
    static constexpr size_t ShownStringLimit = 4096;
    // All shown text of one file together (strings taken from references repeat).
    static constexpr size_t ShownTextLimit = size_t{16} << 20;
    // Entries of each reference table (strings, objects, traits).
    static constexpr size_t TableLimit = 65536;
    // Bytes of a byte array shown in hexadecimal.
    static constexpr size_t ByteArrayPreview = 16;

    // Reads a file's bytes; Path stays empty.
    static TSolFile Read(std::string_view bytes);
    // Reads the file at path through the platform layer (a regular file only, never
    // waiting on a FIFO or device); missing, unreadable or too large is Unreadable.
    static TSolFile ReadFile(const std::string& path);
};
