/*
 * Returns process-wide state to its start values, through a class's own ResetForTests where one is
 * called and by direct assignment for plain statics. The scene goes first, the engine layer
 * follows, then the services and game managers, and the loose switches come mostly towards the
 * end. It runs before and after each test, and fixtures may call it as well, so each step has to
 * work on state that is already reset.
 */
#include "support/ResetAll.h"

#include "app/GameManager.h"
#include "app/LoadingHandler.h"
#include "core/audio/SAudioManager.h"
#include "core/base/BaseMaster.h"
#include "core/bridge/MobileBase.h"
#include "core/config/ConfigManager.h"
#include "core/data/SettingDataManger.h"
#include "core/lang/LanguageMgr.h"
#include "core/res/ResManager.h"
#include "core/session/SessionRecord.h"
#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "game/control/ClassicGame.h"
#include "game/control/LevelManager.h"
#include "game/deal/GuideSeedManager.h"
#include "game/deal/TorvelSeedPresenter.h"
#include "game/ostrin/OstrinHandler.h"
#include "journey/JourneyManager.h"
#include "platform/engine/App.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Input.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/gui/FontManager.h"
#include "platform/gui/UIRuntime.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/tween/TweenManager.h"
#include "services/ab/GameAbManager.h"
#include "services/ab/MobileAb.h"
#include "services/ad/AdHandler.h"
#include "services/ad/AdIdentify.h"
#include "services/analytics/MobileAnalytics.h"
#include "services/track/GameTrackPresenter.h"
#include "services/track/TrackQueries.h"
#include "ui/pages/PlayPage.h"
#include "ui/utils/DialogManager.h"
#include "ui/utils/tips/Toast.h"
#include "view/card/CardHelper.h"
#include "view/card/SceneObjectPool.h"

void ResetAllForTests() {
    // The scene first: destroying its objects still reaches every manager below.
    platform::Scene::Instance().ResetForTests();
    platform::Routines::Instance().ResetForTests();
    platform::App::Instance().ResetForTests();
    platform::Time::ResetForTests();
    platform::Input::ResetForTests();
    platform::UIRuntime::ResetForTests();
    platform::TweenManager::Instance().ResetForTests();
    platform::FontManager::ResetForTests();
    platform::Audio::ResetForTests();
    platform::notify::LocalNotifications::Instance().ResetForTests();
    platform::Preferences::Instance().ResetForTests();
    SessionRecord::ResetForTests();
    // Removes the bridge a test installed, so a reference kept from RecordingBridge::Install is
    // dead from here on, and the resets below run without that bridge.
    MobileApp::MobileBase::ResetForTests();
    MobileApp::MobileAb::ResetForTests();
    SDK::Track::TrackQueries::Instance().ResetForTests();
    LoadingHandler::ResetForTests();
    ResManager::Instance().ResetForTests();
    ConfigManager::Instance().ResetForTests();
    LanguageMgr::Instance().ResetForTests();
    // The singleton itself stays; only its save data is dropped, so a test that needs some has to
    // supply it again.
    SettingDataManger::Instance().GlobalSaveData = nullptr;
    LevelManager::Instance().ResetForTests();
    TorvelSeedPresenter::Instance().ResetForTests();
    GuideSeedManager::Instance().ResetForTests();
    Modules::Journey::JourneyManager::ResetForTests();
    SDK::Ab::GameAbManager::Instance().ResetForTests();
    MobileApp::Analytics::MobileAnalytics::ResetForTests();
    Handlers::AdHandler::ResetForTests();
    SDK::AD::AdIdentify::ResetForTests();
    SDK::Track::GameTrack::GameTrackPresenter::Instance().ResetForTests();
    // These statics are set by hand, so the start values are repeated here: whoever changes one at
    // its declaration has to change it here too.
    OstrinHandler::enable = false;
    OstrinHandler::timeScale = 1.0f;
    Managers::UI::Utils::DialogManager::instance().ResetForTests();
    // The list is reached through its accessor and emptied in place.
    Managers::UI::Utils::Tips::Toast::bigTipsList().clear();
    SceneObjectPool::ResetForTests();
    CardHelper::ResetForTests();
    SAudioManager::ResetForTests();
    // Assigned separately from the reset above, back to a default-made value.
    SAudioManager::UIToolkit = {};
    Utils::TW::ClearAllTween();
    Utils::GObjectTweenTarget::ResetForTests();
    // The start value of this switch is true, unlike the debug and enable switches in this
    // function.
    Managers::UI::Pages::PlayPage::needRefreshAb = true;
    // Null means no game is running and, below, that no manager exists until a test sets one.
    ClassicGame::SetRunning(nullptr);
    GameManager::Instance = nullptr;
    BaseMaster::IsDebug = false;
}
