#pragma once

#include "ui/utils/PendingDialog.h"

namespace Managers::UI::Dialogs::Settings {

// The settings screen. Its content comes with the settings panels; until then opening it shows
// nothing.
class SettingsPanel : public Utils::PendingDialog<SettingsPanel> {};

}  // namespace Managers::UI::Dialogs::Settings
