/*
 * Reads whole files and replaces them through a temporary file that is flushed and then renamed
 * over the target. Damaged files are set aside under names from AsideName: KeepAside renames the
 * file itself, while KeepCopyAside reads it and writes the copy through WriteFileAtomic.
 * TemporaryPath and IsTemporaryOf must agree on one name format, because RemoveTemporaries
 * recognises leftovers by name alone.
 */
#include "platform/engine/FileIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

namespace platform {
namespace fs = std::filesystem;
namespace {

std::string Reason(const std::string& what, const fs::path& path, int err) {
    return what + " " + path.string() + ": " + std::generic_category().message(err);
}

constexpr std::string_view kTemporaryMark = ".tmp.";

// Unique within the process through the counter and across processes through the pid.
fs::path TemporaryPath(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    std::string suffix = std::string(kTemporaryMark) + std::to_string(::getpid()) + "." + std::to_string(counter++);
    // The same folder keeps both names on one file system, which rename needs.
    return target.parent_path() / (target.filename().string() + suffix);
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "<target>.tmp.<pid>.<counter>" exactly, so no other file that merely starts alike is touched.
bool IsTemporaryOf(std::string_view name, std::string_view target) {
    if (name.size() <= target.size() + kTemporaryMark.size() || name.substr(0, target.size()) != target) return false;
    name.remove_prefix(target.size());
    if (name.substr(0, kTemporaryMark.size()) != kTemporaryMark) return false;
    name.remove_prefix(kTemporaryMark.size());
    // For target "a.txt", the name "a.txt.tmp.12.0" is down to "12.0" here and matches; "12" has
    // no dot and "12.0.1" leaves "0.1", which is not all digits, so both are refused.
    const auto dot = name.find('.');
    return dot != std::string_view::npos && AllDigits(name.substr(0, dot)) && AllDigits(name.substr(dot + 1));
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // One write may take only part of the data: if 4 of 10 bytes went out, the next round
        // starts at the fifth.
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
        // Only a taken name is worth another try with the next counter value; any other error
        // would come back, and its errno is reported below.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail(Reason("cannot create", temporary, errno));

    auto discard = [&](const std::string& what, const fs::path& subject) {
        // Saved first, since close and unlink may overwrite errno.
        int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return fail(Reason(what, subject, err));
    };
    if (!WriteAll(fd, data)) return discard("cannot write", temporary);
    // Flushed before the rename, or a crash could leave the target's name on data that never
    // reached the disk.
    if (::fsync(fd) != 0) return discard("cannot flush", temporary);
    int closed = ::close(fd);
    // The descriptor counts as gone even when close failed; closing it again in discard could hit
    // a file another thread has just opened.
    fd = -1;
    if (closed != 0) return discard("cannot close", temporary);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) return discard("cannot replace", path);
    SyncDirectory(path.parent_path());
    return true;
}

namespace {

// "<name>.broken", or the first free "<name>.broken.N"; the last one once all are taken.
fs::path AsideName(const fs::path& path) {
    fs::path aside = path;
    aside += ".broken";
    std::error_code ec;
    // With ".broken" and ".broken.2" present the result is ".broken.3". The loop ends after
    // building ".broken.5" without testing it, so that one may exist and gets replaced.
    // symlink_status makes a dangling link count as taken.
    for (int copy = 2; copy <= KeptBrokenCopies && fs::exists(fs::symlink_status(aside, ec)); ++copy) {
        aside = path;
        aside += ".broken." + std::to_string(copy);
    }
    return aside;
}

}  // namespace

std::optional<fs::path> KeepCopyAside(const fs::path& path, std::string* error) {
    const auto content = ReadFile(path);
    if (!content) {
        if (error) *error = Reason("cannot read", path, errno);
        return std::nullopt;
    }
    fs::path aside = AsideName(path);
    if (!WriteFileAtomic(aside, *content, error)) return std::nullopt;
    return aside;
}

std::optional<fs::path> KeepAside(const fs::path& path, std::string* error) {
    const fs::path aside = AsideName(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        if (error) *error = Reason("cannot rename", path, errno);
        return std::nullopt;
    }
    SyncDirectory(path.parent_path());
    return aside;
}

// The pid in a name is not checked against running processes, so call this only while no write of
// the same path is under way.
int RemoveTemporaries(const fs::path& path) {
    const std::string target = path.filename().string();
    const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code ec;
    // Names are gathered first and unlinked afterwards, so the folder does not change while it is
    // being iterated.
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsTemporaryOf(it->path().filename().string(), target) && !it->is_directory(ec)) {
            leftovers.push_back(it->path());
        }
    }
    int removed = 0;
    for (const auto& leftover : leftovers) removed += ::unlink(leftover.c_str()) == 0 ? 1 : 0;
    return removed;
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
        // End of file; an empty file therefore gives an empty string, not nothing.
        if (got == 0) break;
        content.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return content;
}

}  // namespace platform
