#pragma once

namespace Managers::UI::Utils {

// The registry of open dialogs.
class DialogManager {
public:
    static DialogManager& instance();
    void Update();
};

}  // namespace Managers::UI::Utils
