#include "platform/instance/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

DataDirectoryLock::~DataDirectoryLock() { Release(); }

DataDirectoryLock::Result DataDirectoryLock::Acquire(const std::filesystem::path& dataDirectory, std::string* error) {
    Release();
    const std::filesystem::path path = dataDirectory / FileName;
    // Not inherited by the programs the game starts (a URL's opener), which could outlive it.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot open " + path.string() + ": " + std::generic_category().message(errno);
        return Result::Failed;
    }
    int locked = 0;
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Result::Held;
        if (error) *error = "cannot lock " + path.string() + ": " + std::generic_category().message(err);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Acquired;
}

void DataDirectoryLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor drops the lock
    fd_ = -1;
}

}  // namespace platform
