#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/config/GameTrackConfig.h"

namespace SDK::Track::GameTrack {

namespace Data {

// An indexed milestone: a row of the table as its trackKey set it.
struct GameTrackMeta : GameTrackConfig_Item {};

struct GameTrackCountryMeta {
    std::map<int32_t, std::vector<GameTrackMeta>> dic;  // target to milestones
};

// The milestones of one type: by target, or per country and then by target.
struct GameTrackTypeMeta {
    bool isCountry = false;
    std::map<int32_t, std::vector<GameTrackMeta>> dic;
    std::map<std::string, GameTrackCountryMeta> dic_country;
};

}  // namespace Data

// The conversion milestones of the "track_core_config" table: when a counter of a type ("adshow",
// "gameend") reaches a milestone's target, the milestone is reported to attribution and analytics.
class GameTrackPresenter {
public:
    static GameTrackPresenter& Instance();

    // Keeps the table (none when it is missing) and indexes its milestones.
    void Init(const std::optional<Data::GameTrackConfig>& config);
    const std::optional<Data::GameTrackConfig>& Config() const { return _config; }

    // Sends the milestones of the type whose target is the count, for this device's country and install age.
    void CheckSendTrack(const std::string& type, int count);

    // Reports through the alternative attribution path; nothing in the game sets it.
    bool isAltAttribution = false;

    void ResetForTests() { *this = GameTrackPresenter(); }

private:
    void InitData();
    // Each row's settings from its trackKey (name_type_target, name_install_type_target or
    // name_install_type_target_country_revenue); a key that does not fit leaves the row as loaded.
    void ParseLocalConfig();
    void ParseConfig(const std::vector<Data::GameTrackConfig_Item>& list);
    void SendTrack(const Data::GameTrackMeta& meta) const;

    std::optional<Data::GameTrackConfig> _config;
    std::map<std::string, Data::GameTrackTypeMeta> trackDic;
    std::vector<const Data::GameTrackMeta*> installList;
};

}  // namespace SDK::Track::GameTrack
