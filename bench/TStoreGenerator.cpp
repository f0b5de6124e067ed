/*
 * Writes two synthetic stores of shared-object files from one random stream, so every name, size,
 * content byte and modification time follows from the seed and the order of the draws. The
 * constructor checks the options, seeds the state and fills a noise buffer. Generate then draws an
 * id folder, and for each domain a name, one to three movie folders, the shared objects and a
 * settings file; it ends with the settings root's own file. Reordering or adding any draw changes
 * every later output for the same seed.
 */
#include "TStoreGenerator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* IdLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr const char* Consonants = "bcdfghklmnprstvz";
constexpr const char* Vowels = "aeiou";
constexpr const char* Prefixes[] = {"", "", "", "www.", "cdn.", "games.", "static.", "media."};
constexpr const char* Tlds[] = {"com", "com", "com", "net", "org", "de", "co.uk", "fr", "io", "tv"};
constexpr const char* ObjectNames[] = {"settings", "highscore", "prefs", "user",
                                       "session",  "state",     "save",  "player"};
constexpr int64_t SecondsIn8Years = 8LL * 365 * 86400;
constexpr int64_t Start2012 = 1325376000;  // 2012-01-01 00:00:00 UTC

template <size_t N>
const char* Pick(const char* const (&items)[N], uint64_t random) {
    return items[random % N];
}

}  // namespace

TStoreGenerator::TStoreGenerator(TOptions options)
    : FOptions(options),
      FState(options.Seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL),
      FTimeBase(Start2012) {
    Check(FOptions);
    // One noise byte per possible file byte plus 65536, so at least 65537: any body tail fits and
    // still has many start offsets to draw from.
    FNoise.resize(static_cast<size_t>(std::max<int64_t>(FOptions.MaxSize, 1) + 65536));
    for (size_t i = 0; i < FNoise.size(); i += 8) {
        uint64_t value = NextRandom();
        std::memcpy(FNoise.data() + i, &value, std::min<size_t>(8, FNoise.size() - i));
    }
}

void TStoreGenerator::Check(const TOptions& options) {
    if (options.Domains < 1) throw std::invalid_argument("at least one domain is needed");
    if (options.Files < 2 * options.Domains + 1)
        throw std::invalid_argument(
            "too few files: each domain needs a shared object and a settings file, and the "
            "settings store its root file (files >= 2 * domains + 1)");
    if (options.MinSize < 1 || options.MaxSize < options.MinSize)
        throw std::invalid_argument("file sizes need 1 <= min-size <= max-size");
}

// splitmix64: the same sequence on every system and standard library.
uint64_t TStoreGenerator::NextRandom() {
    uint64_t z = (FState += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t TStoreGenerator::Below(uint64_t bound) {
    // A bound of 0 returns 0 without drawing, leaving the stream where it was.
    return bound == 0 ? 0 : NextRandom() % bound;
}

std::string TStoreGenerator::Word(int syllablesMin, int syllablesMax) {
    std::string word;
    // Syllables run from min to max inclusive, each a consonant and a vowel, so Word(2, 4) is 4 to
    // 8 letters.
    const int syllables =
        syllablesMin +
        static_cast<int>(Below(static_cast<uint64_t>(syllablesMax - syllablesMin + 1)));
    for (int i = 0; i < syllables; ++i) {
        word += Consonants[Below(std::strlen(Consonants))];
        word += Vowels[Below(std::strlen(Vowels))];
    }
    return word;
}

int64_t TStoreGenerator::NextSize() {
    // Log-uniform: as many files between 50 and 500 bytes as between 2 and 20 KB.
    const double unit = static_cast<double>(NextRandom() >> 11) / 9007199254740992.0;  // [0, 1)
    const double low = std::log(static_cast<double>(FOptions.MinSize));
    const double high = std::log(static_cast<double>(FOptions.MaxSize) + 1.0);
    // exp of a uniform point between log(MinSize) and log(MaxSize + 1) lies in [MinSize, MaxSize +
    // 1), and truncation yields MinSize..MaxSize; the clamp catches rounding at the ends. With 50
    // and 20000, the halfway point gives exp((3.91 + 9.90) / 2), about 1000 bytes.
    const auto size = static_cast<int64_t>(std::exp(low + unit * (high - low)));
    return std::clamp(size, FOptions.MinSize, FOptions.MaxSize);
}

void TStoreGenerator::WriteFile(const fs::path& path, int64_t size, const std::string& name) {
    // A shared-object header (magic, length, "TCSO", name, AMF version), then noise;
    // cut at the chosen size.
    std::string content;
    content.reserve(static_cast<size_t>(size) + 32 + name.size());
    // The length field counts what follows the 2-byte magic and itself, so a 300-byte file stores
    // 294.
    const auto body = static_cast<uint32_t>(size > 6 ? size - 6 : 0);
    content += '\x00';
    content += '\xBF';
    for (int shift = 24; shift >= 0; shift -= 8)
        content += static_cast<char>((body >> shift) & 0xFF);
    content += "TCSO";
    content.append("\x00\x04\x00\x00\x00\x00", 6);
    const auto nameLength = static_cast<uint16_t>(std::min<size_t>(name.size(), 0xFFFF));
    content += static_cast<char>(nameLength >> 8);
    content += static_cast<char>(nameLength & 0xFF);
    content.append(name, 0, nameLength);
    content.append("\x00\x00\x00\x03", 4);
    // When the header alone reaches size, no noise is added and the resize below cuts the header
    // short.
    if (static_cast<int64_t>(content.size()) < size) {
        const auto rest = static_cast<size_t>(size) - content.size();
        // rest is at most MaxSize, below the noise buffer's length, so the offset range is never
        // empty and the tail never runs past the buffer.
        const size_t offset = Below(FNoise.size() - rest + 1);
        content.append(FNoise.data() + offset, rest);
    }
    content.resize(static_cast<size_t>(size));

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw fs::filesystem_error("cannot create", path,
                                   std::error_code(errno, std::generic_category()));
    std::setvbuf(file, nullptr, _IONBF, 0);
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    // fclose runs whatever fwrite returned, so the file is closed before either failure throws.
    if (std::fclose(file) != 0 || !written)
        throw fs::filesystem_error("cannot write", path,
                                   std::error_code(errno, std::generic_category()));

    // Drawn after the contents, so the times also repeat for a seed; each lies in the eight years
    // after FTimeBase.
    const auto seconds = std::chrono::sys_seconds(
        std::chrono::seconds(FTimeBase + static_cast<int64_t>(Below(SecondsIn8Years))));
    fs::last_write_time(path, std::chrono::file_clock::from_sys(seconds));
}

std::string TStoreGenerator::SharedObjectRoot() {
    return ".macromedia/Flash_Player/#SharedObjects";
}

std::string TStoreGenerator::SettingsRoot() {
    return ".macromedia/Flash_Player/macromedia.com/support/flashplayer/sys";
}

std::vector<TStoreGenerator::TFile> TStoreGenerator::Generate(const fs::path& home) {
    // Checking before any draw or write leaves an existing store untouched.
    if (fs::exists(home / ".macromedia"))
        throw std::invalid_argument("a Flash Player folder exists already below " + home.string());
    std::vector<TFile> made;
    made.reserve(static_cast<size_t>(FOptions.Files));

    std::string id;
    for (int i = 0; i < 8; ++i) id += IdLetters[Below(std::strlen(IdLetters))];
    const fs::path idFolder = home / SharedObjectRoot() / id;
    const fs::path settingsRoot = home / SettingsRoot();
    fs::create_directories(idFolder);
    fs::create_directories(settingsRoot);

    // One file is the settings root's own, and each domain has one settings file; the rest are
    // shared objects spread evenly. With 1000 files and 50 domains there are 949 shared objects,
    // 18 each, and the first 49 domains take one more: 49 * 19 + 18 = 949.
    const int64_t sharedObjects = FOptions.Files - 1 - FOptions.Domains;
    const int64_t perDomain = sharedObjects / FOptions.Domains;
    const int64_t extra = sharedObjects % FOptions.Domains;

    for (int64_t d = 0; d < FOptions.Domains; ++d) {
        // Unique: the letters of the core name end where its decimal number begins.
        const std::string prefix = Pick(Prefixes, NextRandom());
        std::string domain = prefix;
        domain.append(Word(2, 4)).append(std::to_string(d)).append(1, '.');
        domain.append(Pick(Tlds, NextRandom()));
        // Now and then a site folder in mixed case: its domain is still lower case.
        std::string siteFolder = domain;
        // The character after the prefix is the word's first consonant, always lower case, so
        // shifting it by 'A' - 'a' makes it upper case. The domain recorded keeps the lower-case
        // form.
        if (Below(20) == 0)
            siteFolder[prefix.size()] = static_cast<char>(siteFolder[prefix.size()] - 'a' + 'A');

        const int64_t count = perDomain + (d < extra ? 1 : 0);
        const int movies = 1 + static_cast<int>(Below(3));
        std::vector<fs::path> movieFolders;
        std::vector<std::string> movieRelative;
        for (int m = 0; m < movies; ++m) {
            std::string relative = SharedObjectRoot() + "/" + id + "/" + siteFolder;
            const int depth = static_cast<int>(Below(3));
            for (int k = 0; k < depth; ++k) relative.append(1, '/').append(Word(1, 3));
            relative.append(1, '/').append(Word(2, 3)).append(".swf");
            movieFolders.push_back(home / relative);
            movieRelative.push_back(relative);
            fs::create_directories(movieFolders.back());
        }
        for (int64_t k = 0; k < count; ++k) {
            // Files go to the movie folders in turn, so a domain with fewer files than movies
            // leaves its later movie folders empty.
            const size_t m = static_cast<size_t>(k % movies);
            const std::string name =
                std::string(Pick(ObjectNames, NextRandom())) + std::to_string(k);
            const int64_t size = NextSize();
            WriteFile(movieFolders[m] / (name + ".sol"), size, name);
            made.push_back({movieRelative[m] + "/" + name + ".sol", domain, size});
        }

        const fs::path settingsFolder = settingsRoot / ("#" + domain);
        fs::create_directory(settingsFolder);
        // Settings files take 200 to 599 bytes, raised to MinSize and then capped at MaxSize.
        const int64_t size = std::min<int64_t>(
            std::max<int64_t>(FOptions.MinSize, 200 + Below(400)), FOptions.MaxSize);
        WriteFile(settingsFolder / "settings.sol", size, "settings");
        made.push_back({SettingsRoot() + "/#" + domain + "/settings.sol", domain, size});
    }

    const int64_t size =
        std::min<int64_t>(std::max<int64_t>(FOptions.MinSize, 300), FOptions.MaxSize);
    WriteFile(settingsRoot / "settings.sol", size, "settings");
    made.push_back({SettingsRoot() + "/settings.sol", std::string(), size});
    return made;
}

void TStoreGenerator::WriteManifest(const std::vector<TFile>& files, std::ostream& out) {
    // The root settings file's line starts with a tab, since its domain is empty.
    for (const TFile& file : files)
        out << file.Domain << '\t' << file.RelativePath << '\t' << file.Size << '\n';
}
