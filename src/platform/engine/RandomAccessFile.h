#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// An open file read by ranges, so a large file whose parts are used one by one is never held
// whole. Reads may come from any thread.
class RandomAccessFile {
public:
    // Nothing, with the reason in `error`, when the path is not a regular file that can be opened.
    static std::shared_ptr<const RandomAccessFile> Open(const std::filesystem::path& path,
                                                        std::string* error = nullptr);
    ~RandomAccessFile();
    RandomAccessFile(const RandomAccessFile&) = delete;
    RandomAccessFile& operator=(const RandomAccessFile&) = delete;

    // The size when the file was opened.
    uint64_t Size() const { return size_; }
    // `size` bytes from `offset`; nothing when they cannot all be read (the file shrank, a read failed).
    std::optional<std::string> ReadAt(uint64_t offset, size_t size) const;

private:
    RandomAccessFile(int fd, uint64_t size) : fd_(fd), size_(size) {}
    int fd_;
    uint64_t size_;
};

}  // namespace platform
