#pragma once

namespace Managers::UI {

class UIManager {
public:
    // Builds the play page; called once at the end of start-up.
    static void EnterPage();
};

}  // namespace Managers::UI
