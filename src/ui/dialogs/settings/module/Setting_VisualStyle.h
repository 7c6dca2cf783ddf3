#pragma once

#include <string>

#include "platform/gui/GComponent.h"
#include "ui/dialogs/settings/module/SettingSwitch.h"

class SettingDataManger;

namespace Managers::UI::Dialogs::Settings::Module {

// The five switches of the table's look. The first four go through the settings' setters, whose
// events have the play page apply them at once; skipping the win animation is read at the next win.
class Setting_VisualStyle : public platform::GComponent {
public:
    void RefreshUI();

    SettingDataManger* presenter = nullptr;
    const std::string controllerTag = "IsOn";
    SettingSwitch showScore, showTime, showCardCounts, lefthanded, skipWinning;

protected:
    void OnConstruct() override;
};

}  // namespace Managers::UI::Dialogs::Settings::Module
