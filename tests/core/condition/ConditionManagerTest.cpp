/*
 * Tests the goal table and the card markup of ConditionManager. Loading parses JSON into a static
 * map keyed by goal type, and a failed load leaves that map empty. The map outlives a test, so
 * each test that looks at it loads its own table first; the markup tests need no table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/condition/ConditionManager.h"

namespace {

using Modules::Journey::Condition::ConditionManager;

// Reads a whole file below the source folder. A file that cannot be opened raises no error here
// and gives an empty string.
std::string ReadAsset(const char* path) {
    std::ifstream in(std::string(KLONDIKE_SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ConditionRecorderTable, TheShippedTableHasOneRowPerGoalType) {
    ASSERT_TRUE(ConditionManager::LoadConditionRecorder(ReadAsset("assets/journey/ConditionRecorder.json")));
    const auto& rows = ConditionManager::conditionRecorderMap;
    ASSERT_EQ(rows.size(), 7u);
    // Together with the size of 7, finding each key from 0 to 6 proves that there is no row under
    // another key.
    for (int type = 0; type <= 6; ++type) {
        const auto row = rows.find(static_cast<ConditionEnum>(type));
        ASSERT_NE(row, rows.end()) << type;
        EXPECT_EQ(row->second.conditinoEnum, static_cast<ConditionEnum>(type));
        EXPECT_FALSE(row->second.textLanguage.empty());
    }
}

TEST(ConditionRecorderTable, AnUnreadableTableLeavesNoRows) {
    // Fills the map first, so that finding it empty after the next load shows that the failure
    // also dropped the old rows.
    ASSERT_TRUE(ConditionManager::LoadConditionRecorder(R"({"0": {"textLanguage": "a"}})"));
    EXPECT_FALSE(ConditionManager::LoadConditionRecorder(R"({"0": {"textLanguage": 5}})"));
    EXPECT_TRUE(ConditionManager::conditionRecorderMap.empty());
    EXPECT_FALSE(ConditionManager::LoadConditionRecorder("not json"));
    EXPECT_FALSE(ConditionManager::LoadConditionRecorder(R"({"Win": {}})")) << "keyed by number";
}

TEST(ConditionRichText, CardAndSuitIcons) {
    // Ranks arrive as plain numbers from 1 to 13: 12 is written Q and 1 is written A, while 10
    // stays a number.
    EXPECT_EQ(ConditionManager::GetCardRichText(12, ESuit::Heart), "<img src='ui://Main/Game_Img_Tip_Heart'/> Q");
    EXPECT_EQ(ConditionManager::GetCardRichText(10, ESuit::Spade), "<img src='ui://Main/Game_Img_Tip_Spade'/> 10");
    EXPECT_EQ(ConditionManager::GetCardRichText(1, ESuit::Diamond), "<img src='ui://Main/Game_Img_Tip_Diamond'/> A");
    EXPECT_EQ(ConditionManager::GetCardTypeRichText(ESuit::Club), "<img src='ui://Main/Game_Img_Tip_Club'/>");
}

// A rank without a card text is written as its number, and a suit without a name puts its number
// into the image name.
TEST(ConditionRichText, OutOfRangeValuesShowTheirNumbers) {
    EXPECT_EQ(ConditionManager::GetCardRichText(0, ESuit::Heart), "<img src='ui://Main/Game_Img_Tip_Heart'/> 0");
    EXPECT_EQ(ConditionManager::GetCardRichText(14, ESuit::Club), "<img src='ui://Main/Game_Img_Tip_Club'/> 14");
    EXPECT_EQ(ConditionManager::GetCardTypeRichText(static_cast<ESuit>(0)), "<img src='ui://Main/Game_Img_Tip_0'/>");
}

}  // namespace
