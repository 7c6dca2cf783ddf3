#pragma once

#include <memory>

#include "platform/gui/GComponent.h"

namespace platform {
class GButton;
}

namespace Managers::UI::Dialogs::Settings::Module {

// The how-to-play guide and the terms and privacy pages.
class Setting_Information : public platform::GComponent {
public:
    std::shared_ptr<platform::GButton> button_HowToPlay, button_TermofService, button_PrivacyPolicy;

protected:
    void OnConstruct() override;
};

}  // namespace Managers::UI::Dialogs::Settings::Module
