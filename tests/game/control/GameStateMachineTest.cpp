/*
 * Checks when the state machine changes state. A state only asks for its successor through To, and
 * the next tick carries the request out without also updating the state it enters; ChangeState and
 * the game's pause call switch at once. The tests tell the two apart by counting the view's polls,
 * since Idle polls the view once per update.
 */
#include "GameFixture.h"

namespace {

constexpr EArea T = EArea::Tableau;
constexpr EArea F = EArea::Fundamental;

class GameStateMachineTest : public GameFixture {};

TEST_F(GameStateMachineTest, ARequestIsCarriedOutByTheNextTickWithoutAnUpdateInThatFrame) {
    Settings().AutoComplete = false;
    StartHand(OneMoveFromWin());
    EXPECT_EQ(State(), EGameState::Start);

    Frame();
    EXPECT_EQ(State(), EGameState::Start) << "Start only asks for Idle";
    Frame();
    EXPECT_EQ(State(), EGameState::Idle);
    EXPECT_EQ(view->polls, 0) << "the frame that enters Idle does not update it";
    EXPECT_TRUE(panel->AutoBtnVisible()) << "entering Idle runs the win check";

    Drop({T, 0, 0}, {F, 3, 0});
    // This frame polls the drop and plays it; the Success it asks for has to wait for the next
    // frame.
    Frame();
    EXPECT_EQ(view->polls, 1);
    EXPECT_EQ(view->Count("DoMoveRet"), 1);
    EXPECT_EQ(State(), EGameState::Idle) << "the winning move only asks for Success";
    EXPECT_EQ(Hand().GetInGameData().Moves, 1);

    Frame();
    EXPECT_EQ(State(), EGameState::Success);
    EXPECT_EQ(view->polls, 1);
    EXPECT_FALSE(panel->AutoBtnVisible()) << "leaving Idle hides the button";
}

TEST_F(GameStateMachineTest, ARequestForTheCurrentStateDoesNothingAndNoneOnlyLeaves) {
    StartHand(OneMoveFromWin());
    auto& machine = game().Machine();
    // StartHand has already entered Start and caused the one Init, so a second one would mean the
    // state was entered again.
    machine.ChangeState(game(), EGameState::Start);
    EXPECT_EQ(view->Count("Init"), 1) << "no re-entry";

    FramesUntil(EGameState::Idle);
    // Shown by hand, so that finding it hidden below proves Idle's exit ran, whatever the win
    // check decided on entry.
    panel->SetAutoBtnVisible(true);
    machine.ChangeState(game(), EGameState::None);
    EXPECT_EQ(State(), EGameState::None);
    EXPECT_FALSE(panel->AutoBtnVisible()) << "Idle was left";
    EXPECT_FALSE(machine.InPlayingState());
    const int polls = view->polls;
    Frames(3);
    EXPECT_EQ(view->polls, polls) << "no state runs";
}

TEST_F(GameStateMachineTest, ANewHandDropsTheRequestsLeftInEveryState) {
    Settings().AutoComplete = false;
    StartHandInIdle(OneMoveFromWin());
    // Idle's win request is still pending when the player pauses.
    game().Machine().GetState(EGameState::Idle)->To(EGameState::Success);
    // Pausing switches without a tick, so the request made above is never carried out and stays
    // behind in Idle.
    game().PauseGame();
    ASSERT_EQ(State(), EGameState::Pause);

    StartHandInIdle(OneMoveFromWin());
    // A leftover request would be carried out by the first of these frames.
    Frames(5);
    EXPECT_EQ(State(), EGameState::Idle) << "the last hand's request does not carry into this one";
}

TEST_F(GameStateMachineTest, InPlayingStateHoldsUntilTheHandIsWon) {
    auto& machine = game().Machine();
    EXPECT_FALSE(machine.InPlayingState());
    const EGameState playing[] = {EGameState::Start, EGameState::Idle, EGameState::Pause, EGameState::Failure};
    for (EGameState state : playing) {
        // Each state is entered directly, with no hand started, so the answer depends on the state
        // alone.
        machine.ChangeState(game(), state);
        EXPECT_TRUE(machine.InPlayingState()) << static_cast<int>(state);
    }
}

}  // namespace
