#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/gui/GComponent.h"
#include "ui/style/StyleConfig.h"

class GameOverRet;
class GuideRet;
class StartRet;

namespace Managers::UI::Pages::PlayPageComs {

class BackgroundButton;
class ConditionArea;
class GuideArea;
class ScoreInfoArea;
class ToolsArea;

// The play page's panels as the running game and its states see them: score panel, tool bar,
// challenge banner, beginner tip, background, logo and the auto-complete button. Every operation
// skips a panel the hub was not given.
class GamePanelHub {
public:
    GamePanelHub() = default;
    GamePanelHub(std::shared_ptr<PlayPageComs::BackgroundButton> buttonBackground,
                 std::shared_ptr<PlayPageComs::ConditionArea> conditionArea,
                 std::shared_ptr<PlayPageComs::GuideArea> guideArea,
                 std::shared_ptr<PlayPageComs::ScoreInfoArea> scoreInfoArea,
                 std::shared_ptr<PlayPageComs::ToolsArea> toolsArea, std::shared_ptr<platform::GObject> gameLogo,
                 std::shared_ptr<platform::GComponent> btnAutoComplete);
    virtual ~GamePanelHub() = default;

    std::shared_ptr<PlayPageComs::BackgroundButton> ButtonBackground;
    std::shared_ptr<PlayPageComs::ConditionArea> ConditionArea;
    std::shared_ptr<PlayPageComs::GuideArea> GuideArea;
    std::shared_ptr<PlayPageComs::ScoreInfoArea> ScoreInfoArea;
    std::shared_ptr<PlayPageComs::ToolsArea> ToolsArea;
    std::shared_ptr<platform::GObject> GameLogo;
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
    // Background, tool bar and score panel images of the style; the night style hides the logo and
    // the score panel's effect.
    void SetStyle(Managers::UI::Dialogs::Style::StyleMode style);
    void SetLeftHand(bool leftHanded);
};

}  // namespace Managers::UI::Pages::PlayPageComs
