/*
 * Draws the Journey map, its dialogs and an album without pieces in portrait and landscape, and
 * hands the pictures to the screenshot comparison. SetUp starts the game at the size of the test
 * parameter and fills in collected pieces, which the map and the dialogs then show. A test sets
 * the current level first, opens its screen, and calls Shoot, which lets the screen come to rest
 * before the picture is taken. The tests end by turning the errors gathered by the game start into
 * failures.
 */
#include <gtest/gtest.h>

#include "JourneyScreenFixture.h"
#include "support/CaseName.h"
#include "support/Screenshot.h"
#include "ui/journey/JourneyActivityFinishUI.h"
#include "ui/journey/JourneyActivityTipUI.h"
#include "ui/journey/JourneyCollectionItemTipUI.h"
#include "ui/journey/JourneyCollectionItemUnlockTipUI.h"
#include "ui/journey/JourneyCollectionUI.h"

namespace {

using namespace Modules::Journey::UI;

struct Screen {
    const char* name;
    int width, height;
};

// The Journey screens at rest, drawn as the app draws them and compared with their references.
class JourneyScreenshotTest : public JourneyScreenFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        Start(GetParam().width, GetParam().height);
        // Ten levels, 3, 9, 15 and so on to 57, have given their piece, all below level 60, where
        // the dialogs are drawn.
        for (int level = 3; level < 60; level += 6)
            Progress().getCollectionItemDataList.push_back({PieceOf(level), Global(level)});
        // A second activity holds pieces 22 to 24, so the tip opened with SetInfo(3, 23) shows a
        // piece that is held.
        Manager::journeyData.journeyActivityDataMap[3].getCollectionItemDataList = {{22, 0}, {23, 0}, {24, 0}};
    }
    static void Shoot(const std::string& what) {
        // The picture is taken after 60 steps, so an opening animation doesn't blur it. The
        // parameter's name keeps the two sizes apart, as in journey-map-start-Portrait.png.
        GameStart::Step(60);
        Screenshot::Shoot("journey-" + what + "-" + GetParam().name + ".png");
    }
};

TEST_P(JourneyScreenshotTest, TheMapAtTheStartMiddleAndEnd) {
    for (const auto& [level, name] : {std::pair{1, "start"}, std::pair{60, "middle"}, std::pair{119, "end"}}) {
        Progress().currentLevel = level;
        auto map = OpenMap();
        ASSERT_NE(map, nullptr);
        Shoot(std::string("map-") + name);
        // The map is closed and stepped out before the next round, which has to tap the tool bar's
        // button again.
        map->Close();
        GameStart::Step(30);
    }
    for (const auto& e : start.Errors()) ADD_FAILURE() << e;
}

TEST_P(JourneyScreenshotTest, TheDialogs) {
    Progress().currentLevel = 60;
    auto map = OpenMap();
    ASSERT_NE(map, nullptr);
    auto collection = JourneyCollectionUI::OpenDialog();
    ASSERT_NE(collection, nullptr);
    Shoot("collection");
    auto pieceTip = JourneyCollectionItemTipUI::OpenDialog();
    ASSERT_NE(pieceTip, nullptr);
    pieceTip->SetInfo(3, 23);
    Shoot("piece-tip");
    Managers::UI::Utils::DialogManager::instance().CloseDialog<JourneyCollectionItemTipUI>();
    collection->Close();
    GameStart::Step(30);
    auto unlockTip = JourneyCollectionItemUnlockTipUI::OpenDialog();
    ASSERT_NE(unlockTip, nullptr);
    unlockTip->SetInfo(PieceOf(57));
    Shoot("piece-unlocked");
    Managers::UI::Utils::DialogManager::instance().CloseDialog<JourneyCollectionItemUnlockTipUI>();
    GameStart::Step(30);
    ASSERT_NE(JourneyActivityFinishUI::OpenDialog(), nullptr);
    Shoot("finished");
    Managers::UI::Utils::DialogManager::instance().CloseDialog<JourneyActivityFinishUI>();
    map->Close();
    GameStart::Step(30);
    ASSERT_NE(JourneyActivityTipUI::OpenDialog(), nullptr);
    Shoot("new-activity");
    for (const auto& e : start.Errors()) ADD_FAILURE() << e;
}

TEST_P(JourneyScreenshotTest, TheAlbumBeforeTheFirstPiece) {
    // The loop goes by reference, so it empties the stored lists, those of SetUp included.
    for (auto& [id, progress] : Manager::journeyData.journeyActivityDataMap) progress.getCollectionItemDataList.clear();
    Progress().currentLevel = 1;
    auto map = OpenMap();
    ASSERT_NE(map, nullptr);
    JourneyCollectionUI::OpenDialog();
    Shoot("collection-empty");
    for (const auto& e : start.Errors()) ADD_FAILURE() << e;
}

INSTANTIATE_TEST_SUITE_P(Screens, JourneyScreenshotTest,
                         ::testing::Values(Screen{"Portrait", 1080, 1920}, Screen{"Landscape", 1920, 1080}),
                         CaseName());

}  // namespace
