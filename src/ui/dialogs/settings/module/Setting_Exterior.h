#pragma once

#include <memory>

#include "platform/gui/GComponent.h"

namespace platform {
class Controller;
class GButton;
}  // namespace platform

namespace Managers::UI::Dialogs::Settings {
class SettingsPanel;
}

namespace Managers::UI::Dialogs::Settings::Module {

// The draw-mode tab and the buttons to the styles and the statistics.
class Setting_Exterior : public platform::GComponent {
public:
    void RefreshUI();

    std::shared_ptr<platform::GComponent> tabDrawCard;
    std::shared_ptr<platform::GButton> button_Draw1, button_Draw3;
    platform::Controller* drawController = nullptr;
    std::shared_ptr<platform::GButton> button_Style, button_Statistics;
    // The owning settings screen, set by it on entering.
    std::weak_ptr<SettingsPanel> settings;

protected:
    void OnConstruct() override;

private:
    void OnDrawClick();
};

}  // namespace Managers::UI::Dialogs::Settings::Module
