/*
 * Plays one deal with fixed preferences and a seeded random pick among equals, so the same seed
 * repeats the same hand. Each turn lists the engine's moves, lets Choose take one, and draws from
 * the stock only when Choose finds nothing. Play ends when no card lies face down, when neither a
 * move nor the stock helps, or at MaxActions.
 */
#include "seeds/GreedyPlayer.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "game/rules/BoardInfo.h"
#include "game/rules/MoveHelper.h"
#include "game/rules/Solitaire.h"
#include "game/rules/WinLoseHandler.h"
#include "seeds/DealLayout.h"
#include "seeds/SeedRandom.h"

namespace seedgen {
namespace {

// Sort 0 is the first face-up card, so the move takes the whole face-up run. A King with cards
// still hidden beneath it qualifies, as moving it uncovers one; a King at the head of its column
// would only swap one empty column for another.
bool IsWholeRunOut(const Move& move, const BoardInfo& board)
{
    if (!MoveHelper::IsFrom(move, EArea::Tableau) || move.From.Sort != 0) return false;
    const auto column = static_cast<std::size_t>(move.From.Index);
    const bool headsColumn = board.TableauAreaFaceDown[column].empty()
        && board.TableauAreaFaceUp[column].front().Rank == ERank::King;
    return !headsColumn;
}

// Returns nothing even when `moves` has entries, if none is of the five kinds, such as a move of
// part of a run between columns. The caller then turns to the stock.
std::optional<Move> Choose(const std::vector<Move>& moves, const BoardInfo& board, const Solitaire& solitaire,
                           SeedRandom& random)
{
    const std::array<std::function<bool(const Move&)>, 5> kinds = {
        [](const Move& m) { return MoveHelper::Is(m, EArea::Stock, EArea::Fundamental); },
        [&](const Move& m) { return IsWholeRunOut(m, board); },
        [&](const Move& m) {
            return MoveHelper::Is(m, EArea::Fundamental, EArea::Tableau) && solitaire.CheckCanSet(m.From, EArea::Tableau);
        },
        [](const Move& m) { return MoveHelper::Is(m, EArea::Tableau, EArea::Fundamental); },
        [](const Move& m) { return MoveHelper::Is(m, EArea::Stock, EArea::Tableau); },
    };
    std::vector<Move> found;
    // The kinds are tried in order of preference and the first with a match returns, so `found`
    // never mixes two kinds.
    for (const auto& kind : kinds) {
        for (const auto& move : moves) {
            if (kind(move)) found.push_back(move);
        }
        if (!found.empty()) return found[random.Below(static_cast<std::uint32_t>(found.size()))];
    }
    return std::nullopt;
}

bool NothingFaceDown(const Solitaire& solitaire)
{
    BoardInfo board;
    solitaire.CreateBoardInfo(board);
    return WinLoseHandler::IsClassicWin(board);
}

}  // namespace

int GreedyPlayer::Play(const Deal& deal, EDrawMode mode, std::uint32_t seed)
{
    Solitaire solitaire;
    solitaire.Load(DealLayout::ToRecord(deal));
    SeedRandom random(seed);
    std::vector<Move> moves;
    std::vector<PokerCard> drawn;
    for (int action = 0; action < MaxActions && !NothingFaceDown(solitaire); ++action) {
        moves.clear();
        solitaire.GetAllMoves(moves);
        // The snapshot is rebuilt each turn because the previous action changed the piles that
        // IsWholeRunOut inspects.
        BoardInfo board;
        solitaire.CreateBoardInfo(board);
        if (const auto move = Choose(moves, board, solitaire, random)) {
            PokerCard card;
            solitaire.Move(*move, card);
            solitaire.CheckFaceUp(move->From, card);
        } else if (solitaire.StockHasMove()) {
            drawn.clear();
            bool recycled = false;
            solitaire.Draw(mode, drawn, recycled);
        } else {
            break;
        }
    }
    // Asked again because the loop may also have ended on the action cap or for want of a move.
    return NothingFaceDown(solitaire) ? 52 : solitaire.GetFoundationCount();
}

}  // namespace seedgen
