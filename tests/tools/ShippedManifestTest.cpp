/*
 * Checks the asset manifest against the package descriptions and the files generated in the build
 * folder. SetUp loads the manifest afresh for each test and sorts it into two maps, which the two
 * image tests search. The art test goes from the generator's list to the manifest and then back
 * again, so an image known to one side alone is caught. The generated art and fonts must exist
 * before these tests run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/FileIO.h"

namespace {

using Json = nlohmann::json;

// Neither an unreadable file nor malformed text throws: the first parses as null, the second as a
// discarded value, and both fail the is_object checks in SetUp.
Json ReadJson(const std::string& path) {
    auto text = platform::ReadFile(path);
    EXPECT_TRUE(text) << path;
    return Json::parse(text.value_or("null"), nullptr, false);
}

// A PNG's pixel size from its header.
std::pair<int, int> PngSize(const std::string& path) {
    const std::string bytes = platform::ReadFile(path).value_or("");
    // Width sits at byte 16 and height at byte 20, after the 8-byte signature and the first
    // chunk's length and type, so 24 bytes are needed. An unreadable file is empty here and gives
    // {0, 0}.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto word = [&](size_t at) {
        int v = 0;
        // Big-endian: the bytes 0 0 1 52 read as 256 + 52 = 308. Without the cast, a byte above
        // 127 would count as negative where char is signed.
        for (size_t i = at; i < at + 4; ++i) v = v * 256 + static_cast<unsigned char>(bytes[i]);
        return v;
    };
    return {word(16), word(20)};
}

// The manifest and package descriptions the build ships, read against what the generators write.
class ShippedManifestTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on filled maps.
    void SetUp() override {
        manifest = ReadJson(kAssets + "manifest.json");
        ASSERT_TRUE(manifest.is_object());
        for (const auto& package : manifest["packages"]) {
            const std::string name = package["name"];
            ASSERT_TRUE(package.contains("desc")) << name;
            descriptions[name] = ReadJson(kAssets + package["desc"].get<std::string>());
            ASSERT_TRUE(descriptions[name].is_object()) << name;
            for (const auto& asset : package.value("res", Json::array())) res[name][asset["name"]] = asset;
        }
    }

    const std::string kAssets = KLONDIKE_SOURCE_DIR "/assets/";
    const std::string kArt = KLONDIKE_BINARY_DIR "/generated/art/";
    Json manifest;
    std::map<std::string, Json> descriptions;
    std::map<std::string, std::map<std::string, Json>> res;  // package -> asset name -> entry
};

}  // namespace

// An image item whose file its resource bundle lacks is logged and drawn as nothing at run time.
TEST_F(ShippedManifestTest, EveryImageFileOfAPackageIsATextureOfItsResourceBundle) {
    for (const auto& [package, description] : descriptions) {
        for (const auto& item : description["items"]) {
            if (item["type"] != "image" || !item.contains("file")) continue;
            const std::string file = item["file"];
            ASSERT_TRUE(res[package].count(file)) << package << ": " << file;
            EXPECT_EQ(res[package][file]["type"], "texture") << package << ": " << file;
        }
    }
}

// Every image the card-art generator writes is packed into the package it names, with an image
// item of its name at half its pixel size; the loading title is drawn at its design size and the
// full-screen tables at half of it.
TEST_F(ShippedManifestTest, EveryGeneratedImageIsAnItemAtItsDesignSize) {
    std::ifstream lines(kArt + "art-manifest.txt");
    ASSERT_TRUE(lines) << "the card art is drawn before the bundles are packed";
    std::set<std::string> listed;
    std::string package, item, file;
    while (lines >> package >> item >> file) {
        listed.insert(package + "/" + file);
        ASSERT_TRUE(res[package].count(file)) << package << ": " << file;
        EXPECT_EQ(res[package][file].value("generated", ""), "art/" + file);
        const auto [width, height] = PngSize(kArt + file);
        bool found = false;
        for (const auto& entry : descriptions[package]["items"]) {
            if (entry["name"] != item) continue;
            found = true;
            EXPECT_EQ(entry.value("file", ""), file) << item;
            const bool table = entry.value("width", 0) == 1080 && entry.value("height", 0) == 1920;
            // Pixels per design unit: a 154-unit item must be 308 pixels wide, and a 1080 by 1920
            // table 540 by 960.
            const double scale = item == "Loading_Title" ? 1 : table ? 0.5 : 2;
            EXPECT_EQ(entry.value("width", 0) * scale, width) << item;
            EXPECT_EQ(entry.value("height", 0) * scale, height) << item;
        }
        EXPECT_TRUE(found) << package << "/" << item;
    }
    EXPECT_GT(listed.size(), 150u);
    // The way back: a manifest entry that claims a file under art/ must be one the generator
    // listed. rfind from position 0 tests for the prefix.
    for (const auto& [name, assets] : res) {
        for (const auto& [assetName, asset] : assets) {
            if (asset.value("generated", "").rfind("art/", 0) == 0) {
                EXPECT_TRUE(listed.count(name + "/" + assetName)) << assetName;
            }
        }
    }
}

TEST_F(ShippedManifestTest, TheFiveFontsAreTheBuildsCopies) {
    for (const auto& bundle : manifest["bundles"]) {
        if (bundle["group"] != "Font") continue;
        ASSERT_EQ(bundle["assets"].size(), 5u);
        for (const auto& font : bundle["assets"]) {
            const std::string name = font["name"];
            EXPECT_EQ(font.value("generated", ""), "fonts/" + name + ".ttf");
            const std::string bytes =
                platform::ReadFile(KLONDIKE_BINARY_DIR "/generated/fonts/" + name + ".ttf").value_or("");
            // The explicit length is needed because the expected bytes begin with a zero, where a
            // plain C string would end.
            EXPECT_EQ(bytes.substr(0, 4), std::string("\0\1\0\0", 4)) << name << " is a TrueType file";
        }
    }
}
