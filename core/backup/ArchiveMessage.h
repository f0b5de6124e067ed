// libarchive's message of an archive's last error as the program shows it.
#pragma once

#include <string>

struct archive;

// The message of a's last error without the line break some of libarchive's messages end
// in; otherwise when there is none.
std::string ArchiveMessage(archive* a, const char* otherwise);
