#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An asset bundle: named, typed assets packed into one file. The format is in README.md beside
// this file. Open checks every bound before anything is read, so a damaged or hostile file
// gives an error and never an out-of-range read.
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
    // The same over bytes that `storage` keeps valid (a mapped file, say), which the bundle holds.
    static std::shared_ptr<AssetBundle> Open(std::shared_ptr<const void> storage, std::string_view bytes,
                                             std::string* error = nullptr);
    // Nothing, with the reason in `error`, when an asset cannot be indexed (empty or too long
    // name or type, the same name and type twice, more than 4 GiB in all).
    static std::optional<std::string> Pack(const std::vector<Asset>& assets, std::string* error = nullptr);

    // The bytes of the asset with this name and type, valid while the bundle lives; nothing when
    // the bundle has none.
    std::optional<std::string_view> Find(std::string_view name, std::string_view type) const;
    size_t Count() const { return index_.size(); }

private:
    struct Entry {
        std::string name;
        std::string type;
        uint32_t offset;
        uint32_t size;
    };

    std::shared_ptr<const void> storage_;
    std::string_view bytes_;
    std::vector<Entry> index_;
};
