#pragma once

#include "core/card/BoardPosition.h"
#include "core/pool/SingleItemContainer.h"
#include "rules/UserInput.h"

class DrawRet;
class GameOverRet;
class HintRet;
class MoveRet;
class StartRet;
class UndoRet;

// The table view as the running game and its states drive it. The view sits above the game, so the
// game owns this interface and the table view implements it.
class IGameView {
public:
    virtual ~IGameView() = default;

    // The mailbox the Idle state takes the pending input from after each poll.
    Utils::SingleItemContainer<::UserInput> UserInput;

    // The input poll, once per frame of the Idle state.
    virtual void Tick() = 0;
    // Animations, the view timer and column spacing, once per frame after the state machine.
    virtual void TickAnimation() = 0;

    // Clear, then Init: the table of a new hand, with the deal animation when the record asks for it.
    virtual void Clear() = 0;
    virtual void Init(const StartRet& startRet) = 0;
    virtual bool IsNewGameAniComplete() const = 0;

    virtual void DoMoveRet(const MoveRet& moveRet) = 0;
    // A refused tap: the cards shake.
    virtual void BadClick(const BoardPosition& from) = 0;
    // A refused drop: the cards fly back.
    virtual void BadMove(const BoardPosition& from) = 0;
    virtual void DoDrawRet(const DrawRet& drawRet) = 0;
    virtual void Undo(const UndoRet& undoRet) = 0;
    virtual void ShowHint(const HintRet& hintRet) = 0;
    // A card-run flight is still running.
    virtual bool HasMoveAni() const = 0;

    // The auto-complete of a won hand, then the win animation.
    virtual void PlayAutoComplete(const GameOverRet& gameOverRet) = 0;
    virtual bool IsPlayingWinAni() const = 0;
    virtual bool IsInWinActorAni() const = 0;
    virtual bool IsWinAniComplete() const = 0;
    // Hide or show the table around the win animation.
    virtual void OnEnterWinAni() = 0;
    virtual void OnExitWinAni() = 0;
};
