/*
 * Checks the plain rules behind cards and their flights: how long a flight lasts, how ranks and
 * suits become text and colour, and which image URL a style selects. Most tests run a table of
 * inputs against fixed results, including values outside the known range, which must fall back
 * instead of failing. Two of them change global state, the long flight time and the settings
 * pointer, and put it back or clear it before they end.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/GlobalSaveData.h"
#include "core/data/SettingDataManger.h"
#include "core/style/StyleConfig.h"
#include "game/deal/GameUIConst.h"
#include "game/deal/PokerConst.h"
#include "game/deal/PokerInfo.h"

using Managers::UI::Dialogs::Style::StyleConfig;
using Managers::UI::Dialogs::Style::StyleMode;

namespace {

TEST(GameUIConst, BalancedTimeIsDistanceOverSpeedClampedToTheFlightTimes) {
    struct Case {
        float time, balanced;
    };
    // Short times are raised to 0.2 and long ones cut to 0.36; anything between, and the limits
    // themselves, passes unchanged.
    const Case cases[] = {{0.1f, 0.2f}, {0, 0.2f}, {0.2f, 0.2f}, {0.3f, 0.3f}, {0.36f, 0.36f}, {1, 0.36f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(GameUIConst::BalanceTime(c.time), c.balanced) << c.time;
    // The offset is (300, 400), so the distance is 500 and the time 500 / 1500, about 0.33 s. With
    // no distance the time is 0, which BalanceTime would then raise to 0.2.
    EXPECT_FLOAT_EQ(GameUIConst::CalSpeedToTimeAve({100, 100}, {400, 500}, 1500), 500.0f / 1500);
    EXPECT_FLOAT_EQ(GameUIConst::CalSpeedToTimeAve({7, 7}, {7, 7}, 1500), 0);

    // The long time is read at every use (the debug panel changes it).
    const float saved = GameUIConst::MOVE_TIME_LONG;
    GameUIConst::MOVE_TIME_LONG = 0.5f;
    EXPECT_FLOAT_EQ(GameUIConst::BalanceTime(1), 0.5f);
    // Restored because the value is global to the test program. The check above is non-fatal, so
    // this line is reached even if it fails.
    GameUIConst::MOVE_TIME_LONG = saved;
}

TEST(GameUIConst, RankTextsAndSuitColours) {
    const std::pair<int, const char*> ranks[] = {{1, "A"},  {2, "2"},  {9, "9"}, {10, "10"},
                                                 {11, "J"}, {12, "Q"}, {13, "K"}};
    for (const auto& [rank, text] : ranks) EXPECT_EQ(GameUIConst::GetValueStr(rank), text) << rank;
    // 0 and 5 lie on either side of the four suits and must both give None.
    const std::pair<int, PokerColor> suits[] = {{0, PokerColor::None},  {1, PokerColor::Black}, {2, PokerColor::Red},
                                                {3, PokerColor::Black}, {4, PokerColor::Red},   {5, PokerColor::None}};
    for (const auto& [suit, colour] : suits)
        EXPECT_EQ(GameUIConst::GetColor(static_cast<PokerType>(suit)), colour) << suit;
}

TEST(PokerInfo, RefreshDerivesColourRankTextAndSymbol) {
    const PokerInfo queen(PokerType::Heart, 12, {2, 3}, true);
    EXPECT_EQ(queen.PokerColor, PokerColor::Red);
    EXPECT_EQ(queen.ValueStr, "Q");
    // The symbol is followed by U+FE0F, the selector that asks for emoji presentation. The strings
    // are compared whole, so a bare suit symbol would not match.
    EXPECT_EQ(queen.TypeStr, "\u2665\uFE0F");
    PokerInfo card(PokerType::Spade, 10, {0, 0}, false);
    EXPECT_EQ(card.PokerColor, PokerColor::Black);
    EXPECT_EQ(card.ValueStr, "10");
    EXPECT_EQ(card.TypeStr, "\u2660\uFE0F");
    EXPECT_EQ(PokerConst::GetPokerTypeStr(PokerType::None), "");
}

// The card face of the current style; a type of 0 is a club, an unknown style the normal pattern.
TEST(PokerConst, CardFaceUrlsFollowTheStyleSetting) {
    GlobalSaveData settings;
    // The manager works on this local object rather than on a copy, which is why the loop can
    // change the style by writing to settings directly.
    SettingDataManger::Instance().Init(settings);
    struct Case {
        int style;
        PokerType type;
        int number;
        std::string url;
    };
    const Case cases[] = {
        {1, PokerType::None, 12, "ui://Common/FrontClub12_##"},
        {1, PokerType::Spade, 1, "ui://Common/FrontSpade1_##"},
        {2, PokerType::Heart, 13, "ui://Common/FrontHeart_Night_13"},
        {3, PokerType::Diamond, 6, "ui://Common/FrontDiamond_huyan_6"},
        {100, PokerType::Club, 4, "ui://Common/FrontClub4_##"},
        {42, PokerType::Heart, 9, "ui://Common/FrontHeart9_##"},
    };
    for (const Case& c : cases) {
        settings.CardStyle = c.style;
        EXPECT_EQ(PokerConst::GetPokerUrl(c.type, c.number), c.url) << c.style;
    }
    // The manager must let go of settings before this function returns, since the object dies with
    // it. The cleared pointer also sets up the last check.
    SettingDataManger::Instance().GlobalSaveData = nullptr;
    EXPECT_EQ(PokerConst::GetPokerUrl(PokerType::Heart, 2), "ui://Common/FrontHeart2_##") << "no settings yet";
}

TEST(StyleConfig, EveryMapHoldsTheThreeStylesAndFallsBackToTheNormalOne) {
    const std::map<StyleMode, std::string>* maps[] = {
        &StyleConfig::GameBgDictionary,       &StyleConfig::LicensingBackBgDictionary,
        &StyleConfig::KWaterMarkBgDictionary, &StyleConfig::ToolsBgDictionary,
        &StyleConfig::ScoreBgDictionary,      &StyleConfig::AWatermarkDictionary,
        &StyleConfig::PokerSuitDictionary,    &StyleConfig::PokerBackSuitDictionary};
    for (const auto* map : maps) {
        EXPECT_EQ(map->size(), 3u);
        // None and 7 have no entry among the three, so Get has to answer with the Base entry
        // rather than an empty string.
        EXPECT_EQ(StyleConfig::Get(*map, StyleMode::None), map->at(StyleMode::Base));
        EXPECT_EQ(StyleConfig::Get(*map, static_cast<StyleMode>(7)), map->at(StyleMode::Base));
    }
    EXPECT_EQ(StyleConfig::Get(StyleConfig::AWatermarkDictionary, StyleMode::Night), "ui://Main/PutCard_Start_night");
    EXPECT_EQ(StyleConfig::Get(StyleConfig::LicensingBackBgDictionary, StyleMode::Eye), "ui://Main/CardBack_End_huyan");
}

}  // namespace
