/*
 * Writes and reads bundles laid out as a header, an index of names, types, offsets and sizes, then
 * the data, with integers stored lowest byte first. Pack builds those bytes; both forms of Open
 * pass the start of a bundle through ReadIndex, and the index stays unchanged once that succeeds.
 * A bundle opened from bytes keeps them all, while one opened from a file keeps the file and fills
 * a slot of read_ when Find first needs it. Find does no range check of its own, because it relies
 * on the bounds ReadIndex has proved.
 */
#include "core/base/AssetBundle.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/RandomAccessFile.h"

namespace {

// Smallest index entry: name and type of one byte each.
constexpr size_t kMinEntrySize = 2 + 1 + 1 + 1 + 4 + 4;
// Magic, version and asset count: 8 + 4 + 4 = 16 bytes, in the order ReadIndex takes them.
constexpr size_t kHeaderSize = AssetBundle::Magic.size() + 4 + 4;
// A bundle read from its file: the first read, which holds the index of any bundle we ship.
constexpr uint64_t kFirstRead = 64 * 1024;

// Walks a view without copying it, so what Take hands out points into the caller's bytes. pos_
// stays at or below the view's size.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Take(size_t count, std::string_view& out) {
        // Subtracting cannot wrap, as pos_ is at most the size, whereas pos_ + count could. A
        // refused take leaves the position and `out` alone.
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
        // Gives the same number whatever the machine's byte order: bytes 2C 01 read as 0x2C | 0x01
        // << 8 = 300.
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

bool RefuseIndex(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

std::nullopt_t RefusePack(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string bytes, std::string* error) {
    auto bundle = std::make_shared<AssetBundle>();
    bundle->bytes_ = std::move(bytes);
    bool more = false;
    return bundle->ReadIndex(bundle->bytes_, bundle->bytes_.size(), error, &more) ? bundle : nullptr;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::shared_ptr<const platform::RandomAccessFile> file,
                                               std::string* error) {
    if (!file) return Refuse(error, "no file");
    auto bundle = std::make_shared<AssetBundle>();
    // The index is at the start: read a first part of the file, and more while it falls short.
    for (uint64_t headSize = std::min<uint64_t>(file->Size(), kFirstRead);;
         headSize = std::min(file->Size(), headSize * 2)) {
        auto head = file->ReadAt(0, static_cast<size_t>(headSize));
        if (!head) return Refuse(error, "cannot be read");
        bool more = false;
        if (bundle->ReadIndex(*head, file->Size(), error, &more)) break;
        if (!more) return nullptr;
        // The next turn starts again at byte 0 with twice the bytes (64 KiB, then 128 KiB, up to
        // the file's size), so entries kept from this one would be listed twice.
        bundle->index_.clear();
    }
    bundle->file_ = std::move(file);
    // Sized once, with one slot for each index entry: Find returns views into these strings, and a
    // later resize could move them.
    bundle->read_.resize(bundle->index_.size());
    return bundle;
}

bool AssetBundle::ReadIndex(std::string_view head, uint64_t fileSize, std::string* error, bool* more) {
    Reader reader(head);
    // Where the bytes at hand end before the file does, running out of them asks for more.
    auto shortOf = [&](const char* reason) {
        // With the whole file at hand, as when opening from bytes, a shortfall is final and gets
        // its reason instead.
        if (head.size() < fileSize) {
            *more = true;
            return false;
        }
        return RefuseIndex(error, reason);
    };

    std::string_view magic;
    uint32_t version = 0, count = 0;
    if (!reader.Take(Magic.size(), magic)) return shortOf("not an asset bundle");
    if (magic != Magic) return RefuseIndex(error, "not an asset bundle");
    if (!reader.TakeUint(version)) return shortOf("unsupported bundle version");
    if (version != Version) return RefuseIndex(error, "unsupported bundle version");
    if (!reader.TakeUint(count)) return shortOf("truncated header");
    // Checked before reserving, so a huge count cannot exhaust memory.
    if (count > (fileSize - reader.Position()) / kMinEntrySize) return RefuseIndex(error, "index larger than the file");

    // The count is bounded by now: a file of 42 bytes has 26 after its header, room for at most 26
    // / 13 = 2 entries.
    index_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t nameSize = 0;
        uint8_t typeSize = 0;
        std::string_view name, type;
        Entry entry{};
        if (!reader.TakeUint(nameSize) || !reader.Take(nameSize, name) || !reader.TakeUint(typeSize) ||
            !reader.Take(typeSize, type) || !reader.TakeUint(entry.offset) || !reader.TakeUint(entry.size))
            return shortOf("truncated index");
        if (name.empty() || type.empty()) return RefuseIndex(error, "asset without name or type");
        entry.name = name;
        entry.type = type;
        index_.push_back(std::move(entry));
    }

    const uint64_t dataStart = reader.Position();
    // These checks wait until index_ has stopped growing, so the views and pointers into its
    // entries stay valid.
    std::set<std::pair<std::string_view, std::string_view>> seen;
    std::vector<const Entry*> byOffset;
    for (const auto& entry : index_) {
        if (!seen.emplace(entry.name, entry.type).second)
            return RefuseIndex(error, "asset listed twice: " + entry.name);
        // Added in 64 bits: offset 0xFFFFFFF0 with size 0x20 would wrap to 0x10 in 32 bits and
        // pass the check.
        const uint64_t end = uint64_t{entry.offset} + entry.size;
        if (entry.offset < dataStart || end > fileSize)
            return RefuseIndex(error, "asset outside the data: " + entry.name);
        byOffset.push_back(&entry);
    }
    std::sort(byOffset.begin(), byOffset.end(), [](const Entry* a, const Entry* b) { return a->offset < b->offset; });
    // In offset order, comparing neighbours is enough: if each asset ends by the start of the
    // next, no two further apart can overlap.
    for (size_t i = 1; i < byOffset.size(); ++i) {
        if (uint64_t{byOffset[i - 1]->offset} + byOffset[i - 1]->size > byOffset[i]->offset)
            return RefuseIndex(error, "assets overlap: " + byOffset[i - 1]->name + ", " + byOffset[i]->name);
    }
    return true;
}

std::optional<std::string> AssetBundle::Pack(const std::vector<Asset>& assets, std::string* error) {
    std::set<std::pair<std::string_view, std::string_view>> seen;
    // The first pass checks and measures, since the first offset depends on the size of the whole
    // index. One asset "a" of type "b" takes 13 index bytes, so its data starts at 16 + 13 = 29.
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
    // This bound also makes the narrowing casts below lossless: offsets, sizes and, at 13 or more
    // bytes an entry, the asset count all fit 32 bits.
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
    // Must follow the order of the index loop, as the offsets were summed in that order.
    for (const auto& asset : assets) out += asset.Data;
    return out;
}

std::optional<std::string_view> AssetBundle::Find(std::string_view name, std::string_view type) const {
    for (const auto& entry : index_) {
        if (entry.name != name || entry.type != type) continue;
        if (!file_) return std::string_view(bytes_).substr(entry.offset, entry.size);
        // Covers only read_, as index_ and file_ do not change after Open. It is held during the
        // read, so a second thread asking for the same asset waits and then finds the slot filled.
        std::lock_guard lock(readMutex_);
        auto& bytes = read_[static_cast<size_t>(&entry - index_.data())];
        // A failed read leaves the slot empty, so the next Find tries the file again.
        if (!bytes) bytes = file_->ReadAt(entry.offset, entry.size);
        if (!bytes) {
            platform::Log::Error("Asset " + entry.name + " cannot be read from its bundle");
            return std::nullopt;
        }
        return std::string_view(*bytes);
    }
    return std::nullopt;
}
