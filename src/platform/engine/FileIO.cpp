#include "platform/engine/FileIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;
namespace {

std::string Reason(const std::string& what, const fs::path& path, int err) {
    return what + " " + path.string() + ": " + std::generic_category().message(err);
}

// Unique within the process through the counter and across processes through the pid.
fs::path TemporaryPath(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    std::string suffix = ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    return target.parent_path() / (target.filename().string() + suffix);
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; the new file is already in place, so a failure here is no error.
void SyncDirectory(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view data, std::string* error) {
    auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    if (path.empty() || !path.has_filename()) return fail("cannot write to an empty file name");

    fs::path temporary;
    int fd = -1;
    // O_EXCL: never reuse a leftover file of an earlier run that had the same pid.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = TemporaryPath(path);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail(Reason("cannot create", temporary, errno));

    auto discard = [&](const std::string& what, const fs::path& subject) {
        int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return fail(Reason(what, subject, err));
    };
    if (!WriteAll(fd, data)) return discard("cannot write", temporary);
    if (::fsync(fd) != 0) return discard("cannot flush", temporary);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return discard("cannot close", temporary);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) return discard("cannot replace", path);
    SyncDirectory(path.parent_path());
    return true;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string content;
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);  // a directory lands here (EISDIR)
            return std::nullopt;
        }
        if (got == 0) break;
        content.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return content;
}

}  // namespace platform
