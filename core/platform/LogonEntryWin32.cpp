// The log-on entry as the value "LorvaneSheduler" under the user's Run key.
#include <string>

#include "platform/LogonEntry.h"
#include "platform/Win32Text.h"
// clang-format off: after <windows.h>, which Win32Text.h brings
#include <shellapi.h>
// clang-format on

namespace platform {

namespace {

// Held as UTF-8 text so RunKeyText can join it to a test parent before WideFromUtf8 converts it
// for each registry call.
const char RunKeyBelowParent[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// Location spells this same name again as text, so the two must change together.
const wchar_t ValueName[] = L"LorvaneSheduler";

// The Run key below HKEY_CURRENT_USER (below a test's own key while a test set one).
std::string RunKeyText() {
    // With a parent of "Tests\\A" the key is
    // "Tests\\A\\Software\\Microsoft\\Windows\\CurrentVersion\\Run". With an empty parent it is
    // the plain Run key.
    const std::string parent = win32::RunKeyParent();
    return parent.empty() ? RunKeyBelowParent : parent + "\\" + RunKeyBelowParent;
}

}  // namespace

LogonEntry::LogonEntry(std::string executable, std::string argument)
    : FExecutable(std::move(executable)), FArgument(std::move(argument)) {}

// Builds text for showing only and opens nothing; it uses no member, so it needs no entry object.
std::string LogonEntry::Location() {
    return "HKEY_CURRENT_USER\\" + RunKeyText() + "\\LorvaneSheduler";
}

std::string LogonEntry::OwnExecutablePath() {
    // A failed call returns 0, which leaves the path empty. Otherwise the length excludes the
    // terminating null, so the resize cuts the string to exactly the path before the UTF-8
    // conversion.
    std::wstring buffer(32768, L'\0');
    DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    buffer.resize(length);
    return win32::Utf8FromWide(buffer.data(), buffer.size());
}

std::string LogonEntry::Contents() const {
    // The executable "C:\\P\\a.exe" with the argument "x" gives "\"C:\\P\\a.exe\" x". The quotes
    // keep a path with spaces as one word of the command.
    return "\"" + FExecutable + "\" " + FArgument;
}

bool LogonEntry::Exists() const {
    HKEY key;
    // Opens for query only and never creates the key, so a missing Run key means there is no
    // entry.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, win32::WideFromUtf8(RunKeyText()).c_str(), 0,
                      KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    // Null type and data pointers ask only whether the value is there. A value holding some other
    // command still counts as existing.
    bool exists =
        RegQueryValueExW(key, ValueName, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    RegCloseKey(key);
    return exists;
}

bool LogonEntry::Add() const {
    // Without an executable the command would run nothing, so nothing is written.
    if (FExecutable.empty()) return false;
    HKEY key;
    // RegCreateKeyExW opens the key, or makes it when it is missing, so Add also works below a
    // fresh parent.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, win32::WideFromUtf8(RunKeyText()).c_str(), 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const std::wstring data = win32::WideFromUtf8(Contents());
    // The byte size counts the terminating null. For "\"a\" x", which is 5 characters, it is (5 +
    // 1) * 2 = 12 bytes.
    const LONG result =
        RegSetValueExW(key, ValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                       static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

bool LogonEntry::Remove() const {
    HKEY key;
    // A key that cannot be opened holds no value.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, win32::WideFromUtf8(RunKeyText()).c_str(), 0,
                      KEY_QUERY_VALUE | KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return true;
    // Starts true, so a value that is not there counts as removed. Only a failed delete gives
    // false, and a repeated Remove still succeeds.
    bool removed = true;
    if (RegQueryValueExW(key, ValueName, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS)
        removed = RegDeleteValueW(key, ValueName) == ERROR_SUCCESS;
    RegCloseKey(key);
    return removed;
}

bool LogonEntry::ChangeNeedsElevation() {
    OSVERSIONINFOW version{};
    // GetVersionExW fails unless the structure's size is set before the call.
    version.dwOSVersionInfoSize = sizeof version;
    // Only the major version is asked for; an unknown one is taken as a modern system.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const bool known = GetVersionExW(&version) != 0;
#pragma GCC diagnostic pop
    // A major version of 5 or below is taken as older than Vista.
    const bool vistaOrLater = !known || version.dwMajorVersion > 5;
    // Stays Standard when the token cannot be opened or queried, and also for
    // TokenElevationTypeDefault.
    Token token = Token::Standard;
    HANDLE process = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &process)) {
        TOKEN_ELEVATION_TYPE type = TokenElevationTypeDefault;
        DWORD size = 0;
        if (GetTokenInformation(process, TokenElevationType, &type, sizeof type, &size)) {
            if (type == TokenElevationTypeLimited) token = Token::FilteredAdministrator;
            if (type == TokenElevationTypeFull) token = Token::Elevated;
        }
        CloseHandle(process);
    }
    return ElevationNeededFor(vistaOrLater, token);
}

bool LogonEntry::StartElevatedCopy() {
    const std::wstring file = win32::WideFromUtf8(OwnExecutablePath());
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // The "runas" verb asks the shell to start the program with administrator rights. True means
    // the start was accepted; nothing here waits for the copy to finish.
    info.lpVerb = L"runas";
    info.lpFile = file.c_str();
    info.lpParameters = L"e";
    info.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&info) != FALSE;
}

}  // namespace platform
