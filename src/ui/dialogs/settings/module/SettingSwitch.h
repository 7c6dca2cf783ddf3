#pragma once

#include <memory>
#include <string_view>

#include "platform/gui/Controller.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GComponent.h"

namespace Managers::UI::Dialogs::Settings::Module {

// A switch of a settings module: a button whose controller (pages "True" and "False") shows the value.
struct SettingSwitch {
    std::shared_ptr<platform::GButton> button;
    platform::Controller* controller = nullptr;

    // The button of that name in the module and its controller of that name.
    void Bind(const platform::GComponent& module, std::string_view name, std::string_view controllerTag) {
        button = module.FindChild<platform::GButton>(name);
        controller = button ? button->GetController(controllerTag) : nullptr;
    }
    void Show(bool isOn) const {
        if (controller) controller->SetSelectedPage(isOn ? "True" : "False");
    }
};

}  // namespace Managers::UI::Dialogs::Settings::Module
