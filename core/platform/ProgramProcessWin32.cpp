// The running program on Windows.
#include <cstdio>
#include <cstdlib>

#include "platform/ProgramProcess.h"
#include "platform/Win32Text.h"
// clang-format off: after windows.h
#include <shellapi.h>
// clang-format on

namespace platform {

bool RunningAsRoot() {
    return false;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(win32::Utf8FromWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

void UseUtf8Console() {
    // The console's own code page comes back when the program ends, so that the window it
    // runs in shows what comes after as before.
    static const UINT previous = GetConsoleOutputCP();
    if (previous != 0 && previous != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit([] { SetConsoleOutputCP(previous); });
}

void UseParentConsole() {
    // Output that the starting program sent into a file or a pipe stays there.
    const auto nowhere = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    if (!nowhere(STD_OUTPUT_HANDLE) && !nowhere(STD_ERROR_HANDLE)) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (nowhere(STD_OUTPUT_HANDLE) || _fileno(stdout) < 0)
        (void)std::freopen("CONOUT$", "w", stdout);
    if (nowhere(STD_ERROR_HANDLE) || _fileno(stderr) < 0)
        (void)std::freopen("CONOUT$", "w", stderr);
    UseUtf8Console();
}

bool ErrorOutputIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

}  // namespace platform
