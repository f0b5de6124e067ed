#include "ignore/IgnoreList.h"

#include <memory>
#include <mutex>

#include "ignore/TDomainList.h"
#include "platform/DataFileError.h"
#include "platform/DataFiles.h"
#include "platform/FileLock.h"
#include "platform/PathLookup.h"
#include "platform/PathText.h"
#include "platform/TextConversion.h"
#include "platform/Utf8.h"
#include "settings/DataFolder.h"

namespace {

// Changed under IgnoredDomainsLock by the thread that edits the list; the deleter and
// report threads read it under the same lock.
TDomainList IgnoredDomains;
std::string ReadError;
std::mutex IgnoredDomainsLock;
// The file's stamp when this process last read or wrote it, under IgnoredDomainsLock:
// the list is at least as new as the file was then. Unknown at the start and after a
// reset, so that the next freshness check reads the file.
platform::DataFileStamp LoadedStamp;
bool LoadedStampKnown = false;
// Taken around a freshness check's reading, so that threads that find the file changed at
// the same moment read it once.
std::mutex RefreshLock;

// The folder's lock, taken around every read-modify-write of the file.
std::string IgnoreListLockFile() {
    return IgnoreListFile() + ".lock";
}

// The file's entries and the form it holds them in: false when it is missing (the form is
// then a new file's); throws TDataFileError when it exists and cannot be read (the reason
// is remembered).
// The stamp is the file's before it was read (stamp), so that a change made while it is
// read shows at the next check.
bool ReadIgnoreListFile(std::vector<std::string>& domains, TIgnoreListForm& form,
                        platform::DataFileStamp& stamp) {
    form = TIgnoreListForm::LocaleCharset;
    const std::string path = IgnoreListFile();
    stamp = platform::StampOfDataFile(path);
    std::string bytes, reason;
    switch (platform::ReadWholeFile(path, bytes, reason)) {
        case platform::ReadStatus::Missing: {
            std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
            ReadError.clear();
            return false;
        }
        case platform::ReadStatus::Failed: {
            std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
            ReadError = reason;
            throw TDataFileError(path, reason);
        }
        case platform::ReadStatus::Ok:
            break;
    }
    domains = DecodeIgnoreList(bytes, platform::LocaleCharset());
    form = IgnoreListFormOf(bytes);
    std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
    ReadError.clear();
    return true;
}

void ReplaceList(std::vector<std::string> domains) {
    std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
    IgnoredDomains.Assign(std::move(domains));
}

// The list as read from the file in the state stamp tells.
void ReplaceList(std::vector<std::string> domains, const platform::DataFileStamp& stamp) {
    std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
    IgnoredDomains.Assign(std::move(domains));
    LoadedStamp = stamp;
    LoadedStampKnown = true;
}

// The file read, missing or not: the list is as new as the file in the state stamp tells.
void NoteStamp(const platform::DataFileStamp& stamp) {
    std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
    LoadedStamp = stamp;
    LoadedStampKnown = true;
}

void WriteIgnoreListFile(const std::vector<std::string>& domains, TIgnoreListForm form) {
    platform::ReplaceFileAtomically(IgnoreListFile(),
                                    EncodeIgnoreList(domains, platform::LocaleCharset(), form));
}

}  // namespace

bool IsDomainIgnored(std::string_view domain) {
    std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
    return IgnoredDomains.Contains(domain);
}

std::vector<std::string> IgnoredDomainNames() {
    std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
    return IgnoredDomains.Items();
}

std::string IgnoreListFile() {
    return ProgramDataFolder() + platform::PathSeparator + "fci.lvn";
}

std::string IgnoreListReadError() {
    std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
    return ReadError;
}

void ResetIgnoreList() {
    std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
    IgnoredDomains.Clear();
    ReadError.clear();
    LoadedStampKnown = false;
}

namespace {

// Calls take for each line of text, split at CR LF, CR or LF; a last line without its
// line end counts as well.
template <typename Take>
void ForEachLine(std::string_view text, Take take) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        take(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) take(text.substr(start));
}

}  // namespace

TIgnoreListForm IgnoreListFormOf(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return TIgnoreListForm::Utf16LE;
    if (bytes.starts_with("\xFE\xFF")) return TIgnoreListForm::Utf16BE;
    if (bytes.starts_with("\xEF\xBB\xBF")) return TIgnoreListForm::Utf8Mark;
    // Text beyond ASCII that is valid UTF-8 is taken as UTF-8 (what editors write without
    // a mark today); in a legacy character set such bytes hardly ever form names.
    bool beyondAscii = false;
    for (size_t pos = 0; pos < bytes.size();) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        char32_t code;
        const size_t length = platform::DecodeUtf8(bytes, pos, code);
        if (length == 0) return TIgnoreListForm::LocaleCharset;
        beyondAscii = true;
        pos += length;
    }
    return beyondAscii ? TIgnoreListForm::Utf8 : TIgnoreListForm::LocaleCharset;
}

std::vector<std::string> DecodeIgnoreList(std::string_view bytes, const std::string& charset) {
    std::string converted;
    std::string_view text;
    switch (IgnoreListFormOf(bytes)) {
        case TIgnoreListForm::Utf16LE:
            text = converted = platform::ConvertText(bytes.substr(2), "UTF-16LE", "UTF-8");
            break;
        case TIgnoreListForm::Utf16BE:
            text = converted = platform::ConvertText(bytes.substr(2), "UTF-16BE", "UTF-8");
            break;
        case TIgnoreListForm::Utf8Mark:
            text = bytes.substr(3);
            break;
        case TIgnoreListForm::Utf8:
            text = bytes;
            break;
        case TIgnoreListForm::LocaleCharset:
            text = converted = platform::ConvertText(bytes, charset, "UTF-8");
            break;
    }

    // Counted first, so that the list is allocated once at its size, however many lines.
    size_t count = 0;
    ForEachLine(text, [&](std::string_view) { ++count; });
    std::vector<std::string> lines;
    lines.reserve(count);
    ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string EncodeIgnoreList(const std::vector<std::string>& domains, const std::string& charset,
                             TIgnoreListForm form) {
    std::string text;
    for (const auto& domain : domains) text.append(domain).append("\r\n");
    switch (form) {
        case TIgnoreListForm::LocaleCharset:
            break;
        case TIgnoreListForm::Utf8:
            return text;
        case TIgnoreListForm::Utf8Mark:
            return "\xEF\xBB\xBF" + text;
        case TIgnoreListForm::Utf16LE:
            return "\xFF\xFE" + platform::ConvertText(text, "UTF-8", "UTF-16LE");
        case TIgnoreListForm::Utf16BE:
            return "\xFE\xFF" + platform::ConvertText(text, "UTF-8", "UTF-16BE");
    }
    return platform::ConvertText(text, "UTF-8", charset);
}

void LoadIgnoreListFile() {
    std::vector<std::string> domains;
    TIgnoreListForm form;
    platform::DataFileStamp stamp;
    if (ReadIgnoreListFile(domains, form, stamp))
        ReplaceList(std::move(domains), stamp);
    else
        NoteStamp(stamp);
}

bool RefreshIgnoreListFile() {
    return RefreshIgnoreListFile(IgnoreListFile());
}

bool RefreshIgnoreListFile(const std::string& listFile) {
    const platform::DataFileStamp now = platform::StampOfDataFile(listFile);
    auto fresh = [&now] {
        std::lock_guard<std::mutex> guard(IgnoredDomainsLock);
        return LoadedStampKnown && LoadedStamp == now;
    };
    if (fresh()) return true;
    std::lock_guard<std::mutex> reading(RefreshLock);
    if (fresh()) return true;  // another thread read it meanwhile
    try {
        LoadIgnoreListFile();
    } catch (const TDataFileError&) {
        return false;
    }
    return true;
}

std::string DomainNameProblem(std::string_view domain, const std::string& charset,
                              TIgnoreListForm form) {
    if (domain.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        return "a domain name cannot hold a line break or a NUL character";
    if (domain.substr(0, 3) == "\xEF\xBB\xBF" || domain.substr(0, 2) == "\xFF\xFE" ||
        domain.substr(0, 2) == "\xFE\xFF")
        return "a domain name cannot begin with a byte-order mark";
    const std::vector<std::string> back =
        DecodeIgnoreList(EncodeIgnoreList({std::string(domain)}, charset, form), charset);
    if (back.size() != 1 || back.front() != domain)
        return "the ignore list file (in " +
               (form == TIgnoreListForm::LocaleCharset ? "the character set " + charset
                : form == TIgnoreListForm::Utf16LE || form == TIgnoreListForm::Utf16BE
                    ? std::string("UTF-16")
                    : std::string("UTF-8")) +
               ") cannot hold this name unchanged";
    return {};
}

namespace {

// One change of the list as a read-modify-write of the file under the folder's lock, given
// the list and the form the file is written back in. The change is made to the file's
// current contents and becomes the process's list before
// the file is written, so that a change whose save fails still holds for this run. When
// the lock cannot be taken the change is made to the process's list alone and the error
// goes on; a file that cannot be read changes nothing.
template <typename Change>
void ChangeIgnoreList(Change change) {
    platform::ForceDirectories(ProgramDataFolder());
    std::unique_ptr<platform::FileLock> lock;
    TDomainList list;
    try {
        lock = std::make_unique<platform::FileLock>(IgnoreListLockFile());
    } catch (const TDataFileError&) {
        list.Assign(IgnoredDomainNames());
        if (change(list, TIgnoreListForm::LocaleCharset)) ReplaceList(list.Items());
        throw;
    }
    std::vector<std::string> current;
    TIgnoreListForm form;
    platform::DataFileStamp stamp;
    if (!ReadIgnoreListFile(current, form, stamp)) current = {};
    list.Assign(std::move(current));
    const bool changed = change(list, form);
    ReplaceList(list.Items(), stamp);
    if (!changed) return;
    WriteIgnoreListFile(list.Items(), form);
    // Still under the folder's lock: the file is the one just written.
    NoteStamp(platform::StampOfDataFile(IgnoreListFile()));
}

}  // namespace

std::vector<std::string> AddIgnoredDomains(const std::vector<std::string>& domains) {
    const std::string charset = platform::LocaleCharset();
    std::vector<std::string> added;
    ChangeIgnoreList([&](TDomainList& list, TIgnoreListForm form) {
        // Every name is checked against the form the file is in before any is added.
        for (const std::string& domain : domains) {
            const std::string problem = DomainNameProblem(domain, charset, form);
            if (!problem.empty()) throw TDomainNameError(problem);
        }
        added.clear();
        for (const std::string& domain : domains) {
            if (list.Contains(domain)) continue;
            list.Add(domain);
            added.push_back(domain);
        }
        return !added.empty();
    });
    return added;
}

std::vector<std::string> RemoveIgnoredDomains(const std::vector<std::string>& domains) {
    std::vector<std::string> missing;
    ChangeIgnoreList([&](TDomainList& list, TIgnoreListForm) {
        missing.clear();
        bool changed = false;
        for (const std::string& domain : domains) {
            const int index = list.IndexOf(domain);
            if (index < 0) {
                missing.push_back(domain);
                continue;
            }
            list.Delete(index);
            changed = true;
        }
        return changed;
    });
    return missing;
}

bool ClearIgnoredDomains(std::string& reason) {
    const std::string path = IgnoreListFile();
    if (platform::KindOfPath(path) != platform::PathKind::Missing) {
        platform::FileLock lock(IgnoreListLockFile());
        if (!platform::DeleteDataFile(path, reason)) return false;
    }
    ResetIgnoreList();
    return true;
}
