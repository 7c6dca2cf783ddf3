#include "app/LoadingHandler.h"

#include "core/base/BaseMaster.h"
#include "core/bridge/MobileBase.h"
#include "core/condition/ConditionManager.h"
#include "core/config/ConfigManager.h"
#include "core/data/GameDataManager.h"
#include "core/data/SaveManager.h"
#include "core/lang/LanguageMgr.h"
#include "game/control/LevelManager.h"
#include "game/deal/GuideSeedManager.h"
#include "game/deal/MapLoader.h"
#include "game/deal/MapManager.h"
#include "game/deal/TorvelSeedPresenter.h"
#include "journey/JourneyManager.h"
#include "services/ad/AdHandler.h"
#include "services/track/TrackGameCommon.h"
#include "ui/UIManager.h"
#include "ui/journey/JourneyDialogs.h"

// The loading page, its consent step, the notifications and the page's fixed waits come with the
// loading page; until then the sequence runs straight through behind the blank screen.
platform::Routine LoadingHandler::Load() {
    SDK::Track::GameTrack::TrackGameCommon::SdkInit();
    co_await InitConfigs();
    CheckNewDay();
    InitMapAndLevel();
    Managers::UI::UIManager::Init();
    Handlers::AdHandler::Init();
    Modules::Journey::JourneyManager::dialogs = &Modules::Journey::UI::JourneyDialogs::Instance();
    Modules::Journey::JourneyManager::AbTest();
    Modules::Journey::JourneyManager::Init();
    Modules::Journey::Condition::ConditionManager::Init();
    MobileApp::MobileBase::OnGameEnter();
}

platform::Routine LoadingHandler::InitConfigs() {
    auto& config = ConfigManager::Instance();
    co_await config.Init();
    LanguageMgr::Instance().InitConfigDict(config.LanguageConfigDict());
    MapLoader::InitConfig(config.PenkoConfig(), config.DunmereConfig(), config.TorvelConfig());
    // Without the game table there are no adaptive or guide deals; every pick then falls back.
    const auto& gameConfig = config.GameConfig();
    TorvelSeedPresenter::Instance().OnInit(
        gameConfig ? gameConfig->TableTorvelSeed : std::vector<TableTorvelSeedConfig>{},
        SaveManager::Instance().SeedData);
    GuideSeedManager::Instance().guideSeedConfigs =
        gameConfig ? gameConfig->TableGuideSeed : std::vector<TableGuideSeedConfig>{};
}

void LoadingHandler::CheckNewDay() {
    if (!BaseMaster::Session.IsNewDay) return;
    SaveManager::Instance().GlobalSaveData.RoundToDayNumber = 0;
    GameDataManager::Instance().ResetToday();
}

void LoadingHandler::InitMapAndLevel() {
    MapManager::Instance().Init();
    LevelManager::Instance().Init();
    LevelManager::Instance().CheckState();
}
