/*
 * Hands one pooled start record first to the view and then to the panel, and counts frames down
 * until the hand may go to Idle.
 */
#include "game/control/StartState.h"

#include "core/bridge/MobileBase.h"
#include "core/data/GameDataManager.h"
#include "core/data/SettingDataManger.h"
#include "game/control/ClassicGame.h"
#include "game/control/IGamePanelHub.h"
#include "game/control/IGameView.h"
#include "rules/PoolLease.h"
#include "platform/engine/Time.h"
#include "services/analytics/MobileAnalytics.h"

void StartState::OnEnter(ClassicGame& game) {
    PooledObj<StartRet> startRet;
    game.SolGameHandler().GetStartRet(*startRet);
    game.GameView()->Clear();
    game.GameView()->Init(*startRet);
    game.Panel()->Init(*startRet);
    // With no start animation the countdown begins at 0, so the first OnUpdate already goes to
    // Idle.
    _countDown = startRet->IsNeedStartAni ? StartAniCountDown : 0;
}

void StartState::OnUpdate(ClassicGame& game) {
    _countDown -= platform::Time::DeltaTime();
    if (_countDown <= 0 || game.GameView()->IsNewGameAniComplete()) To(EGameState::Idle);
}

void StartState::OnExit(ClassicGame& /*game*/) {
    auto& settings = SettingDataManger::Instance();
    if (GameDataManager::Instance().GetGameCount() != 6 || settings.ShowEvaluateCount() > 0) return;
    // Set before the dialog opens, so a later exit with the game count still at 6 stops at the
    // test above.
    settings.ShowEvaluateCount(1);
    MobileApp::Analytics::MobileAnalytics::Track512Commit("rateus_request", "1", "2");
    MobileApp::MobileBase::OpenInappRatingDialog();
}
