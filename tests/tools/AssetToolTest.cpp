/*
 * Runs the built asset tool as a child process on a small asset tree and checks what it leaves on
 * disk. SetUp writes the tree, Generate turns the manifest into C++ sources, and Pack builds the
 * bundles. The tests read bundle names out of the generated source and pass them to the real
 * AssetLoader, so the tool's output and the loader's expectations are checked against each other.
 * That is why a test has to call Generate before it uses BundleOf or PackageBundlesOf.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <regex>

#include "core/base/AssetLoader.h"
#include "core/base/ProjectInfo.h"
#include "core/res/StreamingFixture.h"
#include "platform/engine/FileIO.h"

// POSIX leaves this declaration to the program; the tool is started with this process's
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Each entry serves a case below: `_quillet_config` has no file, `base_head` occurs twice with
// only the texture mapped, `Normal` comes from the generated folder, and package `Test` has
// neither a description nor resources. RefusesAnInvalidManifest edits this text by exact
// substring, so its spacing matters as well.
const char* kManifest = R"({
  "bundles": [
    {"group": "Config", "bundle": "Config", "assets": [
      {"name": "language_config", "type": "text", "file": "config/language.json"},
      {"name": "_quillet_config", "type": "text"},
      {"folder": "Journey", "name": "JourneyLevelRecorder", "type": "text", "file": "config/levels.json"}
    ]},
    {"group": "Main", "bundle": "MainBundle", "assets": [
      {"folder": "ActorMaterial/BaseMaterial", "name": "base_head", "type": "material", "mapped": false},
      {"folder": "ActorSkin/BaseTexture", "name": "base_head", "type": "texture", "file": "art/head.png"}
    ]},
    {"group": "Font", "bundle": "Font", "assets": [
      {"name": "SF-PRO-DISPLAY-SEMIBOLD_0", "type": "font", "mapped": false},
      {"name": "Normal", "type": "font", "mapped": false, "generated": "fonts/Normal.ttf"}
    ]}
  ],
  "packages": [
    {"name": "Loading", "desc": "ui/Loading.json", "res": [
      {"name": "bg", "type": "png", "file": "art/head.png"},
      {"name": "Face_##.png", "type": "texture", "generated": "art/Face_##.png"}
    ]},
    {"name": "Test"}
  ]
})";

// Runs the build's asset tool; its exit status.
int RunTool(const std::vector<std::string>& args) {
    const std::string tool = std::string(KLONDIKE_BINARY_DIR) + "/tools/klondike_assets";
    std::vector<std::string> all = {tool};
    all.insert(all.end(), args.begin(), args.end());
    // The pointers lead into the strings of `all`, which must not change until the child is
    // started. The array has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The path is used as it stands, with no search of PATH. A non-zero result means that no child
    // was started.
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status; -1 keeps it apart from real ones, which are 0
    // to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be read gives "", so a test's search for expected text in it fails rather
// than crashes.
std::string Read(const fs::path& path) { return platform::ReadFile(path).value_or(""); }

class AssetToolTest : public StreamingFixture {
protected:
    void SetUp() override {
        // The base comes first, before the writes below use `root`.
        StreamingFixture::SetUp();
        Write("assets/manifest.json", kManifest);
        Write("assets/config/language.json", "[]");
        Write("assets/config/levels.json", "{\"levels\":[]}");
        // The length is given because the bytes end in a NUL, which a plain C string would drop:
        // one byte, "PNG", CR, LF and NUL make 7.
        Write("assets/art/head.png", std::string("\x89PNG\r\n\0", 7));
        Write("assets/ui/Loading.json", "{\"items\":[]}");
        Write("generated/fonts/Normal.ttf", "font bytes");
        Write("generated/art/Face_##.png", "face bytes");
        Write("key.txt", "");
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(platform::WriteFileAtomic(root / relative, text));
    }
    int Generate() { return RunTool({"generate", P("assets/manifest.json"), P("gen"), P("gen.stamp")}); }
    int Pack() {
        return RunTool({"pack", P("assets/manifest.json"), P("assets"), P("streaming"), P("resources"), P("key.txt"),
                        P("pack.stamp")});
    }
    std::string P(const std::string& relative) const { return (root / relative).string(); }

    // The bundle name a generated record gives.
    std::string BundleOf(const std::string& record) const {
        std::smatch match;
        // The match keeps iterators into this string, so it must be a named variable that lives
        // until the result is copied out.
        const std::string source = Read(root / "gen" / "AssetAddresses.cpp");
        // `record` goes into the pattern unescaped, which works because record names consist of
        // letters, digits and underscores. The group also accepts an empty name; the length is
        // checked in a test of its own.
        EXPECT_TRUE(std::regex_search(source, match, std::regex("AssetAddresses::" + record + "\\{\"([0-9a-f]*)\"")));
        return match.size() > 1 ? match[1].str() : "";
    }
    // A package's description and resource bundle names.
    std::pair<std::string, std::string> PackageBundlesOf(const std::string& package) const {
        std::smatch match;
        const std::string source = Read(root / "gen" / "AssetAddresses.cpp");
        // The first string of a package record is matched as empty; the two captured ones are the
        // description bundle and the resource bundle.
        EXPECT_TRUE(std::regex_search(
            source, match, std::regex("AssetAddresses::" + package + "\\{\"\", \"([0-9a-f]*)\", \"([0-9a-f]*)\"\\}")));
        return match.size() > 2 ? std::pair{match[1].str(), match[2].str()} : std::pair<std::string, std::string>{};
    }
};

}  // namespace

TEST_F(AssetToolTest, GeneratesOneRecordPerAssetAndTheMapOfMappedOnes) {
    ASSERT_EQ(Generate(), 0);
    EXPECT_TRUE(fs::exists(root / "gen.stamp"));
    const std::string header = Read(root / "gen" / "AssetAddresses.h");
    const std::string source = Read(root / "gen" / "AssetAddresses.cpp");
    const std::string map = Read(root / "gen" / "AssetMap.cpp");
    // A record name joins group, bundle, folder and asset name with underscores, and slashes and
    // hyphens become underscores too. `_quillet_config` keeps its own underscore, hence the double
    // one.
    for (const char* record :
         {"Config_Config_language_config", "Config_Config__quillet_config",
          "Config_Config_Journey_JourneyLevelRecorder", "Main_MainBundle_ActorMaterial_BaseMaterial_base_head",
          "Main_MainBundle_ActorSkin_BaseTexture_base_head", "Font_Font_SF_PRO_DISPLAY_SEMIBOLD_0"}) {
        EXPECT_NE(header.find(std::string("static const EngineAssetAddress ") + record + ";"), std::string::npos)
            << record;
    }
    EXPECT_NE(header.find("static const UIPackageAddress Loading;"), std::string::npos);
    // The identifier is altered but the asset name in the record is not: it keeps its hyphens,
    // since the loader looks assets up by that name.
    EXPECT_NE(source.find("AssetAddresses::Font_Font_SF_PRO_DISPLAY_SEMIBOLD_0{\"" +
                          BundleOf("Font_Font_SF_PRO_DISPLAY_SEMIBOLD_0") + "\", \"\", \"SF-PRO-DISPLAY-SEMIBOLD_0\"}"),
              std::string::npos);
    EXPECT_NE(source.find("AssetAddresses::Test{\"\", \""), std::string::npos);
    EXPECT_NE(source.find("\", \"\"};"), std::string::npos) << "Test has no resource bundle";

    // Two assets are called `base_head`, and the map can hold one per name; the material opts out
    // with "mapped": false, so the name leads to the texture.
    EXPECT_NE(map.find("{\"base_head\", &AssetAddresses::Main_MainBundle_ActorSkin_BaseTexture_base_head}"),
              std::string::npos);
    EXPECT_EQ(map.find("ActorMaterial_BaseMaterial_base_head"), std::string::npos);
    EXPECT_EQ(map.find("SF_PRO"), std::string::npos);
    EXPECT_NE(map.find("{\"JourneyLevelRecorder\","), std::string::npos);
}

// A bundle's name is the 128-bit FNV-1a hash of "<group>/<bundle>", so it never changes between builds.
TEST_F(AssetToolTest, BundleNamesAreStableHexDigitsOnePerBundle) {
    ASSERT_EQ(Generate(), 0);
    // A literal on purpose: comparing two results of the tool would not notice a change of the
    // hash or of the text that is hashed.
    EXPECT_EQ(BundleOf("Config_Config_language_config"), "ea5f3d399cf48f1ad5ae93c3c0e77f3e");
    EXPECT_EQ(BundleOf("Config_Config_Journey_JourneyLevelRecorder"), BundleOf("Config_Config_language_config"));
    const std::string main = BundleOf("Main_MainBundle_ActorSkin_BaseTexture_base_head");
    EXPECT_TRUE(std::regex_match(main, std::regex("[0-9a-f]{32}"))) << main;
    EXPECT_NE(main, BundleOf("Config_Config_language_config"));
}

TEST_F(AssetToolTest, PacksPlainBundlesTheLoaderReads) {
    ASSERT_EQ(Generate(), 0);
    // Planted before packing to show that Pack removes leftovers from the resources folder.
    Write("resources/yaxxStale.bytes", "left by a keyed build");
    ASSERT_EQ(Pack(), 0);
    EXPECT_FALSE(fs::exists(root / "resources" / "yaxxStale.bytes"));
    EXPECT_EQ(ProjectInfo::Load().EncryptedKey, "");

    AssetLoader loader;
    auto config = loader.LoadAssetBundle(BundleOf("Config_Config_language_config"));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Find("language_config", "text"), "[]");
    EXPECT_EQ(config->Find("JourneyLevelRecorder", "text"), "{\"levels\":[]}");
    // Config lists three assets and one of them has no file, which leaves two.
    EXPECT_EQ(config->Count(), 2u) << "an asset without a file is left out";
    auto main = loader.LoadAssetBundle(BundleOf("Main_MainBundle_ActorSkin_BaseTexture_base_head"));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Find("base_head", "texture"), std::string("\x89PNG\r\n\0", 7));
    auto fonts = loader.LoadAssetBundle(BundleOf("Font_Font_SF_PRO_DISPLAY_SEMIBOLD_0"));
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(fonts->Find("Normal", "font"), "font bytes") << "read from the build's generated folder";
    // The other font entry names no source, so `Normal` is alone in the bundle.
    EXPECT_EQ(fonts->Count(), 1u);

    const auto [desc, res] = PackageBundlesOf("Loading");
    auto description = loader.LoadAssetBundle(desc);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->Find("Loading", "package"), "{\"items\":[]}");
    auto images = loader.LoadAssetBundle(res);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->Find("Face_##.png", "texture"), "face bytes");
    EXPECT_EQ(images->Find("bg", "png"), std::string("\x89PNG\r\n\0", 7));
    // Three asset bundles (Config, MainBundle, Font) plus three for packages: description and
    // resources of Loading, and the description of Test, which has no resource bundle.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "streaming" / "bundles"), fs::directory_iterator()), 3 + 3);
}

TEST_F(AssetToolTest, AKeyEnciphersTheBundlesAndShipsTheProjectInformation) {
    ASSERT_EQ(Generate(), 0);
    // The line break at the end is not part of the key: the value read back below is compared
    // without it.
    Write("key.txt", "throwaway-test-key\n");
    // A name that no manifest entry produces, so Pack has to delete the file instead of
    // overwriting it.
    Write("streaming/bundles/0000000000000000000000000000dead", "a bundle no longer in the manifest");
    ASSERT_EQ(Pack(), 0);
    EXPECT_FALSE(fs::exists(root / "streaming" / "bundles" / "0000000000000000000000000000dead"));

    const std::string name = BundleOf("Config_Config_language_config");
    // A loader made without a key must return null here, which shows that the bundle really was
    // enciphered.
    EXPECT_EQ(AssetLoader().LoadAssetBundle(name), nullptr) << "not readable as plain";
    const std::string key = ProjectInfo::Load().EncryptedKey;
    EXPECT_EQ(key, "throwaway-test-key");
    auto config = AssetLoader(key).LoadAssetBundle(name);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Find("language_config", "text"), "[]");
    EXPECT_FALSE(AnyLogContains("throwaway-test-key"));

    // Back to no key: plain bundles, and the project information is gone.
    Write("key.txt", "");
    ASSERT_EQ(Pack(), 0);
    EXPECT_EQ(ProjectInfo::Load().EncryptedKey, "");
    // The same name still works because it comes from group and bundle, not from the key.
    EXPECT_NE(AssetLoader().LoadAssetBundle(name), nullptr);
}

TEST_F(AssetToolTest, RefusesAnInvalidManifest) {
    // Each case replaces the first occurrence of `from` in the good manifest with `to`, so that
    // one thing at a time is wrong.
    struct Case {
        const char* what;
        std::string from;
        std::string to;
    };
    const std::string manifest = kManifest;
    // In the second case the folder differs as well, so the record names stay distinct and only
    // the map key `language_config` clashes. The third makes two packages called `Loading`, which
    // clash as records.
    const Case cases[] = {
        {"unknown member", "\"mapped\": false}", "\"mapped\": false, \"colour\": 1}"},
        {"same map key twice", "\"name\": \"_quillet_config\"", "\"name\": \"language_config\", \"folder\": \"Other\""},
        {"same record twice", "{\"name\": \"Test\"}", "{\"name\": \"Loading\"}"},
        {"missing type", ", \"type\": \"font\"", ""},
        {"file that does not exist", "config/levels.json", "config/absent.json"},
        {"generated file not written", "art/Face_##.png", "art/Absent.png"},
        {"both file and generated", "\"generated\": \"fonts/Normal.ttf\"",
         "\"generated\": \"fonts/Normal.ttf\", \"file\": \"art/head.png\""},
        {"not JSON", "\"packages\": [", "\"packages\": "},
    };
    for (const auto& c : cases) {
        std::string broken = manifest;
        const size_t at = broken.find(c.from);
        // Without this check, an edit to kManifest could leave a case testing the unbroken
        // manifest.
        ASSERT_NE(at, std::string::npos) << c.what;
        broken.replace(at, c.from.size(), c.to);
        Write("assets/manifest.json", broken);
        // Either step may be the one that refuses. Pack runs only when Generate has succeeded, and
        // the case passes unless both do.
        EXPECT_NE(Generate() == 0 && Pack() == 0, true) << c.what;
    }
    // A command without its paths must be refused as well.
    EXPECT_NE(RunTool({"generate"}), 0);
}
