// The process-wide list of ignored domains, its lock and its file "fci.lvn".
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "ignore/TDomainList.h"

// Changed on the window thread only, each change under IgnoredDomainsLock; the deleter
// thread reads it under the same lock.
extern TDomainList IgnoredDomains;
extern std::mutex IgnoredDomainsLock;

// True when the list holds an entry equal to domain without regard to case.
bool IsDomainIgnored(std::string_view domain);

// ProgramDataFolder + "fci.lvn".
std::string IgnoreListFile();

// Fills IgnoredDomains from the file when it exists. A file that exists but cannot be
// read throws TDataFileError and leaves the list as it was.
void LoadIgnoreListFile();
// Writes IgnoredDomains to the file, replacing it atomically; throws TDataFileError.
void SaveIgnoreListFile();

// The file format: decoding (byte-order marks, the locale's character set otherwise)
// and splitting into lines at CR LF, CR or LF.
std::vector<std::string> DecodeIgnoreList(std::string_view bytes, const std::string& charset);
// Every entry followed by CR LF, in the given character set, without byte-order mark.
std::string EncodeIgnoreList(const std::vector<std::string>& domains, const std::string& charset);
