/*
 * Reads a backup zip from memory, entry by entry, through libarchive, and refuses anything unsafe
 * or too large. The constructor checks the archive's size and opens it as a zip only. It also
 * walks the central directory itself to collect the Unix special files. Each Next call then yields
 * one regular file with its name split into components. A failure is final: Next returns false
 * from then on, with FError holding why.
 */
#include "backup/TBackupReader.h"

#include <archive.h>
#include <archive_entry.h>

#include "backup/ArchiveMessage.h"

namespace {

// Zip fields are little-endian; callers check that the bytes read lie inside zip.
uint32_t Read16(std::string_view bytes, size_t at) {
    return static_cast<unsigned char>(bytes[at]) |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

uint32_t Read32(std::string_view bytes, size_t at) {
    return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

uint64_t Read64(std::string_view bytes, size_t at) {
    return Read32(bytes, at) | uint64_t{Read32(bytes, at + 4)} << 32;
}

// The names of the entries whose central directory record, made on Unix, gives a kind of
// file that is neither a regular file, a folder nor a link: libarchive hands a FIFO on as
// a regular file. What cannot be read here is left to libarchive, which refuses it.
std::set<std::string> SpecialEntries(std::string_view zip) {
    std::set<std::string> special;
    constexpr size_t EndSize = 22;
    if (zip.size() < EndSize) return special;
    // The end record is 22 bytes plus a comment of up to 0xFFFF bytes. It is searched backwards
    // from the last offset it fits at, down to lowest. If it is not found, no entry is marked
    // special.
    size_t end = zip.size() - EndSize;
    const size_t lowest = zip.size() > EndSize + 0xFFFF ? zip.size() - EndSize - 0xFFFF : 0;
    while (Read32(zip, end) != 0x06054b50) {
        if (end == lowest) return special;
        --end;
    }
    // The end record gives the entry count at offset 10 and the central directory's offset at 16.
    // All-ones values send the reader to the zip64 record for the real ones.
    uint64_t count = Read16(zip, end + 10);
    uint64_t start = Read32(zip, end + 16);
    // The zip64 end record, found through its locator just before the end record.
    if ((count == 0xFFFF || start == 0xFFFFFFFF) && end >= 20 &&
        Read32(zip, end - 20) == 0x07064b50) {
        const uint64_t record = Read64(zip, end - 20 + 8);
        // The zip64 record must lie wholly inside the data, at least 56 bytes, and carry its
        // signature; otherwise no entry is marked special.
        if (record > zip.size() || zip.size() - record < 56 || Read32(zip, record) != 0x06064b50)
            return special;
        count = Read64(zip, record + 32);
        start = Read64(zip, record + 48);
    }
    uint64_t at = start;
    for (uint64_t i = 0; i < count; ++i) {
        // A central directory header is 46 bytes followed by its name, extra field and comment. A
        // header that runs past the data or lacks its signature ends the walk.
        if (at > zip.size() || zip.size() - at < 46 || Read32(zip, at) != 0x02014b50) break;
        const size_t nameLength = Read16(zip, at + 28);
        const size_t extra = Read16(zip, at + 30);
        const size_t comment = Read16(zip, at + 32);
        if (zip.size() - at - 46 < nameLength + extra + comment) break;
        // The upper 16 bits of the external attributes hold the Unix mode, and 0170000 masks its
        // file type. Only entries made on Unix (host byte 3) are judged. Type 0 counts as
        // ordinary.
        const uint32_t type = (Read32(zip, at + 38) >> 16) & 0170000;
        if (Read16(zip, at + 4) >> 8 == 3 && type != 0 && type != 0100000 && type != 0040000 &&
            type != 0120000)
            special.emplace(zip.substr(at + 46, nameLength));
        at += 46 + nameLength + extra + comment;
    }
    return special;
}

}  // namespace

struct TBackupReader::State {
    archive* Archive = nullptr;
    ~State() {
        if (Archive) archive_read_free(Archive);
    }
};

// An archive that is too large fails before libarchive sees it. FPacked keeps the size for the
// unpack ratio check. archive_read_open_memory reads bytes in place, so bytes must outlive the
// reader.
TBackupReader::TBackupReader(std::string_view bytes, TBackupLimits limits)
    : FState(std::make_unique<State>()), FLimits(limits), FPacked(bytes.size()) {
    if (bytes.size() > FLimits.ArchiveSize) {
        Fail("the archive is larger than " + std::to_string(FLimits.ArchiveSize >> 20) + " MiB");
        return;
    }
    FState->Archive = archive_read_new();
    // The central directory is read (the zip's own list of its entries), not the local
    // headers alone; only the zip format is understood.
    if (!FState->Archive ||
        archive_read_support_format_zip_seekable(FState->Archive) != ARCHIVE_OK ||
        archive_read_open_memory(FState->Archive, bytes.data(), bytes.size()) != ARCHIVE_OK) {
        Fail("not a zip archive: " + ArchiveMessage(FState->Archive, "it cannot be opened"));
        return;
    }
    FSpecial = SpecialEntries(bytes);
}

TBackupReader::~TBackupReader() = default;

// Marking the reader done makes every later Next return false; returning false lets callers write
// return Fail(...).
bool TBackupReader::Fail(std::string why) {
    FError = std::move(why);
    FDone = true;
    return false;
}

// The checks run in order, and the first one that fails sets why. "a//b" fails on its empty middle
// component, "C:x" on the drive letter, and a trailing slash on an empty last component.
bool TBackupReader::SplitName(const std::string& name, std::vector<std::string>& components,
                              std::string& why) {
    components.clear();
    if (name.empty()) {
        why = "an entry without a name";
        return false;
    }
    if (name.front() == '/') {
        why = "an absolute path";
        return false;
    }
    if (name.find('\\') != std::string::npos) {
        why = "a backslash in the name";
        return false;
    }
    if (name.find('\0') != std::string::npos) {
        why = "a zero byte in the name";
        return false;
    }
    if (name.size() >= 2 && name[1] == ':' &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
        why = "a drive letter";
        return false;
    }
    size_t start = 0;
    while (true) {
        const size_t slash = name.find('/', start);
        std::string component =
            name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (component.empty() || component == "." || component == "..") {
            why = "an empty, \".\" or \"..\" component";
            return false;
        }
        components.push_back(std::move(component));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

// Each pass handles one header; a folder is checked and recorded, then skipped, so a call returns
// only for a file, the end or a failure.
bool TBackupReader::Next(TBackupEntry& entry) {
    while (!FDone) {
        archive_entry* header = nullptr;
        const int status = archive_read_next_header(FState->Archive, &header);
        if (status == ARCHIVE_EOF) {
            FDone = true;
            return false;
        }
        if (status != ARCHIVE_OK)
            return Fail("the archive is damaged: " + ArchiveMessage(FState->Archive, "unreadable"));
        // Every header counts toward EntryCount, folders included.
        if (++FEntries > FLimits.EntryCount)
            return Fail("more than " + std::to_string(FLimits.EntryCount) + " entries");
        const char* utf8 = archive_entry_pathname_utf8(header);
        const char* raw = archive_entry_pathname(header);
        // The UTF-8 name is preferred, then the raw one; when neither exists the name is empty,
        // and SplitName refuses it.
        std::string name = utf8 ? utf8 : raw ? raw : "";
        std::string why;
        const bool folder = archive_entry_filetype(header) == AE_IFDIR;
        // A folder loses one trailing slash, so it splits like a file name and shares FSeen with
        // files.
        if (folder && !name.empty() && name.back() == '/') name.pop_back();
        std::vector<std::string> components;
        if (!SplitName(name, components, why)) return Fail("\"" + name + "\": " + why);
        if (archive_entry_hardlink(header) || archive_entry_symlink(header) ||
            (!folder && archive_entry_filetype(header) != AE_IFREG) ||
            FSpecial.count(raw ? raw : "") || FSpecial.count(name))
            return Fail("\"" + name + "\": a link, a device or another special entry");
        // Because folders are recorded too, a file and a folder with the same name also count as a
        // duplicate.
        if (!FSeen.insert(name).second) return Fail("\"" + name + "\": an entry named twice");
        if (folder) continue;  // folders come with the files in them
        // The declared size sets the reserve and is compared with the bytes actually read.
        if (!archive_entry_size_is_set(header))
            return Fail("\"" + name + "\": an entry that does not say its size");
        const int64_t declared = archive_entry_size(header);
        if (declared < 0 || static_cast<uint64_t>(declared) > FLimits.FileSize)
            return Fail("\"" + name + "\": larger than " + std::to_string(FLimits.FileSize >> 20) +
                        " MiB");
        entry.Name = name;
        entry.Components = std::move(components);
        entry.Bytes.clear();
        entry.Bytes.reserve(static_cast<size_t>(declared));
        char buffer[65536];
        while (true) {
            const la_ssize_t got = archive_read_data(FState->Archive, buffer, sizeof buffer);
            if (got < 0)
                return Fail("\"" + name +
                            "\": " + ArchiveMessage(FState->Archive, "cannot be read"));
            if (got == 0) break;
            // The limits are checked for each chunk before it is appended, and FTotal runs across
            // all entries. With Ratio r and a 1 MiB archive, the files may unpack to at most r MiB
            // plus RatioAllowance bytes.
            FTotal += static_cast<uint64_t>(got);
            if (entry.Bytes.size() + static_cast<size_t>(got) > static_cast<size_t>(declared))
                return Fail("\"" + name + "\": holds more bytes than it says");
            if (FTotal > FLimits.TotalSize)
                return Fail("the files unpacked are larger than " +
                            std::to_string(FLimits.TotalSize >> 20) + " MiB");
            if (FTotal > FLimits.Ratio * FPacked + FLimits.RatioAllowance)
                return Fail("the files unpack to more than " + std::to_string(FLimits.Ratio) +
                            " times the archive's size (a zip bomb?)");
            entry.Bytes.append(buffer, static_cast<size_t>(got));
        }
        // An entry that ends short fails rather than returning partial bytes.
        if (entry.Bytes.size() != static_cast<size_t>(declared))
            return Fail("\"" + name + "\": holds fewer bytes than it says (cut short)");
        return true;
    }
    // This is reached only once the reader is done, after the end or a failure.
    return false;
}
