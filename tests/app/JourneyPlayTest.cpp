/*
 * Starts the whole game with the clock and the remote Journey value fixed, then deals Journey
 * levels through the play page. The fixture prepares the start, sets the level, and plays by
 * tapping cards the rules would send to a foundation. One test checks the challenge banner in two
 * screen shapes; the other wins a level and checks progress, the granted piece, the end report and
 * the saved data.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/data/SaveManager.h"
#include "journey/JourneyManager.h"
#include "platform/engine/WallClock.h"
#include "platform/json/JsonRecord.h"
#include "support/CaseName.h"
#include "support/GameStart.h"
#include "support/RecordingBridge.h"
#include "support/Screenshot.h"
#include "ui/pages/GamePanelHub.h"
#include "ui/pages/PlayPage.h"
#include "ui/pages/PlayPageComs/ConditionArea.h"
#include "view/area/StockView.h"
#include "view/area/TableauView.h"

namespace {

using Modules::Journey::JourneyManager;

// The whole program with the Journey switched on, on 27 December 2026: the last activity of 2026
// is current. The play page deals a Journey level as the map's play action does.
class JourneyPlayTest : public ::testing::Test {
protected:
    // Kept apart from Start so that a derived fixture can start with another screen size. A fatal
    // failure in here makes GoogleTest skip the test body.
    void SetUp() override { Start(1080, 1920); }
    void Start(int width, int height) {
        // The clock and the remote value must both be set before Begin, because the start already
        // works with them.
        platform::WallClock::SetNow(platform::WallClock::ParseIso8601("2026-12-27T12:00:00"));
        // The host answers the remote value; loading reads it into the A/B record.
        bridge = &RecordingBridge::Install();
        bridge->RemoteInt("journey_1", 1);
        start.Begin(width, height);
        ASSERT_GE(start.StepUntilDealt(), 0);
        ASSERT_TRUE(JourneyManager::enableJourney) << "the shipped tables pass their checks";
        ASSERT_NE(JourneyManager::CurrentActivity(), nullptr);
    }
    // Releases the fixed time, which would otherwise carry over into later tests of the same
    // process.
    void TearDown() override { platform::WallClock::SetNow(std::nullopt); }

    // Gives an empty string when the banner or its text is missing, so a check on the text fails
    // instead of reading through null.
    static std::string Banner() {
        const auto& area = GameStart::Page()->gamePanelRef()->ConditionArea;
        return area && area->conditionText ? area->conditionText->Text() : std::string();
    }
    static bool BannerVisible() {
        const auto& area = GameStart::Page()->gamePanelRef()->ConditionArea;
        return area && area->Visible();
    }
    // Deals level number `level` of the current activity from the play page.
    void Deal(int level) {
        // Written straight into the progress, because the play click deals whatever level is
        // current there.
        JourneyManager::CurrentProgress()->currentLevel = level;
        GameStart::Page()->OnJourneyPlayClick();
        ASSERT_GE(start.StepUntilSettled(), 0)
            << "state " << static_cast<int>(GameStart::Game()->Machine().CurrentStateType()) << " level " << level;
    }
    // Plays only cards that go up to a foundation, drawing otherwise, until `done` or the bound.
    template <class Done>
    static bool PlayToFoundations(Done done, int actions = 300) {
        // `done` is asked before each action, so a goal already met costs no tap. The bound counts
        // waiting frames as well as taps.
        for (int i = 0; i < actions && !done(); ++i) {
            if (!GameStart::Dealt()) {
                GameStart::Step();
                continue;
            }
            std::optional<platform::Vec2> point = FoundationTap();
            // Drawing is the fallback; with neither a foundation card nor a stock point there is
            // nothing left to tap, and the play ends as failed.
            if (!point) point = GameStart::StockPoint();
            if (!point) return false;
            GameStart::Tap(*point);
            // Lets the tap play out for up to 300 frames. The result is ignored because the loop
            // asks `done` again anyway.
            GameStart::StepUntil([&] { return done() || GameStart::Settled(); }, 300);
        }
        return done();
    }
    // Finds the centre of the first card that the game's own rules would send to a foundation,
    // columns from left to right and then the waste, or nothing.
    static std::optional<platform::Vec2> FoundationTap() {
        GameView* view = GameStart::View();
        const auto& rules = GameStart::Game()->SolGameHandler();
        auto& faceUp = view->GetTableauView()->GetFaceUpCards();
        for (int column = 0; column < TableauView::ColumnCount; ++column) {
            const auto& cards = faceUp[column];
            if (cards.empty() || !cards.back()) continue;
            // The last face-up card is the one on top: with three face-up cards its index is 2.
            const int top = static_cast<int>(cards.size()) - 1;
            // Only asks where the card would go; the move itself is made by the later tap.
            if (rules.CreateMove(BoardPosition{EArea::Tableau, column, top}).To.Area == EArea::Fundamental)
                return GameStart::CentreOf(*cards.back());
        }
        if (auto waste = view->GetStockView()->GetCard()) {
            if (rules.CreateMove(BoardPosition{EArea::Stock, 0, 0}).To.Area == EArea::Fundamental)
                return GameStart::CentreOf(*waste);
        }
        return std::nullopt;
    }

    // Set by Start, and null until then.
    RecordingBridge* bridge = nullptr;
    GameStart start;
};

// `name` also becomes part of the screenshot's file name, as in "journey-Portrait.png".
struct Screen {
    const char* name;
    int width, height;
};

class JourneyBannerTest : public JourneyPlayTest, public ::testing::WithParamInterface<Screen> {
protected:
    // Replaces the base SetUp rather than calling it, so the game starts once, at the case's size.
    void SetUp() override { Start(GetParam().width, GetParam().height); }
};

TEST_P(JourneyBannerTest, ALevelIsDealtWithItsChallengeOnTheBanner) {
    const auto* activity = JourneyManager::CurrentActivity();
    // The first level of the activity whose goal names a card.
    int level = 1;
    // at() throws for an id the table lacks, so a search that leaves the table fails the test,
    // where operator[] would add an empty row.
    while (JourneyManager::journeyLevelRecorderMap.at(activity->GlobalLevelId(level)).condition !=
           ConditionEnum::ShowCard)
        ++level;
    const auto& row = JourneyManager::journeyLevelRecorderMap.at(activity->GlobalLevelId(level));
    Deal(level);
    EXPECT_EQ(LevelManager::Instance().GetGameMode(), EGameMode::Journey);
    EXPECT_EQ(LevelManager::Instance().GetSeedId(), std::optional<std::string>(row.seedId));
    EXPECT_TRUE(BannerVisible());
    // Matches only the start of the image tag, so the check does not depend on which card the
    // level names.
    EXPECT_NE(Banner().find("<img src='ui://Main/Game_Img_Tip_"), std::string::npos) << Banner();
    // The streamed part is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(start.Errors().empty()) << start.Errors().front();

    // The banner at rest, drawn as the app draws it.
    GameStart::Step(150);
    Screenshot::Shoot("journey-" + std::string(GetParam().name) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Screens, JourneyBannerTest,
                         ::testing::Values(Screen{"Portrait", 1080, 1920}, Screen{"Landscape", 1920, 1080}),
                         CaseName());

TEST_F(JourneyPlayTest, WinningALevelAdvancesProgressAndGrantsItsPiece) {
    const auto* activity = JourneyManager::CurrentActivity();
    int level = 1;
    while (JourneyManager::journeyLevelRecorderMap.at(activity->GlobalLevelId(level)).collectionId == 0) ++level;
    // The piece and the activity id are copied before play, so the checks after the win compare
    // against values it cannot change.
    const int piece = JourneyManager::journeyLevelRecorderMap.at(activity->GlobalLevelId(level)).collectionId;
    const int activityId = JourneyManager::journeyData.currentActivityId;
    JourneyManager::easyMode = true;  // one card to a foundation wins
    Deal(level);
    EXPECT_NE(Banner().find('1'), std::string::npos) << Banner();
    // Looks the activity up again at each call, because reloading the save data may replace the
    // map's entries and leave a kept reference dangling.
    const auto& progress = [&]() -> const auto& {
        return SaveManager::Instance().JourneyData.journeyActivityDataMap.at(activityId);
    };
    // Winning moves progress one level on: if level 3 was dealt, this waits for 4.
    ASSERT_TRUE(PlayToFoundations([&] { return progress().currentLevel == level + 1; }));
    EXPECT_EQ(JourneyManager::journeyData.unlockCollectionId, piece);
    // The hand's end is reported before the level is completed: it names the level won and its piece.
    std::vector<platform::Json> ends;
    // A report without "eventName" reads as an empty string and is passed over.
    for (const auto& report : bridge->Reports())
        if (auto event = platform::Json::parse(report); event.value("eventName", "") == "game_end")
            ends.push_back(event);
    // Exactly one end report may exist, and the fatal check guards the ends[0] reads below.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["end_type"], "6");
    EXPECT_EQ(ends[0]["game_type"], std::to_string(activityId));
    EXPECT_EQ(ends[0]["level_id"], std::to_string(level));
    EXPECT_EQ(ends[0]["if_picunlock"], std::to_string(piece));
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(progress().getCollectionItemDataList.empty());
    EXPECT_EQ(progress().getCollectionItemDataList.back().id, piece);
    // Written to "journey": a restart finds it.
    SaveManager::Instance().LoadData();
    // Reads the value just loaded from storage, not the one the win left in memory.
    EXPECT_EQ(progress().currentLevel, level + 1);
    EXPECT_TRUE(start.Errors().empty()) << start.Errors().front();
}

}  // namespace
