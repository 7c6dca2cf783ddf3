#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A file mapped read-only into memory: its pages are read when first touched, so the parts of a
// large file that are never used cost no memory. The bytes stay valid while the object lives, and
// a file replaced by a rename meanwhile keeps them; one rewritten in place must not be mapped.
class MappedFile {
public:
    // Nothing, with the reason in `error`, when the file cannot be opened or mapped.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& path, std::string* error = nullptr);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }

private:
    MappedFile(void* data, size_t size) : data_(data), size_(size) {}
    void* data_;  // null for an empty file, which maps nothing
    size_t size_;
};

}  // namespace platform
