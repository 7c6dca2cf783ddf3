/*
 * Passes the running game's calls on to the play page's panels, testing for a missing panel first,
 * so that such a call then has no effect. Init picks the panels for the mode: the score panel for
 * an ordinary hand, the challenge banner for a Journey one. Later calls push single values or
 * states into the panel concerned. The hub keeps no game state of its own; what IsAutoBtnVisible
 * answers is read from the button itself.
 */
#include "ui/pages/GamePanelHub.h"

#include "rules/GameOverRet.h"
#include "rules/GuideRet.h"
#include "rules/StartRet.h"
#include "ui/pages/PlayPageComs/BackgroundButton.h"
#include "ui/pages/PlayPageComs/ConditionArea.h"
#include "ui/pages/PlayPageComs/GuideArea.h"
#include "ui/pages/PlayPageComs/ScoreInfoArea.h"
#include "ui/pages/PlayPageComs/ToolsArea.h"

namespace Managers::UI::Pages::PlayPageComs {

using Managers::UI::Dialogs::Style::StyleConfig;
using Managers::UI::Dialogs::Style::StyleMode;

// Null is allowed for each argument and makes the calls for that panel do nothing. The parameter
// types carry PlayPageComs:: because members such as ConditionArea have the same name as their
// class and hide it in this scope.
GamePanelHub::GamePanelHub(std::shared_ptr<PlayPageComs::BackgroundButton> buttonBackground,
                           std::shared_ptr<PlayPageComs::ConditionArea> conditionArea,
                           std::shared_ptr<PlayPageComs::GuideArea> guideArea,
                           std::shared_ptr<PlayPageComs::ScoreInfoArea> scoreInfoArea,
                           std::shared_ptr<PlayPageComs::ToolsArea> toolsArea,
                           std::shared_ptr<platform::GObject> gameLogo,
                           std::shared_ptr<platform::GComponent> btnAutoComplete)
    : ButtonBackground(std::move(buttonBackground)),
      ConditionArea(std::move(conditionArea)),
      GuideArea(std::move(guideArea)),
      ScoreInfoArea(std::move(scoreInfoArea)),
      ToolsArea(std::move(toolsArea)),
      GameLogo(std::move(gameLogo)),
      BtnAutoComplete(std::move(btnAutoComplete)) {}

// One hub serves hand after hand while the mode changes, so both branches set the visibility of
// both panels: a Classic hand after a Journey one must hide the banner as well as show the score.
void GamePanelHub::Init(const StartRet& startRet) {
    if (ToolsArea) ToolsArea->SetUndoEnable(startRet.HasUndo);
    if (startRet.EGameMode != EGameMode::Journey) {
        if (ScoreInfoArea) ScoreInfoArea->SetVisible(true);
        if (ConditionArea) ConditionArea->SetVisible(false);
        SetMove(startRet.Move);
        SetScore(startRet.Score);
        SetTime(startRet.Time);
        return;
    }
    if (ScoreInfoArea) ScoreInfoArea->SetVisible(false);
    if (!ConditionArea) return;
    ConditionArea->SetVisible(true);
    ConditionArea->PlayShowAnimation();
    // Without a condition value the banner still appears and animates, but its value is left
    // untouched.
    if (startRet.ConditionValue) ConditionArea->SetConditionValue(startRet.ConditionValue, true);
}

void GamePanelHub::SetScore(int score) {
    if (ScoreInfoArea) ScoreInfoArea->SetScore(score);
}

void GamePanelHub::SetMove(int move) {
    if (ScoreInfoArea) ScoreInfoArea->SetMove(move);
}

void GamePanelHub::SetTime(int seconds) {
    if (ScoreInfoArea) ScoreInfoArea->SetTime(seconds);
}

void GamePanelHub::SetConditionValue(const std::optional<std::string>& conditionValue, bool onlyValueChange) {
    if (ConditionArea) ConditionArea->SetConditionValue(conditionValue, onlyValueChange);
}

void GamePanelHub::ShowGuide(const GuideRet& guideRet) {
    // A result without a guide value leaves the tip as it was; it does not hide it.
    if (GuideArea && guideRet.GuideValue) GuideArea->RefreshUI(*guideRet.GuideValue);
}

void GamePanelHub::SetUndo(bool hasUndo) {
    if (ToolsArea) ToolsArea->SetUndoEnable(hasUndo);
}

// Covers the tool bar and the score panel only; the banner, the tip and the logo keep their own
// visibility.
void GamePanelHub::SetVisible(bool visible) {
    // A tool bar faded out of view stays hidden, so that it takes no touches unseen.
    if (ToolsArea) ToolsArea->SetVisible(visible && ToolsArea->InView());
    if (ScoreInfoArea) ScoreInfoArea->SetVisible(visible);
}

void GamePanelHub::SetTouchable(bool touchable) {
    if (ToolsArea) ToolsArea->SetTouchable(touchable);
}

void GamePanelHub::PlayGameOverAni(const GameOverRet& gameOverRet) {
    if (ScoreInfoArea) ScoreInfoArea->PlayGameOverAni(gameOverRet);
}

void GamePanelHub::SetStyle(StyleMode style) {
    // A panel can be present while its image is null, so both are tested before the URL is set.
    if (ButtonBackground && ButtonBackground->MainButton)
        ButtonBackground->MainButton->SetUrl(StyleConfig::Get(StyleConfig::GameBgDictionary, style));
    if (ToolsArea && ToolsArea->icon_toolsBg)
        ToolsArea->icon_toolsBg->SetUrl(StyleConfig::Get(StyleConfig::ToolsBgDictionary, style));
    if (ScoreInfoArea && ScoreInfoArea->icon_scoreBg)
        ScoreInfoArea->icon_scoreBg->SetUrl(StyleConfig::Get(StyleConfig::ScoreBgDictionary, style));
    const bool shown = style != StyleMode::Night;
    if (GameLogo) GameLogo->SetVisible(shown);
    if (ScoreInfoArea && ScoreInfoArea->icon_effectBg) ScoreInfoArea->icon_effectBg->SetVisible(shown);
}

void GamePanelHub::SetLeftHand(bool leftHanded) {
    if (ToolsArea) ToolsArea->SetLeftHand(leftHanded);
}

// A missing button counts as hidden.
bool GamePanelHub::IsAutoBtnVisible() const { return BtnAutoComplete != nullptr && BtnAutoComplete->Visible(); }

void GamePanelHub::SetAutoBtnVisible(bool visible) {
    if (BtnAutoComplete != nullptr) BtnAutoComplete->SetVisible(visible);
}

}  // namespace Managers::UI::Pages::PlayPageComs
