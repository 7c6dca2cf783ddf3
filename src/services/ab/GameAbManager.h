#pragma once

namespace SDK::Ab {

// The remote values, each under its remote name, with the value used when the remote has none.
struct GameAbData {
    int pp_popup_turn = 1;
};

// The remote A/B values in use.
class GameAbManager {
public:
    static GameAbManager& Instance();

    // Reads the remote values once, during loading.
    void Init();
    // The loading page asks for privacy consent.
    bool OpenPrivacyDialog() const;

    // Reads the remote values again (the first tap on the play page).
    void Refresh();

    GameAbData _abData;
};

}  // namespace SDK::Ab
