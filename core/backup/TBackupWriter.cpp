/*
 * Builds a zip in memory through libarchive. The constructor opens the archive with Append as its
 * write callback, so every block libarchive produces lands in FBytes. Add writes one entry at a
 * time, and Finish closes the archive so its bytes are complete. The first failure is kept in
 * FError, and after that every later Add or Finish returns false at once, so the calls must come
 * as: constructor, then Adds, then Finish.
 */
#include "backup/TBackupWriter.h"

#include <archive.h>
#include <archive_entry.h>

#include "backup/ArchiveMessage.h"

namespace {

// Reports the whole length as written, so libarchive never sees a short write.
la_ssize_t Append(archive*, void* target, const void* buffer, size_t length) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(buffer), length);
    return static_cast<la_ssize_t>(length);
}

// file-time ticks as seconds and nanoseconds since 1970.
void SplitTicks(int64_t ticks, time_t& seconds, long& nanoseconds) {
    constexpr int64_t TicksPerSecond = 10000000;
    int64_t whole = ticks / TicksPerSecond;
    int64_t rest = ticks % TicksPerSecond;
    // Division truncates toward zero, so a negative remainder borrows one second: ticks -1 gives
    // whole 0 and rest -1, which becomes whole -1 and rest 9999999, that is 999999900 nanoseconds.
    if (rest < 0) {
        rest += TicksPerSecond;
        --whole;
    }
    // File-time ticks count from 1601; subtracting the seconds between 1601 and 1970 gives Unix
    // time.
    seconds = static_cast<time_t>(whole - 11644473600LL);
    nanoseconds = static_cast<long>(rest * 100);
}

}  // namespace

struct TBackupWriter::State {
    archive* Archive = nullptr;
    ~State() {
        if (Archive) archive_write_free(Archive);
    }
};

TBackupWriter::TBackupWriter() : FState(std::make_unique<State>()) {
    archive* a = archive_write_new();
    FState->Archive = a;
    // A last block of one byte stops libarchive from padding the end of the zip with zero bytes.
    if (!a || archive_write_set_format_zip(a) != ARCHIVE_OK ||
        archive_write_set_options(a, "zip:compression=deflate,zip:hdrcharset=UTF-8") !=
            ARCHIVE_OK ||
        archive_write_set_bytes_in_last_block(a, 1) != ARCHIVE_OK ||
        archive_write_open2(a, &FBytes, nullptr, Append, nullptr, nullptr) != ARCHIVE_OK)
        FError = ArchiveMessage(a, "libarchive failed");
}

TBackupWriter::~TBackupWriter() = default;

bool TBackupWriter::Add(const std::string& name, std::string_view bytes, int64_t modified,
                        int64_t accessed) {
    if (!FError.empty()) return false;
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname_utf8(entry, name.c_str());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    archive_entry_set_size(entry, static_cast<la_int64_t>(bytes.size()));
    time_t seconds;
    long nanoseconds;
    SplitTicks(modified, seconds, nanoseconds);
    archive_entry_set_mtime(entry, seconds, nanoseconds);
    SplitTicks(accessed, seconds, nanoseconds);
    archive_entry_set_atime(entry, seconds, nanoseconds);
    archive* a = FState->Archive;
    // Header, data and finish run in that order and stop at the first failure; the data counts
    // only if every byte was taken.
    bool done = archive_write_header(a, entry) == ARCHIVE_OK &&
                archive_write_data(a, bytes.data(), bytes.size()) ==
                    static_cast<la_ssize_t>(bytes.size()) &&
                archive_write_finish_entry(a) == ARCHIVE_OK;
    // The entry is freed on both success and failure.
    archive_entry_free(entry);
    if (!done) {
        FError = name + ": " + ArchiveMessage(a, "libarchive failed");
    }
    return done;
}

bool TBackupWriter::Finish() {
    if (!FError.empty()) return false;
    if (archive_write_close(FState->Archive) != ARCHIVE_OK) {
        FError = ArchiveMessage(FState->Archive, "libarchive failed");
        return false;
    }
    return true;
}
