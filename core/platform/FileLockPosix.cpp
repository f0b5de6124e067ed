// POSIX implementation of the data files' advisory lock.
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "platform/DataFileError.h"
#include "platform/FileLock.h"
#include "platform/PathText.h"
#include "platform/PosixOwner.h"
#include "platform/SystemErrorText.h"

namespace platform {

namespace {

int Descriptor(void* handle) {
    return static_cast<int>(reinterpret_cast<intptr_t>(handle));
}

}  // namespace

FileLock::FileLock(const std::string& lockFile, bool shared) {
    // O_NONBLOCK: a FIFO put in the lock file's place must not stop the program. Read
    // only, which flock needs no more than, and made with the user's umask (and given to
    // the folder's owner when root makes it there): a lock file that a run as root made
    // stays usable by the user's own runs.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = -1;
    for (int attempt = 0; attempt < 10 && fd < 0; ++attempt) {
        fd = open(lockFile.c_str(), flags | O_CREAT | O_EXCL, 0666);
        if (fd >= 0)
            GiveNewFileToFolderOwner(fd, std::string(FolderPart(lockFile)));
        else if (errno == EEXIST)
            fd = open(lockFile.c_str(), flags);  // missing again: removed meanwhile
        if (fd < 0 && errno != ENOENT) break;
    }
    if (fd < 0) throw TDataFileError(lockFile, SystemErrorText(errno));
    while (flock(fd, shared ? LOCK_SH : LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        close(fd);
        throw TDataFileError(lockFile, SystemErrorText(error));
    }
    FHandle = reinterpret_cast<void*>(static_cast<intptr_t>(fd));
}

FileLock::~FileLock() {
    close(Descriptor(FHandle));
}

}  // namespace platform
