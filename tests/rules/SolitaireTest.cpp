/*
 * Checks the board rules: which moves are listed, which are played or refused, how cards turn up
 * and back, and what a save record keeps. A test writes a board as short text, loads it, runs one
 * operation or a few, and saves the board back into text, so a plain string comparison covers all
 * piles at once. Refusals are tested as strictly as successes, since a refused move must leave
 * that text unchanged. Log captures check that bad positions are reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/Solitaire.h"
#include "support/BoardText.h"
#include "support/LogCapture.h"

namespace {

using BoardText::Card;
using BoardText::Record;

// In the text, F lines are foundation piles, T lines columns, S the stock and W the waste, with
// the top card last. In a column, cards before the bar are face down; without a bar all are face
// up.
Solitaire Board(std::string_view text) {
    Solitaire solitaire;
    solitaire.Load(Record(text));
    return solitaire;
}

// Goes through Save, so the comparison sees what a record would store. Piles without cards leave
// no line in the text.
std::string Describe(const Solitaire& solitaire) {
    InGameSaveData record;
    solitaire.Save(record);
    return BoardText::Describe(record);
}

std::string MoveList(const Solitaire& solitaire) {
    std::vector<Move> moves;
    solitaire.GetAllMoves(moves);
    std::string text;
    for (const auto& move : moves) text += move.ToString() + "\n";
    return text;
}

// Sort counts face-up cards from the deepest, starting at 0, and a run goes from there to the end.
// As a column target it is the number of face-up cards already there, so the place where the run
// lands.
Move M(EArea fromArea, int fromIndex, int fromSort, EArea toArea, int toIndex, int toSort) {
    return Move({fromArea, fromIndex, fromSort}, {toArea, toIndex, toSort});
}

constexpr EArea S = EArea::Stock;
constexpr EArea T = EArea::Tableau;
constexpr EArea F = EArea::Fundamental;

// Foundation sources first, then face-up tableau cards column by column and deepest first, then the waste;
// a single card lists accepting foundation piles before accepting columns.
TEST(SolitaireMoveList, GoldenListOfACraftedBoard) {
    // The face-down 4D, 5C, 3C and 6S take no part: 2H would fit on 3C, yet goes just to its
    // foundation. 6D fits on 7S and lands at Sort 3, because column 0 has three face-up cards. KD
    // with QC may go to the empty column 3 although it uncovers nothing; the list asks whether a
    // move is legal, not whether it helps.
    const Solitaire solitaire = Board(R"(
        F0: AH
        F1: AS 2S
        T0: 4D | 9C 8H 7S
        T1: KD QC
        T2: 5C | 6D
        T4: 3C | 10H
        T5: 2H
        T6: 6S | JH
        S: 4C 7C
        W: 10S 3S
    )");
    EXPECT_EQ(MoveList(solitaire),
              "(Fundamental, 0, 0) => (Fundamental, 2, 0)\n"
              "(Fundamental, 0, 0) => (Fundamental, 3, 0)\n"
              "(Tableau, 0, 0) => (Tableau, 4, 1)\n"
              "(Tableau, 1, 0) => (Tableau, 3, 0)\n"
              "(Tableau, 2, 0) => (Tableau, 0, 3)\n"
              "(Tableau, 5, 0) => (Fundamental, 0, 0)\n"
              "(Tableau, 6, 0) => (Tableau, 1, 2)\n"
              "(Stock, 0, 0) => (Fundamental, 1, 0)\n");
}

TEST(SolitaireMoveList, EmptyBoardListsNothingAndTheListMatchesThePerSourceTargets) {
    EXPECT_EQ(MoveList(Solitaire()), "");

    const Solitaire solitaire = Board(R"(
        F0: AD
        T0: 8S 7H 6C
        T1: 9H
        T3: QD | 7D
        W: 2D 5H
    )");
    std::vector<BoardPosition> sources;
    solitaire.GetMoveablePositions(sources);
    std::vector<Move> composed;
    for (const auto& from : sources) {
        std::vector<BoardPosition> targets;
        solitaire.GetAllMoves(from, targets);
        for (const auto& to : targets) composed.emplace_back(from, to);
    }
    std::vector<Move> moves;
    solitaire.GetAllMoves(moves);
    // Must stop the test on a mismatch, because the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(moves.size(), composed.size());
    for (std::size_t i = 0; i < moves.size(); ++i) EXPECT_EQ(moves[i].ToString(), composed[i].ToString());
}

TEST(SolitaireMove, LegalityTable) {
    struct Row {
        const char* name;
        const char* board;
        Move move;
        bool played;
    };
    // A run goes to a column when its first card is one rank lower and of the other colour than
    // the last card there, or is a King where no card is face up. A foundation takes one card at a
    // time: 3H would fit on 2H, but 2S lies on it, so the move is refused. With two cards in the
    // run the valid Sorts are 0 and 1, so 2 and -1 fail.
    const Row rows[] = {
        {"red 5 run onto black 6", "T0: 5D 4C\nT1: 6S", M(T, 0, 0, T, 1, 1), true},
        {"red 5 onto red 6", "T0: 5D\nT1: 6H", M(T, 0, 0, T, 1, 1), false},
        {"5 onto 7", "T0: 5D\nT1: 7S", M(T, 0, 0, T, 1, 1), false},
        {"King onto an empty face-up part above face-down cards", "T0: KH\nT1: 4C |", M(T, 0, 0, T, 1, 0), true},
        {"Queen onto an empty column", "T0: QH", M(T, 0, 0, T, 1, 0), false},
        {"Ace onto an empty pile", "T0: AC", M(T, 0, 0, F, 2, 0), true},
        {"Two onto an empty pile", "T0: 2C", M(T, 0, 0, F, 2, 0), false},
        {"same suit one higher", "F0: AH\nW: 2H", M(S, 0, 0, F, 0, 0), true},
        {"other suit one higher", "F0: AH\nW: 2D", M(S, 0, 0, F, 0, 0), false},
        {"run of two onto a foundation", "F0: AH 2H\nT0: 3H 2S", M(T, 0, 0, F, 0, 0), false},
        {"foundation card down to a column", "F0: AH 2H\nT0: 3S", M(F, 0, 0, T, 0, 1), true},
        {"lone Ace to another empty pile", "F1: AD", M(F, 1, 0, F, 0, 0), true},
        {"source without cards", "T1: 6S", M(T, 0, 0, T, 1, 1), false},
        {"empty waste", "T1: 6S", M(S, 0, 0, T, 1, 1), false},
        {"onto the stock area", "T0: 5D\nW: 6S", M(T, 0, 0, S, 0, 0), false},
        {"Sort past the run", "T0: 5D 4C\nT1: 6S 5H", M(T, 0, 2, T, 1, 2), false},
        {"negative Sort", "T0: 5D 4C\nT1: 6S", M(T, 0, -1, T, 1, 1), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Solitaire solitaire = Board(row.board);
        const std::string before = Describe(solitaire);
        LogCapture warnings;
        PokerCard mainCard;
        EXPECT_EQ(solitaire.Move(row.move, mainCard), row.played);
        if (!row.played) {
            EXPECT_EQ(Describe(solitaire), before);
        }
    }
}

TEST(SolitaireMove, PlayedRunMovesWholeAndRefusalsReportTheirCard) {
    Solitaire solitaire = Board("T0: 9H | 8S 7D 6C\nT1: 8C");
    PokerCard mainCard;
    ASSERT_TRUE(solitaire.Move(M(T, 0, 1, T, 1, 1), mainCard));
    EXPECT_EQ(mainCard, Card("7D"));
    EXPECT_EQ(Describe(solitaire), "T0: 9H | 8S\nT1: 8C 7D 6C\n");

    EXPECT_FALSE(solitaire.Move(M(T, 1, 0, T, 0, 1), mainCard));
    EXPECT_EQ(mainCard, Card("8C")) << "the first card of a refused run";
    // Column 5 is empty, so the 8C left over from the call before has to be overwritten.
    EXPECT_FALSE(solitaire.Move(M(T, 5, 0, T, 0, 1), mainCard));
    EXPECT_EQ(mainCard, PokerCard{}) << "the zero card without a source card";
}

// A stale Sort once placed the cards before failing to remove them, duplicating them.
TEST(SolitaireMove, StaleSortNeverDuplicatesCards) {
    Solitaire solitaire = Board("T0: 5D 4C\nT1: 5H");
    LogCapture warnings;
    PokerCard mainCard;
    EXPECT_FALSE(solitaire.Move(M(T, 0, 7, T, 1, 1), mainCard));
    EXPECT_EQ(Describe(solitaire), "T0: 5D 4C\nT1: 5H\n");
    EXPECT_EQ(warnings.Count(platform::LogType::Warning), 1u);
}

TEST(SolitaireForceMove, RefusesWhatItCannotPlaceWhole) {
    struct Row {
        const char* name;
        Move move;
    };
    // ForceMove skips the card rules but still needs a valid source and a target that can take the
    // whole run; a foundation or the waste takes one card. The casts give areas above and below
    // the known values, so a check of one bound would miss a row.
    const Row rows[] = {
        {"a run onto a foundation", M(T, 0, 0, F, 0, 0)},
        {"a run onto the waste", M(T, 0, 0, S, 0, 0)},
        {"Sort past the run", M(T, 0, 5, T, 1, 0)},
        {"negative Sort", M(T, 0, -2, T, 1, 0)},
        {"an unknown target area", M(T, 1, 0, static_cast<EArea>(7), 0, 0)},
        {"an unknown target area below the known ones", M(T, 1, 0, static_cast<EArea>(-1), 0, 0)},
        {"an unknown source area", M(static_cast<EArea>(7), 0, 0, T, 0, 2)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Solitaire solitaire = Board("T0: 3H 2S\nT1: 9C");
        LogCapture errors;
        EXPECT_EQ(solitaire.ForceMove(row.move), PokerCard{});
        EXPECT_EQ(Describe(solitaire), "T0: 3H 2S\nT1: 9C\n");
        EXPECT_EQ(errors.Count(platform::LogType::Error), 1u);
    }
}

TEST(SolitaireForceMove, PlacesUncheckedAndMarksWasteCardsShown) {
    Solitaire solitaire = Board("T0: 3H 2S\nT1: QC");
    EXPECT_EQ(solitaire.ForceMove(M(T, 0, 0, T, 1, 1)), Card("3H")) << "no legality check";
    // S as a target means the waste, not the face-down stock.
    EXPECT_EQ(solitaire.ForceMove(M(T, 1, 2, S, 0, 0)), Card("2S"));
    EXPECT_EQ(Describe(solitaire), "T1: QC 3H\nW: 2S\n");
    CardSet shown;
    solitaire.GetShowedCard(shown);
    EXPECT_TRUE(shown.Contains(Card("2S")));
    EXPECT_EQ(solitaire.ForceMove(M(F, 0, 0, T, 1, 0)), PokerCard{}) << "nothing to move";
}

TEST(SolitaireTurnUp, TurnsExactlyOneCardAndUndoTurnsItBack) {
    Solitaire solitaire = Board("T0: 9D 4C | 7H\nT1: 8S\nT2: 6D");
    PokerCard card;
    ASSERT_TRUE(solitaire.Move(M(T, 0, 0, T, 1, 1), card));
    PokerCard up;
    // Turning the card is a call of its own after Move, and it takes the last face-down card: 4C
    // comes up, 9D stays down.
    EXPECT_TRUE(solitaire.CheckFaceUp({T, 0, 0}, up));
    EXPECT_EQ(up, Card("4C"));
    EXPECT_EQ(Describe(solitaire), "T0: 9D | 4C\nT1: 8S 7H\nT2: 6D\n");
    CardSet shown;
    solitaire.GetShowedCard(shown);
    EXPECT_TRUE(shown.Contains(Card("4C")));

    // Takes the move as it was played, not reversed. The flag says a card had been turned up, so
    // 4C goes back under 7H face down; otherwise both would lie face up.
    EXPECT_EQ(solitaire.UndoMove(M(T, 0, 0, T, 1, 1), true), Card("7H"));
    EXPECT_EQ(Describe(solitaire), "T0: 9D 4C | 7H\nT1: 8S\nT2: 6D\n");
    CardSet afterUndo;
    solitaire.GetShowedCard(afterUndo);
    EXPECT_TRUE(afterUndo.Contains(Card("4C"))) << "a card turned down again stays shown";

    Solitaire lone = Board("T2: 6D\nT3: 7C");
    ASSERT_TRUE(lone.Move(M(T, 2, 0, T, 3, 1), card));
    EXPECT_FALSE(lone.CheckFaceUp({T, 2, 0}, up)) << "a column without face-down cards stays empty";
    EXPECT_EQ(up, PokerCard{});
}

TEST(SolitaireQueries, ClampedPositionsAndSetTests) {
    const Solitaire solitaire = Board("F3: AS\nT0: 4C | KD QS JH\nT6: 2S\nW: 9C 2H");
    std::vector<PokerCard> cards;
    solitaire.GetCard({T, 0, 9}, cards);
    EXPECT_EQ(cards, BoardText::Cards("JH")) << "Sort clamped to the last face-up card";
    // Cleared before each query so that old cards cannot pass for the new result, above all where
    // an empty one is expected.
    cards.clear();
    solitaire.GetCard({T, 0, -3}, cards);
    EXPECT_EQ(cards, BoardText::Cards("KD QS JH"));
    cards.clear();
    solitaire.GetCard({T, 12, 0}, cards);
    EXPECT_EQ(cards, BoardText::Cards("2S")) << "column index clamped to 6";
    cards.clear();
    solitaire.GetCard({F, -1, 0}, cards);
    EXPECT_TRUE(cards.empty()) << "pile index clamped to 0, which is empty";

    EXPECT_TRUE(solitaire.CheckIsK({T, 0, 0}));
    EXPECT_TRUE(solitaire.HasFaceDownCard({T, 0, 0}));
    EXPECT_FALSE(solitaire.HasFaceDownCard({F, 0, 0}));
    EXPECT_TRUE(solitaire.CheckCanSet({T, 6, 0}, F)) << "2S onto AS";
    EXPECT_FALSE(solitaire.CheckCanSet({S, 0, 0}, F));
    EXPECT_TRUE(solitaire.CheckCanSet({T, 0, 0}, T)) << "a King, and some columns are empty";
    EXPECT_EQ(solitaire.GetFoundationCount(), 1);
}

TEST(SolitaireRecord, SaveAfterLoadGivesTheSamePilesAndShownCards) {
    const InGameSaveData record = Record(R"(
        F0: AC 2C 3C
        T0: 4H 9S | 8D 7C
        T3: | KS
        T5: 5D
        S: 2D 6H JC
        W: 10D QH
        flipped
    )");
    // Serialized numbers: within a suit one rank adds 4, so AC, 2C and 3C are 2, 6 and 10, stored
    // in reverse of the text order.
    EXPECT_EQ(record.F1, (std::vector<int>{10, 6, 2})) << "pile 0 is F1, top card first";

    Solitaire solitaire;
    solitaire.Load(record);
    InGameSaveData saved;
    solitaire.Save(saved);
    EXPECT_EQ(BoardText::Describe(saved), BoardText::Describe(record));
    EXPECT_TRUE(saved.IsStockFlipAll);

    CardSet tableauShown = solitaire.Tableau().ShowedCards;
    CardSet expected;
    // The face-down 4H and 9S are left out; the set holds the face-up column cards alone.
    for (const char* card : {"8D", "7C", "KS", "5D"}) expected.Add(Card(card));
    EXPECT_EQ(tableauShown, expected);
    EXPECT_EQ(solitaire.StockArea().GetShowedCards().Count(), 2) << "the waste counts as shown";
}

}  // namespace
