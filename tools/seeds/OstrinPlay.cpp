/*
 * Drives the game's rules facade with the inputs its auto-player chooses, until the hand is won,
 * no input comes or a limit is passed. Each drop or draw is followed by one quick move before the
 * next choice. The auto-player's switch is static, shared by the whole process, and is turned off
 * again after the loop.
 */
#include "seeds/OstrinPlay.h"

#include "game/control/SolGameHandler.h"
#include "game/ostrin/OstrinHandler.h"
#include "game/rules/PoolLease.h"
#include "seeds/DealLayout.h"

namespace seedgen {

int OstrinPlay::Play(const Deal& deal, EDrawMode mode) {
    SolGameHandler handler;
    handler.Clear();
    handler.Load(DealLayout::ToRecord(deal), WinCondition());
    // As the debug panel switches it on.
    OstrinHandler::SetEnableByDebug(true);
    // Moves may reach 2000 and play on; 2001 ends the hand. Inputs are counted apart, so the loop
    // ends even if Moves stands still.
    for (int inputs = 0; inputs < InputLimit && !handler.IsClassicWin() && handler.GetInGameData().Moves <= MoveLimit;
         ++inputs) {
        PooledObj<OstrinRet> choice;
        handler.ProcessOstrin(*choice);
        if (!choice->userInput) break;
        const UserInput& input = *choice->userInput;
        if (input.InputType == UserInputType::Draw) {
            PooledObj<DrawRet> drawn;
            handler.Draw(mode, *drawn);
        } else {
            PooledObj<MoveRet> moved;
            handler.Move(handler.CreateMove(input.From, input.To), *moved);
        }
        PooledObj<MoveRet> quick;
        handler.CheckQuickMove(*quick);
    }
    OstrinHandler::SetEnableByDebug(false);
    if (handler.IsClassicWin()) return 52;
    PooledObj<StartRet> shown;
    handler.GetStartRet(*shown);
    int onFoundations = 0;
    for (const auto& pile : shown->BoardInfo.Foundation) onFoundations += static_cast<int>(pile.size());
    return onFoundations;
}

}  // namespace seedgen
