/*
 * Fills one shared GameAbData record from the remote configuration. LoadAbValue hands a reader to
 * the record's Fields, which calls it with each remote name and a reference to the matching field.
 * Init and Refresh both load this way, then report under their own event names.
 */
#include "services/ab/GameAbManager.h"

#include <cstdint>
#include <type_traits>

#include "platform/engine/Log.h"
#include "services/ab/MobileAb.h"
#include "services/analytics/MobileAnalytics.h"

namespace SDK::Ab {

namespace {

using MobileApp::MobileAb;

// Reads one field by its type; the current value is the default.
struct RemoteReader {
    template <class T>
    void operator()(const char* name, T& field) {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            field = MobileAb::GetAbIntValue(name, field);
        } else if constexpr (std::is_same_v<T, float>) {
            field = MobileAb::GetAbFloatValue(name, field);
        } else if constexpr (std::is_same_v<T, std::string>) {
            field = MobileAb::GetAbStringValue(name, field);
        } else if constexpr (std::is_same_v<T, bool>) {
            // This query takes no default, so the field's earlier value is not passed on.
            field = MobileAb::GetAbBooleanValue(name);
        }
    }
};

}  // namespace

GameAbManager& GameAbManager::Instance() {
    static GameAbManager manager;
    return manager;
}

void GameAbManager::Init() {
    _abData = GameAbData{};
    LoadAbValue(_abData);
    CheckAb("Initialization_config_tapcount");
}

void GameAbManager::Refresh() {
    platform::Log::Info("GameAbManager.Refresh");
    // There is no reset here, unlike in Init: a field without an answer keeps its last loaded
    // value, not its default.
    LoadAbValue(_abData);
    CheckAb("tap_config_tapcount");
}

void GameAbManager::LoadAbValue(GameAbData& record) {
    RemoteReader reader;
    record.Fields(reader);
}

void GameAbManager::CheckAb(const std::string& eventName) {
    // The field itself can't tell, since its default 0 may also be a remote value; asking with -1
    // as the default marks a missing one.
    const bool hasInterval = MobileAb::GetAbIntValue("tapcount_num_inter", -1) != -1;
    MobileApp::Analytics::MobileAnalytics::Track512Commit(eventName, hasInterval ? "1" : "0", std::nullopt);
}

}  // namespace SDK::Ab
