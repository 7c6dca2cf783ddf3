#pragma once

#include "ui/utils/PendingDialog.h"

namespace Modules::Journey::UI {

// The activity-finished screen. Its content comes with the Journey screens; until then opening it
// shows nothing.
class JourneyActivityFinishUI : public Managers::UI::Utils::PendingDialog<JourneyActivityFinishUI> {};

}  // namespace Modules::Journey::UI
