// Ownership of what a run as root makes in another user's folders (sudo keeping HOME).
#pragma once

#include <string>

namespace platform {

// When the process runs as root and folder belongs to another user: gives the file open at
// fd, which this process has just created, to that user and the folder's group, so that
// the user's own runs can go on changing it. Nothing otherwise, and nothing when the
// system refuses.
void GiveNewFileToFolderOwner(int fd, const std::string& folder);

// The same for a file or folder open at fd that this process has just created in the
// folder open at folderFd.
void GiveNewEntryToFolderOwner(int fd, int folderFd);

}  // namespace platform
