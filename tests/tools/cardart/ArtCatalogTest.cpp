/*
 * Checks the art catalogue as plain data, by package, item name and size, without rendering a
 * picture. The tests index the catalogue through ByUrl, whose map holds pointers into the list
 * that ArtCatalog returns, so that list must stay in place while a test runs. Names are either
 * generated from the style patterns or spelled out in a table. The total count then ties both
 * groups and the Journey's numbered images together, so an added item needs its expectation here
 * too.
 */
#include "cardart/ArtCatalog.h"
#include "cardart/JourneyArt.h"

#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

using cardart::ArtCatalog;
using cardart::ArtItem;

// Two entries with the same package and item share one key and the later one wins, so the map
// comes out smaller than the catalogue; the size comparison below relies on this.
std::map<std::pair<std::string, std::string>, const ArtItem*> ByUrl() {
    std::map<std::pair<std::string, std::string>, const ArtItem*> items;
    for (const ArtItem& art : ArtCatalog()) items[{art.package, art.item}] = &art;
    return items;
}

// Works on its own copy of the pattern, which must hold both placeholders: a missing one makes
// find return npos and replace throw. "Front{0}_Night_{1}" with "Heart" and 13 gives
// "FrontHeart_Night_13".
std::string Fill(std::string pattern, const std::string& suit, int rank) {
    pattern.replace(pattern.find("{0}"), 3, suit);
    pattern.replace(pattern.find("{1}"), 3, std::to_string(rank));
    return pattern;
}

TEST(ArtCatalogTest, HoldsEveryFaceThatTheThreeStyleFormatsName) {
    const auto items = ByUrl();
    // Three patterns by four suits by thirteen ranks make the 156 faces that the total count below
    // writes as 3 * 52.
    for (const char* pattern : {"Front{0}{1}_##", "Front{0}_Night_{1}", "Front{0}_huyan_{1}"}) {
        for (const char* suit : {"Spade", "Diamond", "Club", "Heart"}) {
            for (int rank = 1; rank <= 13; ++rank) {
                const std::string item = Fill(pattern, suit, rank);
                const auto found = items.find({"Common", item});
                // Has to be an assertion that ends the test, since the next lines dereference the
                // iterator.
                ASSERT_NE(found, items.end()) << "ui://Common/" << item;
                EXPECT_EQ(found->second->width, 154) << item;
                EXPECT_EQ(found->second->height, 231) << item;
            }
        }
    }
    // Spelled out in full, so that a mistake in Fill cannot hide behind names it built itself.
    // They also pin that ranks carry no leading zero.
    EXPECT_TRUE(items.count({"Common", "FrontSpade1_##"}));
    EXPECT_TRUE(items.count({"Common", "FrontHeart_Night_13"}));
    EXPECT_TRUE(items.count({"Common", "FrontDiamond_huyan_6"}));
}

TEST(ArtCatalogTest, HoldsTheStyleImagesTipIconsAndGlowInTheirPackages) {
    const std::pair<const char*, const char*> expected[] = {
        {"Common", "Game_ImgP_CardBack"},
        {"Common", "Game_ImgP_CardBack_night"},
        {"Common", "Game_ImgP_CardBack_huyan"},
        {"Main", "Game_Img_NoCard_Refresh"},
        {"Main", "CardBack_End_night"},
        {"Main", "CardBack_End_huyan"},
        {"Main", "Game_Img_NoCardPanel"},
        {"Main", "OptCard_End_night"},
        {"Main", "OptCard_End_huyan"},
        {"Main", "Game_Img_GoaLA"},
        {"Main", "PutCard_Start_night"},
        {"Main", "PutCard_Start_huyan"},
        {"Main", "Game_BgBasic"},
        {"Main", "Game_BgNight"},
        {"Main", "Game_BgEye"},
        {"Main", "Game_Img_PaneLeather"},
        {"Main", "Game_Img_PaneLeather_night"},
        {"Main", "Game_Img_PaneLeather_huyan"},
        {"Main", "Game_Panel_TitleDown"},
        {"Main", "Game_Panel_TitleDown_Night"},
        {"Main", "Game_Panel_TitleDown_Eye"},
        {"Main", "Game_Img_Tip_Spade"},
        {"Main", "Game_Img_Tip_Diamond"},
        {"Main", "Game_Img_Tip_Club"},
        {"Main", "Game_Img_Tip_Heart"},
        {"Common", "Game_ImgP_CardLight"},
        // The dancing figure's parts.
        {"Main", "Actor_Head"},
        {"Main", "Actor_Hair"},
        {"Main", "Actor_Torso"},
        {"Main", "Actor_Limb"},
        {"Main", "Actor_Hand"},
        {"Main", "Actor_Foot"},
        {"Main", "Actor_Prop_Hat"},
        {"Main", "Actor_Prop_Cane"},
        {"Main", "Actor_Prop_Maraca"},
        {"Main", "Actor_Prop_Fan"},
        {"Main", "Actor_Prop_Flag"},
        {"Main", "Actor_Prop_Mic"},
        {"Main", "Actor_Prop_Glasses"},
        {"Main", "Actor_Prop_Pompom"},
        {"Loading", "Loading_Bg"},
        {"Loading", "Loading_Title"},
        {"Journey", "JnyLockIcon"},
        {"Journey", "JnyAlbumIcon"},
        {"Journey", "JnyCloud1"},
        {"Journey", "JnyCloud2"},
        {"Evaluate", "EvStar"},
        {"Guide", "Finger"},
    };
    const auto items = ByUrl();
    for (const auto& [package, item] : expected) {
        EXPECT_TRUE(items.count({package, item})) << "ui://" << package << "/" << item;
    }
    // Nothing beyond the faces, the list above and the Journey's images, and no name twice (a file
    // would be overwritten).
    EXPECT_EQ(ArtCatalog().size(), 3u * 52u + std::size(expected) + cardart::kJourneyPaintingCount +
                                       cardart::kJourneyFrameCount + cardart::kJourneySeasonCount +
                                       cardart::kJourneyNodeStateCount);
    // Without this a doubled entry could make up the total above while some other item had gone.
    EXPECT_EQ(items.size(), ArtCatalog().size());
}

TEST(ArtCatalogTest, SlotMarksAndBacksHaveTheCardSizeAndTheGlowSurroundsIt) {
    const auto items = ByUrl();
    for (const auto& [package, item] :
         {std::pair{"Common", "Game_ImgP_CardBack_night"}, std::pair{"Main", "Game_Img_GoaLA"},
          std::pair{"Main", "OptCard_End_huyan"}, std::pair{"Main", "CardBack_End_night"}}) {
        // A missing item makes `at` throw, which fails the test before a size is read.
        const ArtItem& art = *items.at({package, item});
        EXPECT_EQ(art.width, 154) << item;
        EXPECT_EQ(art.height, 231) << item;
    }
    const ArtItem& glow = *items.at({"Common", "Game_ImgP_CardLight"});
    EXPECT_GT(glow.width, 154);
    EXPECT_GT(glow.height, 231);
    // The same excess in both directions means an equal margin on all four sides when the card is
    // centred: a margin of 20 would give 194 by 271, which is 40 more each way.
    EXPECT_EQ(glow.width - 154, glow.height - 231);
}

TEST(ArtCatalogTest, HoldsTheJourneysPaintingsFramesAndActivityPictures) {
    const auto items = ByUrl();
    const std::pair<std::string, double> kinds[] = {{"JourneyPainting", cardart::kJourneyPaintingCount},
                                                    {"JourneyFrame", cardart::kJourneyFrameCount},
                                                    {"JourneyActivity", cardart::kJourneySeasonCount},
                                                    {"JourneyNode", cardart::kJourneyNodeStateCount}};
    // Numbering runs from 1 up to and including the count, and the counts are the constants that
    // the total above adds up.
    for (const auto& [prefix, count] : kinds) {
        for (int index = 1; index <= count; ++index) {
            EXPECT_TRUE(items.count({"Journey", prefix + std::to_string(index)})) << prefix << index;
        }
    }
    // Pins the lower end: a series shifted to start at 0 would be noticed here.
    EXPECT_FALSE(items.count({"Journey", "JourneyPainting0"}));
}

}  // namespace
