#pragma once

#include "game/control/EGameState.h"

class ClassicGame;

// One state of a hand. A state never calls the machine: it asks for a change by setting ToState, which
// the machine's next tick carries out.
class GameState {
public:
    virtual ~GameState() = default;

    virtual void OnEnter(ClassicGame& game) = 0;
    virtual void OnExit(ClassicGame& game) = 0;
    virtual void OnUpdate(ClassicGame& game) = 0;

    void To(EGameState state) { ToState = state; }

    // The requested change; None when there is none.
    EGameState ToState = EGameState::None;
};
