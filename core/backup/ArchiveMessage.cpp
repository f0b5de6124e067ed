/*
 * Turns libarchive's last error into a message without trailing line breaks, falling back to
 * otherwise when none remains.
 */
#include "backup/ArchiveMessage.h"

#include <archive.h>

std::string ArchiveMessage(archive* a, const char* otherwise) {
    const char* text = a ? archive_error_string(a) : nullptr;
    std::string message = text ? text : "";
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return message.empty() ? otherwise : message;
}
