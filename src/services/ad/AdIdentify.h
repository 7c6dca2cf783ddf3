/*
 * Holds the shared placements as inline statics, which subscribe to MobileAd's event as they are
 * constructed.
 */
#pragma once

#include "services/ad/BannerAd.h"
#include "services/ad/InterstitialAd.h"

namespace SDK::AD {

// The advert placements the game uses; they live for the process.
class AdIdentify {
public:
    // These four share one host position, so a callback reaches each of them, and OnBack's
    // _canInvoke test picks out the one that asked.
    static inline MobileApp::InterstitialAd EndingNewGame{"fl_ending_newgame"};
    static inline MobileApp::InterstitialAd NewGame{"fl_game_newgame"};
    static inline MobileApp::InterstitialAd Refresh{"fl_refreshgame"};
    static inline MobileApp::InterstitialAd StockClick{"fl_inter_game"};
    static inline MobileApp::BannerAd Banner{"banner", true};

    static void ResetForTests() {
        for (auto* placement : {&EndingNewGame, &NewGame, &Refresh, &StockClick}) placement->ResetForTests();
        Banner.ResetForTests();
    }
};

}  // namespace SDK::AD
