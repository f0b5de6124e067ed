/*
 * Copies the arguments after the program's name into a string list, and answers the arguments that
 * end a start at once: the version line, or the usage text through Qt's translation.
 */
#include "app/TProgramArguments.h"

#include <QCoreApplication>

#include "settings/SiteAddresses.h"

// With argc 0 both ends are argv itself, so the list is empty rather than reading past argv. With
// argc 3 it copies argv[1] and argv[2].
TProgramArguments::TProgramArguments(int argc, const char* const* argv)
    : FList(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0)) {}

std::string TProgramArguments::ImmediateAnswer() const {
    // Only a lone argument counts: no argument, or "--help e", gives the empty text, so the start
    // goes on.
    if (FList.size() != 1) return std::string();
    if (FList.front() == "--version") return "lorvane " + std::string(ProgramVersion) + '\n';
    if (FList.front() != "--help" && FList.front() != "-h") return std::string();
    // With no translator installed, QCoreApplication::translate gives back the source text.
    return QCoreApplication::translate(
               "TProgramArguments",
               "Usage: lorvane [a | e]\n"
               "Finds and removes Flash cookies (Flash Player's Local Shared Objects).\n"
               "\n"
               "  (none)     the window, after the splash screen when the setting asks for it\n"
               "  a          the log-on clean: cleans without a window when it is due\n"
               "  e          switches automatic cleaning and opens on the Settings page\n"
               "  -h, --help prints this text\n"
               "  --version  prints the version\n"
               "\n"
               "Any other argument opens the window without splash screen and update check.\n"
               "The command-line program is lorvane-cli (lorvane-cli --help).\n")
        .toStdString();
}
