#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/gui/GComponent.h"

class GameOverRet;
class GuideRet;
class StartRet;

namespace Managers::UI::Pages::PlayPageComs {

// The play page's panels as the running game and its states see them: score panel, tool bar,
// challenge banner, beginner tip and the auto-complete button.
class GamePanelHub {
public:
    virtual ~GamePanelHub() = default;

    // The auto-complete button, shown and hidden by the running game.
    std::shared_ptr<platform::GComponent> BtnAutoComplete;

    // At the start of every hand.
    virtual void Init(const StartRet& startRet);
    virtual void SetScore(int score);
    virtual void SetMove(int move);
    // Whole seconds.
    virtual void SetTime(int seconds);
    virtual void SetConditionValue(const std::optional<std::string>& conditionValue, bool onlyValueChange);
    virtual void ShowGuide(const GuideRet& guideRet);
    virtual void SetUndo(bool hasUndo);
    // The tool bar and the score panel together.
    virtual void SetVisible(bool visible);
    // The tool bar.
    virtual void SetTouchable(bool touchable);
    virtual void PlayGameOverAni(const GameOverRet& gameOverRet);
};

}  // namespace Managers::UI::Pages::PlayPageComs
