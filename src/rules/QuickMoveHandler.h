#pragma once

#include <vector>

#include "core/card/Move.h"
#include "rules/BoardInfo.h"

// Follow-up moves to the foundations after the player puts a card up, chosen by a colour threshold.
class QuickMoveHandler {
public:
    // The quick-move setting is on and a follow-up is wanted.
    bool NeedQuickMove() const;
    // The first listed move from outside the foundations onto a pile whose top rank is at most the
    // larger of the red and black minimum foundation tops plus 2 (an empty pile counting as a black
    // Ace). Keeps the flag when it finds one and clears it when not.
    bool CheckQuickMove(const BoardInfo& boardInfo, const std::vector<Move>& allMoves, Move& result);

    // A played move from outside the foundations onto one.
    void OnGoodMove() { _needQuickMove = true; }
    void OnBadMove() { _needQuickMove = false; }
    void OnDraw() { _needQuickMove = false; }
    void OnUndo() { _needQuickMove = false; }
    void Clear() { _needQuickMove = false; }

private:
    bool _needQuickMove = false;
};
