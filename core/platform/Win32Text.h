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

#include "platform/FileEntry.h"

namespace platform::win32 {

// UTF-8 (WTF-8 for unpaired surrogates) to UTF-16 and back, byte-exact both ways.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(const wchar_t* text, size_t length);
inline std::string Utf8FromWide(const std::wstring& text) {
    return Utf8FromWide(text.data(), text.size());
}
// UTF-8 to UTF-16; each byte that does not begin a valid sequence becomes U+FFFD, and
// so does an encoded surrogate unless allowSurrogates (WTF-8).
std::wstring DecodeUtf8Text(std::string_view text, bool allowSurrogates);
// An absolute path with the \\?\ long-path prefix where Windows would not rewrite it.
std::wstring LongPath(std::string_view path);
// A directory entry from what FindFirstFileW/FindNextFileW report.
void FillEntry(const WIN32_FIND_DATAW& data, std::string name, FileEntry& entry);
// path without its trailing backslashes.
std::string WithoutTrailingSeparators(std::string path);
// A symbolic link or a junction (a reparse point that names another entry), as opposed
// to a reparse point that stands for the entry itself (a cloud placeholder, a
// deduplicated file ...).
bool IsLink(const std::wstring& widePath);
// Opens the folder at path for listing and reading attributes, never through a reparse
// point (a junction, a symbolic link, a mounted folder): the folder itself must be none and
// must be a folder (otherwise ERROR_DIRECTORY). No delete sharing, so that the folder
// cannot be renamed away or replaced while the handle is open. INVALID_HANDLE_VALUE with
// GetLastError() on failure; info holds the folder's attributes and volume on success.
HANDLE OpenFolderNoLink(std::string_view path, BY_HANDLE_FILE_INFORMATION& info);
// The folder that stands for the profile and the application data while a test set one
// (TestRoots.h); empty otherwise.
std::string TestRoot();
// The key below HKEY_CURRENT_USER that holds the Run key: empty, unless a test set one.
std::string RunKeyParent();

}  // namespace platform::win32
