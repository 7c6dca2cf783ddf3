#pragma once

#include "services/ad/InterstitialAd.h"

namespace SDK::AD {

// The advert placements the game uses.
class AdIdentify {
public:
    static inline InterstitialAd EndingNewGame{"fl_ending_newgame"};
    static inline InterstitialAd NewGame{"fl_game_newgame"};
    static inline InterstitialAd Refresh{"fl_refreshgame"};
};

}  // namespace SDK::AD
