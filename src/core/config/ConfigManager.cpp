/*
 * Loads the configuration tables into one shared manager, a table per frame. Init is a coroutine,
 * so while it is under way the later tables are not loaded yet.
 */
#include "core/config/ConfigManager.h"

#include "core/assets/AssetAddresses.h"

using Gen::AssetAddresses;

ConfigManager& ConfigManager::Instance() {
    static ConfigManager manager;
    return manager;
}

// Assigns over the same object, so references obtained from Instance stay valid.
void ConfigManager::ResetForTests() { *this = ConfigManager(); }

platform::Routine ConfigManager::Init() {
    _languageConfigDict = Load<std::vector<LanguageRow>>(AssetAddresses::Config_Config_language_config);
    // Spreads the loading cost: seven loads with six waits between them.
    co_await platform::NextFrame{};
    _trackConfig = Load<SDK::Track::GameTrack::Data::GameTrackConfig>(AssetAddresses::Config_Config_track_core_config);
    co_await platform::NextFrame{};
    _penkoConfig = Load<std::vector<RoundTableData>>(AssetAddresses::Config_Config_penko_config);
    co_await platform::NextFrame{};
    _dunmereConfig = Load<std::vector<RoundTableData>>(AssetAddresses::Config_Config_dunmere_config);
    co_await platform::NextFrame{};
    _torvelConfig = Load<std::vector<RoundTableData>>(AssetAddresses::Config_Config_torvel_config);
    co_await platform::NextFrame{};
    _gameConfig = Load<::GameConfig>(AssetAddresses::Config_Config_game_config);
    co_await platform::NextFrame{};
    // No wait follows the last load, so the routine ends in the same step.
    _pushConfig = Load<SDK::Push::PushConfig>(AssetAddresses::Config_Config_notification_config);
}
