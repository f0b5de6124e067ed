// Enumerates the entries of one folder, "." and ".." left out, in the order the file
// system returns them. Each entry is looked up once, links not followed.
#pragma once

#include <memory>
#include <string>

#include "platform/Platform.h"

namespace platform {

class DirectoryReader {
public:
    // Opens the folder at path.
    explicit DirectoryReader(const std::string& path);
    // Opens the sub-folder name of an open reader's folder; a link there is never followed.
    DirectoryReader(const DirectoryReader& parent, const std::string& name);
    ~DirectoryReader();
    DirectoryReader(const DirectoryReader&) = delete;
    DirectoryReader& operator=(const DirectoryReader&) = delete;

    bool IsOpen() const;
    // The next entry; false at the end (or when the folder is not open).
    bool Next(FileEntry& entry);

private:
    struct State;
    std::unique_ptr<State> FState;
};

}  // namespace platform
