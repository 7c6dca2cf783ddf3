/*
 * Describes the milestone list as plain records whose Fields templates tie each member to its JSON
 * key.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The milestone table "track_core_config".
namespace SDK::Track::GameTrack::Data {

struct GameTrackConfig_Item {
    std::string type;  // "adshow" or "gameend"
    std::string trackKey;
    std::string altAttributionKey;
    int32_t target = 0;
    double revenue = 0;
    int32_t isTrack513 = 0;
    // Starts at 1 while isTrack513 starts at 0, so a default-built item has just this one switched
    // on.
    int32_t isTrack512 = 1;
    int64_t installSec = 0;
    std::string country;

    // A visitor sees only what is listed here, so a new member needs its own line, and changing a
    // key text changes the table format.
    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("trackKey", trackKey);
        v("altAttributionKey", altAttributionKey);
        v("target", target);
        v("revenue", revenue);
        v("isTrack513", isTrack513);
        v("isTrack512", isTrack512);
        v("installSec", installSec);
        v("country", country);
    }
};

struct GameTrackConfig {
    std::vector<GameTrackConfig_Item> trackList;

    template <class V>
    void Fields(V& v) {
        v("trackList", trackList);
    }
};

}  // namespace SDK::Track::GameTrack::Data
