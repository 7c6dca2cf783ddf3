#include "core/base/AssetBundle.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

namespace {

// Smallest index entry: name and type of one byte each.
constexpr size_t kMinEntrySize = 2 + 1 + 1 + 1 + 4 + 4;
constexpr size_t kHeaderSize = AssetBundle::Magic.size() + 4 + 4;

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Take(size_t count, std::string_view& out) {
        if (count > bytes_.size() - pos_) return false;
        out = bytes_.substr(pos_, count);
        pos_ += count;
        return true;
    }
    template <class T>
    bool TakeUint(T& out) {
        std::string_view raw;
        if (!Take(sizeof(T), raw)) return false;
        out = 0;
        for (size_t i = 0; i < sizeof(T); ++i) out |= static_cast<T>(static_cast<unsigned char>(raw[i])) << (8 * i);
        return true;
    }
    size_t Position() const { return pos_; }
    size_t Remaining() const { return bytes_.size() - pos_; }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

template <class T>
void PutUint(std::string& out, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Each puts the reason into `error` and gives the empty result of its caller.
std::nullptr_t Refuse(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return nullptr;
}

std::nullopt_t RefusePack(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string bytes, std::string* error) {
    auto owned = std::make_shared<const std::string>(std::move(bytes));
    const std::string_view view = *owned;
    return Open(std::move(owned), view, error);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::shared_ptr<const void> storage, std::string_view bytes,
                                               std::string* error) {
    auto bundle = std::make_shared<AssetBundle>();
    bundle->storage_ = std::move(storage);
    bundle->bytes_ = bytes;
    Reader reader(bundle->bytes_);

    std::string_view magic;
    uint32_t version = 0, count = 0;
    if (!reader.Take(Magic.size(), magic) || magic != Magic) return Refuse(error, "not an asset bundle");
    if (!reader.TakeUint(version) || version != Version) return Refuse(error, "unsupported bundle version");
    if (!reader.TakeUint(count)) return Refuse(error, "truncated header");
    // Checked before reserving, so a huge count cannot exhaust memory.
    if (count > reader.Remaining() / kMinEntrySize) return Refuse(error, "index larger than the file");

    bundle->index_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t nameSize = 0;
        uint8_t typeSize = 0;
        std::string_view name, type;
        Entry entry{};
        if (!reader.TakeUint(nameSize) || !reader.Take(nameSize, name) || !reader.TakeUint(typeSize) ||
            !reader.Take(typeSize, type) || !reader.TakeUint(entry.offset) || !reader.TakeUint(entry.size))
            return Refuse(error, "truncated index");
        if (name.empty() || type.empty()) return Refuse(error, "asset without name or type");
        entry.name = name;
        entry.type = type;
        bundle->index_.push_back(std::move(entry));
    }

    const uint64_t dataStart = reader.Position();
    const uint64_t fileSize = bundle->bytes_.size();
    std::set<std::pair<std::string_view, std::string_view>> seen;
    std::vector<const Entry*> byOffset;
    for (const auto& entry : bundle->index_) {
        if (!seen.emplace(entry.name, entry.type).second) return Refuse(error, "asset listed twice: " + entry.name);
        const uint64_t end = uint64_t{entry.offset} + entry.size;
        if (entry.offset < dataStart || end > fileSize) return Refuse(error, "asset outside the data: " + entry.name);
        byOffset.push_back(&entry);
    }
    std::sort(byOffset.begin(), byOffset.end(), [](const Entry* a, const Entry* b) { return a->offset < b->offset; });
    for (size_t i = 1; i < byOffset.size(); ++i) {
        if (uint64_t{byOffset[i - 1]->offset} + byOffset[i - 1]->size > byOffset[i]->offset)
            return Refuse(error, "assets overlap: " + byOffset[i - 1]->name + ", " + byOffset[i]->name);
    }
    return bundle;
}

std::optional<std::string> AssetBundle::Pack(const std::vector<Asset>& assets, std::string* error) {
    std::set<std::pair<std::string_view, std::string_view>> seen;
    uint64_t indexSize = 0, dataSize = 0;
    for (const auto& asset : assets) {
        if (asset.Name.empty() || asset.Name.size() > std::numeric_limits<uint16_t>::max())
            return RefusePack(error, "asset name must have 1 to 65535 bytes: " + asset.Name.substr(0, 64));
        if (asset.Type.empty() || asset.Type.size() > std::numeric_limits<uint8_t>::max())
            return RefusePack(error, "asset type must have 1 to 255 bytes: " + asset.Name);
        if (!seen.emplace(asset.Name, asset.Type).second)
            return RefusePack(error, "asset listed twice: " + asset.Name + " (" + asset.Type + ")");
        indexSize += 2 + asset.Name.size() + 1 + asset.Type.size() + 4 + 4;
        dataSize += asset.Data.size();
    }
    const uint64_t dataStart = kHeaderSize + indexSize;
    if (dataStart + dataSize > std::numeric_limits<uint32_t>::max())
        return RefusePack(error, "bundle larger than 4 GiB");

    std::string out(Magic);
    PutUint(out, Version);
    PutUint(out, static_cast<uint32_t>(assets.size()));
    uint64_t offset = dataStart;
    for (const auto& asset : assets) {
        PutUint(out, static_cast<uint16_t>(asset.Name.size()));
        out += asset.Name;
        PutUint(out, static_cast<uint8_t>(asset.Type.size()));
        out += asset.Type;
        PutUint(out, static_cast<uint32_t>(offset));
        PutUint(out, static_cast<uint32_t>(asset.Data.size()));
        offset += asset.Data.size();
    }
    for (const auto& asset : assets) out += asset.Data;
    return out;
}

std::optional<std::string_view> AssetBundle::Find(std::string_view name, std::string_view type) const {
    for (const auto& entry : index_) {
        if (entry.name == name && entry.type == type) return bytes_.substr(entry.offset, entry.size);
    }
    return std::nullopt;
}
