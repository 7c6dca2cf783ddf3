/*
 * Owns the state objects and moves a hand between them. States ask through their ToState field,
 * Tick turns the request into ChangeState, and Clear resets everything between hands.
 */
#include "game/control/GameStateMachine.h"

#include "game/control/FailureState.h"
#include "game/control/IdleState.h"
#include "game/control/PauseState.h"
#include "game/control/StartState.h"
#include "game/control/SuccessState.h"

GameStateMachine::GameStateMachine() {
    _states.emplace(EGameState::Start, std::make_unique<StartState>());
    _states.emplace(EGameState::Idle, std::make_unique<IdleState>());
    _states.emplace(EGameState::Pause, std::make_unique<PauseState>());
    _states.emplace(EGameState::Failure, std::make_unique<FailureState>());
    _states.emplace(EGameState::Success, std::make_unique<SuccessState>());
}

GameState* GameStateMachine::GetState(EGameState type) const {
    // None has no entry in the map, so it gives null, and ChangeState then stops after leaving the
    // old state.
    const auto found = _states.find(type);
    return found == _states.end() ? nullptr : found->second.get();
}

void GameStateMachine::ChangeState(ClassicGame& game, EGameState type) {
    if (type == _currentStateType) return;
    if (_currentState != nullptr) {
        _currentState->OnExit(game);
        _currentStateType = EGameState::None;
        _currentState = nullptr;
    }
    if (GameState* entering = GetState(type)) {
        // Type and pointer are set before OnEnter, so code called from there already sees the new
        // state.
        _currentStateType = type;
        _currentState = entering;
        entering->OnEnter(game);
    }
}

void GameStateMachine::Tick(ClassicGame& game) {
    if (_currentState == nullptr) return;
    if (_currentState->ToState != EGameState::None) {
        const EGameState request = _currentState->ToState;
        // The request is erased before the change; otherwise it would fire again the next time
        // this state is entered.
        _currentState->ToState = EGameState::None;
        ChangeState(game, request);
        return;
    }
    _currentState->OnUpdate(game);
}

void GameStateMachine::Clear(ClassicGame& game) {
    if (_currentState != nullptr) {
        // Unlike in ChangeState, the type is already None while OnExit runs, so InPlayingState
        // answers false there.
        _currentStateType = EGameState::None;
        _currentState->OnExit(game);
        _currentState = nullptr;
    }
    for (auto& [type, state] : _states) state->ToState = EGameState::None;
}

bool GameStateMachine::InPlayingState() const {
    switch (_currentStateType) {
    case EGameState::Start:
    case EGameState::Idle:
    case EGameState::Pause:
    case EGameState::Failure: return true;
    case EGameState::None:
    case EGameState::Success: return false;
    }
    return false;
}
