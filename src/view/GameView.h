#pragma once

#include "core/pool/SingleItemContainer.h"
#include "game/card/BoardPosition.h"
#include "game/rules/UserInput.h"
#include "platform/gui/GComponent.h"

class DrawRet;
class GameOverRet;
class HintRet;
class MoveRet;
class StartRet;
class UndoRet;

// The table view: shows the hand, turns the player's touches into one pending input per frame, and
// plays the card animations that carry the rules engine's results onto the screen. The game states
// drive it through the calls below and never look inside; with no card views built yet there is
// no animation, so every animation query answers "none running".
class GameView : public platform::GComponent {
public:
    // The mailbox the Idle state takes the pending input from after each poll.
    Utils::SingleItemContainer<::UserInput> UserInput;

    // The input poll, once per frame of the Idle state.
    virtual void Tick() {}
    // Animations and the view timer, once per frame after the state machine.
    virtual void TickAnimation() {}

    // Clear, then Init: the table of a new hand, with the deal animation when the record asks for it.
    virtual void Clear() {}
    virtual void Init(const StartRet& startRet);
    virtual bool IsNewGameAniComplete() const { return true; }

    virtual void DoMoveRet(const MoveRet& moveRet);
    // A refused tap: the cards shake.
    virtual void BadClick(const BoardPosition& from);
    // A refused drop: the cards fly back.
    virtual void BadMove(const BoardPosition& from);
    virtual void DoDrawRet(const DrawRet& drawRet);
    virtual void Undo(const UndoRet& undoRet);
    virtual void ShowHint(const HintRet& hintRet);
    // A card-run flight is still running.
    virtual bool HasMoveAni() const { return false; }

    // The auto-complete of a won hand, then the win animation.
    virtual void PlayAutoComplete(const GameOverRet& gameOverRet);
    virtual bool IsPlayingWinAni() const { return false; }
    virtual bool IsInWinActorAni() const { return false; }
    virtual bool IsWinAniComplete() const { return true; }
    // Hide or show the table around the win animation.
    virtual void OnEnterWinAni() {}
    virtual void OnExitWinAni() {}
};
