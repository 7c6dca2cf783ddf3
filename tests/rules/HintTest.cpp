/*
 * Checks which hint is chosen on small boards written as text, and when the hint timer fires.
 * HintOf loads a board, derives both the snapshot and the move list from it and passes them to a
 * new handler, so no count or time carries over between boards. In the board texts the cards
 * before a bar are face down, and "flipped" marks a stock that has been drawn through.
 */
#include <gtest/gtest.h>

#include "rules/HintGameHandler.h"
#include "support/BoardText.h"

namespace {

struct Hint {
    std::string text;
    std::vector<PokerCard> cards;
    bool isStockEmpty = false;
    int hintTimes = 0;
};

// "stock" for a tap on the stock, "none" without a hint, else the hinted move.
Hint HintOf(std::string_view board) {
    Solitaire solitaire;
    solitaire.Load(BoardText::Record(board));
    BoardInfo info;
    solitaire.CreateBoardInfo(info);
    std::vector<Move> moves;
    solitaire.GetAllMoves(moves);
    HintGameHandler handler;
    HintRet ret;
    handler.GetHintMove(moves, info, ret, solitaire);
    Hint hint;
    // HasMove has to be tested first and IsFlip second, because a stock hint also counts as having
    // a move but is named by a word and not by a from-to pair.
    hint.text = !ret.HasMove ? "none" : ret.IsFlip ? "stock" : ret.Move.ToString();
    if (ret.HasMove) hint.cards = ret.Cards;
    hint.isStockEmpty = ret.IsStockEmpty;
    hint.hintTimes = handler.GetHintTimes();
    return hint;
}

// Column positions count from the first face-up card: in "3C | 2S 8H" the 8H is (Tableau, 0, 1). A
// target position is the place after the last card, so a run going onto a lone 10H in column 1
// lands at (Tableau, 1, 1).
TEST(HintPriority, BoardsTable) {
    struct Row {
        const char* name;
        const char* board;
        const char* hint;
        const char* cards;
    };
    const Row rows[] = {
        {"waste to foundation before a move that turns a card up", "F0: AH\nW: 3C 2H\nT0: 5C | 9S\nT1: 10H",
         "(Stock, 0, 0) => (Fundamental, 0, 0)", "2H"},
        {"a run that turns a card up before a column card to a foundation", "T0: 5C | 9S 8D\nT1: 10H\nT2: AD",
         "(Tableau, 0, 0) => (Tableau, 1, 1)", "9S 8D"},
        {"foundation card down where a run can follow", "F0: AH 2H 3H\nT0: 4C\nT1: 2C\nT2: AC",
         "(Fundamental, 0, 0) => (Tableau, 0, 1)", "3H"},
        {"column to foundation before waste to column", "T0: AD\nT1: 9S\nW: 8H",
         "(Tableau, 0, 0) => (Fundamental, 0, 0)", "AD"},
        {"waste to column", "T1: 9S\nW: 8H", "(Stock, 0, 0) => (Tableau, 1, 1)", "8H"},
        {"a partial run that frees a foundation card", "flipped\nF0: AS\nT0: 3C | 2S 8H\nT1: 9C",
         "(Tableau, 0, 1) => (Tableau, 1, 1)", "8H"},
        {"a King on a foundation goes down while a column is empty", "F1: KH\nT1: 5C | 9S",
         "(Fundamental, 1, 0) => (Tableau, 0, 0)", "KH"},
        {"no move, stock not drawn through", "T0: 4C | 9S\nS: 5D", "stock", ""},
        {"no move, drawn through, a stock card fits", "flipped\nT0: 4C | 9S\nS: 8D", "stock", ""},
        {"no move, drawn through, nothing fits", "flipped\nT0: 4C | 9S\nS: 5D", "none", ""},
        {"a King run between columns from a column without face-down cards", "flipped\nT0: KS QH", "none", ""},
        {"a partial run that frees nothing", "flipped\nT0: 3C | 9S 8H\nT1: 9C", "none", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Hint hint = HintOf(row.board);
        EXPECT_EQ(hint.text, row.hint);
        EXPECT_EQ(hint.cards, BoardText::Cards(row.cards));
        // A stock hint counts as a hint given; only "none" leaves the count at 0.
        EXPECT_EQ(hint.hintTimes, hint.text == "none" ? 0 : 1);
    }
}

// Both boards have a waste card to play, so the stock's state is reported along with an ordinary
// move hint.
TEST(HintPriority, ReportsAnEmptyStockPile) {
    EXPECT_TRUE(HintOf("T1: 9S\nW: 8H").isStockEmpty);
    EXPECT_FALSE(HintOf("T1: 9S\nS: 2C\nW: 8H").isStockEmpty);
}

TEST(HintTimer, FiresOnlyAfterMoreThanFifteenSeconds) {
    HintGameHandler handler;
    // Fifteen steps of 1.0 add up to exactly 15, which is not yet enough; the next 0.25 passes it.
    // These values are exact in binary, so no rounding blurs the limit.
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(handler.CheckHintShowTime(1.0f));
    EXPECT_TRUE(handler.CheckHintShowTime(0.25f));
    EXPECT_FALSE(handler.CheckHintShowTime(14.0f)) << "restarted";
    handler.ClearHintHandlerTime();
    // Without the clear, the 14 seconds from before would make this 28.5 and the timer would fire.
    EXPECT_FALSE(handler.CheckHintShowTime(14.5f));
}

}  // namespace
