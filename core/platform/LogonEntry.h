// The per-user log-on entry that starts a program at every log-on: the window program with
// the argument "a", or the command line with "auto". On Linux an XDG autostart file
// "LorvaneSheduler.desktop"; on Windows the value "LorvaneSheduler" under the user's Run key.
#pragma once

#include <string>

namespace platform {

class LogonEntry {
public:
    // The entry for the given executable (by default the running program's own) and its
    // argument.
    explicit LogonEntry(std::string executable = OwnExecutablePath(), std::string argument = "a");
    // The entry a command line at commandLine writes: the window program's ("a") when it is
    // installed in the same folder, else the command line's own ("auto").
    static LogonEntry ForCommandLine(const std::string& commandLine = OwnExecutablePath());

    // Where the entry lives (the autostart file, or the registry key and value).
    static std::string Location();
    // The full path of the running program's executable.
    static std::string OwnExecutablePath();

    // What the running process's account is, as far as elevation goes.
    enum class Token {
        Standard,               // a standard user (or an administrator without UAC)
        FilteredAdministrator,  // an administrator's filtered token (UAC, not elevated)
        Elevated,               // already elevated
    };
    // Whether a change takes an elevated copy of the program: only where that copy runs
    // as the same user, that is from an administrator's filtered token on Windows Vista
    // and later. A standard user's elevated copy would run as the administrator who gave
    // the password and change that account's Run key; the Run value lives under
    // HKEY_CURRENT_USER, which every user may write, so the change is made directly.
    static constexpr bool ElevationNeededFor(bool vistaOrLater, Token token) {
        return vistaOrLater && token == Token::FilteredAdministrator;
    }
    // ElevationNeededFor this system and this process; never on Linux, where the entry is
    // a file of the user's own.
    static bool ChangeNeedsElevation();
    // Starts the program's own executable elevated (verb "runas") with the argument "e"
    // and returns as soon as the start was handed over or refused, without waiting for
    // the new process; false when it was refused or failed. Linux has no such start.
    static bool StartElevatedCopy();

    bool Exists() const;
    // Writes the entry; false when it cannot be written.
    bool Add() const;
    // Removes the entry when it exists; false only when an existing entry stays.
    bool Remove() const;

    // The text of the entry as written (the command with the executable quoted).
    std::string Contents() const;

private:
    std::string FExecutable;
    std::string FArgument;
};

}  // namespace platform
