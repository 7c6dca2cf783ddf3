/*
 * Opens the Journey dialogs through one shared instance. The start callback is handed over after
 * the tip has opened, and is dropped if no tip comes back.
 */
#include "ui/journey/JourneyDialogs.h"

#include "ui/journey/JourneyActivityFinishUI.h"
#include "ui/journey/JourneyActivityTipUI.h"

namespace Modules::Journey::UI {

JourneyDialogs& JourneyDialogs::Instance() {
    static JourneyDialogs dialogs;
    return dialogs;
}

void JourneyDialogs::OpenActivityTip(std::function<void()> startClickCallback) {
    if (auto tip = JourneyActivityTipUI::OpenDialog()) tip->startClickCallback = std::move(startClickCallback);
}

void JourneyDialogs::OpenActivityFinish() { JourneyActivityFinishUI::OpenDialog(); }

}  // namespace Modules::Journey::UI
