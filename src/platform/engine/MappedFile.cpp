/*
 * Opens a regular file, maps all of it read-only and gives the mapping to a shared object that
 * unmaps it when the last holder lets go. Failures come back as null plus a text built from the
 * saved errno.
 */
#include "platform/engine/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& path, std::string* error) {
    auto fail = [&](const char* what, int code) -> std::shared_ptr<const MappedFile> {
        if (error) *error = std::string(what) + " " + path.string() + ": " + std::generic_category().message(code);
        return nullptr;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail("cannot open", errno);
    struct stat info {};
    // Anything but a regular file is reported as EISDIR, whatever it really is.
    const int statCode = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EISDIR;
    const auto size = static_cast<size_t>(info.st_size);
    // mmap refuses a length of 0, so an empty file keeps a null pointer and still counts as
    // success.
    void* data = statCode != 0 || size == 0 ? nullptr : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    // errno is saved here because the close below may overwrite it.
    const int mapCode = data == MAP_FAILED ? errno : 0;
    ::close(fd);  // a mapping outlives its descriptor
    if (statCode != 0) return fail("cannot read", statCode);
    if (mapCode != 0) return fail("cannot map", mapCode);
    return std::shared_ptr<const MappedFile>(new MappedFile(data, size));
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(data_, size_);
}

}  // namespace platform
