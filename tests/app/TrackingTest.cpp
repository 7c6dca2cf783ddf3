#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/control/ClassicGame.h"
#include "platform/gui/GButton.h"
#include "platform/json/JsonRecord.h"
#include "support/GameStart.h"
#include "support/RecordingBridge.h"
#include "ui/dialogs/NewGameDialogRebuild.h"
#include "ui/pages/PlayPageComs/ToolsArea.h"
#include "ui/utils/DialogManager.h"
#include "view/area/FoundationView.h"
#include "view/area/TableauView.h"

namespace {

using Json = platform::Json;
using Managers::UI::Pages::PlayPageComs::ToolsArea;

// Values that differ from run to run: the hand's id and the clock readings.
const char* const kMasked[] = {"time",           "cost_time",     "finish_time", "pre_auto_finish_time",
                               "last_hint_time", "last_undo_time"};

// One event as "name key=value key=value ...", members in the order sent, masked where they vary.
std::string Line(const std::string& report) {
    const Json event = Json::parse(report);
    std::string line;
    for (const auto& [key, value] : event.items()) {
        std::string text = value.get<std::string>();
        if (key == "eb_key1" && text.size() > 20) text = "<id>";
        for (const char* masked : kMasked)
            if (key == masked) text = "<t>";
        line += line.empty() ? text : " " + key + "=" + text;
    }
    return line;
}

// Every event the host received, apart from the notification schedule, which follows the clock.
std::vector<std::string> Lines(const RecordingBridge& bridge) {
    std::vector<std::string> lines;
    for (const auto& report : bridge.Reports())
        if (Json::parse(report).value("eventName", "").rfind("push_", 0) != 0) lines.push_back(Line(report));
    return lines;
}

// A face-up tableau card that has no tap target: a tap on it is refused.
std::optional<platform::Vec2> RefusedTapPoint() {
    auto& faceUp = GameStart::View()->GetTableauView()->GetFaceUpCards();
    for (int column = 0; column < TableauView::ColumnCount; ++column) {
        const auto& cards = faceUp[column];
        if (cards.empty() || !cards.back()) continue;
        const int sort = static_cast<int>(cards.size()) - 1;
        if (GameStart::Game()->SolGameHandler().CreateMove(BoardPosition{EArea::Tableau, column, sort}).SelfMove())
            return GameStart::CentreOf(*cards.back());
    }
    return std::nullopt;
}

void TapTool(std::shared_ptr<platform::GButton> ToolsArea::*button) {
    const auto& tools = GameStart::Page()->gamePanelRef()->ToolsArea;
    ASSERT_NE(tools, nullptr);
    ASSERT_NE(tools.get()->*button, nullptr);
    GameStart::Tap(GameStart::CentreOf(*(tools.get()->*button)));
}

class TrackingTest : public ::testing::Test {
protected:
    GameStart start;
    RecordingBridge& bridge = RecordingBridge::Install();
};

// A new player's first hand, scripted: a draw, a played tap, a refused tap, a hint, an undo, a drag,
// then a new game from the new-game dialog. The whole stream of events, start-up included, against
// the events the tracking tables prescribe.
TEST_F(TrackingTest, AScriptedHandSendsTheEventsOfTheTrackingTables) {
    start.Begin(1080, 1920);
    ASSERT_GE(start.StepUntilSettled(), 0);

    const auto stock = GameStart::StockPoint();
    ASSERT_TRUE(stock);
    GameStart::Tap(*stock);
    ASSERT_GE(start.StepUntilSettled(), 0);
    const auto legal = GameStart::FindLegalTap();
    ASSERT_TRUE(legal);
    GameStart::Tap(legal->point);
    ASSERT_GE(start.StepUntilSettled(), 0);
    const auto refused = RefusedTapPoint();
    ASSERT_TRUE(refused);
    GameStart::Tap(*refused);
    ASSERT_GE(start.StepUntilSettled(), 0);
    TapTool(&ToolsArea::button_Hint);
    ASSERT_GE(start.StepUntilSettled(), 0);
    TapTool(&ToolsArea::button_Undo);
    ASSERT_GE(start.StepUntilSettled(), 0);
    // The undone move again, dragged onto its foundation this time.
    const auto again = GameStart::FindLegalTap();
    ASSERT_TRUE(again);
    ASSERT_EQ(again->move.To.Area, EArea::Fundamental);
    const platform::Vec2 slot = GameStart::View()->GetFoundationView()->GetCardGlobalPos(again->move.To.Index);
    GameStart::Drag(GameStart::CentreOf(*again->card),
                    {slot.x + again->card->Width() / 2, slot.y + again->card->Height() / 2});
    ASSERT_GE(start.StepUntilSettled(), 0);

    TapTool(&ToolsArea::button_Game);
    GameStart::Step(20);
    auto dialog =
        Managers::UI::Utils::DialogManager::instance().GetDialog<Managers::UI::Dialogs::NewGameDialogRebuild>();
    ASSERT_NE(dialog, nullptr);
    auto newGame = dialog->contentPane()->GetChildByPath("Button_NewGame");
    ASSERT_NE(newGame, nullptr);
    GameStart::Tap(GameStart::CentreOf(*newGame));
    ASSERT_GE(start.StepUntilSettled(), 0);

    const std::vector<std::string> golden = {
        // The root's creation and the loading sequence: the first hand of a new player is dealt there.
        "app_start",
        "system_init",
        "sdk_init",
        "page_show eb_key1=loading_page eb_key2=",
        "Initialization_config_tapcount eb_key1=0",
        // A new player's first hand: draw type 0, no distribute value (x), a cold start; as one of the
        // first five hands also the guide's start event, with the draw setting and the hand's number.
        "game_start eb_key1=<id> eb_key2=1 deal_id=penko653 prewinning_rate=0.95 draw_type=0 quick_play=1 "
        "filtering_num=x source=0 game_type=0 level_id=0",
        "tu_game_start eb_key1=<id> eb_key2=1 deal_id=penko653 tu_id=1 draw_type=1 quick_play=1 source=0",
        // The play page is created and entered.
        "jump_mode eb_key1=1",
        "page_close eb_key1=loading_page eb_key2=main_page",
        "page_show eb_key1=main_page eb_key2=loading_page",
        "enter_main",
        // The first tap on the page reads the remote values again.
        "tap_config_tapcount eb_key1=0",
        "tap_end eb_key1=<id> eb_key2=1 step=1 step_type=0 draw_type=1 time=<t>",
        "tap_end eb_key1=<id> eb_key2=1 step=2 step_type=11 draw_type=1 time=<t>",
        // Refused: the step stays, and the move record carries no hand id, so the event has no eb_key1.
        "tap_end eb_key2=1 step=2 step_type=12 draw_type=1 time=<t>",
        "button_click eb_key1=main_hint eb_key2=0",
        "tap_hint eb_key1=<id> eb_key2=1 moved_step=2 cost_time=<t> score=25 prewinning_rate=0.95 "
        "当前牌面记录=penko653 last_hint_step=0 last_hint_time=<t>",
        "button_click eb_key1=main_undo eb_key2=0",
        "tap_undo eb_key1=<id> eb_key2=1 moved_step=3 cost_time=<t> score=0 prewinning_rate=0.95 "
        "当前牌面记录=penko653 last_undo_step=0 last_undo_time=<t>",
        "drag_end eb_key1=<id> eb_key2=1 step=4 step_type=11 draw_type=1 time=<t>",
        "button_click eb_key1=main_game eb_key2=0",
        "window_show eb_key1=main_game eb_key2=main_page",
        "button_click eb_key1=game_newgame eb_key2=0",
        // Ended by New Game (2): the 22 pairs in their order, the refused tap counted, no difficulty
        // moves (press rate 0.00); the next hand starts as a new game (2), the dialog closes last.
        "game_end eb_key1=<id> eb_key2=1 efficiently_step=3 moved_step=4 finish_time=<t> finish_score=25 "
        "hint_numbers=1 undo_numbers=1 pre_auto_efficiently_step=3 pre_auto_moved_step=4 pre_auto_finish_time=<t> "
        "pre_auto_finish_score=25 drag_move=1 click_move=3 lnvalid_click_numbers=1 combo_end=0 combo_list=2 "
        "initial_combo=2 end_type=2 deal_diffculty_score=0 press_rate=0.00 game_type=0 level_id=0 if_picunlock=0",
        "game_start eb_key1=<id> eb_key2=2 deal_id=penko554 prewinning_rate=0.93 draw_type=1 quick_play=1 "
        "filtering_num=x source=2 game_type=0 level_id=0",
        "tu_game_start eb_key1=<id> eb_key2=2 deal_id=penko554 tu_id=2 draw_type=1 quick_play=1 source=2",
        "window_close eb_key1=main_game eb_key2=main_page",
    };
    EXPECT_EQ(Lines(bridge), golden);
    EXPECT_TRUE(start.Errors().empty()) << start.Errors().front();
}

}  // namespace
