#pragma once

#include <string>

#include "platform/gui/GComponent.h"
#include "ui/dialogs/settings/module/SettingSwitch.h"

class SettingDataManger;

namespace Managers::UI::Dialogs::Settings::Module {

// The seven switches of play and sound. Each flips its setting in memory; the game reads them as
// it goes, so none raises an event.
class Setting_Perferences : public platform::GComponent {
public:
    void RefreshUI();

    SettingDataManger* presenter = nullptr;
    const std::string controllerTag = "IsOn";
    SettingSwitch soundEffect, shockEffect, tapToMove, quickPlay, autoComplete, autoHints, gameOverPrompts;

protected:
    void OnConstruct() override;

private:
    void OnSoundEffectClick();
    void OnShockEffectClick();
};

}  // namespace Managers::UI::Dialogs::Settings::Module
