/*
 * Checks which automatic follow-up move is picked after a player's move, when such moves are
 * wanted at all, and in what order the auto-complete search takes cards. The first part runs
 * boards written as text through FollowUp and compares the move's text. The last test calls the
 * search repeatedly on one snapshot, which it updates as it goes.
 */
#include <gtest/gtest.h>

#include "rules/BoardInfoHelper.h"
#include "rules/QuickMoveHandler.h"
#include "rules/Solitaire.h"
#include "support/BoardText.h"

namespace {

using BoardText::Card;

// The follow-up the handler picks on a board, or "none".
std::string FollowUp(std::string_view board) {
    Solitaire solitaire;
    solitaire.Load(BoardText::Record(board));
    BoardInfo info;
    solitaire.CreateBoardInfo(info);
    std::vector<Move> moves;
    solitaire.GetAllMoves(moves);
    QuickMoveHandler handler;
    Move move;
    return handler.CheckQuickMove(info, moves, move) ? move.ToString() : "none";
}

// Tops 3H, 5D, 2S, 4C: red minimum 3, black minimum 2, so targets up to rank 5 qualify.
constexpr const char* MixedTops = "F0: AH 2H 3H\nF1: AD 2D 3D 4D 5D\nF2: AS 2S\nF3: AC 2C 3C 4C\n";

// The limit applies to the card being covered, not to the one moved. With a limit of 5, 6D may go
// onto 5D, but 7D onto 6D may not.
TEST(QuickMoveLimit, TheLargerMinimumPlusTwo) {
    struct Row {
        const char* name;
        // A std::string, unlike the other members, because some boards are joined from MixedTops
        // and a column.
        std::string board;
        const char* followUp;
    };
    const Row rows[] = {
        {"a lone red Ace up: the limit is 3", "F0: AH\nT0: 3S | AS\nT1: 2H", "(Tableau, 0, 0) => (Fundamental, 1, 0)"},
        {"then the Two of Hearts", "F0: AH\nF1: AS\nT1: 2H", "(Tableau, 1, 0) => (Fundamental, 0, 0)"},
        {"4H onto top 3H", std::string(MixedTops) + "T0: 4H", "(Tableau, 0, 0) => (Fundamental, 0, 0)"},
        {"6D onto top 5D", std::string(MixedTops) + "T0: 6D", "(Tableau, 0, 0) => (Fundamental, 1, 0)"},
        {"7D onto top 6D is above the limit", "F0: AH 2H 3H\nF1: AD 2D 3D 4D 5D 6D\nF2: AS 2S\nF3: AC 2C 3C 4C\nT0: 7D",
         "none"},
        {"only black cards up and a pile empty: the limit is 15",
         "F0: AS 2S 3S 4S 5S 6S 7S 8S 9S\nF1: AC 2C 3C 4C 5C 6C 7C 8C\nT0: 10S",
         "(Tableau, 0, 0) => (Fundamental, 0, 0)"},
        {"foundation to foundation never follows", "F0: AH", "none"},
        {"from the waste too", "F0: AH\nW: 2H", "(Stock, 0, 0) => (Fundamental, 0, 0)"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(FollowUp(row.board), row.followUp) << row.name;
    }
}

TEST(QuickMoveFlag, NeedsTheSettingAndAGoodMove) {
    GlobalSaveData& settings = DefaultSettings();
    QuickMoveHandler handler;
    EXPECT_FALSE(handler.NeedQuickMove());
    handler.OnGoodMove();
    EXPECT_TRUE(handler.NeedQuickMove());
    // The settings object is held by reference and is what the handler consults, so QuickPlay is
    // switched back on before the draw is tested; otherwise the setting alone would explain the
    // false result.
    settings.QuickPlay = false;
    EXPECT_FALSE(handler.NeedQuickMove()) << "quick moves switched off";
    settings.QuickPlay = true;
    handler.OnDraw();
    EXPECT_FALSE(handler.NeedQuickMove());

    handler.OnGoodMove();
    Move move;
    EXPECT_FALSE(handler.CheckQuickMove(BoardInfo(), {}, move));
    EXPECT_FALSE(handler.NeedQuickMove()) << "nothing found clears the flag";
}

TEST(AutoCompleteFinder, TakesTheNextCardFromColumnsThenWasteThenStock) {
    Solitaire solitaire;
    solitaire.Load(BoardText::Record("F0: AH\nT0: 4C | 7S\nT1: 9D | 3H\nW: 5C 2H 9C\nS: 2S AS"));
    BoardInfo info;
    solitaire.CreateBoardInfo(info);
    CardSet used;
    std::string found;
    Move move;
    PokerCard card;
    bool withFlip = false;
    // The same used set and snapshot go into each call, so every found card opens the way for the
    // next. 2H comes out of the middle of the waste because neither 7S nor 3H fits on AH yet; 3H
    // then follows and uncovers 9D, hence "flip"; AS starts a new pile and 2S goes onto it.
    // Nothing left fits, which ends the loop.
    while (BoardInfoHelper::FindMove(used, info, move, card, withFlip)) {
        found += move.ToString() + " " + card.ToString() + (withFlip ? " flip" : "") + "\n";
    }
    EXPECT_EQ(found,
              "(Stock, 0, 1) => (Fundamental, 0, 0) [\u2665\uFE0F2]\n"
              "(Tableau, 1, 0) => (Fundamental, 0, 0) [\u2665\uFE0F3] flip\n"
              "(Stock, 1, 1) => (Fundamental, 1, 0) [\u2660\uFE0FA]\n"
              "(Stock, 1, 0) => (Fundamental, 1, 0) [\u2660\uFE0F2]\n");
    EXPECT_EQ(info.Foundation[1], BoardText::Cards("AS 2S"));
    // Since those cards are not removed, the used set is what records that they have been taken.
    EXPECT_EQ(info.Waste.size(), 3u) << "waste and stock cards stay in the snapshot";
    EXPECT_TRUE(used.Contains(Card("2H")));
    EXPECT_EQ(solitaire.GetFoundationCount(), 1) << "the board itself is untouched";
}

}  // namespace
