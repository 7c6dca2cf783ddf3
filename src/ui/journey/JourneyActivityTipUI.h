#pragma once

#include <functional>

#include "ui/utils/PendingDialog.h"

namespace Modules::Journey::UI {

// The new-activity tip. Its content comes with the Journey dialogs; until then opening it shows
// nothing.
class JourneyActivityTipUI : public Managers::UI::Utils::PendingDialog<JourneyActivityTipUI> {
public:
    // The opener's action of the start button.
    std::function<void()> startClickCallback;
};

}  // namespace Modules::Journey::UI
