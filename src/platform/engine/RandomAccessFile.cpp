/*
 * Holds one descriptor open for the object's life and serves byte ranges from it. Each read passes
 * its own offset to pread, which leaves the file position alone, so threads can share the
 * descriptor without a lock.
 */
#include "platform/engine/RandomAccessFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

std::shared_ptr<const RandomAccessFile> RandomAccessFile::Open(const std::filesystem::path& path, std::string* error) {
    auto fail = [&](int code) -> std::shared_ptr<const RandomAccessFile> {
        if (error) *error = "cannot read " + path.string() + ": " + std::generic_category().message(code);
        return nullptr;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    struct stat info {};
    const int code = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EISDIR;
    // No object owns the descriptor yet, so it is closed by hand here.
    if (code != 0) {
        ::close(fd);
        return fail(code);
    }
    return std::shared_ptr<const RandomAccessFile>(new RandomAccessFile(fd, static_cast<uint64_t>(info.st_size)));
}

RandomAccessFile::~RandomAccessFile() { ::close(fd_); }

std::optional<std::string> RandomAccessFile::ReadAt(uint64_t offset, size_t size) const {
    std::string bytes(size, '\0');
    size_t done = 0;
    while (done < size) {
        // pread may return less than asked: if 60 of 100 bytes arrive, the next turn asks for 40
        // at offset + 60.
        const ssize_t got = ::pread(fd_, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        // Zero means the end of the file came before the range was full; the partial bytes are
        // dropped.
        if (got <= 0) return std::nullopt;
        done += static_cast<size_t>(got);
    }
    return bytes;
}

}  // namespace platform
