#pragma once

namespace SDK::Ab {

// The remote A/B values in use.
class GameAbManager {
public:
    static GameAbManager& Instance();

    // Reads the remote values again (the first tap on the play page).
    void Refresh();
};

}  // namespace SDK::Ab
