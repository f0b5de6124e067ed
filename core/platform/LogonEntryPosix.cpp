// The log-on entry as an XDG autostart desktop entry.
#include <errno.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/DataFileError.h"
#include "platform/DataFiles.h"
#include "platform/KnownFolders.h"
#include "platform/LogonEntry.h"
#include "platform/PathLookup.h"
#include "platform/PathText.h"

namespace platform {

namespace {

// Only an absolute XDG_CONFIG_HOME counts; unset, empty or relative falls back to .config under
// the profile folder, which is the home here.
std::string ConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return config;
    return GetSpecialFolderPath(CSIDL_PROFILE) + "/.config";
}

// The Exec key's quoting: the whole argument in double quotes, with '"', '`', '$' and
// '\' escaped by a backslash, '%' doubled; then the escapes of a string value.
std::string QuoteExecArgument(const std::string& argument) {
    // First pass, the Exec quoting: /opt/$x becomes "/opt/\$x" here, and "/opt/\\$x" after the
    // string escapes below.
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    // Second pass, the string-value escapes: each backslash, including those added above, is
    // written doubled, and newline, tab and carriage return become two-character escapes.
    for (char c : quoted) {
        switch (c) {
            case '\\':
                value += "\\\\";
                break;
            case '\n':
                value += "\\n";
                break;
            case '\t':
                value += "\\t";
                break;
            case '\r':
                value += "\\r";
                break;
            default:
                value += c;
        }
    }
    return value;
}

}  // namespace

LogonEntry::LogonEntry(std::string executable, std::string argument)
    : FExecutable(std::move(executable)), FArgument(std::move(argument)) {}

std::string LogonEntry::Location() {
    return ConfigFolder() + "/autostart/LorvaneSheduler.desktop";
}

std::string LogonEntry::OwnExecutablePath() {
    std::vector<char> buffer(4096);
    // readlink writes no terminating null, so the string is built from the returned length; a
    // failure (-1) gives an empty path.
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return length > 0 ? std::string(buffer.data(), static_cast<size_t>(length)) : std::string();
}

bool LogonEntry::Exists() const {
    return KindOfPath(Location()) != PathKind::Missing;
}

std::string LogonEntry::Contents() const {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Lorvane\n"
           "Comment=Cleans Flash cookies at log-on when the chosen interval has passed\n"
           "Exec=" +
           QuoteExecArgument(FExecutable) + " " + FArgument +
           "\n"
           "Terminal=false\n"
           "NoDisplay=true\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool LogonEntry::Add() const {
    // Without a known executable, no entry is written.
    if (FExecutable.empty()) return false;
    const std::string path = Location();
    // The folder's creation is not checked: a folder that could not be made shows up as the write
    // below throwing.
    ForceDirectories(std::string(FolderPart(path)));
    try {
        // The TDataFileError the replacement throws on failure becomes false here.
        ReplaceFileAtomically(path, Contents());
        return true;
    } catch (const TDataFileError&) {
        return false;
    }
}

bool LogonEntry::Remove() const {
    const std::string path = Location();
    // A missing entry counts as removed, and so does one that vanishes between this check and
    // unlink (ENOENT).
    if (KindOfPath(path) == PathKind::Missing) return true;
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

// Never on Linux: the autostart file belongs to the user, who can write it without elevation.
bool LogonEntry::ChangeNeedsElevation() {
    return false;
}

bool LogonEntry::StartElevatedCopy() {
    return false;
}

}  // namespace platform
