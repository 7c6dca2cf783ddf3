/*
 * Plays short card hands written as board text and checks the result records, counters and scores
 * that come back from SolGameHandler. The usual path is that Start turns the text into a saved
 * record and loads it, Play, Tap, DrawOnce or Undo passes a newly spawned result record to the
 * handler, and GetInGameData or Board then shows the state that is left. The calls of a test share
 * one handler, so each step builds on those before it. Tests tick the clock by hand, and it stands
 * still until StartTimeCount has run. The last test gives hand-made records to MoveHelper and
 * needs no handler.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/condition/ConditionManager.h"
#include "game/control/SolGameHandler.h"
#include "rules/MoveHelper.h"
#include "platform/engine/Time.h"
#include "support/BoardText.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"

namespace {

using BoardText::Card;

// Positions read as area, pile, index. In the tableau the index counts face-up cards from 0, so in
// "T0: 3C | 9S 8H" the 8H is {T, 0, 1}. As a target, the index is the place behind the last
// face-up card. {S, 0, 0} as a source is the top card of the waste.
constexpr EArea S = EArea::Stock;
constexpr EArea T = EArea::Tableau;
constexpr EArea F = EArea::Fundamental;

class SolGameHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { settings = &DefaultSettings(); }

    // Clear comes before Load because several tests start a second hand on the same handler. The
    // fixed ids and the rate are looked for again in the move, undo and hint results.
    void Start(std::string_view board, WinCondition goal = {}, EPlayState state = EPlayState::Playing) {
        InGameSaveData record = BoardText::Record(board);
        record.PlayState = state;
        record.GameId = "g1";
        record.SeedId = "s1";
        record.WinningRate = "0.42";
        handler.Clear();
        handler.Load(record, goal);
    }

    // Takes the move as given, so a test can also pass one that CreateMove would not build, such
    // as a stale source or an illegal target.
    MoveRet Play(const Move& move) {
        MoveRet ret;
        ret.OnSpawn();
        handler.Move(move, ret);
        return ret;
    }

    // CreateMove finds the target from the source alone. Without a target it gives a self-move,
    // which the handler refuses, so callers that depend on the move assert HasMove.
    MoveRet Tap(const BoardPosition& from) { return Play(handler.CreateMove(from)); }

    UndoRet Undo() {
        UndoRet ret;
        ret.OnSpawn();
        handler.Undo(ret);
        return ret;
    }

    DrawRet DrawOnce(EDrawMode mode = EDrawMode::Draw1) {
        DrawRet ret;
        ret.OnSpawn();
        handler.Draw(mode, ret);
        return ret;
    }

    // Goes through Save, so comparing this text with a board also covers what a saved hand would
    // hold.
    std::string Board() const {
        InGameSaveData record;
        handler.Save(record);
        return BoardText::Describe(record);
    }

    // Tests write through this pointer to turn options on or off while a hand is loaded, and the
    // handler sees the change at its next call. SetUp fetches it again before each test.
    GlobalSaveData* settings = nullptr;
    SolGameHandler handler;
};

// A red 5 needs a black 6. T1 ends in 5D, so 5H passes it by and goes behind 6C in T2, at index 1.
// A drop uses the column of the wanted position but not its index: {T, 2, 7} still becomes
// (Tableau, 2, 1). A drop on a column that does not take the card becomes a self-move, even though
// another column would take it.
TEST_F(SolGameHandlerTest, TapTakesTheFirstTargetAndADropTheListedSort) {
    Start("T0: 5H\nT1: 6S 5D\nT2: 6C\nT3: AD");
    EXPECT_EQ(handler.CreateMove({T, 0, 0}).ToString(), "(Tableau, 0, 0) => (Tableau, 2, 1)");
    EXPECT_EQ(handler.CreateMove({T, 3, 0}).ToString(), "(Tableau, 3, 0) => (Fundamental, 0, 0)");
    EXPECT_EQ(handler.CreateMove({T, 0, 0}, {T, 2, 7}).ToString(), "(Tableau, 0, 0) => (Tableau, 2, 1)");
    EXPECT_TRUE(handler.CreateMove({T, 0, 0}, {T, 1, 2}).SelfMove()) << "not listed onto 5D";
    EXPECT_TRUE(handler.CreateMove({T, 2, 0}).SelfMove()) << "no target";
}

TEST_F(SolGameHandlerTest, RefusedMovesCountABadMoveAndNothingElse) {
    Start("T0: 8C | 5H\nT1: 6S\nT2: 9D");
    const MoveRet played = Tap({T, 0, 0});
    ASSERT_TRUE(played.HasMove());
    const int score = handler.GetScore();

    struct Row {
        const char* name;
        Move move;
    };
    // After the tap, T0 holds the turned-up 8C and T1 holds 6S 5H. That leaves 9D without a black
    // 10, index 3 of T0 without a card, and 9D unable to lie on 5H.
    const Row rows[] = {
        {"a self-move", handler.CreateMove({T, 2, 0})},
        {"a stale source", Move({T, 0, 3}, {T, 2, 1})},
        {"an illegal target", Move({T, 2, 0}, {T, 1, 2})},
    };
    int bad = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture warnings;
        MoveRet ret;
        // OnSpawn is not called here, so the 99 stays until Move writes the count. A refusal that
        // returned before filling the record would show it.
        ret.MoveCount = 99;
        handler.Move(row.move, ret);
        EXPECT_FALSE(ret.HasMove());
        EXPECT_EQ(ret.MoveCount, 1) << "the hand's moves, not the stale pooled value";
        EXPECT_EQ(handler.GetInGameData().BadMoveCount, ++bad);
        EXPECT_EQ(handler.GetInGameData().Moves, 1);
        EXPECT_EQ(handler.GetScore(), score);
        EXPECT_EQ(handler.GetInGameData().StreakIneffectiveMoves, 0);
    }
    const UndoRet undo = Undo();
    EXPECT_TRUE(undo.UndoSuccess);
    EXPECT_FALSE(undo.HasUndo) << "only the played move was recorded";
}

TEST_F(SolGameHandlerTest, PlayedMoveFillsTheRecordAndCounters) {
    Start("T0: 8C | 5H\nT1: 6S\nW: 2D 4S\nS: 9H");
    handler.StartTimeCount();
    TimeTickRet tick;
    // 3.5 s on the clock gives a MoveInterval of 3, as intervals are in whole seconds.
    handler.TickTime(3.5f, tick);
    const MoveRet move = Tap({T, 0, 0});
    EXPECT_EQ(move.Result.Type, EMoveResultType::MoveAndFlipOn);
    EXPECT_EQ(move.UpCard, Card("8C"));
    EXPECT_EQ(move.MainCard, Card("5H"));
    EXPECT_EQ(move.AddedScore, 5) << "column to column with a turn-up";
    EXPECT_EQ(move.GameId, "g1");
    EXPECT_EQ(move.MoveInterval, 3);
    EXPECT_EQ(move.MoveCount, 1);
    EXPECT_TRUE(move.HasUndo);
    // LastMove is the action before this one: None for the first move of the hand, Move for the
    // second.
    EXPECT_EQ(move.LastMove.Type, EActionType::None);
    EXPECT_TRUE(move.ThisMoveCauseTableauFlip == false);
    EXPECT_FALSE(move.ConditionValue.has_value()) << "a Win goal sends no text with moves";

    // 4S stands last in the waste text and is the top card. It goes behind 6S 5H, hence index 2.
    // Playing from the waste also counts as a stock click, so StockClickNumber is 1 although
    // nothing was drawn.
    const MoveRet waste = Tap({S, 0, 0});
    EXPECT_EQ(waste.Move.ToString(), "(Stock, 0, 0) => (Tableau, 1, 2)");
    EXPECT_EQ(waste.LastMove.Type, EActionType::Move);
    EXPECT_EQ(waste.StockClickNumber, 1);
    EXPECT_TRUE(waste.ThisMoveCauseTableauFlip == false);
    EXPECT_EQ(handler.GetInGameData().EffectiveMoves, 2);
}

TEST_F(SolGameHandlerTest, IneffectiveMovesEndTheRunsAndFeedTheDeadDealTimer) {
    Start("T0: 3C | 9S 8H\nT1: 9C");
    handler.StartTimeCount();
    TimeTickRet tick;
    for (int i = 0; i < 4; ++i) {
        // Sends 8H to and fro between 9S and 9C. Even rounds go from T0 to T1, odd rounds go back,
        // and the card is at index 1 in both columns. No card turns up and none reaches a
        // foundation, so each round adds one to the streak.
        const MoveRet ret = Play(Move({T, i % 2, 1}, {T, 1 - i % 2, 1}));
        ASSERT_TRUE(ret.HasMove()) << i;
    }
    EXPECT_EQ(handler.GetInGameData().StreakIneffectiveMoves, 4);
    // The automatic check needs two things at once: more than 15 s on its timer and a streak
    // longer than four. The next three checks each lack at least one of them.
    handler.TickTime(15.0f, tick);
    EXPECT_FALSE(handler.AutoCheckGameLose()) << "15 s is not above 15 s";
    handler.TickTime(0.01f, tick);
    EXPECT_FALSE(handler.AutoCheckGameLose()) << "four ineffective moves are not enough";
    handler.TickTime(14.0f, tick);
    EXPECT_FALSE(handler.AutoCheckGameLose()) << "the timer restarted at the last test";

    ASSERT_TRUE(Play(Move({T, 0, 1}, {T, 1, 1})).HasMove());
    // The fifth shift raises the streak to 5, and 14 + 1.5 = 15.5 s have passed since the timer
    // restarted, so both conditions now hold. The call right after it finds no time on the timer.
    handler.TickTime(1.5f, tick);
    EXPECT_TRUE(handler.AutoCheckGameLose());
    EXPECT_FALSE(handler.AutoCheckGameLose());
}

TEST_F(SolGameHandlerTest, ClockKeepsTheFractionOfAMillisecondAndStandsWhilePaused) {
    Start("T0: 5H", {}, EPlayState::NotStart);
    TimeTickRet tick;
    // A hand that has not started ignores ticks, so this second is lost to the clock and not added
    // later.
    handler.TickTime(1.0f, tick);
    EXPECT_EQ(handler.GetInGameData().TimeMs, 0);
    EXPECT_EQ(tick.Time, 0);
    EXPECT_TRUE(handler.GetInGameData().NeedStartAni);

    handler.StartTimeCount();
    // A frame is 16.67 ms. Cutting each one to 16 ms would give 600 * 16 = 9600 ms, so the
    // remainder has to be carried from tick to tick to reach 10000. The margin of 1 allows for
    // float rounding.
    for (int i = 0; i < 600; ++i) handler.TickTime(1.0f / 60.0f, tick);
    EXPECT_NEAR(handler.GetInGameData().TimeMs, 10000, 1);
    EXPECT_EQ(tick.Time, handler.GetInGameData().TimeMs / 1000);

    Start("T0: 5H", {}, EPlayState::Finished);
    EXPECT_FALSE(handler.GetInGameData().IsTimePaused);
    EXPECT_FALSE(handler.GetInGameData().NeedStartAni);
}

// A saved hand whose clock and counters stand at the int limit, as a tampered "ingame" file may hold them.
TEST_F(SolGameHandlerTest, ClockAndCountersFromTheFileStopAtTheirLimit) {
    InGameSaveData record = BoardText::Record("T0: 8C | 5H\nT1: 6S\nW: 2D 4S\nS: 9H");
    record.PlayState = EPlayState::Playing;
    record.SeedId = "s1";
    record.Time = INT_MAX;
    record.Moves = INT_MAX;
    record.EffectiveMove = INT_MAX;
    record.StockClickNumber = INT_MAX;
    record.ClickCount = INT_MAX;
    record.BadMoveCount = INT_MAX;
    record.Score = INT_MAX;
    record.UndoTimes = INT_MAX;
    handler.Clear();
    handler.Load(record, {});
    handler.StartTimeCount();
    TimeTickRet tick;
    handler.TickTime(1.0f, tick);
    EXPECT_EQ(tick.Time, INT_MAX / 1000);
    // The draw adds a move, an effective move, a click and a stock click, the self-move adds a bad
    // move, and the undo adds to UndoTimes. Each of these counters is already full, so a plain
    // increment would overflow.
    Tap({T, 0, 0});
    DrawOnce();
    Play(Move({T, 1, 0}, {T, 1, 0}));
    Undo();

    InGameSaveData saved;
    handler.Save(saved);
    for (int counter : {saved.Time, saved.Moves, saved.EffectiveMove, saved.StockClickNumber, saved.ClickCount,
                        saved.BadMoveCount, saved.UndoTimes}) {
        EXPECT_EQ(counter, INT_MAX);
    }
    // The exact score is left open. A sum that wrapped past INT_MAX would show as a negative
    // number.
    EXPECT_GE(saved.Score, 0);
}

TEST_F(SolGameHandlerTest, DrawsAndRecyclesAreEffectiveClicks) {
    Start("S: 2C 3C\nW: 4C");
    // Draw3 takes what is there when fewer than three cards are left. The last card in the stock
    // text is the top one, so 3C comes before 2C.
    const DrawRet draw = DrawOnce(EDrawMode::Draw3);
    EXPECT_TRUE(draw.IsDraw);
    EXPECT_EQ(draw.DrawCards, BoardText::Cards("3C 2C"));
    EXPECT_EQ(draw.StockRemindCount, 0);
    EXPECT_EQ(draw.ComboAdded, 1);
    // With the stock empty and three cards in the waste, the same call turns the waste back over.
    // It counts as a draw but names no cards, and it adds a move and a click just as the first one
    // did.
    const DrawRet recycle = DrawOnce(EDrawMode::Draw3);
    EXPECT_TRUE(recycle.IsDraw);
    EXPECT_TRUE(recycle.IsFullFlip);
    EXPECT_TRUE(recycle.DrawCards.empty());
    EXPECT_EQ(recycle.ComboAdded, 0) << "the second draw in a row";
    const InGameData& data = handler.GetInGameData();
    EXPECT_EQ(data.Moves, 2);
    EXPECT_EQ(data.ClickCount, 2);
    EXPECT_EQ(data.StockClickNumber, 2);
    EXPECT_EQ(data.EffectiveMoves, 2);

    Start("T0: 5H");
    // With both stock and waste empty there is nothing to draw or turn over. The click is booked
    // as a bad move and Moves stays at 0.
    const DrawRet empty = DrawOnce();
    EXPECT_FALSE(empty.IsDraw);
    EXPECT_EQ(handler.GetInGameData().BadMoveCount, 1);
    EXPECT_EQ(handler.GetInGameData().Moves, 0);
}

TEST_F(SolGameHandlerTest, UndoTakesBackMovesDrawsAndTheirPoints) {
    Start("F0: AS 2S\nT0: 9D | 3H\nT1: 4C\nS: 7D 8D 9S\nW: 5D");
    // 3H goes onto 4C and turns up 9D. This turn-up is what the third undo below has to take back.
    ASSERT_TRUE(Play(Move({T, 0, 0}, {T, 1, 1})).HasMove());
    ASSERT_TRUE(DrawOnce(EDrawMode::Draw3).IsDraw);
    // Index 0 of a foundation pile is its top card, here 2S and not the ace below it. Taking a
    // card down costs 10 points.
    const MoveRet down = Play(Move({F, 0, 0}, {T, 1, 2}));
    ASSERT_TRUE(down.HasMove());
    EXPECT_EQ(down.AddedScore, -10);
    const int scoreAfterDown = handler.GetScore();

    // Undo works from the newest action backwards: the foundation move, then the draw, then the
    // column move. The reported move runs in reverse, from where the card lay to where it returns,
    // and the 10 points come back.
    UndoRet undo = Undo();
    EXPECT_EQ(undo.Type, EUndoType::Move);
    EXPECT_EQ(undo.Score, scoreAfterDown + 10);
    EXPECT_EQ(undo.Move.From.ToString(), "(Tableau, 1, 2)");
    EXPECT_EQ(undo.Move.To.ToString(), "(Fundamental, 0, 0)");
    EXPECT_EQ(undo.Move.MainCard, Card("2S"));
    EXPECT_EQ(undo.LastUndoStep, 0) << "the first undo";

    undo = Undo();
    EXPECT_EQ(undo.Type, EUndoType::Draw);
    EXPECT_EQ(undo.Draw.DrawCount, 3);
    EXPECT_EQ(undo.Draw.StockRemindCount, 3);

    undo = Undo();
    EXPECT_TRUE(undo.Move.IsFlip);
    EXPECT_EQ(undo.Move.FlipIndex, 0);
    // All cards are back and 9D is face down again. The closing "flipped" line is the one
    // difference from the starting text, so that mark outlives the undos.
    EXPECT_EQ(Board(), "F0: AS 2S\nT0: 9D | 3H\nT1: 4C\nS: 7D 8D 9S\nW: 5D\nflipped\n");
    EXPECT_FALSE(undo.HasUndo);
    // Undos count as moves too: three actions and three undos make 6.
    EXPECT_EQ(undo.MoveCount, 6);
    EXPECT_EQ(undo.GameId, "g1");
    EXPECT_EQ(undo.PrewinningRate, "0.42");
    EXPECT_EQ(undo.SeedId, "s1");

    // The undo list is empty now. The call reports failure and leaves both the move count and the
    // undo count as they were.
    undo = Undo();
    EXPECT_FALSE(undo.UndoSuccess);
    EXPECT_EQ(undo.Type, EUndoType::None);
    EXPECT_EQ(undo.MoveCount, 6) << "a failed undo is no move";
    EXPECT_EQ(handler.GetUndoCount(), 3);
}

TEST_F(SolGameHandlerTest, UndoStepsCountFromThePreviousUndo) {
    Start("T0: 3C | 9S 8H\nT1: 9C");
    ASSERT_TRUE(Play(Move({T, 0, 1}, {T, 1, 1})).HasMove());
    EXPECT_EQ(Undo().LastUndoStep, 0);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Play(Move({T, i % 2, 1}, {T, 1 - i % 2, 1})).HasMove());
    // The first undo was the second move of the hand. Three more moves and this undo bring the
    // count to 6, and 6 - 2 = 4.
    EXPECT_EQ(Undo().LastUndoStep, 4) << "three moves and the undo itself";
}

TEST_F(SolGameHandlerTest, ReceivingCardGoalResendsItsTextWhenTheCountDrops) {
    // In the text, {0} is the goal's target and {1} the count so far, so one lit card of 10 reads
    // "1 of 10". Without this recorder entry the handler has no text to fill in.
    ASSERT_TRUE(Modules::Journey::Condition::ConditionManager::LoadConditionRecorder(
        R"({"5": {"conditinoEnum": 5, "textLanguage": "{1} of {0}"}})"));
    LogCapture warnings;
    Start("T0: 9D | AH\nT1: 2H", WinCondition(ConditionEnum::ReceivingCard, "10"));

    const MoveRet up = Play(Move({T, 0, 0}, {F, 0, 0}));
    EXPECT_EQ(up.LightCards, BoardText::Cards("AH"));
    EXPECT_EQ(up.ConditionValue, std::optional<std::string>("1 of 10")) << "sent with the lit card";
    EXPECT_FALSE(up.ConditionOnlyValueChange);

    // Taking the ace back lowers the count from 1 to 0, so the text has to be sent again. The flag
    // tells this apart from a text that comes with a newly lit card. The next undo finds nothing
    // to take back and sends none.
    const UndoRet undo = Undo();
    EXPECT_TRUE(undo.ConditionOnlyValueChange);
    EXPECT_EQ(undo.ConditionValue, std::optional<std::string>("0 of 10"));
    EXPECT_FALSE(Undo().ConditionValue.has_value()) << "no drop, no text";
    // The map is static and outlives the fixture, so it is emptied here to keep this text out of
    // later tests.
    Modules::Journey::Condition::ConditionManager::conditionRecorderMap.clear();
}

TEST_F(SolGameHandlerTest, QuickMoveFollowsAGoodMoveOnlyWhileOn) {
    Start("T0: 5C | AH\nT1: 4D | AS\nT2: 2H");
    ASSERT_TRUE(Tap({T, 0, 0}).HasMove());
    MoveRet follow;
    follow.OnSpawn();
    // The tapped AH went to pile 0, which turned up 5C. AS follows to the free pile 1, and then 2H
    // lands on AH in pile 0. Each call makes one follow-up at most, so a caller repeats it until
    // it returns false.
    ASSERT_TRUE(handler.CheckQuickMove(follow));
    EXPECT_EQ(follow.Move.ToString(), "(Tableau, 1, 0) => (Fundamental, 1, 0)");
    EXPECT_EQ(follow.MoveCount, 2);
    EXPECT_FALSE(follow.GameId) << "a follow-up fills no id";
    follow.OnSpawn();
    ASSERT_TRUE(handler.CheckQuickMove(follow));
    EXPECT_EQ(follow.Move.ToString(), "(Tableau, 2, 0) => (Fundamental, 0, 0)");
    follow.OnSpawn();
    // 4D could still go onto 5C, but no follow-up is made for a move between columns.
    EXPECT_FALSE(handler.CheckQuickMove(follow));
    EXPECT_EQ(handler.GetInGameData().EffectiveMoves, 3);
    EXPECT_EQ(Undo().Move.MainCard, Card("2H")) << "follow-ups are undone one by one";

    settings->QuickPlay = false;
    Start("T0: 5C | AH\nT1: 4D | AS");
    ASSERT_TRUE(Tap({T, 0, 0}).HasMove());
    EXPECT_FALSE(handler.CheckQuickMove(follow));
}

TEST_F(SolGameHandlerTest, HintMarksAndTheHintTimer) {
    Start("T0: 9D | AH\nT1: 8C | 3D\nT2: 4H");
    handler.StartTimeCount();
    TimeTickRet tick;
    handler.TickTime(7.9f, tick);
    HintRet hint;
    hint.OnSpawn();
    handler.GetHintMove(hint);
    EXPECT_TRUE(hint.HasMove);
    EXPECT_EQ(hint.Move.ToString(), "(Tableau, 0, 0) => (Fundamental, 0, 0)");
    EXPECT_EQ(hint.LastHintStep, 0) << "the first hint";
    EXPECT_EQ(hint.LastHintTime, 0);
    EXPECT_EQ(hint.Time, 7);
    EXPECT_EQ(hint.PrewinningRate, "0.42");
    EXPECT_EQ(hint.ToString(), "HintRet [HasMove: True, IsFlip: False, Move: (Tableau, 0, 0) => (Fundamental, 0, 0)]");

    ASSERT_TRUE(Tap({T, 0, 0}).HasMove());
    // The clock now stands at 10.9 s, read as 10. The first hint was at second 7, which gives a
    // LastHintTime of 3.
    handler.TickTime(3.0f, tick);
    hint.OnSpawn();
    handler.GetHintMove(hint);
    EXPECT_EQ(hint.LastHintTime, 3);
    EXPECT_EQ(hint.LastHintStep, 0) << "the previous hint was at move 0, which reads as none";

    // Shifting the ace to another foundation pile brings the hand to move 2. The second hint was
    // given at move 1, so the step is 2 - 1 = 1.
    ASSERT_TRUE(Play(Move({F, 0, 0}, {F, 1, 0})).HasMove());
    hint.OnSpawn();
    handler.GetHintMove(hint);
    EXPECT_TRUE(hint.IsFlip) << "only the undrawn stock is left";
    EXPECT_EQ(hint.LastHintStep, 1);
    EXPECT_EQ(handler.GetHintTimes(), 3);

    // This timer runs on frame time and not on TickTime. Fifteen frames of 1 s reach 15 s without
    // passing it, and the extra 0.1 s does. Each frame has to begin before the check that reads
    // it.
    for (int i = 0; i < 15; ++i) {
        platform::Time::BeginFrame(1.0f);
        EXPECT_FALSE(handler.CheckHintShow());
    }
    platform::Time::BeginFrame(0.1f);
    EXPECT_TRUE(handler.CheckHintShow());
}

// Marks read from a file at the limits of int, on a clock at 0 s: the moves and seconds since them stop
// at the limit instead of overflowing (the automatic hint asks with no input at all).
struct ExtremeMarks {
    const char* name;
    // The hand's move count, and the one value written to the step, time and last-tap marks alike.
    int moves, mark;
    // The expected differences. An undo counts itself as a move before it is measured, so it has
    // its own column.
    int movesSince, secondsSince, movesSinceAfterUndo;
};
class SolGameHandlerMarks : public SolGameHandlerTest, public ::testing::WithParamInterface<ExtremeMarks> {
protected:
    // The member pointers choose which pair of marks is set, hint or undo, so both tests share one
    // setup. LastTapTime is set in either case.
    void LoadWithMarks(int InGameSaveData::*step, int InGameSaveData::*time) {
        InGameSaveData record = BoardText::Record("T0: 9D | AH\nT1: 8C | 3D\nT2: 4H\nS: 5C");
        record.PlayState = EPlayState::Playing;
        record.SeedId = "s1";
        record.Moves = GetParam().moves;
        // Gives Undo one action to take back; with an empty list it would fail and report no
        // steps. The card in S does the same for the draw in the hint test.
        record.UndoActions.emplace_back(true, 0, 0, 0);
        record.*step = GetParam().mark;
        record.*time = GetParam().mark;
        record.LastTapTime = GetParam().mark;
        handler.Clear();
        handler.Load(record, {});
    }
};

TEST_P(SolGameHandlerMarks, HintStepsTimesAndTheMoveIntervalSaturate) {
    LoadWithMarks(&InGameSaveData::LastHintStep, &InGameSaveData::LastHintTime);
    HintRet hint;
    hint.OnSpawn();
    handler.GetHintMove(hint);
    EXPECT_EQ(hint.LastHintStep, GetParam().movesSince);
    EXPECT_EQ(hint.LastHintTime, GetParam().secondsSince);
    // The interval runs from LastTapTime, which the hint before it has not moved.
    EXPECT_EQ(DrawOnce().MoveInterval, GetParam().secondsSince);
}

TEST_P(SolGameHandlerMarks, UndoStepsAndTimesSaturate) {
    LoadWithMarks(&InGameSaveData::LastUndoStep, &InGameSaveData::LastUndoTime);
    const UndoRet undo = Undo();
    ASSERT_TRUE(undo.UndoSuccess);
    EXPECT_EQ(undo.LastUndoStep, GetParam().movesSinceAfterUndo);
    EXPECT_EQ(undo.LastUndoTime, GetParam().secondsSince);
}

// In the first row 0 - INT_MIN is one more than int can hold and stops at INT_MAX. In the second,
// INT_MAX + 1 moves stop likewise, while 0 - (-1) is plainly 1 second. In the third, 0 - INT_MAX
// still fits, and the undo's own move makes it 1 - INT_MAX.
INSTANTIATE_TEST_SUITE_P(Cases, SolGameHandlerMarks,
                         ::testing::Values(ExtremeMarks{"MarkAtIntMin", 0, INT_MIN, INT_MAX, INT_MAX, INT_MAX},
                                           ExtremeMarks{"MovesAtIntMaxMarkMinusOne", INT_MAX, -1, INT_MAX, 1, INT_MAX},
                                           ExtremeMarks{"MarkAtIntMax", 0, INT_MAX, -INT_MAX, -INT_MAX, 1 - INT_MAX}),
                         CaseName());

TEST_F(SolGameHandlerTest, LoseIsReportedOncePerHandAndOnlyWithPrompts) {
    // 8H can still go back and forth between 9S and 9C, yet the hand counts as lost because such
    // shifts lead nowhere.
    const char* dead = "flipped\nT0: 3C | 9S 8H\nT1: 9C\nT2: 4D | 2C";
    settings->GameOverPrompts = false;
    Start(dead);
    // A call with prompts off does not use up the single report, so the next one can still give
    // it.
    EXPECT_FALSE(handler.IsLose());
    settings->GameOverPrompts = true;
    EXPECT_TRUE(handler.IsLose());
    EXPECT_FALSE(handler.IsLose()) << "reported once";

    InGameSaveData saved;
    handler.Save(saved);
    EXPECT_TRUE(saved.IsFailHasShow);
    handler.Clear();
    handler.Load(saved, {});
    EXPECT_FALSE(handler.IsLose()) << "a resumed hand does not report again";
}

// Every foundation pile of one suit from the Ace up to `top`.
std::string Foundations(const char* top) {
    std::string board;
    const char* suits = "SDCH";
    for (int pile = 0; pile < 4; ++pile) {
        board += "F" + std::to_string(pile) + ":";
        for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}) {
            board += std::string(" ") + rank + suits[pile];
            // Compares the text, not the pointers. The card is added before the test, so the pile
            // includes `top`. A `top` that is no rank never matches and gives full piles.
            if (std::string_view(rank) == top) break;
        }
        board += "\n";
    }
    return board;
}

TEST_F(SolGameHandlerTest, WinAndAutoComplete) {
    Start(Foundations("Q") + "T0: KS\nT1: KD\nW: KC\nS: KH");
    // The hand counts as won although four kings are still out, as each of them can go straight to
    // its pile.
    ASSERT_TRUE(handler.IsWin());
    ASSERT_TRUE(handler.IsClassicWin());
    settings->SkipWinning = true;

    GameOverRet over;
    over.OnSpawn();
    handler.CreateWinMoves(over);
    EXPECT_FALSE(over.HasActorAnimation);
    EXPECT_TRUE(over.HasMoveAnimation);
    EXPECT_EQ(over.WinMoves.size(), 4u);
    // The kings are collected from the columns first, then the waste, then the stock. At 100
    // points each they add 400 to a score of 0.
    EXPECT_EQ(over.WinCards, BoardText::Cards("KS KD KC KH"));
    EXPECT_EQ(over.WasteCards, BoardText::Cards("KC"));
    EXPECT_EQ(over.StockCards, BoardText::Cards("KH"));
    EXPECT_EQ(over.AddedScore, 400);
    EXPECT_EQ(over.Score, 400);
    EXPECT_EQ(over.PreScore, 0);
    EXPECT_EQ(over.Moves, 4);
    EXPECT_EQ(over.EffectiveMoves, 4);
    EXPECT_NE(Board().find("T0: KS"), std::string::npos) << "the board is not changed";

    // With nothing left to move there is no animation and no bonus.
    Start(Foundations("K"));
    over.OnSpawn();
    handler.CreateWinMoves(over);
    EXPECT_FALSE(over.HasMoveAnimation);
    EXPECT_TRUE(over.WinMoves.empty());
    EXPECT_EQ(over.Score, 0) << "the hand's score";

    // KS can go up but KH lies face down below it. The search keeps the one move it found, yet an
    // incomplete run is not animated.
    Start(Foundations("Q") + "T0: KH | KS");
    over.OnSpawn();
    handler.CreateWinMoves(over);
    EXPECT_FALSE(over.HasMoveAnimation) << "a card the search cannot reach";
    EXPECT_EQ(over.WinMoves.size(), 1u);
}

TEST_F(SolGameHandlerTest, SaveAfterLoadWritesTheSameRecordButNoGameId) {
    InGameSaveData record = BoardText::Deal(7);
    record.PlayState = EPlayState::Playing;
    record.Time = 12345;
    record.Moves = 17;
    record.LastHintStep = 3;
    record.DiffScore = 6;
    record.ComboList = {2, 5};
    record.UndoActions.emplace_back(true, 0, 1, 1);
    handler.Load(record, {});
    InGameSaveData saved;
    saved.GameId = "kept";
    // Save leaves GameId alone, which "kept" shows. GameId and PlayState are then copied over, so
    // the comparison of the JSON texts rests on the other fields.
    handler.Save(saved);
    EXPECT_EQ(saved.GameId, std::optional<std::string>("kept"));
    saved.GameId = record.GameId;
    saved.PlayState = record.PlayState;
    EXPECT_EQ(platform::JsonToText(saved), platform::JsonToText(record));
}

TEST(MoveHelperCode, ClassifiesPlayedMoves) {
    struct Row {
        Move move;
        EMoveResultType result;
        bool causeFlip;
        bool receive;
        const char* main;
        EMoveCode code;
    };
    // Rows with the same move differ in one flag, which then decides the code. For a column move a
    // turn-up gives TableauToTableauFlip; a king from index 0 to index 0 gives TableauCauseEmpty
    // even with the receive flag set; that flag decides for 7H from index 2. A foundation card
    // brought down, or a column card shifted, with no such effect is NoSense.
    const Row rows[] = {
        {Move({S, 0, 0}, {F, 1, 0}), EMoveResultType::Move, false, false, "2H", EMoveCode::StockToFundamental},
        {Move({S, 0, 0}, {T, 1, 3}), EMoveResultType::Move, true, false, "2H", EMoveCode::StockToTableauCauseFlip},
        {Move({S, 0, 0}, {T, 1, 3}), EMoveResultType::Move, false, false, "2H", EMoveCode::StockToTableauNotCauseFlip},
        {Move({F, 0, 0}, {T, 1, 3}), EMoveResultType::Move, true, false, "2H",
         EMoveCode::FundamentalToTableauCauseFlip},
        {Move({F, 0, 0}, {T, 1, 3}), EMoveResultType::Move, false, false, "2H", EMoveCode::NoSense},
        {Move({T, 0, 0}, {T, 1, 3}), EMoveResultType::MoveAndFlipOn, false, false, "KH",
         EMoveCode::TableauToTableauFlip},
        {Move({T, 0, 0}, {T, 1, 0}), EMoveResultType::Move, false, true, "KH", EMoveCode::TableauCauseEmpty},
        {Move({T, 0, 2}, {T, 1, 3}), EMoveResultType::Move, false, true, "7H", EMoveCode::TableauToTableauCauseReceive},
        {Move({T, 0, 2}, {T, 1, 3}), EMoveResultType::Move, false, false, "7H", EMoveCode::NoSense},
        {Move({T, 0, 0}, {F, 1, 0}), EMoveResultType::MoveAndFlipOn, false, false, "7H",
         EMoveCode::TableauToFundamentalFlip},
        {Move({T, 0, 0}, {F, 1, 0}), EMoveResultType::Move, false, false, "7H", EMoveCode::TableauToFundamental},
        {Move(), EMoveResultType::None, false, false, "7H", EMoveCode::Back},
    };
    for (const auto& row : rows) {
        MoveRet ret;
        ret.Move = row.move;
        ret.Result.Type = row.result;
        ret.ThisMoveCauseTableauFlip = row.causeFlip;
        ret.HasReceiveCardInTableau = row.receive;
        ret.MainCard = Card(row.main);
        EXPECT_EQ(MoveHelper::MoveCode(ret), row.code) << row.move.ToString();
    }
}

}  // namespace
