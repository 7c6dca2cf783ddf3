/*
 * Packs assets into one block of bytes and opens it again, from memory or from a file, to check
 * that lookups give back what was packed and that damaged input is refused with a reason. The
 * helpers repeat the byte layout so that a test can change a single field of an otherwise valid
 * bundle. Bundles opened from a file read an asset's data when it is asked for, so a later change
 * to the file can still make a lookup fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/base/AssetBundle.h"
#include "platform/engine/RandomAccessFile.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// The set covers the awkward cases: two assets that share a name and differ in type, data with a
// zero byte inside, and an asset with no data. The explicit length of 6 is needed because a string
// built from the literal alone would stop at the zero byte.
const std::vector<AssetBundle::Asset> kAssets = {
    {"language_config", "text", "[{\"textKey\":\"languageName\"}]"},
    {"base_head", "material", "material bytes"},
    {"base_head", "texture", std::string("\x89PNG\0\x01", 6)},
    {"empty", "text", ""},
};

std::string Packed() { return *AssetBundle::Pack(kAssets); }

// Layout of Packed(): header (8 magic, 4 version, 4 count), then per entry
// u16 name size, name, u8 type size, type, u32 offset, u32 size.
size_t EntryStart(size_t index) {
    // Starts after the 16 byte header and skips whole entries, the final 8 being offset and size.
    // Entry 1 starts at 16 + 2 + 15 + 1 + 4 + 8 = 46. Passing the number of assets gives the end
    // of the index.
    size_t at = 16;
    for (size_t i = 0; i < index; ++i) at += 2 + kAssets[i].Name.size() + 1 + kAssets[i].Type.size() + 8;
    return at;
}
// Position of the entry's offset field; its size field follows 4 bytes later. For entry 0 that is
// 16 + 2 + 15 + 1 + 4 = 38.
size_t OffsetField(size_t index) {
    return EntryStart(index) + 2 + kAssets[index].Name.size() + 1 + kAssets[index].Type.size();
}

// Writes the lowest byte first, so 2 becomes 02 00 00 00. It overwrites bytes in place and needs
// four of them to exist at the position.
void PutU32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}
uint32_t GetU32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    // The cast to unsigned char comes first because a plain char may be signed, and a byte of 0x80
    // or more would then spread its sign over the upper bits.
    for (int i = 0; i < 4; ++i) value |= uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return value;
}

}  // namespace

TEST(AssetBundleTest, PackedAssetsAreFoundByNameAndType) {
    std::string error;
    auto bundle = AssetBundle::Open(Packed(), &error);
    ASSERT_NE(bundle, nullptr) << error;
    EXPECT_EQ(bundle->Count(), kAssets.size());
    for (const auto& asset : kAssets) EXPECT_EQ(bundle->Find(asset.Name, asset.Type), asset.Data) << asset.Name;
    // A known name with the wrong type and an unknown name with a known type both have to miss, so
    // both parts of the key count.
    EXPECT_FALSE(bundle->Find("base_head", "audio"));
    EXPECT_FALSE(bundle->Find("game_config", "text"));
}

TEST(AssetBundleTest, AnEmptyBundleOpens) {
    auto bundle = AssetBundle::Open(*AssetBundle::Pack({}));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Count(), 0u);
}

TEST(AssetBundleTest, EveryTruncationIsRefused) {
    const std::string bytes = Packed();
    // Goes through every length short of the full one, so each field of the header and index is
    // cut at each of its bytes.
    for (size_t length = 0; length < bytes.size(); ++length) {
        std::string error;
        EXPECT_EQ(AssetBundle::Open(bytes.substr(0, length), &error), nullptr) << length;
        EXPECT_FALSE(error.empty());
    }
}

TEST(AssetBundleTest, BadBoundsAndHeadersAreRefused) {
    // Each case damages one thing in a valid bundle. The reason is looked for inside the error
    // text, so a case cannot pass by being refused for something else.
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* reason;
    };
    // A count of 5 is small enough to look possible, so it fails when the index runs out and not
    // at the early size check that stops the huge count. The two wrapping cases need bounds that
    // do not overflow: in 32 bits, an offset of 200 plus a size of 0xFFFFFFFF would come to 199
    // and look valid. For the overlap, the texture is moved to the second byte of the material's
    // data.
    const Case cases[] = {
        {"other magic", [](std::string& b) { b[0] = 'X'; }, "not an asset bundle"},
        {"newer version", [](std::string& b) { PutU32(b, 8, 2); }, "unsupported bundle version"},
        {"huge count", [](std::string& b) { PutU32(b, 12, 0xFFFFFFFFu); }, "index larger than the file"},
        {"count past the index", [](std::string& b) { PutU32(b, 12, 5); }, "truncated index"},
        {"offset inside the index", [](std::string& b) { PutU32(b, OffsetField(0), 16); }, "asset outside the data"},
        {"offset past the end", [](std::string& b) { PutU32(b, OffsetField(1), static_cast<uint32_t>(b.size()) + 1); },
         "asset outside the data"},
        {"size past the end", [](std::string& b) { PutU32(b, OffsetField(3) + 4, 1); }, "asset outside the data"},
        {"size that wraps 32 bits", [](std::string& b) { PutU32(b, OffsetField(2) + 4, 0xFFFFFFFFu); },
         "asset outside the data"},
        {"offset that wraps 32 bits", [](std::string& b) { PutU32(b, OffsetField(2), 0xFFFFFFF0u); },
         "asset outside the data"},
        {"overlapping assets", [](std::string& b) { PutU32(b, OffsetField(2), GetU32(b, OffsetField(1)) + 1); },
         "assets overlap"},
    };
    for (const auto& c : cases) {
        std::string bytes = Packed();
        c.damage(bytes);
        std::string error;
        EXPECT_EQ(AssetBundle::Open(bytes, &error), nullptr) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

// Index entries the packer never writes, built by hand.
TEST(AssetBundleTest, NamelessAndRepeatedEntriesAreRefused) {
    // Builds a bundle with any names and types, even ones the packer refuses. Count and name size
    // are written as one byte followed by zeros, so it suits fewer than 256 entries and names
    // shorter than 256 bytes.
    auto raw = [](std::vector<std::pair<std::string, std::string>> entries) {
        std::string b = "KLBUNDLE";
        b += std::string("\x01\0\0\0", 4);
        b += static_cast<char>(entries.size());
        b += std::string(3, '\0');
        for (const auto& [name, type] : entries) {
            b += static_cast<char>(name.size());
            b += '\0';
            b += name;
            b += static_cast<char>(type.size());
            b += type;
            b += std::string(8, '\0');  // offset 0, size 0: patched below
        }
        // Offsets can be filled in only once the index is complete and the start of the data is
        // known. For one entry named "a" of type "text" the data starts at 32 and its offset field
        // is at 24. Sizes stay 0, so several entries can share that offset without overlapping.
        const uint32_t dataStart = static_cast<uint32_t>(b.size());
        size_t at = 16;
        for (const auto& [name, type] : entries) {
            at += 2 + name.size() + 1 + type.size();
            PutU32(b, at, dataStart);
            at += 8;
        }
        return b + "data";
    };
    // The same name under another type is valid. This also shows that the builder makes a bundle
    // that opens, so the refusals below come from the entries themselves.
    ASSERT_NE(AssetBundle::Open(raw({{"a", "text"}, {"a", "font"}})), nullptr);

    std::string error;
    EXPECT_EQ(AssetBundle::Open(raw({{"a", "text"}, {"a", "text"}}), &error), nullptr);
    EXPECT_EQ(error, "asset listed twice: a");
    EXPECT_EQ(AssetBundle::Open(raw({{"", "text"}}), &error), nullptr);
    EXPECT_EQ(error, "asset without name or type");
    EXPECT_EQ(AssetBundle::Open(raw({{"a", ""}}), &error), nullptr);
    EXPECT_EQ(error, "asset without name or type");
}

TEST(AssetBundleTest, PackRefusesAssetsItCannotIndex) {
    struct Case {
        const char* what;
        std::vector<AssetBundle::Asset> assets;
    };
    // The name size is stored in 16 bits and the type size in 8, so 65536 and 256 bytes are each
    // one more than the field can hold.
    const Case cases[] = {
        {"empty name", {{"", "text", "x"}}},
        {"empty type", {{"a", "", "x"}}},
        {"name over 65535 bytes", {{std::string(65536, 'n'), "text", "x"}}},
        {"type over 255 bytes", {{"a", std::string(256, 't'), "x"}}},
        {"same name and type twice", {{"a", "text", "1"}, {"a", "text", "2"}}},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AssetBundle::Pack(c.assets, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

namespace {

// A bundle written to a file of its own, opened to be read as its assets are asked for.
class AssetBundleFileTest : public ::testing::Test {
protected:
    // Fails in two places, opening the file or reading the bundle, and both report through the
    // same error. The file handle is moved into the bundle, which reads through it later.
    std::shared_ptr<AssetBundle> OpenWritten(const std::string& bytes, std::string* error) {
        WriteText(path_, bytes);
        auto file = platform::RandomAccessFile::Open(path_, error);
        return file ? AssetBundle::Open(std::move(file), error) : nullptr;
    }
    // Declared before path_, which is built from it: members are initialised in the order of their
    // declaration.
    TempDir dir_;
    const std::filesystem::path path_ = dir_ / "bundle";
};

}  // namespace

// An index larger than the first part read of the file is read on until it ends.
TEST_F(AssetBundleFileTest, AssetsAreReadFromTheFileWhateverTheSizeOfTheIndex) {
    const std::vector<AssetBundle::Asset> many = [] {
        std::vector<AssetBundle::Asset> assets = kAssets;
        // A late entry takes 2 + 45 + 1 + 4 + 8 = 60 bytes, so 3000 of them make an index of
        // nearly 180,000 bytes. Each asset holds its own number, so a mix-up between entries would
        // show.
        for (int i = 0; i < 3000; ++i)
            assets.push_back(
                {"asset_with_a_long_name_for_a_large_index_" + std::to_string(i), "text", std::to_string(i)});
        return assets;
    }();
    const std::vector<AssetBundle::Asset>& few = kAssets;
    for (const auto* assets : {&few, &many}) {
        std::string error;
        auto bundle = OpenWritten(*AssetBundle::Pack(*assets), &error);
        ASSERT_NE(bundle, nullptr) << error;
        EXPECT_EQ(bundle->Count(), assets->size());
        for (const auto& asset : *assets) ASSERT_EQ(bundle->Find(asset.Name, asset.Type), asset.Data) << asset.Name;
        EXPECT_FALSE(bundle->Find("base_head", "audio"));
    }
}

TEST_F(AssetBundleFileTest, ATruncatedFileIsRefusedAsItsBytesAre) {
    const std::string bytes = Packed();
    // The cuts fall before any byte, inside the magic, one byte short of the full header, exactly
    // between two index entries, and one byte before the end.
    for (size_t length : {size_t{0}, size_t{7}, size_t{15}, EntryStart(2), bytes.size() - 1}) {
        std::string error;
        EXPECT_EQ(OpenWritten(bytes.substr(0, length), &error), nullptr) << length;
        EXPECT_FALSE(error.empty()) << length;
    }
}

TEST_F(AssetBundleFileTest, AFileThatShrinksOnceOpenGivesNothingAndSaysSo) {
    std::string error;
    auto bundle = OpenWritten(Packed(), &error);
    ASSERT_NE(bundle, nullptr) << error;
    EXPECT_EQ(bundle->Find("language_config", "text"), kAssets[0].Data) << "read before the file shrank";
    // Cuts the file at the end of the index, so the entries stay as they were while all asset data
    // is gone. The first asset was read before this and has to come from memory afterwards.
    std::filesystem::resize_file(path_, EntryStart(kAssets.size()));
    LogCapture log;
    EXPECT_FALSE(bundle->Find("base_head", "material"));
    EXPECT_EQ(bundle->Find("language_config", "text"), kAssets[0].Data) << "kept once read";
    ASSERT_EQ(log.Of(platform::LogType::Error).size(), 1u);
    EXPECT_NE(log.Of(platform::LogType::Error)[0].find("base_head"), std::string::npos);
}

TEST(AssetBundleTest, NoFileIsRefused) {
    std::string error;
    // The null pointer is given its full type so that the call picks the overload that takes a
    // file and not the one that takes bytes.
    EXPECT_EQ(AssetBundle::Open(std::shared_ptr<const platform::RandomAccessFile>(), &error), nullptr);
    EXPECT_FALSE(error.empty());
}
