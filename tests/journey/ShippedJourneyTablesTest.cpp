/*
 * Loads the Journey tables as shipped through the manager and holds them against the assets they
 * refer to: the seed tables, the UI package, the language table and the condition rows. The first
 * tests check the calendar and how goals and pieces are spread over the levels, the middle ones
 * that names and texts exist, and the last that no deal meets its own goal. Levels are reached
 * either by level number through their activity or by walking the whole map by global id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/condition/ConditionRecorder.h"
#include "core/config/RoundTableData.h"
#include "game/deal/MapLoader.h"
#include "journey/JourneyManager.h"
#include "platform/engine/WallClock.h"
#include "platform/json/JsonRecord.h"

namespace {

using Modules::Journey::JourneyManager;

std::string ReadAsset(const std::string& path) {
    // A file that cannot be opened gives an empty string and no error here, so a wrong path shows
    // up later as a failed load or a search without a hit.
    std::ifstream in(std::string(KLONDIKE_SOURCE_DIR) + "/assets/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tables as shipped, read and checked by the manager (every test starts from a reset manager).
class ShippedJourneyTables : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test walks tables that
        // the manager refused.
        ASSERT_TRUE(JourneyManager::LoadTables(ReadAsset("journey/JourneyActivityRecorder.json"),
                                               ReadAsset("journey/JourneyCollectionItemRecorder.json"),
                                               ReadAsset("journey/JourneyLevelRecorder.json")));
    }

    // References to the manager's static maps: they are bound before SetUp runs and still see what
    // it loads.
    const JourneyManager::ActivityMap& activities = JourneyManager::journeyActivityRecorderMap;
    const JourneyManager::LevelMap& levels = JourneyManager::journeyLevelRecorderMap;
};

TEST_F(ShippedJourneyTables, ActivitiesRunBackToBackFrom2026To2030) {
    ASSERT_FALSE(activities.empty());
    EXPECT_EQ(activities.count(1), 0u) << "id 1 keeps no progress";
    EXPECT_EQ(activities.count(0), 0u);
    EXPECT_LE(activities.begin()->second.startTime.UtcMs, *platform::WallClock::ParseIso8601("2026-01-01T00:00:00"));
    // The bounds are one-sided: the calendar may begin earlier or end later, but it has to cover
    // everything from the start of 2026 to the end of 2030.
    EXPECT_GE(activities.rbegin()->second.endTime.UtcMs, *platform::WallClock::ParseIso8601("2031-01-01T00:00:00"));
    const Modules::Journey::Config::Recorder::JourneyActivityRecorder* previous = nullptr;
    for (const auto& [id, activity] : activities) {
        EXPECT_LT(activity.startTime.UtcMs, activity.endTime.UtcMs) << id;
        EXPECT_EQ(activity.LevelCount(), 120) << id;
        if (previous) {
            // An end is the first moment after its activity, so equal times mean neither a gap nor
            // an overlap. The level ids join up in the same way: after a range ending at 120 the
            // next one starts at 121.
            EXPECT_EQ(activity.startTime.UtcMs, previous->endTime.UtcMs) << "a gap or an overlap before " << id;
            EXPECT_EQ(activity.levelRange.x, previous->levelRange.y + 1) << id;
        }
        previous = &activity;
    }
}

TEST_F(ShippedJourneyTables, EveryActivityUsesEveryChallengeAndGrantsOnePiecePerMapSegment) {
    for (const auto& [id, activity] : activities) {
        std::set<ConditionEnum> kinds;
        for (int n = 1; n <= activity.LevelCount(); ++n) kinds.insert(levels.at(activity.GlobalLevelId(n)).condition);
        // Seven is the number of kinds listed with their placeholders further down, so each kind
        // must occur at least once in each activity.
        EXPECT_EQ(kinds.size(), 7u) << id;
        // Segments: levels 1-3, six at a time from 4 to N-3, then N-2 to N.
        auto piecesIn = [&](int from, int to) {
            int pieces = 0;
            // Both ends are included, and the comparison adds 1 for a level with a piece and 0 for
            // one without.
            for (int n = from; n <= to; ++n) pieces += levels.at(activity.GlobalLevelId(n)).collectionId != 0;
            return pieces;
        };
        const int count = activity.LevelCount();
        EXPECT_EQ(piecesIn(1, 3), 1) << id;
        // With 120 levels the middle segments start at 4, 10 and so on up to 112, which ends at
        // 117 = count - 3. That makes 19 segments, and the two short ones bring an activity to 21
        // pieces.
        for (int first = 4; first + 5 <= count - 3; first += 6)
            EXPECT_EQ(piecesIn(first, first + 5), 1) << id << " " << first;
        EXPECT_EQ(piecesIn(count - 2, count), 1) << id;
    }
}

TEST_F(ShippedJourneyTables, DealsComeFromTheSeedTablesAndPiecesNameTheirImages) {
    const std::string game = ReadAsset("config/game_config.json");
    const std::string package = ReadAsset("ui/Journey.json");
    for (const auto& [g, level] : levels) {
        // The id is searched together with its quotes, so that a short id is not found inside a
        // longer one that begins or ends the same way.
        EXPECT_NE(game.find("\"" + level.seedId + "\""), std::string::npos) << g << " " << level.seedId;
    }
    for (const auto& [id, item] : JourneyManager::journeyCollectionItemRecorderMap) {
        for (const std::string& url : {item.imagePath, item.framePath}) {
            const std::string prefix = "ui://Journey/";
            // rfind from position 0 matches only at the very start, which makes it a prefix test.
            // It is asserted because the next check cuts the prefix off by its length.
            ASSERT_EQ(url.rfind(prefix, 0), 0u) << id << " " << url;
            // This is a plain text search, so it relies on the package file having exactly one
            // space after the colon.
            EXPECT_NE(package.find("\"name\": \"" + url.substr(prefix.size()) + "\""), std::string::npos) << url;
        }
        EXPECT_GE(item.quality, 1);
        EXPECT_LE(item.quality, 3);
    }
}

// Every text key the Journey names has a text in each language of the language table.
TEST_F(ShippedJourneyTables, EveryTextKeyHasATextInEveryLanguage) {
    platform::Json language;
    ASSERT_TRUE(platform::detail::ParseText(ReadAsset("config/language_config.json"), language, nullptr));
    std::set<std::string> keys;
    for (const auto& [id, activity] : activities) {
        keys.insert(activity.nameLanguage);
        keys.insert(activity.infoLanguage);
    }
    // The unlock text depends on the quality alone, so pieces of equal quality share one key and
    // the set keeps it once.
    for (const auto& [id, item] : JourneyManager::journeyCollectionItemRecorderMap)
        keys.insert("JourneyCollectionUnlock" + std::to_string(item.quality));
    std::map<int, Modules::Journey::Condition::ConditionRecorder> recorders;
    ASSERT_TRUE(platform::JsonFromText(ReadAsset("journey/ConditionRecorder.json"), recorders));
    for (const auto& [type, row] : recorders) keys.insert(row.textLanguage);
    std::vector<std::string> languages;
    // The languages are read off the first row, as its fields other than textKey, so that row has
    // to name every language that is to be checked.
    for (const auto& [code, text] : language.front().items())
        if (code != "textKey") languages.push_back(code);
    ASSERT_FALSE(languages.empty());
    for (const std::string& key : keys) {
        const auto row = std::find_if(language.begin(), language.end(),
                                      [&](const platform::Json& r) { return r.value("textKey", "") == key; });
        ASSERT_NE(row, language.end()) << key;
        // value() gives an empty string for an absent field as well, so a missing text and an
        // empty one fail alike.
        for (const auto& code : languages) EXPECT_FALSE(row->value(code, "").empty()) << key << " " << code;
    }
}

// The goal texts hold exactly the placeholders the rules engine fills for their kind, in every language,
// and every kind a level uses has its row.
TEST_F(ShippedJourneyTables, GoalTextsHoldTheirKindsPlaceholders) {
    platform::Json language;
    ASSERT_TRUE(platform::detail::ParseText(ReadAsset("config/language_config.json"), language, nullptr));
    std::map<int, Modules::Journey::Condition::ConditionRecorder> recorders;
    ASSERT_TRUE(platform::JsonFromText(ReadAsset("journey/ConditionRecorder.json"), recorders));
    // Sets are compared, so a translation may place its marks in any order or repeat one, but it
    // may neither drop a mark nor add one.
    const std::map<ConditionEnum, std::set<std::string>> placeholders = {
        {ConditionEnum::Win, {}},
        {ConditionEnum::ShowCard, {"{0}"}},
        {ConditionEnum::ShowCardByType, {"{0}", "{1}", "{2}"}},
        {ConditionEnum::ReceivingOneCard, {"{0}"}},
        {ConditionEnum::ReceivingTwoCard, {"{0}", "{1}"}},
        {ConditionEnum::ReceivingCard, {"{0}", "{1}"}},
        {ConditionEnum::WinInStep, {}}};
    // Win is put in by hand, so its text is checked whether or not a level uses it.
    std::set<ConditionEnum> used = {ConditionEnum::Win};
    for (const auto& [g, level] : levels) used.insert(level.condition);
    for (const ConditionEnum kind : used) {
        const auto recorder = recorders.find(static_cast<int>(kind));
        ASSERT_NE(recorder, recorders.end()) << static_cast<int>(kind);
        const auto row = std::find_if(language.begin(), language.end(), [&](const platform::Json& r) {
            return r.value("textKey", "") == recorder->second.textLanguage;
        });
        ASSERT_NE(row, language.end()) << recorder->second.textLanguage;
        for (const auto& [code, value] : row->items()) {
            if (code == "textKey") continue;
            const std::string text = value.get<std::string>();
            std::set<std::string> found;
            // Takes each piece from an opening brace to the next closing one, both included: "{0}
            // of {1}" yields {0} and {1}. The search goes on one character after the last opening
            // brace.
            for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
                found.insert(text.substr(open, text.find('}', open) - open + 1));
            EXPECT_EQ(found, placeholders.at(kind)) << recorder->second.textLanguage << " " << code;
        }
    }
}

// A level won by its deal alone is no challenge: the seven face-up cards of the deal neither hold the
// card to turn up nor enough cards of the suit to turn up.
TEST_F(ShippedJourneyTables, NoChallengeIsMetByTheDealItself) {
    std::optional<std::vector<RoundTableData>> penko, dunmere, torvel;
    ASSERT_TRUE(platform::JsonFromText(ReadAsset("config/penko_config.json"), penko));
    ASSERT_TRUE(platform::JsonFromText(ReadAsset("config/dunmere_config.json"), dunmere));
    ASSERT_TRUE(platform::JsonFromText(ReadAsset("config/torvel_config.json"), torvel));
    // The loader needs its tables before the first LoadTableConfig below, as the Journey tables
    // from SetUp hold only the ids of deals.
    MapLoader::InitConfig(penko, dunmere, torvel);
    // These numbers are compared with the card's Type cast to int, so they have to follow the
    // order of that enum.
    const std::map<std::string, int> suits = {{"Spade", 1}, {"Diamond", 2}, {"Club", 3}, {"Heart", 4}};
    for (const auto& [g, level] : levels) {
        if (level.condition != ConditionEnum::ShowCard && level.condition != ConditionEnum::ShowCardByType) continue;
        const GameTableConfig* deal = MapLoader::LoadTableConfig(level.seedId);
        ASSERT_NE(deal, nullptr) << level.seedId;
        const auto split = level.conditionValue.find(';');
        // A value such as "Heart;9" splits into the suit and a number. For ShowCard the number is
        // the card's rank; for ShowCardByType it is how many cards of the suit have to be turned
        // up.
        const int suit = suits.at(level.conditionValue.substr(0, split));
        const int number = std::stoi(level.conditionValue.substr(split + 1));
        bool shown = false;
        int ofSuit = 0;
        // Column c holds c face-down cards under one face-up card, dealt one column after another.
        for (int column = 0; column < 7; ++column) {
            // Column c starts at card c * (c + 1) / 2, and its face-up card lies c further on:
            // column 3 starts at 6 and shows card 9. The seven cards read are 0, 2, 5, 9, 14, 20
            // and 27.
            const PokerInfo& card = deal->allCards[column * (column + 1) / 2 + column];
            ofSuit += static_cast<int>(card.Type) == suit;
            shown |= static_cast<int>(card.Type) == suit && card.Number == number;
        }
        if (level.condition == ConditionEnum::ShowCard) {
            EXPECT_FALSE(shown) << "level " << g << " " << level.conditionValue << " in " << level.seedId;
        } else {
            // Strictly fewer: if the goal is three cards of a suit and the deal already shows
            // three, the goal is met before the first move.
            EXPECT_LT(ofSuit, number) << "level " << g << " " << level.conditionValue << " in " << level.seedId;
        }
    }
}

}  // namespace
