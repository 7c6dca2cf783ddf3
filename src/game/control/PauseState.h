#pragma once

#include "game/control/GameState.h"

// A dialog or page covers the table: clock, input, hints and checks stand still.
class PauseState : public GameState {
public:
    void OnEnter(ClassicGame& /*game*/) override {}
    void OnExit(ClassicGame& /*game*/) override {}
    void OnUpdate(ClassicGame& /*game*/) override {}
};
