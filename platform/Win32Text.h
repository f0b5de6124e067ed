// Text and path helpers shared by the Win32 files of the platform layer.
// Include after <windows.h>.
#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace platform::win32 {

// UTF-8 (WTF-8 for unpaired surrogates) to UTF-16 and back, byte-exact both ways.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(const wchar_t* text, size_t length);
// An absolute path with the \\?\ long-path prefix where Windows would not rewrite it.
std::wstring LongPath(std::string_view path);
// A directory entry from what FindFirstFileW/FindNextFileW report.
void FillEntry(const WIN32_FIND_DATAW& data, std::string name, FileEntry& entry);

}  // namespace platform::win32
