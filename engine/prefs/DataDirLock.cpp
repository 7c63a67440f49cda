/*
 * Holds a folder by keeping one locked descriptor open. Acquire stores it in fd_ only once flock
 * has succeeded, so a non-negative fd_ means the lock is held.
 */
#include "engine/prefs/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mv {

bool DataDirLock::Acquire(const std::string& dir, std::string& error, bool* inUse) {
    // Any earlier lock goes first, so a failed call leaves none held.
    Release();
    if (inUse) *inUse = false;
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the data folder " + dir + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept because close may change errno before it is examined.
        const int err = errno;
        ::close(fd);
        if (inUse) *inUse = err == EWOULDBLOCK;
        error = err == EWOULDBLOCK
                    ? "the data folder " + dir + " is in use by another running instance of the game"
                    : "cannot lock the data folder " + dir + ": " + std::strerror(err);
        return false;
    }
    fd_ = fd;
    return true;
}

void DataDirLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace mv
