// The process's list of ignored domains (`IgnoredDomains`, guarded by `IgnoredDomainsLock`,
// both private to this unit) and its file "fci.lvn". The list is read and changed only
// through the functions below. Every change is a read-modify-write of the file under an
// advisory lock of its folder, applied to the file's current contents, after which the
// process's list is the file's: two processes never lose each other's change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ignore/DomainNameError.h"

// True when the list holds an entry equal to domain without regard to case.
bool IsDomainIgnored(std::string_view domain);
// The entries, in list order.
std::vector<std::string> IgnoredDomainNames();

// ProgramDataFolder + "fci.lvn".
std::string IgnoreListFile();

// Replaces the list with the file's entries when the file exists (a missing file leaves
// the list as it is). A file that exists but cannot be read throws TDataFileError, leaves
// the list as it was, and is remembered: IgnoreListReadError tells why until a later load
// or change reads the file again.
void LoadIgnoreListFile();
// The freshness rule of a deletion: looks at fci.lvn (one look-up of its identity, size
// and change time) and reads it again when it is not as this process last read or wrote
// it, so that a domain another process added is on the list from the moment its add
// returned. False when the file changed and could not be read (the list then stays as it
// was, and the read error is remembered as LoadIgnoreListFile remembers it).
bool RefreshIgnoreListFile();
// The same, for a caller that holds IgnoreListFile's path (asked thousands of times a pass).
bool RefreshIgnoreListFile(const std::string& listFile);
// Why fci.lvn could not be read when it was last read; empty when it could (or was missing).
std::string IgnoreListReadError();
// Empties the list and forgets a read error, as at the start of a process.
void ResetIgnoreList();

// Appends each domain the file does not hold yet and saves the file; returns those it
// appended. Throws TDomainNameError (nothing saved) for a name the file cannot carry,
// TDataFileError when the file cannot be read or written.
std::vector<std::string> AddIgnoredDomains(const std::vector<std::string>& domains);
// Takes each domain off the list (its first entry equal without regard to case) and saves
// the file; returns the domains that were not on it. Throws TDataFileError.
std::vector<std::string> RemoveIgnoredDomains(const std::vector<std::string>& domains);
// Deletes the file and empties the list; false, with nothing changed, when the file
// exists and cannot be deleted (reason then holds the system's text).
bool ClearIgnoredDomains(std::string& reason);

// The forms fci.lvn is found in. A new file is written in the locale's character set
// without a byte-order mark; a file that is changed is written back in the form it was
// read in, so that no name it holds changes on the way.
enum class TIgnoreListForm {
    LocaleCharset,  // no byte-order mark, the locale's character set (the ANSI code page)
    Utf8,           // no byte-order mark, bytes that are valid UTF-8 with text beyond ASCII
    Utf8Mark,       // UTF-8 after its byte-order mark
    Utf16LE,        // UTF-16 after its byte-order mark, either byte order
    Utf16BE,
};

// The form of a file's bytes.
TIgnoreListForm IgnoreListFormOf(std::string_view bytes);

// Why fci.lvn, in the given form (with charset for LocaleCharset), could not hold domain
// and read it back unchanged (a line break, a NUL, a leading byte-order mark, text the
// form cannot encode); empty when it can.
std::string DomainNameProblem(std::string_view domain, const std::string& charset,
                              TIgnoreListForm form = TIgnoreListForm::LocaleCharset);

// The file format: decoding in the form of the bytes (charset for LocaleCharset) and
// splitting into lines at CR LF, CR or LF.
std::vector<std::string> DecodeIgnoreList(std::string_view bytes, const std::string& charset);
// Every entry followed by CR LF, in the given form (charset for LocaleCharset) with its
// byte-order mark, if it has one.
std::string EncodeIgnoreList(const std::vector<std::string>& domains, const std::string& charset,
                             TIgnoreListForm form = TIgnoreListForm::LocaleCharset);
