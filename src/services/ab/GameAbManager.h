#pragma once

#include <string>

#include "services/ab/GameAbData.h"

namespace SDK::Ab {

// The remote A/B values in use.
class GameAbManager {
public:
    static GameAbManager& Instance();

    // Reads the remote values once, during loading.
    void Init();
    // Reads the remote values again (the first tap on the play page).
    void Refresh();

    // Each field of the record from the remote value of its name; a value the host does not hold
    // leaves the field as it is.
    static void LoadAbValue(GameAbData& record);
    // Reports whether the remote configuration holds the stock-click interval.
    static void CheckAb(const std::string& eventName);

    // The values in use; the defaults until the host answers.
    const GameAbData& AbData() const { return _abData; }
    int InterLivingDays() const { return _abData.inter_livingdays; }
    int InterGameEnd() const { return _abData.inter_gameend; }
    int InterGameType() const { return _abData.inter_gametype; }
    int TapcountNumInter() const { return _abData.tapcount_num_inter; }
    int BannerLivingDays() const { return _abData.banner_livingdays; }
    int BannerGameEnd() const { return _abData.banner_gameend; }
    // The Journey is switched on.
    bool OpenJourney() const { return _abData.journey_1 != 0; }
    // The loading page asks for privacy consent.
    bool OpenPrivacyDialog() const { return _abData.pp_popup_turn == 1; }

    void ResetForTests() { _abData = {}; }
    GameAbData& AbDataForTests() { return _abData; }

private:
    GameAbData _abData;
};

}  // namespace SDK::Ab
