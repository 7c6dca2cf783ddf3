/*
 * Rebuilds a deal as the engine's save record, loads it into a fresh engine board and replays a
 * step list there, so a solution is judged by the engine's own rules rather than by Board's copy
 * of them.
 */
#include "solver/EngineReplay.h"

#include <array>

#include "rules/Solitaire.h"

namespace solver {

InGameSaveData EngineReplay::Record(const Deal& deal) {
    InGameSaveData record;
    const std::array<std::vector<int>*, 7> faceDown{&record.T1, &record.T2, &record.T3, &record.T4,
                                                    &record.T5, &record.T6, &record.T7};
    const std::array<std::vector<int>*, 7> faceUp{&record.T1up, &record.T2up, &record.T3up, &record.T4up,
                                                  &record.T5up, &record.T6up, &record.T7up};
    // One index runs through the deal: column 2 takes deal[3] and deal[4] face down, then deal[5]
    // face up. After column 6 it stands at 28, where the stock begins.
    std::size_t next = 0;
    for (std::size_t column = 0; column < 7; ++column) {
        for (std::size_t row = 0; row < column; ++row) faceDown[column]->push_back(deal[next++]);
        faceUp[column]->push_back(deal[next++]);
    }
    record.S.assign(deal.begin() + TableauCount, deal.end());
    return record;
}

bool EngineReplay::Wins(const Deal& deal, EDrawMode mode, const std::vector<Step>& steps) {
    Solitaire board;
    board.Load(Record(deal));
    std::vector<PokerCard> drawn;
    for (const Step& step : steps) {
        if (step.Type == Step::Kind::Draw) {
            if (board.IsStockEmpty()) return false;
            bool recycled = false;
            board.Draw(mode, drawn, recycled);
            continue;
        }
        PokerCard moved;
        if (!board.Move(step.Move, moved)) return false;
        PokerCard turned;
        // Board::Play turns the uncovered card up itself; here it takes a separate call, before
        // the next step, which may move that card.
        board.CheckFaceUp(step.Move.From, turned);
    }
    // Only the tableau is checked, so cards left in stock or waste do not prevent a win.
    for (int column = 0; column < 7; ++column) {
        if (board.HasFaceDownCard({EArea::Tableau, column, 0})) return false;
    }
    return true;
}

}  // namespace solver
