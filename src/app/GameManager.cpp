#include "app/GameManager.h"

#include "app/LoadingHandler.h"
#include "app/MainHandler.h"
#include "core/DeviceOrientationChecker.h"
#include "core/audio/SAudioManager.h"
#include "core/audio/SVibrationManager.h"
#include "core/base/BaseMaster.h"
#include "core/bridge/MobileBase.h"
#include "core/condition/ConditionManager.h"
#include "core/data/GameDataManager.h"
#include "core/data/SaveManager.h"
#include "core/data/SettingDataManger.h"
#include "core/event/EventBus.h"
#include "core/event/SysEvent.h"
#include "core/res/ResManager.h"
#include "core/tween/TW.h"
#include "game/deal/TorvelSeedPresenter.h"
#include "journey/JourneyManager.h"
#include "platform/engine/App.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/UIConfig.h"
#include "services/ab/MobileAb.h"
#include "services/ad/AdHandler.h"
#include "services/ad/MobileAd.h"
#include "services/track/TrackGameCommon.h"
#include "services/track/TrackQueries.h"
#include "ui/UIKitBinding.h"
#include "core/assets/AssetAddresses.h"
#include "ui/utils/DialogManager.h"
#include "view/card/SceneObjectPool.h"

using SDK::Track::GameTrack::TrackGameCommon;

GameManager::~GameManager() {
    if (ClassicGame != nullptr && ::ClassicGame::Running() == ClassicGame.get()) ::ClassicGame::SetRunning(nullptr);
    if (Instance == this) Instance = nullptr;
}

void GameManager::OnCreate() {
    platform::Log::Info("GameManager#Awake");
    MobileApp::MobileBase::Init(false);
    MobileApp::MobileAb::Init();
    MobileApp::MobileAd::Init();
    TrackGameCommon::AppStart();
    BaseMaster::Init();
    SetupEngine();
    SetupDebugConsole();
    SetupResManger();
    SetupDataManager();
    SetupFunctionManager();
    InstallTrackQueries();
    TrackGameCommon::SystemInit();
    Instance = this;
    platform::App::Instance().AddShutdownHook(&GameManager::Shutdown);
}

// In this order: the running game lets go of the table view and the panels, the dialogs close, and
// the game's tweens and the pool of table objects go, while the UI tree and the tween engine they
// use still stand. Then the UI runtime drops the tree, and the engine its routines, objects and tweens.
void GameManager::Shutdown() {
    if (Instance != nullptr && Instance->ClassicGame != nullptr) {
        Instance->_isReady = false;
        Instance->ClassicGame->OnLeave();
        if (::ClassicGame::Running() == Instance->ClassicGame.get()) ::ClassicGame::SetRunning(nullptr);
        Instance->ClassicGame.reset();
    }
    Managers::UI::Utils::DialogManager::instance().Clear();
    Utils::TW::ClearAllTween();
    SceneObjectPool::Shutdown();
}

// Tracking sits below the deal selection and the Journey; it asks them through these queries.
void GameManager::InstallTrackQueries() {
    using Modules::Journey::JourneyManager;
    auto& queries = SDK::Track::TrackQueries::Instance();
    queries.DistributeValue = [] { return TorvelSeedPresenter::Instance().GetDistributeValue(); };
    queries.CurrentGameType = &JourneyManager::GetCurrentGameType;
    queries.CurrentActivityId = &JourneyManager::GetCurrentGameTypeActivityId;
    queries.CurrentLevelId = &JourneyManager::GetCurrentLevelId;
    queries.CollectionIdByLevel = &JourneyManager::GetCollectionIdByLevel;
}

void GameManager::SetupEngine() {
    platform::Time::SetTargetFrameRate(60);
    platform::Screen::SetMultiTouch(false);
    platform::Screen::SetAutoRotation(true);
    platform::UIConfig::enhancedTextOutline = true;
    platform::UIConfig::modalLayerColor[0] = 0;
    platform::UIConfig::modalLayerColor[1] = 0;
    platform::UIConfig::modalLayerColor[2] = 0;
    platform::UIConfig::modalLayerColor[3] = 0.6f;
}

// The desktop build has no in-game debug console; the log goes to stderr and log.txt instead.
void GameManager::SetupDebugConsole() {}

void GameManager::SetupResManger() {
    ResManager::Instance()._loader = BaseMaster::AssetLoader;
    // UI packages and fonts go from the bundles into the toolkit; the loading page's package is first.
    Managers::UI::UIKitBinding::Install();
}

void GameManager::SetupDataManager() {
    SaveManager::Instance().Init();
    GameDataManager::Instance()._data = &SaveManager::Instance().PlayerSaveData;
    SettingDataManger::Instance().Init(SaveManager::Instance().GlobalSaveData);
}

void GameManager::SetupFunctionManager() {
    // The checker hands the design size of each orientation to the UI root.
    Utils::DeviceOrientationChecker::ContentScaler = [](int width, int height) {
        platform::GRoot::Instance().SetDesignResolution(width, height);
    };
    Object().AddComponent<SAudioManager>();
    Object().AddComponent<SVibrationManager>();
    Object().AddComponent<Utils::DeviceOrientationChecker>();
}

void GameManager::OnFirstFrame() { RunRoutine(StartRoutine()); }

platform::Routine GameManager::StartRoutine() {
    auto& resManager = ResManager::Instance();
    std::string loadingPackage = resManager.LoadUIPackage(Gen::AssetAddresses::Loading);
    co_await LoadingHandler::Load();

    ClassicGame = std::make_unique<::ClassicGame>();
    ::ClassicGame::SetRunning(ClassicGame.get());
    ClassicGame->Init();
    MainHandler::StartGame();
    _isReady = true;
    resManager.UnloadUIPackage(loadingPackage);
}

void GameManager::Tick() {
    if (!_isReady) return;
    ClassicGame->Tick();
    Modules::Journey::JourneyManager::Update();
    Modules::Journey::Condition::ConditionManager::Update();
    Managers::UI::Utils::DialogManager::instance().Update();
    Handlers::AdHandler::Tick(platform::Time::DeltaTime());
}

void GameManager::OnPause(bool paused) {
    if (!_isReady) return;
    if (!paused) {
        EventBus<SysEvent>::Raise(SysEvent::Foreground);
        return;
    }
    EventBus<SysEvent>::Raise(SysEvent::Background);
    SaveManager::Instance().SaveGlobalData();
}

void GameManager::OnQuit() {
    SaveManager::Instance().SaveGlobalData();
    EventBus<SysEvent>::Raise(SysEvent::Exit);
}
