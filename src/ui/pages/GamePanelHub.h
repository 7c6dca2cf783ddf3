#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/style/StyleConfig.h"
#include "game/control/IGamePanelHub.h"
#include "platform/gui/GComponent.h"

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
class GamePanelHub : public IGamePanelHub {
public:
    GamePanelHub() = default;
    GamePanelHub(std::shared_ptr<PlayPageComs::BackgroundButton> buttonBackground,
                 std::shared_ptr<PlayPageComs::ConditionArea> conditionArea,
                 std::shared_ptr<PlayPageComs::GuideArea> guideArea,
                 std::shared_ptr<PlayPageComs::ScoreInfoArea> scoreInfoArea,
                 std::shared_ptr<PlayPageComs::ToolsArea> toolsArea, std::shared_ptr<platform::GObject> gameLogo,
                 std::shared_ptr<platform::GComponent> btnAutoComplete);

    std::shared_ptr<PlayPageComs::BackgroundButton> ButtonBackground;
    std::shared_ptr<PlayPageComs::ConditionArea> ConditionArea;
    std::shared_ptr<PlayPageComs::GuideArea> GuideArea;
    std::shared_ptr<PlayPageComs::ScoreInfoArea> ScoreInfoArea;
    std::shared_ptr<PlayPageComs::ToolsArea> ToolsArea;
    std::shared_ptr<platform::GObject> GameLogo;
    // The auto-complete button, shown and hidden by the running game.
    std::shared_ptr<platform::GComponent> BtnAutoComplete;

    void Init(const StartRet& startRet) override;
    void SetScore(int score) override;
    void SetMove(int move) override;
    void SetTime(int seconds) override;
    void SetConditionValue(const std::optional<std::string>& conditionValue, bool onlyValueChange) override;
    void ShowGuide(const GuideRet& guideRet) override;
    void SetUndo(bool hasUndo) override;
    void SetVisible(bool visible) override;
    void SetTouchable(bool touchable) override;
    void PlayGameOverAni(const GameOverRet& gameOverRet) override;
    bool IsAutoBtnVisible() const override;
    void SetAutoBtnVisible(bool visible) override;
    // Background, tool bar and score panel images of the style; the night style hides the logo and
    // the score panel's effect.
    void SetStyle(Managers::UI::Dialogs::Style::StyleMode style);
    void SetLeftHand(bool leftHanded);
};

}  // namespace Managers::UI::Pages::PlayPageComs
