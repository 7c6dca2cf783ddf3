#pragma once

#include <map>
#include <memory>

#include "game/control/EGameState.h"
#include "game/control/GameState.h"

class ClassicGame;

// The five states of a hand, one object each for the whole run, and the one that is current.
class GameStateMachine {
public:
    GameStateMachine();

    // Leaves the current state and enters the new one; a request for the current state does nothing,
    // and one for None only leaves.
    void ChangeState(ClassicGame& game, EGameState type);
    // Carries out a pending request of the current state instead of updating it in that frame.
    void Tick(ClassicGame& game);
    // Leaves the current state before a new hand, and drops every pending request so that none from
    // the last hand carries into the next.
    void Clear(ClassicGame& game);

    // Start, Idle, Pause and Failure: the hand is still being played.
    bool InPlayingState() const;
    EGameState CurrentStateType() const { return _currentStateType; }
    GameState* GetState(EGameState type) const;

private:
    std::map<EGameState, std::unique_ptr<GameState>> _states;
    EGameState _currentStateType = EGameState::None;
    GameState* _currentState = nullptr;
};
