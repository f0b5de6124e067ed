/*
 * Turns the components of a Flash Player save's path below its store's root into the key Ruffle
 * reads that save by, or into a reason it has none. Map checks the shape and the .sol ending,
 * folds the host, drops the random folder (and, for a local save, a drive), and percent-encodes
 * each folder with Encoded. It then checks the result against what Ruffle refuses. Text joins an
 * accepted key with '/'.
 */
#include "backup/TRuffleKey.h"

#include <string_view>

namespace {

// ASCII-only lower-casing that does not depend on the locale; bytes past ASCII are kept as they
// are.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = Lower(c);
    return lowered;
}

// Ruffle's Windows build turns "C:/..." into "/..." for a SWF played from disk.
bool IsDrive(const std::string& component) {
    return component.size() == 2 && Lower(component[0]) >= 'a' && Lower(component[0]) <= 'z' &&
           component[1] == ':';
}

// The characters Ruffle refuses in a shared object's name, as Flash Player does.
constexpr std::string_view RefusedInName = "~%&\\;:\"',<>?# ";

}  // namespace

std::string TRuffleKey::Encoded(const std::string& component) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(component.size());
    for (const char c : component) {
        // The cast makes bytes past ASCII compare as 128 to 255 rather than as negative chars, so
        // they reach the %XX branch.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F ||
            std::string_view(" \"#<>?`{}\\").find(c) != std::string_view::npos) {
            encoded += '%';
            // High nibble first: a space (0x20) becomes "%20" and a byte 0xE9 becomes "%E9".
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 0x0F];
        } else {
            encoded += c;
        }
    }
    return encoded;
}

bool TRuffleKey::Map(const std::vector<std::string>& below, std::vector<std::string>& key,
                     std::string& reason) {
    // Cleared first; the later refusals clear it again after pushing, so a false return always
    // leaves key empty.
    key.clear();
    // The random folder, the host, at least the SWF's folder, the file.
    if (below.size() < 4) {
        reason = "not a game's save (no folder of its SWF above it)";
        return false;
    }
    const std::string& file = below.back();
    // The size check refuses a bare ".sol", whose name would be empty. The suffix is compared
    // without case, so "Game.SOL" passes.
    if (file.size() <= 4 || Lowered(std::string_view(file).substr(file.size() - 4)) != ".sol") {
        reason = "not a shared object (.sol)";
        return false;
    }
    const std::string name = file.substr(0, file.size() - 4);
    // Lower-cased so that "#localWithNet", "LocalHost" and "localhost" all come out as one host.
    std::string host = Lowered(below[1]);
    const bool local = host == "#localwithnet" || host == "localhost";
    if (local) {
        host = "localhost";
    } else if (host.empty() || host.front() == '#') {
        reason = "a store of Flash Player's own (" + below[1] + ") that Ruffle has no place for";
        return false;
    }
    key.push_back(Encoded(host));
    size_t first = 2;
    // A drive is skipped only when a folder is left after it. With {r, "#localWithNet", "C:",
    // "s.sol"} the size is 4, so "C:" stays as a folder. With {r, "localhost", "C:", "games",
    // "s.sol"} it is dropped, and the key is localhost/games/s.
    if (local && IsDrive(below[first]) && below.size() > 4) ++first;
    for (size_t i = first; i + 1 < below.size(); ++i) key.push_back(Encoded(below[i]));
    // Checked after encoding, which neither empties a component nor touches a leading '.', so
    // these tests see the key as Ruffle gets it.
    for (const std::string& component : key)
        if (component.empty() || component.front() == '.') {
            reason = "its key has a component " +
                     (component.empty() ? std::string("that is empty")
                                        : "starting with \".\" (" + component + ")") +
                     ", which Ruffle refuses";
            key.clear();
            return false;
        }
    // The name is not encoded but refused outright for these characters; "my save" fails for its
    // space. name.front() is safe because the file name is longer than ".sol".
    const size_t refused = name.find_first_of(RefusedInName);
    if (refused != std::string::npos || name.front() == '.') {
        reason = "its name \"" + name + "\" " +
                 (refused != std::string::npos
                      ? (name[refused] == ' ' ? std::string("holds a space")
                                              : "holds '" + std::string(1, name[refused]) + "'")
                      : std::string("starts with \".\"")) +
                 ", which Ruffle refuses";
        key.clear();
        return false;
    }
    // The name goes in without ".sol"; the caller adds it back for the file's name.
    key.push_back(name);
    return true;
}

std::string TRuffleKey::Text(const std::vector<std::string>& key) {
    std::string text;
    for (const std::string& component : key) {
        // An empty key gives empty text, with no leading or trailing '/'.
        if (!text.empty()) text += '/';
        text += component;
    }
    return text;
}
