#pragma once

#include <optional>
#include <string>

class GameOverRet;
class GuideRet;
class StartRet;

// The play page's panels as the running game and its states update them. The panels sit above the
// game, so the game owns this interface and the play page's panel hub implements it.
class IGamePanelHub {
public:
    virtual ~IGamePanelHub() = default;

    // At the start of every hand.
    virtual void Init(const StartRet& startRet) = 0;
    virtual void SetScore(int score) = 0;
    virtual void SetMove(int move) = 0;
    // Whole seconds.
    virtual void SetTime(int seconds) = 0;
    virtual void SetConditionValue(const std::optional<std::string>& conditionValue, bool onlyValueChange) = 0;
    virtual void ShowGuide(const GuideRet& guideRet) = 0;
    virtual void SetUndo(bool hasUndo) = 0;
    // The tool bar and the score panel together.
    virtual void SetVisible(bool visible) = 0;
    // The tool bar.
    virtual void SetTouchable(bool touchable) = 0;
    virtual void PlayGameOverAni(const GameOverRet& gameOverRet) = 0;
    // The auto-complete button, shown while auto-complete is left to the player.
    virtual bool IsAutoBtnVisible() const = 0;
    virtual void SetAutoBtnVisible(bool visible) = 0;
};
