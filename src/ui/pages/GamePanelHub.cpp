#include "ui/pages/GamePanelHub.h"

namespace Managers::UI::Pages::PlayPageComs {

void GamePanelHub::Init(const StartRet& /*startRet*/) {}
void GamePanelHub::SetScore(int /*score*/) {}
void GamePanelHub::SetMove(int /*move*/) {}
void GamePanelHub::SetTime(int /*seconds*/) {}
void GamePanelHub::SetConditionValue(const std::optional<std::string>& /*conditionValue*/, bool /*onlyValueChange*/) {}
void GamePanelHub::ShowGuide(const GuideRet& /*guideRet*/) {}
void GamePanelHub::SetUndo(bool /*hasUndo*/) {}
void GamePanelHub::SetVisible(bool /*visible*/) {}
void GamePanelHub::SetTouchable(bool /*touchable*/) {}
void GamePanelHub::PlayGameOverAni(const GameOverRet& /*gameOverRet*/) {}

}  // namespace Managers::UI::Pages::PlayPageComs
