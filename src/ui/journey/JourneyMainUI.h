#pragma once

#include <functional>

#include "ui/utils/PendingDialog.h"

namespace Modules::Journey::UI {

// The opener's actions of the Journey map.
struct JourneyArgs {
    std::function<void()> OnJourneyPlayClick;
    std::function<void()> OnJourneyMainUICloseClick;

    static const JourneyArgs Default;
};
inline const JourneyArgs JourneyArgs::Default{};

// The Journey map. Its content comes with the Journey screens; until then opening it shows nothing.
class JourneyMainUI : public Managers::UI::Utils::PendingDialog<JourneyMainUI> {};

}  // namespace Modules::Journey::UI
