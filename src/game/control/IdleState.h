#pragma once

#include "core/card/Move.h"
#include "game/control/GameState.h"
#include "rules/UserInput.h"

// The playing loop, once per frame: clock, input, follow-up move, automatic hint, beginner tip, and the
// win and dead-deal checks.
class IdleState : public GameState {
public:
    void OnEnter(ClassicGame& game) override;
    void OnExit(ClassicGame& game) override;
    void OnUpdate(ClassicGame& game) override;

private:
    void ProcessTime(ClassicGame& game);
    void ProcessInput(ClassicGame& game);
    void ProcessInputOstrin(ClassicGame& game);
    void RunMove(ClassicGame& game, UserInputType inputType, const ::Move& move);
    void RunDraw(ClassicGame& game);
    void CheckQuickMove(ClassicGame& game);
    void CheckHint(ClassicGame& game);
    void CheckGuide(ClassicGame& game);
    void CheckWinState(ClassicGame& game, bool autoFailure);

    // The board changed in this frame.
    bool _boardChanges = false;
};
