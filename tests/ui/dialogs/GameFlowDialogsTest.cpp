/*
 * Plays the dialogs that start, replay, end or interrupt a hand by tapping them in a running game,
 * then checks the hand's state, the saved figures and the text on screen. Time is advanced by
 * explicit waits and steps, so a check placed before or after one pins down when something
 * happens. Some tests reach a dialog by play, from a board one tap short of a win or from a dead
 * deal; others open it directly with a record of callbacks. Many loop over cases within one game,
 * so each pass has to leave its dialog closed and the hand ready for the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "core/data/SettingDataManger.h"
#include "core/utils/FormatUtils.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/Transition.h"
#include "ui/dialogs/CompleteDialogRebuild.h"
#include "ui/dialogs/ConditionCompleteDialog.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/dialogs/NewGameDialogRebuild.h"
#include "ui/dialogs/PlayAnotherDialogRebuild.h"
#include "ui/dialogs/ReplayDialog.h"
#include "view/GameView.h"
#include "view/area/StockView.h"

namespace {

using Managers::UI::Dialogs::CompleteDialogArgs;
using Managers::UI::Dialogs::CompleteDialogRebuild;
using Managers::UI::Dialogs::ConditionCompleteDialog;
using Managers::UI::Dialogs::ConditionCompleteDialogArgs;
using Managers::UI::Dialogs::NewGameDialogRebuild;
using Managers::UI::Dialogs::PlayAnotherDialogArgs;
using Managers::UI::Dialogs::PlayAnotherDialogRebuild;
using Managers::UI::Dialogs::ReplayDialog;
using Managers::UI::Pages::PlayPageComs::ToolsArea;
using Managers::UI::Utils::DialogArgs;

// Every card but the King of Hearts home: one tap wins.
constexpr const char* kOneMoveFromWin =
    "F0: AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS\n"
    "F1: AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD\n"
    "F2: AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC\n"
    "F3: AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH\n"
    "T0: KH\n";

// No card can move anywhere and the stock has been drawn through: the aces lie under the columns' only face-up
// cards, none of which fits on another.
std::string DeadBoard() {
    // One entry per column, in column order. The ranks are 3, 5, 9 and J, so no two differ by
    // exactly one and none of these cards can be laid on another; none is an ace that could go
    // home. Changing an entry must keep both properties.
    const std::vector<std::string> tops = {"5H", "5D", "9C", "9S", "JH", "JD", "3C"};
    std::vector<std::string> buried;
    // Lists the other 45 cards suit by suit, ace to king, skipping the seven tops. All 52 cards
    // end up in the columns, so none is left for the stock.
    for (const char* suit : {"S", "D", "C", "H"})
        for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}) {
            const std::string card = std::string(rank) + suit;
            if (std::find(tops.begin(), tops.end(), card) == tops.end()) buried.push_back(card);
        }
    std::string board;
    for (size_t column = 0; column < tops.size(); ++column) {
        board += "T" + std::to_string(column) + ":";
        // Deals the buried cards round the seven columns by taking every seventh one. Column 0
        // gets entries 0, 7, 14 and so on, which are AS, 8S and 3D. With 45 cards, columns 0 to 2
        // receive seven each and the others six.
        for (size_t i = column; i < buried.size(); i += tops.size()) board += " " + buried[i];
        // The bar separates the covered cards from the one that lies face up.
        board += " | " + tops[column] + "\n";
    }
    return board + "flipped\n";
}

// Returns a marker text when the owner is null or has no such controller, so a wrong path or name
// shows up as a readable mismatch in the comparison instead of a null access.
std::string SelectedPage(const platform::GComponent* owner, const char* controller) {
    const auto* found = owner ? owner->GetController(controller) : nullptr;
    return found ? found->SelectedPage() : "<no controller>";
}

// An absent owner or transition counts as not playing, so a wrong name makes the expectation fail.
bool Playing(const platform::GComponent* owner, const char* transition) {
    const auto* found = owner ? owner->GetTransition(transition) : nullptr;
    return found && found->Playing();
}

// Converted to int, so that it compares with the draw number without mixing signed and unsigned
// values.
int WasteCount() { return static_cast<int>(GameStart::View()->GetStockView()->GetWastesCardList().size()); }

class GameFlowDialogsTest : public DialogFixture {
protected:
    int DrawNumber() const { return SettingDataManger::Instance().DrawNum(); }
    // Read from the saved player file. The default of -1 is a value no real count has, so a file
    // without the key cannot pass for one that counted zero hands.
    int PlayCount() const { return SaveFile("player").value("PlayCount", -1); }
    // An unset seed reads as empty text, which lets the tests compare seeds without looking into
    // the optional.
    std::string SeedId() const { return SaveManager::Instance().InGameSaveData.SeedId.value_or(""); }

    // Reports problems without stopping, because a function that returns a value cannot hold a
    // fatal assertion; the tests check the result for null themselves.
    std::shared_ptr<NewGameDialogRebuild> OpenNewGame() {
        TapTool(&ToolsArea::button_Game);
        auto dialog = Showing<NewGameDialogRebuild>();
        EXPECT_NE(dialog, nullptr);
        EXPECT_EQ(State(), EGameState::Pause) << "the hand waits under the dialog";
        // Comes after the state check, so the pause is required as soon as the dialog shows and
        // not just after this wait.
        Wait(0.3f);
        return dialog;
    }
    // Draws once and lets the cards come to rest. Both checks are fatal, so callers wrap the call
    // to stop as well.
    void TapStock() {
        const auto stock = GameStart::StockPoint();
        ASSERT_TRUE(stock.has_value());
        GameStart::Tap(*stock);
        ASSERT_GE(start.StepUntilSettled(), 0);
    }
};

TEST_F(GameFlowDialogsTest, NewGameDealsANewHandInTheChosenDrawMode) {
    ASSERT_EQ(DrawNumber(), 1);
    // The order matters, since a tap on the tab flips the stored mode. From 1 the first pass leads
    // to 3 and the second back to 1; with the two swapped, the first tap would give 3 where 1 is
    // expected.
    for (const int draw : {3, 1}) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        const std::string seedBefore = SeedId();
        const int playsBefore = PlayCount();
        // The hand given up was dealt in the other mode, and is lost there.
        const int dealtMode = draw == 3 ? 0 : 1;
        // Statistics are kept by mode, index 0 for draw 1 and index 1 for draw 3. In the first
        // pass the abandoned hand was dealt at draw 1, so index 0 must grow; in the second it is
        // index 1.
        const auto lostIn = [](int mode) { return GameDataManager::Instance().GetStatistics(mode).GameCount; };
        // Both counters are taken before the switch, so the test can tell a loss booked under the
        // right mode from one booked under the new mode.
        const int lostBefore[2] = {lostIn(0), lostIn(1)};
        auto dialog = OpenNewGame();
        ASSERT_NE(dialog, nullptr);
        // Either tab button flips the switch.
        TapControl(*dialog, draw == 3 ? "TabDrawCard.Button_Draw3" : "TabDrawCard.Button_Draw1");
        EXPECT_EQ(DrawNumber(), draw);
        Wait(0.3f);

        TapControl(*dialog, "Button_NewGame");
        // The dialog stops counting as showing with the tap itself, while its disposal is checked
        // after the new hand has settled.
        EXPECT_FALSE(NewGameDialogRebuild::isShowing());
        ASSERT_GE(start.StepUntilSettled(), 0) << "no new hand";
        EXPECT_TRUE(dialog->IsDisposed()) << "the closing sequence ended";
        EXPECT_NE(SeedId(), seedBefore) << "a new deal";
        EXPECT_EQ(PlayCount(), playsBefore + 1) << "the player file counts the new hand";
        EXPECT_EQ(lostIn(dealtMode), lostBefore[dealtMode] + 1);
        EXPECT_EQ(lostIn(1 - dealtMode), lostBefore[1 - dealtMode]) << "not the mode switched to";
        ASSERT_NO_FATAL_FAILURE(TapStock());
        // Shows that the mode reached the new hand and not just the settings: one tap on the stock
        // turns over three cards in the first pass and one in the second.
        EXPECT_EQ(WasteCount(), draw);
    }
}

TEST_F(GameFlowDialogsTest, TheDrawSwitchFlipsOnEveryTapOfEitherButton) {
    struct Step {
        const char* button;
        int draw;
        const char* transition;
        const char* page;
    };
    // The draw number alternates whichever button is tapped. The second row taps Draw3 while 3 is
    // already set and still goes back to 1.
    const Step steps[] = {
        {"TabDrawCard.Button_Draw3", 3, "come", "Draw3"},
        {"TabDrawCard.Button_Draw3", 1, "back", "Draw1"},
        {"TabDrawCard.Button_Draw1", 3, "come", "Draw3"},
        {"TabDrawCard.Button_Draw1", 1, "back", "Draw1"},
    };
    auto dialog = OpenNewGame();
    ASSERT_NE(dialog, nullptr);
    const auto tab = dialog->contentPane()->FindChild<platform::GComponent>("TabDrawCard");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(SelectedPage(tab.get(), "Draw"), "Draw1");
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button + std::string(" to ") + std::to_string(step.draw));
        TapControl(*dialog, step.button);
        EXPECT_EQ(DrawNumber(), step.draw) << "stored at once";
        // Checked before the wait, while the transition is still running; the page is compared
        // after it.
        EXPECT_TRUE(Playing(tab.get(), step.transition));
        Wait(0.3f);
        EXPECT_EQ(SelectedPage(tab.get(), "Draw"), step.page);
    }
}

TEST_F(GameFlowDialogsTest, TheDialogOpensOnTheStoredDrawMode) {
    // Stored without a tap and before the opening, so the page found below must come from the
    // setting and not from a flip of the switch.
    SettingDataManger::Instance().DrawNum(3);
    auto dialog = OpenNewGame();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SelectedPage(dialog->contentPane()->FindChild<platform::GComponent>("TabDrawCard").get(), "Draw"),
              "Draw3");
}

TEST_F(GameFlowDialogsTest, CancelAndTheBackgroundGoBackToTheSameHand) {
    for (const char* control : {"Button_Cancel", "Button_Background"}) {
        SCOPED_TRACE(control);
        // Taken anew in each pass, before the dialog opens, so it holds the very hand to return
        // to.
        const std::string board = Board();
        auto dialog = OpenNewGame();
        ASSERT_NE(dialog, nullptr);
        if (std::string(control) == "Button_Background") {
            // A point of the dialog's background clear of its panel.
            GameStart::Tap({60, 200});
        } else {
            TapControl(*dialog, control);
        }
        // Closing has two stages. The dialog stops showing and the hand resumes with the tap, but
        // the object stays, untouchable, until its transition has ended; the wait below covers
        // that second stage.
        EXPECT_FALSE(NewGameDialogRebuild::isShowing());
        EXPECT_EQ(State(), EGameState::Idle) << "resumed";
        EXPECT_FALSE(dialog->IsDisposed()) << "still playing its closing transition";
        EXPECT_FALSE(dialog->Touchable()) << "untouchable while it closes";
        Wait(0.5f);
        EXPECT_TRUE(dialog->IsDisposed());
        EXPECT_EQ(Board(), board);
    }
}

TEST_F(GameFlowDialogsTest, ReplayRestartsTheSameDeal) {
    struct Case {
        const char* name;
        std::shared_ptr<platform::GButton> ToolsArea::*opener;
        // Selects the type to look up further down, because the lookup takes the dialog's type as
        // a template argument and a table row cannot carry one.
        bool newGameDialog;
    };
    const Case cases[] = {
        {"replay dialog", &ToolsArea::button_Replay, false},
        {"new-game dialog", &ToolsArea::button_Game, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Recorded before the first draw, so it describes the fresh deal. The second pass relies
        // on the first having put the hand back to that position.
        const std::string dealt = Board();
        const std::string seed = SeedId();
        ASSERT_NO_FATAL_FAILURE(TapStock());
        // Keeps the test meaningful: unless the board has changed, a replay that did nothing would
        // pass as well.
        ASSERT_NE(Board(), dealt);

        TapTool(c.opener);
        Wait(0.3f);
        // Held by the base type, so one set of checks serves both dialogs.
        std::shared_ptr<Managers::UI::Utils::Dialog> dialog;
        if (c.newGameDialog) {
            dialog = Showing<NewGameDialogRebuild>();
        } else {
            dialog = Showing<ReplayDialog>();
        }
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(State(), EGameState::Pause);
        TapControl(*dialog, "Button_Replay");
        ASSERT_GE(start.StepUntilSettled(), 0);
        EXPECT_TRUE(dialog->IsDisposed());
        EXPECT_EQ(SeedId(), seed);
        EXPECT_EQ(Board(), dealt) << "the deal from its start";
        EXPECT_EQ(Game().GetGameInfo().Move, 0);
    }
}

TEST_F(GameFlowDialogsTest, ClosingTheReplayDialogResumesTheHandAsItWas) {
    // One draw takes the hand away from its fresh deal, so going back to it can be told from
    // restarting it.
    ASSERT_NO_FATAL_FAILURE(TapStock());
    for (const char* control : {"Button_Cancel", "WindowSmall.Button_Close"}) {
        SCOPED_TRACE(control);
        const std::string board = Board();
        TapTool(&ToolsArea::button_Replay);
        auto dialog = Showing<ReplayDialog>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(State(), EGameState::Pause);
        TapControl(*dialog, control);
        // Checked straight after the tap: unlike the new-game dialog, this one needs no wait
        // before it is disposed of.
        EXPECT_TRUE(dialog->IsDisposed());
        EXPECT_EQ(State(), EGameState::Idle);
        EXPECT_EQ(Board(), board);
        // The modal layer fades out.
        Wait(0.3f);
    }
}

class WonHandTest : public GameFlowDialogsTest {
protected:
    // Wins the one-move hand by a tap; the result dialog, once the win animation has ended.
    std::shared_ptr<CompleteDialogRebuild> Win() {
        EXPECT_NO_FATAL_FAILURE(PlayBoard(kOneMoveFromWin));
        auto tap = GameStart::FindLegalTap();
        EXPECT_TRUE(tap.has_value());
        // Returns null, as no fatal assertion can stand here; both tests check the pointer before
        // using it.
        if (!tap) return nullptr;
        GameStart::Tap(tap->point);
        // Gives the win animation up to 720 steps. The result is the number of steps taken, and a
        // negative one means the dialog never came.
        const int frames = GameStart::StepUntil([] { return CompleteDialogRebuild::isShowing(); }, 12 * 60);
        EXPECT_GE(frames, 0) << "no result dialog";
        return Showing<CompleteDialogRebuild>();
    }
};

TEST_F(WonHandTest, AWonHandShowsItsFiguresAndNewBestsAndDealsTheNextHand) {
    // A reference into the live save data. The figures have to be set before Win(), because the
    // finished hand is measured against them.
    auto& player = SaveManager::Instance().PlayerSaveData;
    // A player who has won before, beaten now on score and moves but not on time.
    player.WinGameCount = 1;
    // Higher is better for the score, lower for moves and time. A best score of 0 falls to any
    // positive score and 1000 moves to any shorter hand, while a best time of 0 cannot be
    // undercut.
    player.BestScore = 0;
    player.BestMove = 1000;
    player.BestTime = 0;

    auto dialog = Win();
    ASSERT_NE(dialog, nullptr);
    const GameInfoRet info = Game().GetGameInfo();
    EXPECT_EQ(TextAt(*dialog, "ResultInfo.VerticalResultInfo.Text_ScoreNumber"), std::to_string(info.Score));
    EXPECT_EQ(TextAt(*dialog, "ResultInfo.VerticalResultInfo.Text_MoveStepNumber"), std::to_string(info.Move));
    EXPECT_EQ(TextAt(*dialog, "ResultInfo.VerticalResultInfo.Text_TimeNumber"),
              Utils::UITool::FormatUtils::ConvertSecondsToTimeFormat(info.Time));
    EXPECT_EQ(TextAt(*dialog, "ResultInfo.HorizontalResultInfo.Text_Score"), std::to_string(info.Score));
    // The best score was set to 0, so the score badge expected below depends on this hand having
    // scored at all.
    EXPECT_GT(info.Score, 0);
    EXPECT_EQ(SaveFile("player").value("WinGameCount", 0), 2) << "the win is in the player file";

    // The badges wait 1.5 s; then only the beaten records show theirs.
    const auto badge = [&](const char* name) { return dialog->contentPane()->GetChildByPath(name)->Visible(); };
    const char* badges[] = {"ResultInfo.ScoreVerticalNewBest", "ResultInfo.TimeVerticalNewBest",
                            "ResultInfo.MoveVerticalNewBest"};
    // The waits add up to points on either side of each limit: 1.4 s is before the badges, 1.4 +
    // 0.2 = 1.6 s is after them but within the lock, and 1.6 + 0.5 = 2.1 s is past the lock.
    Wait(1.4f);
    for (const char* name : badges) EXPECT_FALSE(badge(name)) << name;
    // New Game is locked for the first 2 s.
    TapControl(*dialog, "Button_NewGame");
    EXPECT_TRUE(CompleteDialogRebuild::isShowing()) << "tapped within 2 s";
    Wait(0.2f);
    // The indices follow the array above: 0 is the score, 1 the time and 2 the moves. Time is the
    // record that was not beaten.
    EXPECT_TRUE(badge(badges[0]));
    EXPECT_FALSE(badge(badges[1]));
    EXPECT_TRUE(badge(badges[2]));

    Wait(0.5f);
    // Taken just before the tap that counts, so the comparison below shows that this tap brought a
    // new deal.
    const std::string seed = SeedId();
    TapControl(*dialog, "Button_NewGame");
    EXPECT_FALSE(CompleteDialogRebuild::isShowing());
    ASSERT_GE(start.StepUntilDealt(), 0) << "the next hand";
    EXPECT_NE(SeedId(), seed);
    EXPECT_EQ(Game().GetGameInfo().Move, 0);
    EXPECT_EQ(State(), EGameState::Idle);
}

TEST_F(WonHandTest, AFirstWinMarksNoNewBest) {
    auto dialog = Win();
    ASSERT_NE(dialog, nullptr);
    // Beyond the 1.5 s after which badges appear, so their absence is a result and not a matter of
    // looking too early.
    Wait(2);
    for (const char* name :
         {"ResultInfo.ScoreVerticalNewBest", "ResultInfo.TimeVerticalNewBest", "ResultInfo.MoveVerticalNewBest"})
        EXPECT_FALSE(dialog->contentPane()->GetChildByPath(name)->Visible()) << name;
}

TEST_F(GameFlowDialogsTest, TheBeatenPlayersFigureLiesBetween80And100WithTwoDecimalsAtMost) {
    struct Case {
        uint32_t draw;
        std::string text;
    };
    // The draw is the random source's next 32 bits: 0 gives the low end, all ones the high end.
    const Case cases[] = {{0, "80%"}, {0xFFFFFFFFu, "100%"}, {0x7FFFFFFFu, "90%"}, {0x5D1745D1u, "87.27%"}};
    // The draw is spread evenly over 80 to 100. 0x7FFFFFFF is about half of the 32-bit range,
    // giving 80 + 20 * 0.5 = 90. 0x5D1745D1 is about 4/11 of it, giving 80 + 20 * 4/11 = 87.2727,
    // which is shown as 87.27.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        platform::Random::SetGenerator([&] { return c.draw; });
        auto dialog = CompleteDialogRebuild::OpenDialog({});
        // Done straight after the opening, so the lambda, which refers to this pass's case, is not
        // kept as the generator beyond it. The figure has been drawn by then.
        platform::Random::SetGenerator({});
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(TextAt(*dialog, "ResultInfo.CompleteDefeat.Text_Defeat"), "You beat " + c.text + " of players!");
        dialog->Close();
    }
    // Allows a whole number or one with one or two decimals: 80 and 87.27 match, 87.273 does not.
    // The outer group holds the figure without its percent sign.
    const std::regex shape(R"(You beat (\d+(\.\d{1,2})?)% of players!)");
    for (int opening = 0; opening < 50; ++opening) {
        auto dialog = CompleteDialogRebuild::OpenDialog({});
        // Kept in a variable because the match refers to positions inside this string and is read
        // after the matching.
        const std::string text = TextAt(*dialog, "ResultInfo.CompleteDefeat.Text_Defeat");
        std::smatch match;
        // Fatal, because without a match the group is empty and std::stod would throw.
        ASSERT_TRUE(std::regex_match(text, match, shape)) << text;
        const double figure = std::stod(match[1]);
        EXPECT_GE(figure, 80);
        EXPECT_LE(figure, 100);
        dialog->Close();
    }
}

class DeadDealTest : public GameFlowDialogsTest {
protected:
    // The two ways into Failure: the hint button finding no move, and the periodic check after
    // ineffective moves.
    void EnterFailure(bool byHint) {
        ASSERT_NO_FATAL_FAILURE(PlayBoard(DeadBoard(), byHint ? 0 : 5));
        if (byHint) {
            // This way has to reach Failure with the tap itself, while the periodic check is given
            // up to 1200 steps to notice the deal.
            TapTool(&ToolsArea::button_Hint);
        } else {
            ASSERT_GE(GameStart::StepUntil([] { return State() == EGameState::Failure; }, 20 * 60), 0)
                << "the dead deal was not noticed";
        }
        ASSERT_EQ(State(), EGameState::Failure);
        ASSERT_TRUE(PlayAnotherDialogRebuild::isShowing()) << "the player is offered a way on";
    }
};

TEST_F(DeadDealTest, EveryWayIntoFailureOffersTheDialogAndGoBackReturnsToPlay) {
    for (const bool byHint : {true, false}) {
        SCOPED_TRACE(byHint ? "hint" : "dead-deal check");
        // Lays out the dead board afresh in each pass, so the second does not depend on what the
        // first left.
        ASSERT_NO_FATAL_FAILURE(EnterFailure(byHint));
        auto dialog = Showing<PlayAnotherDialogRebuild>();
        const std::string board = Board();
        EXPECT_EQ(TextAt(*dialog, "Bg.title"), "No More Moves");
        TapControl(*dialog, "Button_GoBack");
        EXPECT_TRUE(dialog->IsDisposed());
        EXPECT_EQ(State(), EGameState::Idle) << "back in play";
        EXPECT_EQ(Board(), board);
        // Once the modal layer has faded the hand takes input again: the hint finds the dead deal once more.
        Wait(0.3f);
        TapTool(&ToolsArea::button_Hint);
        ASSERT_TRUE(PlayAnotherDialogRebuild::isShowing());
        // Closes the dialog that the second hint brought up, so the next pass starts without one.
        Showing<PlayAnotherDialogRebuild>()->Close();
    }
}

TEST_F(DeadDealTest, NewGameFromTheDialogDealsAFreshHandAndCountsTheLoss) {
    ASSERT_NO_FATAL_FAILURE(EnterFailure(true));
    // Reads the file again at each call, so the same lambda gives the count before and after.
    const auto games = [&] { return SaveFile("player")["Draw1"].value("GameCount", -1); };
    // Taken once the hand has already failed. The rise by one therefore belongs to giving the hand
    // up through New Game, not to entering Failure.
    const int before = games();
    const std::string seed = SeedId();
    TapControl(*Showing<PlayAnotherDialogRebuild>(), "Button_NewGame");
    EXPECT_FALSE(PlayAnotherDialogRebuild::isShowing());
    ASSERT_GE(start.StepUntilDealt(), 0);
    EXPECT_NE(SeedId(), seed);
    EXPECT_EQ(games(), before + 1);
    // The hand-written text is recorded and described again first, so that both sides are in the
    // form that describes a board.
    EXPECT_NE(Board(), BoardText::Describe(BoardText::Record(DeadBoard())));
}

TEST_F(GameFlowDialogsTest, AJourneyHandTurnsTheNoMoreMovesDialogIntoTryAgain) {
    struct Case {
        bool isCondition;
        const char* title;
        const char* button;
    };
    for (const auto& c : {Case{false, "No More Moves", "New Game"}, Case{true, "Try Again", "Replay"}}) {
        SCOPED_TRACE(c.title);
        PlayAnotherDialogArgs args;
        args.IsCondition = c.isCondition;
        int newGames = 0, goBacks = 0;
        // The callbacks refer to counters of this pass, so the dialog must have run them before
        // the pass ends; the tap below closes it.
        args.OnNewGameClick = [&] { ++newGames; };
        args.OnGoBackClick = [&] { ++goBacks; };
        auto dialog = PlayAnotherDialogRebuild::OpenDialog({DialogArgs::value_type(args)});
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(TextAt(*dialog, "Bg.title"), c.title);
        EXPECT_EQ(TextAt(*dialog, "Button_NewGame.title"), c.button);
        TapControl(*dialog, "Button_NewGame");
        // The same callback runs under both titles: in the journey case the button reads Replay
        // but still reports through OnNewGameClick.
        EXPECT_EQ(newGames, 1);
        EXPECT_EQ(goBacks, 0);
        EXPECT_TRUE(dialog->IsDisposed());
    }
}

TEST_F(GameFlowDialogsTest, TheChallengeBannerClosesItselfAfter2SecondsAndThenHandsBack) {
    bool closedBeforeCallback = false;
    int calls = 0;
    ConditionCompleteDialogArgs args;
    args.OnCloseCallback = [&] {
        ++calls;
        // Asked from inside the callback, since afterwards the test could no longer tell whether
        // the banner had closed before or after the call.
        closedBeforeCallback = !ConditionCompleteDialog::isShowing();
    };
    const size_t soundsBefore = platform::Audio::Record().size();
    auto dialog = ConditionCompleteDialog::OpenDialog({DialogArgs::value_type(args)});
    ASSERT_NE(dialog, nullptr);
    const auto& played = platform::Audio::Record();
    // Makes sure the opening added an entry, so the last clip below cannot be one that was played
    // earlier.
    ASSERT_GT(played.size(), soundsBefore);
    EXPECT_EQ(played.back().clip, "ConditionCompleteUI");

    // Stops 0.1 s short of the limit, and the 0.2 s further down brings the total to 2.1 s, so the
    // closing is pinned between the two.
    Wait(1.9f);
    EXPECT_TRUE(ConditionCompleteDialog::isShowing());
    EXPECT_EQ(calls, 0);
    Wait(0.2f);
    EXPECT_FALSE(ConditionCompleteDialog::isShowing());
    EXPECT_TRUE(dialog->IsDisposed());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(closedBeforeCallback);
}

TEST_F(GameFlowDialogsTest, OpenDialogsFollowTheScreenWhenItTurns) {
    struct Case {
        const char* name;
        // The dialogs have different types; returning them by their base lets one loop run through
        // all three.
        std::function<std::shared_ptr<Managers::UI::Utils::Dialog>()> open;
        // Where the dialog's panel shows: a child that has to stay on the screen.
        const char* panel;
    };
    const Case cases[] = {
        {"new game", [] { return NewGameDialogRebuild::OpenDialog({}); }, "bg"},
        {"no more moves", [] { return PlayAnotherDialogRebuild::OpenDialog({}); }, "Button_NewGame"},
        {"result", [] { return CompleteDialogRebuild::OpenDialog({}); }, "Button_NewGame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = c.open();
        ASSERT_NE(dialog, nullptr);
        const auto* content = dialog->contentPane().get();
        // Landscape comes first and portrait last, so each case leaves the screen at 1080 by 1920
        // for the next.
        for (const bool portrait : {false, true}) {
            SCOPED_TRACE(portrait ? "portrait" : "landscape");
            platform::Screen::SetSize(portrait ? 1080 : 1920, portrait ? 1920 : 1080);
            Wait(0.5f);
            EXPECT_EQ(SelectedPage(content, "IsEnoughAdapter"), portrait ? "Vertical" : "Horizontal");
            // Looked up and measured again after each turn, because the layout may have moved the
            // child.
            const auto panel = content->GetChildByPath(c.panel);
            ASSERT_NE(panel, nullptr);
            const auto& root = platform::GRoot::Instance();
            const auto topLeft = panel->LocalToGlobal({0, 0});
            const auto bottomRight = panel->LocalToGlobal({panel->Width(), panel->Height()});
            // The edges count as inside. The limits are the root's size as it stands after the
            // turn.
            EXPECT_TRUE(topLeft.x >= 0 && topLeft.y >= 0 && bottomRight.x <= root.Width() &&
                        bottomRight.y <= root.Height())
                << c.panel << " off the screen at (" << topLeft.x << ", " << topLeft.y << ")";
        }
        dialog->Close();
        Wait(0.6f);
    }
}

TEST_F(GameFlowDialogsTest, DialogsOpenedWithoutTheirRecordStillClose) {
    // No record: the buttons close the dialog and run nothing.
    auto replay = ReplayDialog::OpenDialog({});
    TapControl(*replay, "Button_Replay");
    EXPECT_TRUE(replay->IsDisposed());
    // A record of an unrelated type, here the int 42, has to be treated like none at all: the
    // button still closes the dialog.
    auto another = PlayAnotherDialogRebuild::OpenDialog({DialogArgs::value_type(42)});
    TapControl(*another, "Button_NewGame");
    EXPECT_TRUE(another->IsDisposed());
    auto banner = ConditionCompleteDialog::OpenDialog({});
    // No button is involved here; the banner has to close by its own 2 s timer, without a callback
    // to run.
    Wait(2.1f);
    EXPECT_TRUE(banner->IsDisposed());
}

}  // namespace
