/*
 * Runs ResManager against bundle files that each test writes itself, and checks which results,
 * failures included, it remembers. The fixture puts a real loader behind the manager but replaces
 * the toolkit's package hooks with recorders, so a test can see which bundles were handed over and
 * which ids were removed. Deleting or adding a file between two loads is the usual way to tell a
 * remembered bundle from a fresh read. The last two tests need no fixture and check the asset
 * records and the look-up by name.
 */
#include <gtest/gtest.h>

#include "core/res/ResManager.h"
#include "core/res/StreamingFixture.h"
#include "core/res/TextAsset.h"
#include "core/assets/AssetAddresses.h"
#include "core/assets/AssetMap.h"

namespace {

class ResManagerTest : public StreamingFixture {
protected:
    void SetUp() override {
        StreamingFixture::SetUp();
        res.ResetForTests();
        res._loader = std::make_shared<AssetLoader>();
        // The hooks capture this fixture, so they must not be called once the test object is gone.
        res.UIToolkit.AddPackage = [this](const std::shared_ptr<AssetBundle>& desc,
                                          const std::shared_ptr<AssetBundle>& resBundle) {
            added.push_back({desc, resBundle});
            // The id comes from the count after the push, so the first package is pkg1. A package
            // wrongly added a second time would come back as pkg2, which some tests rely on.
            return "pkg" + std::to_string(added.size());
        };
        res.UIToolkit.RemovePackage = [this](const std::string& id) { removed.push_back(id); };
    }
    void TearDown() override {
        res.ResetForTests();
        StreamingFixture::TearDown();
    }

    static EngineAssetAddress Address(std::string bundle, std::string asset) {
        return {std::move(bundle), "", std::move(asset)};
    }

    ResManager& res = ResManager::Instance();
    std::vector<std::pair<std::shared_ptr<AssetBundle>, std::shared_ptr<AssetBundle>>> added;
    std::vector<std::string> removed;
};

}  // namespace

TEST_F(ResManagerTest, LoadFindsTheAssetOfItsTypeAndReadsTheBundleOnce) {
    WriteBundle("config", {{"language_config", "text", "[]"}, {"Normal", "font", "ttf bytes"}});
    const auto language = Address("config", "language_config");
    auto text = res.Load<TextAsset>(&language);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Name, "language_config");
    EXPECT_EQ(text->Text, "[]");

    // With the file gone, the later loads can succeed only from the bundle already in memory.
    std::filesystem::remove(BundlePath("config"));
    const auto font = Address("config", "Normal");
    EXPECT_NE(res.Load<TextAsset>(&language), nullptr) << "the bundle stays loaded";
    // The type is part of the look-up. Normal exists in this bundle, but only as a font, so asking
    // for a text gives null while Find with the font type gives its bytes.
    EXPECT_EQ(res.Load<TextAsset>(&font), nullptr) << "a font is not a text";
    auto fontBytes = res.Find(&font, FontAsset::AssetType);
    ASSERT_TRUE(fontBytes.has_value());
    EXPECT_EQ(fontBytes->bytes, "ttf bytes");
    const auto missing = Address("config", "game_config");
    EXPECT_EQ(res.Load<TextAsset>(&missing), nullptr);
    EXPECT_EQ(res.Load<TextAsset>(nullptr), nullptr);
    // An absent asset, a wrong type and a null address all give null quietly. Only a bundle that
    // cannot be had is logged.
    EXPECT_TRUE(logs.empty());
}

TEST_F(ResManagerTest, AMissingBundleIsLoggedOnEveryLoadAndNotRetried) {
    const auto address = Address("absent", "language_config");
    EXPECT_EQ(res.Load<TextAsset>(&address), nullptr);
    // The file now exists, yet the second load still fails, because the first failure is
    // remembered for this bundle. Each of the two loads logs one line, which makes two in all.
    WriteBundle("absent", {{"language_config", "text", "[]"}});
    EXPECT_EQ(res.Load<TextAsset>(&address), nullptr);
    EXPECT_EQ(Count("bundle is null."), 2u);
    EXPECT_EQ(logs.size(), 2u);
}

TEST_F(ResManagerTest, WithoutALoaderLoadsAreLoggedAndTriedAgainOnceItIsSet) {
    WriteBundle("config", {{"language_config", "text", "[]"}});
    // Unlike a missing file, a missing loader must not be remembered as a failure of the bundle.
    // The same address loads as soon as a loader is set.
    res._loader.reset();
    const auto address = Address("config", "language_config");
    EXPECT_EQ(res.Load<TextAsset>(&address), nullptr);
    EXPECT_EQ(Count("_loader is null."), 1u);
    EXPECT_EQ(Count("bundle is null."), 1u);
    res._loader = std::make_shared<AssetLoader>();
    EXPECT_NE(res.Load<TextAsset>(&address), nullptr);
}

TEST_F(ResManagerTest, APackageIsAddedOnceUntilItIsUnloaded) {
    WriteBundle("desc", {{"Loading", "package", "{}"}});
    WriteBundle("res", {{"bg", "png", "png bytes"}});
    const UIPackageAddress loading{"", "desc", "res"};

    const std::string id = res.LoadUIPackage(loading);
    EXPECT_EQ(id, "pkg1");
    // The second load returns the known id without calling AddPackage, so the recorder still holds
    // one entry.
    EXPECT_EQ(res.LoadUIPackage(loading), id);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].first->Find("Loading", "package"), "{}");
    ASSERT_NE(added[0].second, nullptr);
    EXPECT_EQ(added[0].second->Find("bg", "png"), "png bytes");

    res.UnloadUIPackage(id);
    EXPECT_EQ(removed, std::vector<std::string>{"pkg1"});
    // Only the resource bundle is deleted. If unloading had kept it in memory the load below would
    // succeed, but it returns an empty id and logs once, for that one bundle.
    std::filesystem::remove(BundlePath("res"));
    EXPECT_EQ(res.LoadUIPackage(loading), "") << "loading again reads the bundles again";
    EXPECT_EQ(Count("bundle is null."), 1u);
}

TEST_F(ResManagerTest, APackageWithoutAResourceBundleGetsNone) {
    WriteBundle("desc", {{"Test", "package", "{}"}});
    EXPECT_EQ(res.LoadUIPackage({"", "desc", ""}), "pkg1");
    ASSERT_EQ(added.size(), 1u);
    // A package that names no resource bundle hands the toolkit a null pointer in its place, so an
    // AddPackage hook has to accept null.
    EXPECT_EQ(added[0].second, nullptr);

    res.UnloadUIPackage("unknown");
    EXPECT_EQ(removed, std::vector<std::string>{"unknown"}) << "removed from the toolkit even when not listed";
    // Still pkg1, so the unknown id did not drop the loaded package. Adding it afresh would have
    // given pkg2.
    EXPECT_EQ(res.LoadUIPackage({"", "desc", ""}), "pkg1") << "still loaded";
}

TEST_F(ResManagerTest, WithoutAToolkitAPackageIsKnownByItsDescriptionBundle) {
    // Clears all the hooks, so loading and unloading must both work with none set. The id is then
    // the description bundle's name, and it is also what unloading takes.
    res.UIToolkit = {};
    WriteBundle("desc", {{"Test", "package", "{}"}});
    EXPECT_EQ(res.LoadUIPackage({"", "desc", ""}), "desc");
    res.UnloadUIPackage("desc");
    EXPECT_TRUE(logs.empty());
}

TEST_F(ResManagerTest, RegisterFontHandsTheFontToTheToolkitUnderItsName) {
    std::vector<std::string> fonts;
    // The hook writes to a local of this test by reference, so it is valid only until the body
    // ends.
    res.UIToolkit.AddFont = [&](const std::shared_ptr<FontAsset>& font) {
        fonts.push_back(font->Name + "=" + std::string(font->Data));
    };
    WriteBundle("fonts", {{"Normal", "font", "ttf"}});
    const auto normal = Address("fonts", "Normal");
    const auto absent = Address("fonts", "CAI");
    res.RegisterFont(&normal);
    // The bundle loads but holds no font of this name, so the hook must not run for it. The list
    // below would otherwise have a second entry.
    res.RegisterFont(&absent);
    EXPECT_EQ(fonts, std::vector<std::string>{"Normal=ttf"});
}

TEST(AssetMapTest, LooksUpEngineAssetsByTheirName) {
    const EngineAssetAddress* head = Gen::AssetMap::GetAddress("base_head");
    // Pointers are compared, not contents: the map has to return the very record in
    // AssetAddresses, not an equal copy.
    EXPECT_EQ(head, &Gen::AssetAddresses::Main_MainBundle_ActorSkin_BaseTexture_base_head)
        << "the texture, not the material";
    EXPECT_EQ(Gen::AssetMap::GetAddress("sound_cover"), &Gen::AssetAddresses::Audio_Audio_baseSound_sound_cover);
    EXPECT_EQ(Gen::AssetMap::GetAddress("JourneyLevelRecorder"),
              &Gen::AssetAddresses::Config_Config_Journey_JourneyLevelRecorder);
    EXPECT_EQ(Gen::AssetMap::GetAddress("Normal"), nullptr) << "fonts have no key";
    EXPECT_EQ(Gen::AssetMap::GetAddress("base_LHand_1"), nullptr);
    EXPECT_EQ(Gen::AssetMap::GetAddress(""), nullptr);
}

TEST(AssetAddressesTest, RecordsNameTheirBundleByHexDigitsAndTheirAsset) {
    using Gen::AssetAddresses;
    const auto& font = AssetAddresses::Font_Font_SF_PRO_DISPLAY_SEMIBOLD_0;
    // A C++ identifier cannot hold hyphens, so the record's name has underscores where the asset's
    // own name keeps its hyphens. Loading has to go by AssetName, not by the identifier.
    EXPECT_EQ(font.AssetName, "SF-PRO-DISPLAY-SEMIBOLD_0");
    EXPECT_EQ(font.AssetPath, "");
    EXPECT_EQ(AssetAddresses::Config_Config__quillet_config.AssetName, "_quillet_config");
    // Two config assets share one bundle name, while the font lies in another bundle.
    EXPECT_EQ(AssetAddresses::Config_Config__quillet_config.BundleName,
              AssetAddresses::Config_Config_game_config.BundleName);
    EXPECT_NE(font.BundleName, AssetAddresses::Config_Config_game_config.BundleName);
    for (const auto* name :
         {&font.BundleName, &AssetAddresses::Loading.DescBundleName, &AssetAddresses::Loading.ResBundleName}) {
        EXPECT_EQ(name->size(), 32u);
        // Allows lower-case hex digits only, so a name with capitals would fail as well.
        EXPECT_EQ(name->find_first_not_of("0123456789abcdef"), std::string::npos) << *name;
    }
    EXPECT_NE(AssetAddresses::Loading.DescBundleName, AssetAddresses::Main.DescBundleName);
    EXPECT_EQ(AssetAddresses::Test.ResBundleName, "");
}
