#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/GameTrackConfig.h"
#include "core/config/LanguageRow.h"
#include "core/config/PushConfig.h"
#include "core/config/RoundTableData.h"
#include "core/res/AssetAddress.h"
#include "core/res/ResManager.h"
#include "core/res/TextAsset.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/json/JsonRecord.h"

// The configuration tables the start-up needs, loaded once, one per frame, and held for the run.
// A table that is missing or cannot be read stays absent.
class ConfigManager {
public:
    static ConfigManager& Instance();
    void ResetForTests();

    // The seven tables in their fixed order, the first in the frame the routine starts, each
    // following one a frame later.
    platform::Routine Init();

    // The table at the address; nothing when the asset is missing ("Not Found Json File:" + name)
    // or its text does not read as a T ("Load " + name + " failed: " + reason).
    template <class T>
    static std::optional<T> Load(const EngineAssetAddress& address);

    const std::optional<std::vector<LanguageRow>>& LanguageConfigDict() const { return _languageConfigDict; }
    const std::optional<SDK::Track::GameTrack::Data::GameTrackConfig>& TrackConfig() const { return _trackConfig; }
    const std::optional<std::vector<RoundTableData>>& PenkoConfig() const { return _penkoConfig; }
    const std::optional<std::vector<RoundTableData>>& DunmereConfig() const { return _dunmereConfig; }
    const std::optional<std::vector<RoundTableData>>& TorvelConfig() const { return _torvelConfig; }
    const std::optional<::GameConfig>& GameConfig() const { return _gameConfig; }
    const std::optional<SDK::Push::PushConfig>& PushConfig() const { return _pushConfig; }

private:
    std::optional<std::vector<LanguageRow>> _languageConfigDict;
    std::optional<SDK::Track::GameTrack::Data::GameTrackConfig> _trackConfig;
    std::optional<std::vector<RoundTableData>> _penkoConfig;
    std::optional<std::vector<RoundTableData>> _dunmereConfig;
    std::optional<std::vector<RoundTableData>> _torvelConfig;
    std::optional<::GameConfig> _gameConfig;
    std::optional<SDK::Push::PushConfig> _pushConfig;
};

template <class T>
std::optional<T> ConfigManager::Load(const EngineAssetAddress& address) {
    auto asset = ResManager::Instance().Load<TextAsset>(&address);
    if (!asset) {
        platform::Log::Error("Not Found Json File:" + address.AssetName);
        return std::nullopt;
    }
    platform::Json json = platform::Json::parse(asset->Text, nullptr, false);
    std::string error;
    T table{};
    if (json.is_discarded())
        error = "not valid JSON";
    else if (json.is_null())
        error = "the table is null";
    else
        platform::JsonRead(json, table, &error, "Load " + address.AssetName);
    if (!error.empty()) {
        platform::Log::Error("Load " + address.AssetName + " failed: " + error);
        return std::nullopt;
    }
    return table;
}
