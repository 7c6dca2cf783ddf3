#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An asset bundle: named, typed assets packed into one file. The format is in README.md beside
// this file. Open checks every bound before anything is read, so a damaged or hostile file
// gives an error and never an out-of-range read.
namespace platform {
class RandomAccessFile;
}

class AssetBundle {
public:
    static constexpr std::string_view Magic = "KLBUNDLE";
    static constexpr uint32_t Version = 1;

    struct Asset {
        std::string Name;
        std::string Type;
        std::string Data;
    };

    // Nothing, with the reason in `error`, when the bytes are not a sound bundle.
    static std::shared_ptr<AssetBundle> Open(std::string bytes, std::string* error = nullptr);
    // The same over a file, whose index is read now and each asset's bytes at its first Find: a
    // bundle holds only the assets that are used. Nothing, with the reason, for no file.
    static std::shared_ptr<AssetBundle> Open(std::shared_ptr<const platform::RandomAccessFile> file,
                                             std::string* error = nullptr);
    // Nothing, with the reason in `error`, when an asset cannot be indexed (empty or too long
    // name or type, the same name and type twice, more than 4 GiB in all).
    static std::optional<std::string> Pack(const std::vector<Asset>& assets, std::string* error = nullptr);

    // The bytes of the asset with this name and type, valid while the bundle lives; nothing when
    // the bundle has none (or its file can no longer give them, which is logged).
    std::optional<std::string_view> Find(std::string_view name, std::string_view type) const;
    size_t Count() const { return index_.size(); }

private:
    struct Entry {
        std::string name;
        std::string type;
        uint32_t offset;
        uint32_t size;
    };

    // Checks the header and index at the start of `head`; false with the reason, or with `more`
    // set when `head` ends inside the index of a file of `fileSize` bytes.
    bool ReadIndex(std::string_view head, uint64_t fileSize, std::string* error, bool* more);

    std::string bytes_;  // all of them, or none for a bundle read from its file
    std::shared_ptr<const platform::RandomAccessFile> file_;
    mutable std::mutex readMutex_;
    mutable std::vector<std::optional<std::string>> read_;  // by index entry, once read from the file
    std::vector<Entry> index_;
};
