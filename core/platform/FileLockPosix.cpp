// POSIX implementation of the data files' advisory lock.
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "platform/DataFileError.h"
#include "platform/FileLock.h"

namespace platform {

namespace {

int Descriptor(void* handle) {
    return static_cast<int>(reinterpret_cast<intptr_t>(handle));
}

}  // namespace

FileLock::FileLock(const std::string& lockFile) {
    // O_NONBLOCK: a FIFO put in the lock file's place must not stop the program. Read
    // only, which flock needs no more than, and made with the user's umask: a lock file
    // that a run as root made stays usable by the user's own runs.
    int fd = open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) throw TDataFileError(lockFile, std::strerror(errno));
    while (flock(fd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        close(fd);
        throw TDataFileError(lockFile, std::strerror(error));
    }
    FHandle = reinterpret_cast<void*>(static_cast<intptr_t>(fd));
}

FileLock::~FileLock() {
    close(Descriptor(FHandle));
}

}  // namespace platform
