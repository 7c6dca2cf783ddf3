/*
 * Tests how the UI manager loads its packages and fonts from bundles and puts the main page on the
 * root. The fixture packs small bundles into a temporary streaming folder and points the resource
 * manager at it, so loading goes through real bundle files. A test can write a bundle again under
 * the same name to change what is loaded, which has to happen before the load. The resource
 * manager, packages and root are shared by the process, so setup and teardown reset them around
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>
#include <random>
#include <string>
#include <vector>

#include "core/base/AssetBundle.h"
#include "core/base/AssetLoader.h"
#include "core/res/ResManager.h"
#include "platform/engine/Paths.h"
#include "platform/gui/FontManager.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/UIPackage.h"
#include "ui/UIKitBinding.h"
#include "ui/UIManager.h"
#include "ui/UiFixture.h"
#include "core/assets/AssetAddresses.h"
#include "ui/utils/tips/ToastConst.h"

using Gen::AssetAddresses;
using Managers::UI::UIManager;

namespace {

// The ten packages' bundles in a temporary streaming folder, from the authored descriptions,
// except that "Main" is a small one with a page and an image in its resource bundle.
class UIManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The base fixture has already added packages straight from their JSON files. They are
        // removed so that a package found later must have come from a bundle.
        platform::UIPackage::RemoveAllPackages();
        std::random_device random;
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("klondike-ui-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "bundles");
        platform::Paths::SetStreamingDirectory(root);
        res.ResetForTests();
        res._loader = std::make_shared<AssetLoader>();
        Managers::UI::UIKitBinding::Install();
        // Wraps the hook in place at this point, so this has to follow Install. The original is
        // captured by value and still does the adding, while the wrapper counts the calls. It also
        // holds this fixture's pointer, so it must not be called after the test object is gone.
        auto add = res.UIToolkit.AddPackage;
        res.UIToolkit.AddPackage = [this, add](const auto& desc, const auto& resBundle) {
            ++adds;
            return add(desc, resBundle);
        };

        const std::string assets = std::string(KLONDIKE_SOURCE_DIR) + "/assets/ui/";
        for (const auto& [name, address] : Packages()) {
            // An authored file that cannot be read becomes an empty description here, so the
            // failure shows up later, when the package is loaded, not in this loop.
            std::string description =
                name == "Main" ? MainDescription() : platform::ReadFile(assets + name + ".json").value_or("");
            WriteBundle(address->DescBundleName, {{name, "package", description}});
            // An empty name means the package has no resource bundle. Packages that do name one
            // get a bundle without assets, except Main, which gets its one image.
            if (!address->ResBundleName.empty()) {
                std::vector<AssetBundle::Asset> images;
                if (name == "Main") images.push_back({"dot.png", "texture", PhotoPng()});
                WriteBundle(address->ResBundleName, images);
            }
        }
        auto font = platform::ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        ASSERT_TRUE(font);
        // One font file is stored under two names, which is enough to check that both are
        // registered from the same bundle.
        WriteBundle(AssetAddresses::Font_Font_Normal.BundleName, {{"Normal", "font", *font}, {"CAI", "font", *font}});
    }
    void TearDown() override {
        // The resource manager is reset before its folder is deleted. The error code overload
        // keeps a failed removal from throwing out of the teardown.
        res.ResetForTests();
        platform::Paths::SetStreamingDirectory({});
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        UiFixture::TearDown();
    }

    static std::vector<std::pair<std::string, const UIPackageAddress*>> Packages() {
        return {{"Common", &AssetAddresses::Common},     {"Dialog", &AssetAddresses::Dialog},
                {"Evaluate", &AssetAddresses::Evaluate}, {"Guide", &AssetAddresses::Guide},
                {"Journey", &AssetAddresses::Journey},   {"Loading", &AssetAddresses::Loading},
                {"Main", &AssetAddresses::Main},         {"Settings", &AssetAddresses::Settings},
                {"Style", &AssetAddresses::Style},       {"Test", &AssetAddresses::Test}};
    }
    // The image's file name must match the asset packed into Main's resource bundle in SetUp, or
    // the dot would have no picture.
    static std::string MainDescription() {
        return R"({"name": "Main", "id": "man00001", "items": [
            {"id": "d", "name": "Dot", "type": "image", "file": "dot.png"},
            {"id": "p", "name": "MainPanel", "type": "component", "width": 1080, "height": 1920}]})";
    }
    // A failed assertion returns from this helper only: the test is marked as failed, but the
    // caller carries on.
    void WriteBundle(const std::string& name, const std::vector<AssetBundle::Asset>& assets) {
        auto bytes = AssetBundle::Pack(assets);
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(platform::WriteFileAtomic(root / "bundles" / name, *bytes));
    }

    ResManager& res = ResManager::Instance();
    std::filesystem::path root;
    int adds = 0;
};

}  // namespace

TEST_F(UIManagerTest, InitLoadsTheTenPackagesOnceAndRegistersTheFonts) {
    // Loaded ahead of Init, as a loading page would be. This makes one add and Init the other
    // nine; a total of 11 would mean that Loading was added twice.
    const std::string loading = res.LoadUIPackage(AssetAddresses::Loading);
    ASSERT_NE(platform::UIPackage::GetByName("Loading"), nullptr);
    EXPECT_EQ(loading, platform::UIPackage::GetByName("Loading")->Id());

    UIManager::Init();
    for (const auto& [name, address] : Packages()) EXPECT_NE(platform::UIPackage::GetByName(name), nullptr) << name;
    EXPECT_EQ(adds, 10) << "the loading page's package is not loaded again";
    EXPECT_TRUE(platform::FontManager::HasFont("Normal"));
    EXPECT_TRUE(platform::FontManager::HasFont("CAI"));
    EXPECT_NE(platform::UIPackage::GetItemByURL(Managers::UI::Utils::Tips::ToastConst::TipsPath), nullptr);

    auto dot = platform::UIPackage::GetItemByURL("ui://Main/Dot");
    ASSERT_NE(dot, nullptr);
    auto image = dot->Image();
    ASSERT_NE(image, nullptr) << "images come from the package's resource bundle";

    // The id from the first load still names the package after Init, and a single unload is enough
    // to remove it.
    res.UnloadUIPackage(loading);
    EXPECT_EQ(platform::UIPackage::GetByName("Loading"), nullptr);
}

TEST_F(UIManagerTest, EnterPageAddsTheMainPanelKeptAtTheRootsSize) {
    UIManager::Init();
    UIManager::EnterPage();
    auto& stage = platform::GRoot::Instance();
    ASSERT_EQ(stage.NumChildren(), 1);
    auto page = stage.GetChildAt(0);
    EXPECT_EQ(page->GetPackageItem()->name, "MainPanel");
    // The page is authored at 1080 by 1920, so turning the screen on its side shows that it
    // follows the root's size after it was added, not just at the start.
    stage.ApplyScreenSize(1920, 1080);
    EXPECT_EQ(page->Size(), (platform::Vec2{1920, 1080}));
}

TEST_F(UIManagerTest, EnterPageWithoutAPageItemAddsNothing) {
    // Replaces the bundle from SetUp before Init reads it. The package itself is valid and loads,
    // but it holds no MainPanel to create.
    WriteBundle(AssetAddresses::Main.DescBundleName,
                {{"Main", "package", R"({"name": "Main", "id": "man00001", "items": []})"}});
    UIManager::Init();
    // Counted after Init, so that only lines logged by EnterPage could make a difference: a
    // missing page is passed over silently.
    const size_t lines = logs.size();
    UIManager::EnterPage();
    EXPECT_EQ(platform::GRoot::Instance().NumChildren(), 0);
    EXPECT_EQ(logs.size(), lines);
}

TEST_F(UIManagerTest, ABundleWithoutADescriptionGivesNoPackage) {
    // The asset has the right type and a readable description, but it is named Other, where SetUp
    // names each description after its package. The load must then return an empty id and log the
    // reason.
    WriteBundle(AssetAddresses::Style.DescBundleName, {{"Other", "package", MainDescription()}});
    EXPECT_EQ(res.LoadUIPackage(AssetAddresses::Style), "");
    EXPECT_TRUE(Logged("UI package bundle holds no package description"));
}
