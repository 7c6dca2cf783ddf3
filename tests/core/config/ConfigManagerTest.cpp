/*
 * Loads seven configuration tables from an asset bundle through the routine that
 * ConfigManager::Init returns, and checks which tables become set, what is logged and whether the
 * shipped tables agree with one another. The fixture resets the shared engine objects, writes the
 * tables as text assets into one bundle, starts the routine and steps frames until it has ended.
 * The configuration, the resource manager and the routines are singletons, so a test that loads
 * more than once has to reset them between loads. The last test leaves the written bundle out and
 * reads the folders of the build instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/base/ProjectInfo.h"
#include "core/config/ConfigManager.h"
#include "core/res/StreamingFixture.h"
#include "platform/engine/App.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "core/assets/AssetAddresses.h"

namespace {

using Gen::AssetAddresses;

// Load order. A name's index here is also the index of its flag in Loaded(), so game_config is 5
// in both.
const char* kTables[] = {"language_config", "track_core_config", "penko_config",       "dunmere_config",
                         "torvel_config",   "game_config",       "notification_config"};

// One small valid text per table. The map sorts by name, so the bundle holds dunmere_config first
// while language_config is loaded first: the order the tests see comes from the routine, not from
// the bundle.
const std::map<std::string, std::string> kTexts = {
    {"language_config", R"([{"textKey":"languageName","en":"English","ar":"العربية"},{"textKey":"A#B","en":"a"}])"},
    {"track_core_config", R"({"trackList":[{"type":"adshow","trackKey":"ad5_adshow_5","target":5}]})"},
    {"penko_config", R"([{"TableId":"penko1","Seed":"r,1;VL,1","Difficulty":3,"WinningRate":"0.5"}])"},
    {"dunmere_config", R"([{"TableId":"dunmere1","Seed":"1,2,3"}])"},
    {"torvel_config", R"([{"TableId":"torvel1","Seed":"4j21"}])"},
    {"game_config",
     R"({"TableTorvelSeed":[{"Id":1,"Round3":"torvel1"}],"TableGuideSeed":[{"GuideTableId":1,"SeedName":"penko1"}]})"},
    {"notification_config", R"({"pushList":[{"id":1,"bodyKey":"A","pushTime":"16:30"}]})"},
};

// Gives each test an empty configuration and a loader of its own; the tests write the bundle they
// need before they start the routine.
class ConfigManagerTest : public StreamingFixture {
protected:
    void SetUp() override {
        StreamingFixture::SetUp();
        platform::Scene::Instance().ResetForTests();
        platform::Routines::Instance().ResetForTests();
        platform::App::Instance().ResetForTests();
        platform::Time::ResetForTests();
        ResManager::Instance().ResetForTests();
        // Set after the reset above. This loader is made without a key, which suits the bundles
        // the tests write themselves.
        ResManager::Instance()._loader = std::make_shared<AssetLoader>();
        config.ResetForTests();
    }
    // Routines go first, so that one left unfinished by a failed test is dropped before the
    // configuration it fills is reset.
    void TearDown() override {
        platform::Routines::Instance().ResetForTests();
        ResManager::Instance().ResetForTests();
        config.ResetForTests();
        StreamingFixture::TearDown();
    }

    // Every table goes into the bundle that the language table's address names; the asset name
    // alone tells them apart.
    void WriteConfigBundle(std::map<std::string, std::string> texts) {
        std::vector<AssetBundle::Asset> assets;
        for (auto& [name, text] : texts) assets.push_back({name, "text", text});
        WriteBundle(AssetAddresses::Config_Config_language_config.BundleName, assets);
    }

    // Which tables are set, in load order.
    std::vector<bool> Loaded() const {
        // Keep this in step with kTables, since tests use an index found there to read this
        // result.
        return {config.LanguageConfigDict().has_value(), config.TrackConfig().has_value(),
                config.PenkoConfig().has_value(),        config.DunmereConfig().has_value(),
                config.TorvelConfig().has_value(),       config.GameConfig().has_value(),
                config.PushConfig().has_value()};
    }

    // Starting the routine already loads the first table, so six frames are enough for the other
    // six. The assertion ends only this helper on failure; the calling test still goes on to its
    // own checks.
    void RunToEnd() {
        platform::Routines::Instance().Start(config.Init());
        for (int frame = 0; frame < 6; ++frame) platform::App::Instance().Frame(1.0f / 60.0f);
        ASSERT_EQ(platform::Routines::Instance().Count(), 0u);
    }

    // The one shared instance, which is why both SetUp and TearDown reset it.
    ConfigManager& config = ConfigManager::Instance();
};

}  // namespace

TEST_F(ConfigManagerTest, TablesAppearOnePerFrameInOrder) {
    WriteConfigBundle(kTexts);
    platform::Routines::Instance().Start(config.Init());
    // Pass 0 looks at the state right after Start, before any frame. Pass 2, after two frames,
    // expects the first three flags true and the other four false.
    for (size_t frame = 0; frame < 7; ++frame) {
        std::vector<bool> expected(7, false);
        for (size_t i = 0; i <= frame; ++i) expected[i] = true;
        EXPECT_EQ(Loaded(), expected) << "after " << frame << " frames";
        // No frame follows the last check, so the count of 0 below shows that the routine ends in
        // the same step that loads the last table.
        if (frame < 6) platform::App::Instance().Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(platform::Routines::Instance().Count(), 0u) << "ends with the last table";
    EXPECT_TRUE(logs.empty());

    const auto& language = *config.LanguageConfigDict();
    ASSERT_EQ(language.size(), 2u);
    EXPECT_EQ(*language[0].Find("ar"), "العربية");
    // Cell 0 is textKey, so the first language stands at index 1.
    EXPECT_EQ(language[0].Cells[1].first, "en") << "cells keep their order";
    // The row in kTexts has no isTrack512, so this 1 can only come from the record's default.
    EXPECT_EQ(config.TrackConfig()->trackList.at(0).isTrack512, 1) << "a missing field keeps its default";
    EXPECT_EQ(config.PenkoConfig()->at(0).WinningRate, "0.5");
    EXPECT_EQ(config.GameConfig()->TableGuideSeed.at(0).SeedName, "penko1");
    EXPECT_EQ(config.PushConfig()->pushList.at(0).pushTime, "16:30");
}

// One absent asset costs one error line and its own table: notification_config comes after
// game_config and must still load.
TEST_F(ConfigManagerTest, AMissingTableIsLoggedAndLeftAbsent) {
    auto texts = kTexts;
    texts.erase("game_config");
    WriteConfigBundle(texts);
    RunToEnd();
    EXPECT_EQ(Loaded(), (std::vector<bool>{true, true, true, true, true, false, true}));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].text, "Not Found Json File:game_config");
    EXPECT_EQ(logs[0].type, platform::LogType::Error);
}

TEST_F(ConfigManagerTest, AnUnreadableTableIsLoggedAndLeftAbsent) {
    struct Case {
        const char* table;
        const char* text;
        const char* log;
    };
    // In order: text that is cut off, a cell of the wrong type, a wrong type deeper in a table,
    // valid JSON that is only null, and an object where a list is due. The expected lines also fix
    // the path to the bad value, with row index and field.
    const Case cases[] = {
        {"language_config", "[{\"textKey\":", "Load language_config failed: not valid JSON"},
        {"language_config", R"([{"textKey":"x","en":7}])", "Load language_config failed: [0].en: expected string"},
        {"game_config", R"({"TableGuideSeed":[{"GuideTableId":"one"}]})",
         "Load game_config failed: TableGuideSeed[0].GuideTableId: expected integer"},
        {"notification_config", "null", "Load notification_config failed: the table is null"},
        {"penko_config", R"({"TableId":"penko1"})", "Load penko_config failed: expected array"},
    };
    // All cases run inside one test, so what SetUp does once is repeated here; otherwise tables or
    // log lines of the case before would count towards this one.
    for (const auto& c : cases) {
        config.ResetForTests();
        ResManager::Instance().ResetForTests();
        ResManager::Instance()._loader = std::make_shared<AssetLoader>();
        logs.clear();
        auto texts = kTexts;
        texts[c.table] = c.text;
        WriteConfigBundle(texts);
        RunToEnd();
        const auto loaded = Loaded();
        // Comparing with a std::string makes the search go by content and not by pointer. For
        // penko_config it gives 2, so only flag 2 may be false.
        const size_t index = static_cast<size_t>(
            std::find(std::begin(kTables), std::end(kTables), std::string(c.table)) - std::begin(kTables));
        for (size_t i = 0; i < loaded.size(); ++i) EXPECT_EQ(loaded[i], i != index) << c.table << " " << kTables[i];
        ASSERT_EQ(logs.size(), 1u) << c.table;
        EXPECT_EQ(logs[0].text, c.log);
    }
}

// No bundle is written at all. Each table asks for it anew, so both lines appear seven times, and
// the routine still runs to its end.
TEST_F(ConfigManagerTest, AMissingBundleLeavesEveryTableAbsent) {
    RunToEnd();
    EXPECT_EQ(Loaded(), std::vector<bool>(7, false));
    EXPECT_EQ(Count("bundle is null."), 7u);
    for (const char* table : kTables) EXPECT_EQ(Count(std::string("Not Found Json File:") + table), 1u) << table;
}

// The tables the build ships, read from its own streaming folder (deciphered when it was built with a key).
TEST_F(ConfigManagerTest, TheShippedTablesReadAndAgree) {
    // Replaces the folders the fixture has set up; this has to happen before the routine starts to
    // read.
    platform::Paths::SetStreamingDirectory(std::filesystem::path(KLONDIKE_BINARY_DIR) / "streaming");
    platform::Paths::SetResourceDirectory(std::filesystem::path(KLONDIKE_BINARY_DIR) / "resources");
    ResManager::Instance()._loader = std::make_shared<AssetLoader>(ProjectInfo::Load().EncryptedKey);
    RunToEnd();

    ASSERT_TRUE(config.LanguageConfigDict());
    std::set<std::string> languages;
    // Both pointers refer to rows inside the configuration, so it must not be reset while they are
    // in use.
    const LanguageRow* names = nullptr;
    const LanguageRow* fonts = nullptr;
    std::set<std::string> keys;
    for (const auto& row : *config.LanguageConfigDict()) {
        const std::string* key = row.Find("textKey");
        ASSERT_NE(key, nullptr);
        // Splits a key at each '#'. For "A#B", of length 3, start 0 ends at 1 and gives "A", start
        // 2 finds no further '#', ends at 3 and gives "B", and start 4 stops the loop. The min
        // turns "not found" into the end of the text.
        for (size_t start = 0, end; start <= key->size(); start = end + 1) {
            end = std::min(key->find('#', start), key->size());
            keys.insert(key->substr(start, end - start));
        }
        if (*key == "languageName") names = &row;
        if (*key == "textFont") fonts = &row;
        EXPECT_NE(row.Find("en"), nullptr) << *key << " has an English text";
    }
    ASSERT_NE(names, nullptr);
    ASSERT_NE(fonts, nullptr);
    // The languageName row defines which languages exist; the other rows are held against it
    // below.
    for (const auto& [code, name] : names->Cells)
        if (code != "textKey") languages.insert(code);
    EXPECT_EQ(languages.size(), 3u);
    EXPECT_TRUE(languages.count("en"));
    EXPECT_TRUE(std::any_of(languages.begin(), languages.end(), [](const std::string& c) {
        return c.find("ar") != std::string::npos;
    })) << "a right-to-left language";
    // A column code that languageName lacks, such as a misspelt one, fails here.
    for (const auto& row : *config.LanguageConfigDict())
        for (const auto& [code, text] : row.Cells) EXPECT_TRUE(code == "textKey" || languages.count(code)) << code;
    const std::set<std::string> fontNames = {
        AssetAddresses::Font_Font_Normal.AssetName, AssetAddresses::Font_Font_CAI.AssetName,
        AssetAddresses::Font_Font_IBMPLEXSERIF_BOLD.AssetName, AssetAddresses::Font_Font_NTAILUB.AssetName,
        AssetAddresses::Font_Font_SF_PRO_DISPLAY_SEMIBOLD_0.AssetName};
    // An empty font name is accepted; any other must be the asset name of one of the listed fonts.
    for (const auto& [code, font] : fonts->Cells)
        EXPECT_TRUE(code == "textKey" || font.empty() || fontNames.count(font)) << code << ": " << font;

    ASSERT_TRUE(config.PushConfig());
    ASSERT_EQ(config.PushConfig()->pushList.size(), 3u);
    // Looked up among the split keys, because a row may carry several keys joined by '#'.
    for (const auto& item : config.PushConfig()->pushList) EXPECT_TRUE(keys.count(item.bodyKey)) << item.bodyKey;

    ASSERT_TRUE(config.TrackConfig());
    EXPECT_FALSE(config.TrackConfig()->trackList.empty());
    // The rows of one type are all per country (a revenue and a country) or all not.
    std::map<std::string, bool> perCountry;
    for (const auto& item : config.TrackConfig()->trackList) {
        EXPECT_TRUE(item.type == "adshow" || item.type == "gameend") << item.trackKey;
        const bool rowPerCountry = item.revenue > 0 && !item.country.empty();
        // try_emplace stores the value for the first row of a type and leaves it alone afterwards,
        // returning the stored entry. Each later row is therefore compared with the first row of
        // its type.
        EXPECT_EQ(perCountry.try_emplace(item.type, rowPerCountry).first->second, rowPerCountry) << item.trackKey;
    }
}
