/*
 * Tests the auto-player: the countdown that decides when it acts, the input it picks for a board,
 * and the ways it switches itself off. OstrinHandler keeps its switch, its time scale and its game
 * as static state, so a test turns the switch on again before each run it checks. The picking
 * tests hand a board straight to a SolGameHandler, while the last test runs whole frames through
 * the fixture's game and view.
 */
#include "game/control/GameFixture.h"
#include "game/ostrin/OstrinHandler.h"
#include "rules/PoolLease.h"

namespace {

constexpr EArea S = EArea::Stock;
constexpr EArea T = EArea::Tableau;
constexpr EArea F = EArea::Fundamental;

class OstrinHandlerTest : public GameFixture {
protected:
    // The auto-player's choice on the board, or none (then it has switched itself off).
    std::optional<UserInput> Choice(const InGameSaveData& board) {
        // The switch is turned on for each call, because a board that offers no choice leaves it
        // off for the next one.
        SolGameHandler handler;
        handler.Clear();
        handler.Load(board, {});
        OstrinHandler::enable = true;
        OstrinRet ret;
        ret.OnSpawn();
        handler.ProcessOstrin(ret);
        return ret.userInput;
    }
};

TEST_F(OstrinHandlerTest, TheCountdownRunsAtTheTimeScale) {
    const std::pair<float, int> cases[] = {{1.0f, 3}, {2.0f, 7}, {0.0f, 0}};
    for (const auto& [scale, expected] : cases) {
        OstrinHandler player;
        OstrinHandler::enable = true;
        OstrinHandler::timeScale = scale;
        int fired = 0;
        // Stopping one frame short of 4 * 60 keeps the counts off the boundary: the fourth firing
        // at scale 1 and the eighth at scale 2 are still to come. At scale 0 the countdown stands
        // still.
        for (int frame = 0; frame < 4 * 60 - 1; ++frame) {
            platform::Time::BeginFrame(FrameTime);
            fired += player.Update() ? 1 : 0;
        }
        EXPECT_EQ(fired, expected) << "scale " << scale;
    }
}

TEST_F(OstrinHandlerTest, AnInputOfThePlayersWaitingSwitchesItOff) {
    struct Game : IOstrinGame {
        bool waiting = false;
        bool PlayerInputWaiting() const override { return waiting; }
    };
    for (const bool waiting : {false, true}) {
        Game game;
        game.waiting = waiting;
        OstrinHandler::SetGame(&game);
        OstrinHandler player;
        OstrinHandler::enable = true;
        // At this scale a single frame runs the countdown out, so Update must fire at once unless
        // the waiting input holds it back.
        OstrinHandler::timeScale = 100.0f;
        platform::Time::BeginFrame(FrameTime);
        EXPECT_EQ(player.Update(), !waiting) << "waiting " << waiting;
        EXPECT_EQ(OstrinHandler::enable, !waiting) << "waiting " << waiting;
        // The handler keeps a static pointer to the local game, which has to be cleared before
        // that object goes out of scope.
        OstrinHandler::SetGame(nullptr);
    }
}

TEST_F(OstrinHandlerTest, TheFlipTestLeavesBareKingsAndMovesEveryOtherWholeRun) {
    InGameSaveData kings;
    kings.T1up = {Code(13, ESuit::Spade)};
    // The stock is empty and marked as gone through, so drawing is no way out, and a king at the
    // bottom of its column has nothing to uncover.
    kings.IsStockFlipAll = true;
    EXPECT_EQ(Choice(kings), std::nullopt);
    EXPECT_FALSE(OstrinHandler::enable) << "nothing left: off";

    InGameSaveData queen;
    queen.T1up = {Code(13, ESuit::Spade)};
    queen.T2up = {Code(12, ESuit::Heart), Code(11, ESuit::Club)};
    const auto queenMove = Choice(queen);
    ASSERT_TRUE(queenMove);
    EXPECT_EQ(queenMove->InputType, UserInputType::Move);
    // Positions count from 0: the run is taken from card 0 of T2, jack included, and lands at
    // index 1 of T1, on the king.
    EXPECT_EQ(queenMove->From, (BoardPosition{T, 1, 0}));
    EXPECT_EQ(queenMove->To, (BoardPosition{T, 0, 1}));

    InGameSaveData ace;
    ace.T1up = {Code(1, ESuit::Diamond)};
    const auto aceMove = Choice(ace);
    ASSERT_TRUE(aceMove);
    EXPECT_EQ(aceMove->To.Area, F);
}

TEST_F(OstrinHandlerTest, WithOnlyPartialRunsLeftItDrawsUntilTheStockIsSpentThenStops) {
    InGameSaveData board;
    // The red queen could legally go onto the black king of T2, but that would only bare another
    // face-up king, so drawing is preferred.
    board.T1up = {Code(13, ESuit::Spade), Code(12, ESuit::Heart)};
    board.T2up = {Code(13, ESuit::Club)};
    board.S = {Code(5, ESuit::Heart)};
    const auto draw = Choice(board);
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->InputType, UserInputType::Draw);

    // The same columns with the five now in the waste: the queen's move is still legal and still
    // not taken, so nothing is left to choose.
    board.S.clear();
    board.W = {Code(5, ESuit::Heart)};
    board.IsStockFlipAll = true;
    EXPECT_EQ(Choice(board), std::nullopt);
    EXPECT_FALSE(OstrinHandler::enable);
}

TEST_F(OstrinHandlerTest, ItPlaysThroughTheIdleStateUntilThePlayerTouchesTheBoard) {
    InGameSaveData board;
    // Two aces are ready for the foundation, so after the first move there is a second one to make
    // if the auto-player keeps running.
    board.T1up = {Code(1, ESuit::Diamond)};
    board.T2up = {Code(1, ESuit::Club)};
    board.T3 = {Code(12, ESuit::Club)};
    board.T3up = {Code(13, ESuit::Heart)};
    board.S = {Code(9, ESuit::Spade), Code(8, ESuit::Spade), Code(7, ESuit::Spade)};
    Settings().QuickPlay = false;
    StartHandInIdle(board);
    OstrinHandler::enable = true;
    // 58 frames and then 3 more bracket the one-second mark without tying the test to an exact
    // frame.
    Frames(58);
    EXPECT_EQ(view->Count("DoMoveRet"), 0);
    Frames(3);
    EXPECT_EQ(view->Count("DoMoveRet"), 1) << "one input a second, played as a drop";
    EXPECT_EQ(Hand().GetInGameData().DragCount, 1);

    view->inputs.push_back({UserInputType::Draw, {S, 0, 0}, {S, 0, 0}});
    Frame();
    EXPECT_FALSE(OstrinHandler::enable) << "the player's input stops it";
    // Two more seconds would be enough for the second ace, so an unchanged move count shows that
    // the auto-player really stopped, while the player's own draw was carried out.
    Frames(120);
    EXPECT_EQ(view->Count("DoDrawRet"), 1);
    EXPECT_EQ(view->Count("DoMoveRet"), 1);

    OstrinHandler::enable = true;
    game().PauseGame();
    EXPECT_FALSE(OstrinHandler::enable) << "leaving Idle switches it off";
}

}  // namespace
