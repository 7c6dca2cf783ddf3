/*
 * Plays no cards: it only draws through the stock and asks the rules engine for its move list
 * before each draw.
 */
#include "seeds/DeadDealCheck.h"

#include <vector>

#include "rules/Solitaire.h"
#include "solver/EngineReplay.h"

namespace seedgen {

bool DeadDealCheck::NoCardCanMove(const Deal& deal) {
    for (const EDrawMode mode : {EDrawMode::Draw1, EDrawMode::Draw3}) {
        Solitaire solitaire;
        solitaire.Load(solver::EngineReplay::Record(deal));
        std::vector<Move> moves;
        std::vector<PokerCard> drawn;
        // In draw-1 mode a pass is StockCount draws and a recycle; draw-3 passes are shorter.
        for (int draw = 0; draw <= 3 * (StockCount + 1); ++draw) {
            moves.clear();
            solitaire.GetAllMoves(moves);
            if (!moves.empty()) return false;
            bool recycled = false;
            solitaire.Draw(mode, drawn, recycled);
        }
    }
    return true;
}

}  // namespace seedgen
