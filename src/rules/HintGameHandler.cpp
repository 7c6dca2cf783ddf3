/*
 * Picks a hint by running six tests over a ready-made move list, in a fixed order of preference,
 * and falls back to a tap on the stock. The tests share one search helper and keep no state, so
 * other callers can use them singly. The object itself holds just the number of hints given and
 * the idle timer.
 */
#include "rules/HintGameHandler.h"

#include "core/utils/Saturating.h"
#include "rules/MoveHelper.h"

namespace {

// List order decides between several matching moves. On failure `move` is overwritten with a zero
// move, so nothing from an earlier test is left in it.
template <class Test>
bool FirstMove(const std::vector<Move>& allMoves, Move& move, Test&& test) {
    for (const auto& candidate : allMoves) {
        if (test(candidate)) {
            move = candidate;
            return true;
        }
    }
    move = {};
    return false;
}

}  // namespace

bool HintGameHandler::CheckHintMoveDealToReceive(const std::vector<Move>& allMoves, Move& move) {
    return FirstMove(allMoves, move, [](const Move& m) { return MoveHelper::Is(m, EArea::Stock, EArea::Fundamental); });
}

bool HintGameHandler::CheckHintMovePlayToMakeFlip(const std::vector<Move>& allMoves, const BoardInfo& boardInfo,
                                                  Move& move) {
    return FirstMove(allMoves, move, [&](const Move& m) {
        // Sort 0 is the first face-up card, so the whole face-up run leaves the column.
        if (!MoveHelper::Is(m, EArea::Tableau, EArea::Tableau) || m.From.Sort != 0) return false;
        const int column = m.From.Index;
        const bool hasFaceDown =
            column >= 0 && column < BoardInfo::ColumnCount && !boardInfo.TableauAreaFaceDown[column].empty();
        // With no face-down card below, the move merely empties the column. That counts if the run
        // lands on other cards, but a King's run going from one bare column to another (To.Sort 0)
        // gains nothing and is passed over.
        return hasFaceDown || m.To.Sort != 0;
    });
}

bool HintGameHandler::CheckHintMoveReceiveToPlay(const std::vector<Move>& allMoves, const Solitaire& solitaire,
                                                 Move& move) {
    return FirstMove(allMoves, move, [&](const Move& m) {
        return MoveHelper::Is(m, EArea::Fundamental, EArea::Tableau) && solitaire.CheckCanSet(m.From, EArea::Tableau);
    });
}

bool HintGameHandler::CheckHintMovePlayToReceive(const std::vector<Move>& allMoves, Move& move) {
    return FirstMove(allMoves, move,
                     [](const Move& m) { return MoveHelper::Is(m, EArea::Tableau, EArea::Fundamental); });
}

bool HintGameHandler::CheckHintMoveDealToPlay(const std::vector<Move>& allMoves, Move& move) {
    return FirstMove(allMoves, move, [](const Move& m) { return MoveHelper::Is(m, EArea::Stock, EArea::Tableau); });
}

bool HintGameHandler::CheckHintMovePlayToPlay(const std::vector<Move>& allMoves, const Solitaire& solitaire,
                                              Move& move) {
    return FirstMove(allMoves, move, [&](const Move& m) {
        // The card before the run must exist: for From.Sort 3 the card uncovered is at 2, while
        // Sort 0 would ask for -1.
        if (!MoveHelper::Is(m, EArea::Tableau, EArea::Tableau) || m.From.Sort <= 0) return false;
        return solitaire.CheckCanSet({EArea::Tableau, m.From.Index, m.From.Sort - 1}, EArea::Fundamental);
    });
}

void HintGameHandler::GetHintMove(const std::vector<Move>& allMoves, const BoardInfo& boardInfo, HintRet& hintRet,
                                  const Solitaire& solitaire) {
    Move move;
    // The order is the priority, and the first success stops the chain. If all six fail, the last
    // one has left `move` zero, which is what a stock-tap hint reports.
    const bool found =
        CheckHintMoveDealToReceive(allMoves, move) || CheckHintMovePlayToMakeFlip(allMoves, boardInfo, move) ||
        CheckHintMoveReceiveToPlay(allMoves, solitaire, move) || CheckHintMovePlayToReceive(allMoves, move) ||
        CheckHintMoveDealToPlay(allMoves, move) || CheckHintMovePlayToPlay(allMoves, solitaire, move);
    const bool stockHasMove = solitaire.StockHasMove();

    hintRet.HasMove = found || stockHasMove;
    hintRet.IsFlip = stockHasMove && !found;
    hintRet.IsStockEmpty = boardInfo.Stock.empty();
    hintRet.Move = move;
    // Cards are appended, so hintRet.Cards has to be empty on entry, as it is after OnSpawn.
    if (!hintRet.IsFlip) GetCardsByMove(boardInfo, move, hintRet.Cards);
    if (hintRet.HasMove) SaturatingIncrement(_hintTimes);
}

void HintGameHandler::GetCardsByMove(const BoardInfo& boardInfo, const Move& move, std::vector<PokerCard>& cards) {
    const BoardPosition& from = move.From;
    switch (from.Area) {
    case EArea::Stock:
        // A move from the Stock area carries the waste top, not a card of the stock pile.
        if (!boardInfo.Waste.empty()) cards.push_back(boardInfo.Waste.back());
        break;
    case EArea::Tableau: {
        if (from.Index < 0 || from.Index >= BoardInfo::ColumnCount) break;
        const auto& up = boardInfo.TableauAreaFaceUp[from.Index];
        // Takes the card at Sort and everything lying on it; an index outside the run adds
        // nothing.
        if (from.Sort >= 0 && from.Sort < static_cast<int>(up.size()))
            cards.insert(cards.end(), up.begin() + from.Sort, up.end());
        break;
    }
    case EArea::Fundamental: {
        if (from.Index < 0 || from.Index >= BoardInfo::FoundationCount) break;
        const auto& pile = boardInfo.Foundation[from.Index];
        if (!pile.empty()) cards.push_back(pile.back());
        break;
    }
    }
}

bool HintGameHandler::CheckHintShowTime(float frameTime) {
    _noHandleTime += frameTime;
    // The limit must be exceeded, not just reached. The timer restarts from zero, so time beyond
    // the limit is not carried into the next wait.
    if (_noHandleTime > TriggerHintTime) {
        _noHandleTime = 0;
        return true;
    }
    return false;
}
