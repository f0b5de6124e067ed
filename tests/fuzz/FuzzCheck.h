// What the fuzz targets share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Stops the process with a message when an invariant does not hold; libFuzzer then saves
// the input as a crash.
void FuzzCheck(bool holds, const char* what);

inline std::string_view FuzzBytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
