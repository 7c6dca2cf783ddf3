/*
 * Feeds hand-built move, draw and undo records to the score handler and checks the points, combo,
 * streak and arrival counts that come back. State gets in through Load with a save record or
 * through a sequence of calls on one handler; results are read from the record passed in and from
 * the getters. No board takes part, so a record must itself carry the areas, the flip result and
 * the card. Call order matters within a test, because the counters carry over from call to call.
 */
#include <gtest/gtest.h>

#include <climits>

#include "rules/ScoreHandler.h"
#include "support/BoardText.h"
#include "support/LogCapture.h"

namespace {

using BoardText::Card;

constexpr EArea S = EArea::Stock;
constexpr EArea T = EArea::Tableau;
constexpr EArea F = EArea::Fundamental;

// A handler whose streak is `streak` and whose card has arrived `arrivals` times before.
ScoreHandler Handler(int streak, const PokerCard& card, int arrivals) {
    // Writing by index relies on a default record already holding an entry for the card's
    // serialized number; indexing does not extend the list.
    InGameSaveData record;
    record.InStreak = streak > 0;
    record.StreakCount = streak;
    record.ReceiveTimes[static_cast<std::size_t>(card.Serialize())] = arrivals;
    ScoreHandler handler;
    handler.Load(record);
    return handler;
}

// Fixes the positions, pile 0 to pile 1, and varies just the areas, the card and the flip, which
// shows in the result type.
MoveRet Played(EArea from, EArea to, const PokerCard& card, bool flip) {
    MoveRet ret;
    ret.Move = Move({from, 0, 0}, {to, 1, 0});
    ret.Result = {flip ? EMoveResultType::MoveAndFlipOn : EMoveResultType::Move, ret.Move.From, ret.Move.To};
    ret.MainCard = card;
    return ret;
}

TEST(ScoreHandlerMove, PointsOverMoveKindsStreaksAndFlips) {
    struct Row {
        const char* kind;
        EArea from, to;
        int arrivalsBefore;
        bool flip;
        int streakBefore;
        int points;
        int streakAfter;
        int comboAfter;
    };
    // Points are a base times the streak after the move, or times 1 while that streak is 0. A
    // first arrival from a column has base 20 and a flip adds 5: with a streak of 3 before, it
    // becomes 4 and 25 * 4 = 100. A later arrival without a flip has base 10 and leaves the streak
    // alone, so 10 * 3 = 30. The combo starts at 0 in each row and stays there for moves out of a
    // foundation and from waste to column.
    const Row rows[] = {
        {"column to foundation, first arrival", T, F, 0, false, 0, 20, 1, 1},
        {"column to foundation, first arrival", T, F, 0, false, 3, 80, 4, 1},
        {"column to foundation, first arrival, flip", T, F, 0, true, 0, 25, 1, 1},
        {"column to foundation, first arrival, flip", T, F, 0, true, 3, 100, 4, 1},
        {"column to foundation, later arrival", T, F, 1, false, 0, 10, 0, 1},
        {"column to foundation, later arrival", T, F, 1, false, 3, 30, 3, 1},
        {"column to foundation, later arrival, flip", T, F, 1, true, 0, 15, 1, 1},
        {"column to foundation, later arrival, flip", T, F, 1, true, 3, 60, 4, 1},
        {"waste to column", S, T, 0, false, 0, 5, 1, 0},
        {"waste to column", S, T, 0, false, 3, 20, 4, 0},
        {"waste to foundation, whatever the counter", S, F, 2, false, 0, 15, 1, 1},
        {"waste to foundation, whatever the counter", S, F, 2, false, 3, 60, 4, 1},
        {"foundation to column", F, T, 1, false, 0, -10, 0, 0},
        {"foundation to column", F, T, 1, false, 3, -30, 3, 0},
        {"column to column", T, T, 0, false, 3, 0, 3, 1},
        {"column to column, flip", T, T, 0, true, 0, 5, 1, 1},
        {"column to column, flip", T, T, 0, true, 3, 20, 4, 1},
        {"foundation to foundation", F, F, 1, false, 3, 0, 3, 0},
    };
    const PokerCard card = Card("5H");
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.kind) + ", streak " + std::to_string(row.streakBefore));
        ScoreHandler handler = Handler(row.streakBefore, card, row.arrivalsBefore);
        MoveRet ret = Played(row.from, row.to, card, row.flip);
        handler.OnMove(ret);
        EXPECT_EQ(ret.AddedScore, row.points);
        EXPECT_EQ(ret.Score, row.points);
        EXPECT_EQ(handler.GetStreakCount(), row.streakAfter);
        EXPECT_EQ(ret.Combo, row.comboAfter);
        EXPECT_EQ(ret.ComboAdded, 1) << "undo takes back one of each, whatever was raised";
        EXPECT_EQ(ret.StreakAdded, 1);
        // Arrivals count by target alone, so the foundation to foundation row goes from 1 to 2 as
        // well.
        EXPECT_EQ(handler.GetReceiveTimes(card), row.arrivalsBefore + (row.to == F ? 1 : 0));
    }
}

TEST(ScoreHandlerMove, PointlessKingMoveIsNoComboAndABadMoveEndsTheRuns) {
    ScoreHandler handler;
    MoveRet king = Played(T, T, Card("KS"), false);
    // Without this flag the same column to column move would raise the combo to 1, as the table
    // above shows.
    king.NoSenseKingMove = true;
    handler.OnMove(king);
    EXPECT_EQ(king.Combo, 0);

    MoveRet good = Played(T, F, Card("AS"), true);
    handler.OnMove(good);
    EXPECT_EQ(good.Combo, 1);
    EXPECT_EQ(handler.GetStreakCount(), 1);
    // Closes both runs at once; the running combo of 1 goes to the list and counts as one break.
    handler.OnBadMove();
    EXPECT_EQ(handler.GetStreakCount(), 0);
    EXPECT_EQ(handler.GetComboCount(), 0);
    EXPECT_EQ(handler.GetComboList(), (std::vector<int>{1}));
    EXPECT_EQ(handler.GetComboBreakCount(), 1);

    // Ace up first (20), down again (-10), up again without a flip: a later arrival, no streak move.
    ScoreHandler ace;
    MoveRet up = Played(T, F, Card("AD"), false);
    ace.OnMove(up);
    MoveRet down = Played(F, T, Card("AD"), false);
    ace.OnBadMove();
    ace.OnMove(down);
    // Moving the ace down did not lower its arrival count, so this scores the base of 10, not 20
    // again.
    MoveRet again = Played(T, F, Card("AD"), false);
    ace.OnMove(again);
    EXPECT_EQ(up.AddedScore, 20);
    EXPECT_EQ(down.AddedScore, -10);
    EXPECT_EQ(again.AddedScore, 10);
    EXPECT_EQ(ace.GetScore(), 20);
}

TEST(ScoreHandlerDraw, SecondDrawInARowEndsComboAndStreakOnce) {
    ScoreHandler handler;
    // Waste to column starts a streak of 1 but no combo, so the combo seen below comes from the
    // draw.
    MoveRet move = Played(S, T, Card("9C"), false);
    handler.OnMove(move);
    ASSERT_EQ(handler.GetStreakCount(), 1);

    DrawRet first;
    handler.OnDraw(first);
    EXPECT_EQ(first.ComboAdded, 1);
    EXPECT_EQ(first.StreakAdded, 1);
    EXPECT_EQ(handler.GetComboCount(), 1) << "a draw raises the combo";
    EXPECT_EQ(handler.GetStreakCount(), 1) << "but not the streak";

    DrawRet second;
    handler.OnDraw(second);
    EXPECT_EQ(second.ComboAdded, 0);
    EXPECT_EQ(handler.GetStreakCount(), 0);
    EXPECT_EQ(handler.GetComboList(), (std::vector<int>{1}));

    DrawRet third;
    handler.OnDraw(third);
    EXPECT_EQ(handler.GetComboBreakCount(), 1) << "no combo was running";
    EXPECT_EQ(handler.GetScore(), 5) << "draws score nothing";
}

TEST(ScoreHandlerUndo, TakesBackWhatTheActionAddedWithAFloorAtZero) {
    InGameSaveData record;
    record.Score = 10;
    record.InCombo = true;
    record.ComboCount = 0;
    record.InStreak = true;
    record.StreakCount = 2;
    record.ReceiveTimes[static_cast<std::size_t>(Card("4S").Serialize())] = 1;
    ScoreHandler handler;
    handler.Load(record);

    UndoRet undo;
    // The three numbers are the combo, the streak and the points the action added. Score 10 - 25
    // and combo 0 - 1 stop at 0, while streak 2 - 1 leaves 1.
    undo.Action = ActionRecord(Move({T, 0, 0}, {F, 0, 0}), true, 1, 1, 25);
    undo.Move.MainCard = Card("4S");
    handler.OnUndo(undo);
    EXPECT_EQ(undo.Score, 0);
    EXPECT_EQ(handler.GetComboCount(), 0);
    EXPECT_EQ(handler.GetStreakCount(), 1);
    EXPECT_EQ(handler.GetReceiveTimes(Card("4S")), 0);

    UndoRet negative;
    negative.Action = ActionRecord(Move({F, 0, 0}, {T, 0, 0}), false, 1, 1, -10);
    handler.OnUndo(negative);
    EXPECT_EQ(negative.Score, 10) << "taking back -10 adds 10";
}

// Runs, an undo entry and a foundation counter at opposite limits of int, as a tampered file can
// hold them: taking the action back stops at the limits.
TEST(ScoreHandlerUndo, ExtremesFromTheFileDoNotOverflow) {
    InGameSaveData record;
    record.Score = 5;
    record.ComboCount = INT_MAX;
    record.StreakCount = INT_MIN;
    record.ReceiveTimes[static_cast<std::size_t>(Card("4S").Serialize())] = INT_MIN;
    ScoreHandler handler;
    handler.Load(record);

    UndoRet undo;
    // Combo INT_MAX - INT_MIN passes the upper limit and stays at INT_MAX; streak INT_MIN -
    // INT_MAX and score 5 - INT_MAX fall below 0 and become 0. Plain int subtraction would be
    // undefined behaviour for the first two.
    undo.Action = ActionRecord(Move({T, 0, 0}, {F, 0, 0}), false, INT_MIN, INT_MAX, INT_MAX);
    undo.Move.MainCard = Card("4S");
    handler.OnUndo(undo);
    EXPECT_EQ(handler.GetComboCount(), INT_MAX);
    EXPECT_EQ(handler.GetStreakCount(), 0);
    EXPECT_EQ(undo.Score, 0);
    EXPECT_EQ(handler.GetReceiveTimes(Card("4S")), INT_MIN);

    record.Score = INT_MAX;
    handler.Load(record);
    handler.AddScore(100);
    EXPECT_EQ(handler.GetScore(), INT_MAX) << "an auto-complete on a saved score at the limit";
}

TEST(ScoreHandlerRecord, CountersNeedAll52EntriesAndBadCardsAreSkipped) {
    InGameSaveData record;
    record.ReceiveTimes[3] = 2;
    record.ComboList = {4, 2};
    ScoreHandler handler;
    handler.Load(record);
    record.ReceiveTimes.assign(10, 7);
    handler.Load(record);
    EXPECT_EQ(handler.GetReceiveTimes(PokerCard::Deserialize(3)), 2) << "a short list leaves the counters";
    EXPECT_EQ(handler.GetReceiveTimes(PokerCard::Deserialize(4)), 0);

    LogCapture errors;
    for (int i = 0; i < 3; ++i) {
        // Numbers from 60 up lie outside the 52 counters, so no arrival can be stored for them.
        // The move still scores 10 and raises the combo, hence the running combo of 3 below.
        MoveRet bad = Played(T, F, PokerCard::Deserialize(60 + i), false);
        handler.OnMove(bad);
        EXPECT_EQ(bad.AddedScore, 10) << "never a first arrival";
    }
    EXPECT_EQ(errors.Count(platform::LogType::Error), 1u) << "logged once";

    InGameSaveData saved;
    handler.Save(saved);
    EXPECT_EQ(saved.ReceiveTimes.size(), 52u);
    EXPECT_EQ(saved.ReceiveTimes[3], 2);
    EXPECT_EQ(saved.ComboList, (std::vector<int>{4, 2})) << "only ended combos are saved";
    EXPECT_EQ(saved.ComboCount, 3);
    EXPECT_EQ(handler.GetComboList(), (std::vector<int>{4, 2, 3})) << "tracking sees the running one too";
}

}  // namespace
