#pragma once

#include "game/control/GameState.h"

// No more moves: the play page answers the Failed event with the no-more-moves dialog.
class FailureState : public GameState {
public:
    void OnEnter(ClassicGame& game) override;
    void OnExit(ClassicGame& /*game*/) override {}
    void OnUpdate(ClassicGame& /*game*/) override {}
};
