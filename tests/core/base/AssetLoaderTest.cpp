/*
 * Checks that a bundle written to the streaming folder comes back through AssetLoader with the
 * same assets, with or without a key, and what is left when it cannot. The fixture writes the
 * bundle and gathers log lines in logs; a test then loads by name and checks both the result and
 * the log. An absent bundle is silent, while an unreadable one gives a line that names it.
 */
#include <gtest/gtest.h>

#include "core/base/AssetLoader.h"
#include "core/res/StreamingFixture.h"
#include "platform/engine/FileIO.h"

namespace {

class AssetLoaderTest : public StreamingFixture {
protected:
    const std::vector<AssetBundle::Asset> assets = {{"language_config", "text", "[]"}, {"Normal", "font", "ttf"}};
};

}  // namespace

TEST_F(AssetLoaderTest, BundlesRoundTripPlainAndEnciphered) {
    struct Case {
        const char* what;
        std::string key;
    };
    for (const Case& c : {Case{"plain", ""}, Case{"enciphered", "throwaway-test-key"}}) {
        WriteBundle("0123456789abcdef0123456789abcdef", assets, c.key);
        auto bundle = AssetLoader(c.key).LoadAssetBundle("0123456789abcdef0123456789abcdef");
        ASSERT_NE(bundle, nullptr) << c.what;
        EXPECT_EQ(bundle->Find("language_config", "text"), "[]") << c.what;
        EXPECT_EQ(bundle->Find("Normal", "font"), "ttf") << c.what;
    }
    EXPECT_TRUE(logs.empty());
}

TEST_F(AssetLoaderTest, AMissingBundleGivesNothingWithoutALogLine) {
    EXPECT_EQ(AssetLoader().LoadAssetBundle("ffffffffffffffffffffffffffffffff"), nullptr);
    EXPECT_EQ(AssetLoader("key").LoadAssetBundle("ffffffffffffffffffffffffffffffff"), nullptr);
    EXPECT_TRUE(logs.empty());
}

TEST_F(AssetLoaderTest, AWrongKeyOrADamagedFileIsLoggedAndGivesNothing) {
    WriteBundle("keyed", assets, "the right key");
    // A wrong key is noticed while deciphering. Without a key that step is skipped, so the load
    // below fails on the bundle format instead.
    EXPECT_EQ(AssetLoader("the wrong key").LoadAssetBundle("keyed"), nullptr);
    EXPECT_EQ(Count("Asset bundle keyed cannot be deciphered"), 1u);
    // Enciphered, read as plain.
    EXPECT_EQ(AssetLoader().LoadAssetBundle("keyed"), nullptr);
    EXPECT_EQ(Count("Asset bundle keyed is damaged: not an asset bundle"), 1u);

    WriteBundle("plain", assets);
    std::string bytes = *platform::ReadFile(BundlePath("plain"));
    // One byte short, the file still passes as an asset bundle; the error comes from an asset that
    // now ends past the data.
    ASSERT_TRUE(platform::WriteFileAtomic(BundlePath("plain"), bytes.substr(0, bytes.size() - 1)));
    EXPECT_EQ(AssetLoader().LoadAssetBundle("plain"), nullptr);
    EXPECT_TRUE(AnyLogContains("Asset bundle plain is damaged: asset outside the data"));

    // Both fragments come from the keys above, so a message quoting either key fails here.
    EXPECT_FALSE(AnyLogContains("right key"));
    EXPECT_FALSE(AnyLogContains("wrong key"));
}
