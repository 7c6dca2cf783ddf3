/*
 * Chains automatic foundation moves: a good move raises a flag, and each CheckQuickMove call picks
 * at most one move from the caller's list until a call finds none and drops the flag.
 */
#include "rules/QuickMoveHandler.h"

#include <algorithm>

#include "core/data/SettingDataManger.h"

bool QuickMoveHandler::NeedQuickMove() const { return SettingDataManger::Instance().OpenQuickMove() && _needQuickMove; }

bool QuickMoveHandler::CheckQuickMove(const BoardInfo& boardInfo, const std::vector<Move>& allMoves, Move& result) {
    int redMin = 13;
    int blackMin = 13;
    for (const auto& pile : boardInfo.Foundation) {
        const PokerCard top = pile.empty() ? PokerCard::EmptyCard : pile.back();
        int& minimum = top.Color() == EColor::Red ? redMin : blackMin;
        minimum = std::min(minimum, static_cast<int>(top.Rank));
    }
    // The larger minimum, not the smaller: the game's own threshold.
    const int limit = std::max(redMin, blackMin) + 2;

    for (const auto& move : allMoves) {
        if (move.From.Area == EArea::Fundamental || move.To.Area != EArea::Fundamental) continue;
        const int pile = move.To.Index;
        if (pile < 0 || pile >= BoardInfo::FoundationCount) continue;
        const auto& cards = boardInfo.Foundation[pile];
        const int topRank = cards.empty() ? 1 : static_cast<int>(cards.back().Rank);
        // With red tops 5 and 3 and black tops 4 and 7 the minimums are 3 and 4, so the limit is 6
        // and the pile topped by 7 gets no follow-up.
        if (topRank <= limit) {
            result = move;
            return true;
        }
    }
    _needQuickMove = false;
    return false;
}
