/*
 * Plays random games and checks that undoing every recorded action leads back to the deal, even
 * when the game passes through its saved text halfway. Player picks the actions and reports how
 * many were recorded, and the test later undoes exactly that number. After every action and every
 * undo the saved record must still hold the 52 cards once each. Along the way the full move list
 * is compared with the one gathered source by source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/control/SolGameHandler.h"
#include "rules/SaveFields.h"
#include "support/BoardText.h"

namespace {

// The piles of a record; the stock sorted when `stockAsSet`, since a jump-drawn card goes back to the
// stock's top rather than to its old place.
std::string Piles(const InGameSaveData& record, bool stockAsSet) {
    InGameSaveData copy = record;
    // Cleared so that the comparison is about the piles alone and not about whether the stock has
    // been drawn through.
    copy.IsStockFlipAll = false;
    if (stockAsSet) std::sort(copy.S.begin(), copy.S.end());
    return BoardText::Describe(copy);
}

::testing::AssertionResult HoldsTheDeckOnce(const InGameSaveData& record) {
    std::vector<int> codes;
    for (int i = 0; i < 4; ++i) {
        const auto& pile = SaveFields::Foundation(record, i);
        codes.insert(codes.end(), pile.begin(), pile.end());
    }
    for (int i = 0; i < 7; ++i) {
        codes.insert(codes.end(), SaveFields::FaceDown(record, i).begin(), SaveFields::FaceDown(record, i).end());
        codes.insert(codes.end(), SaveFields::FaceUp(record, i).begin(), SaveFields::FaceUp(record, i).end());
    }
    codes.insert(codes.end(), record.S.begin(), record.S.end());
    codes.insert(codes.end(), record.W.begin(), record.W.end());
    std::sort(codes.begin(), codes.end());
    // Once sorted, each code must equal its index. With a duplicate such as 0, 1, 1, 3 the check
    // fails at index 2. The size is tested first, so a short list is never indexed past its end.
    for (int i = 0; i < 52; ++i) {
        if (codes.size() != 52 || codes[static_cast<std::size_t>(i)] != i) {
            return ::testing::AssertionFailure() << "not the 52 cards once:\n" << BoardText::Describe(record);
        }
    }
    return ::testing::AssertionSuccess();
}

// The one-pass move list equals walking the sources and asking each for its targets.
void ExpectSameAsPerSourceTargets(const Solitaire& board, const std::vector<Move>& moves) {
    std::vector<BoardPosition> sources;
    board.GetMoveablePositions(sources);
    std::size_t next = 0;
    for (const auto& from : sources) {
        std::vector<BoardPosition> targets;
        board.GetAllMoves(from, targets);
        for (const auto& to : targets) {
            // Guards the index on the next line. A failed ASSERT only leaves this function, and
            // the caller plays on.
            ASSERT_LT(next, moves.size());
            EXPECT_EQ(moves[next].ToString(), Move(from, to).ToString());
            ++next;
        }
    }
    // Catches surplus moves at the end of the list, which the loop would not reach.
    EXPECT_EQ(next, moves.size());
}

// Owns its random engine, so a seed and draw mode replay the same game with the same standard
// library; the results of the distributions may differ between libraries.
class Player {
public:
    Player(unsigned seed, EDrawMode mode) : _random(seed), _mode(mode) {}

    // One random action: mostly a listed move, sometimes a draw; then any follow-up moves. Returns how
    // many actions went onto the undo stack.
    int Act(SolGameHandler& handler) {
        // The moves are listed on a separate board loaded from the saved record, so looking for
        // them does not touch the game in play.
        InGameSaveData record;
        handler.Save(record);
        Solitaire board;
        board.Load(record);
        std::vector<Move> moves;
        board.GetAllMoves(moves);
        ExpectSameAsPerSourceTargets(board, moves);

        int recorded = 0;
        // Draws when no move is listed, and otherwise one time in four.
        if (moves.empty() || std::uniform_int_distribution<int>(0, 3)(_random) == 0) {
            DrawRet draw;
            draw.OnSpawn();
            handler.Draw(_mode, draw);
            // A draw that did nothing is not counted, or the test would later expect one undo too
            // many.
            recorded += draw.IsDraw ? 1 : 0;
        } else {
            const Move move = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(_random)];
            MoveRet ret;
            ret.OnSpawn();
            handler.Move(move, ret);
            // A listed move may lead back to its own place. It is not played and not counted.
            if (move.SelfMove()) {
                EXPECT_FALSE(ret.HasMove());
            } else {
                EXPECT_TRUE(ret.HasMove()) << "a listed move is played: " << move.ToString();
                recorded += 1;
            }
        }
        // One action can set off a chain of follow-ups, each of them undone separately, so each
        // adds one to the count.
        for (;;) {
            MoveRet follow;
            follow.OnSpawn();
            if (!handler.CheckQuickMove(follow)) break;
            recorded += 1;
        }
        return recorded;
    }

private:
    std::mt19937 _random;
    EDrawMode _mode;
};

TEST(RandomPlay, UndoingEverythingFindsTheDealAgainThroughASaveAndLoad) {
    DefaultSettings();
    for (const EDrawMode mode : {EDrawMode::Draw1, EDrawMode::Draw3}) {
        for (unsigned seed = 1; seed <= 50; ++seed) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << (mode == EDrawMode::Draw1 ? " draw 1" : " draw 3"));
            const InGameSaveData deal = BoardText::Deal(seed);
            // The player gets a different seed from the deal, so the choices do not run on the
            // same random sequence as the shuffle.
            Player player(seed * 7919u, mode);
            auto handler = std::make_unique<SolGameHandler>();
            handler->Clear();
            handler->Load(deal, {});

            int recorded = 0;
            for (int step = 0; step < 120; ++step) {
                recorded += player.Act(*handler);
                InGameSaveData record;
                handler->Save(record);
                ASSERT_TRUE(HoldsTheDeckOnce(record)) << "step " << step;
                // Reached after 61 actions. From here on the new controller has only what the text
                // carried, so undoing the earlier actions proves that the history was saved and
                // loaded too.
                if (step == 60) {
                    // Through the save file's text, into a fresh controller.
                    InGameSaveData reloaded;
                    ASSERT_TRUE(platform::JsonFromText(platform::JsonToText(record), reloaded));
                    // Ties the player's count to the stored history, so a miscount shows up here
                    // and not only as a failed undo later.
                    ASSERT_EQ(reloaded.UndoActions.size(), static_cast<std::size_t>(recorded));
                    handler = std::make_unique<SolGameHandler>();
                    handler->Clear();
                    handler->Load(reloaded, {});
                }
            }

            for (int i = 0; i < recorded; ++i) {
                UndoRet undo;
                undo.OnSpawn();
                handler->Undo(undo);
                ASSERT_TRUE(undo.UndoSuccess) << "undo " << i;
                InGameSaveData record;
                handler->Save(record);
                ASSERT_TRUE(HoldsTheDeckOnce(record)) << "undo " << i;
            }
            // One undo beyond the recorded count must be refused, which shows that the history
            // held no extra entries.
            UndoRet last;
            last.OnSpawn();
            handler->Undo(last);
            EXPECT_FALSE(last.UndoSuccess);

            InGameSaveData end;
            handler->Save(end);
            // Only the one-card mode compares the stock as a set; in the three-card mode its order
            // must match the deal as well.
            EXPECT_EQ(Piles(end, mode == EDrawMode::Draw1), Piles(deal, mode == EDrawMode::Draw1));
            EXPECT_GE(end.Score, 0);
        }
    }
}

}  // namespace
