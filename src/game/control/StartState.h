#pragma once

#include "game/control/GameState.h"

// The dealt board is shown; the hand becomes playable when the deal animation ends, at the latest
// half a second after it starts.
class StartState : public GameState {
public:
    static constexpr float StartAniCountDown = 0.5f;

    void OnEnter(ClassicGame& game) override;
    // The rating prompt, once in the player's lifetime: when the sixth game leaves its Start state.
    void OnExit(ClassicGame& game) override;
    void OnUpdate(ClassicGame& game) override;

private:
    float _countDown = 0;
};
