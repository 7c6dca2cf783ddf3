#pragma once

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

    // The values in use; the defaults until the host answers.
    const GameAbData& AbData() const { return _abData; }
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
