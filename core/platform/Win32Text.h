// The Windows API as the Win32 files of the platform layer use it, and the text and
// path helpers they share. Include it after the other platform headers: <shlobj.h>
// defines CSIDL_* as macros.
#pragma once

#if !defined(_WIN32_WINNT) || _WIN32_WINNT < 0x0601
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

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
// The key below HKEY_CURRENT_USER that holds the Run key: empty, unless a test set one.
std::string RunKeyParent();

}  // namespace platform::win32
