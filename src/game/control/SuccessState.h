#pragma once

#include "game/control/GameState.h"

// The hand is won: auto-complete and the win animation, the bookkeeping of the win, and the Success
// event once, when the animation reports its end or the countdown runs out. Only a new hand leaves it.
class SuccessState : public GameState {
public:
    static constexpr float WinAniCountDown = 10.0f;
    static constexpr float CountDownWithoutWinAni = 1.2f;

    void OnEnter(ClassicGame& game) override;
    void OnExit(ClassicGame& game) override;
    void OnUpdate(ClassicGame& game) override;

private:
    float _timeCountdown = 0;
    // The Success event has been raised.
    bool _isFinished = false;
    // The win animation phase has been entered.
    bool _isInActorAni = false;
    // The end is decided by the countdown alone.
    bool onlyUseTimeCountdown = false;
};
