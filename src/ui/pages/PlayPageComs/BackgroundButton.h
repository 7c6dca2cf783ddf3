#pragma once

#include <memory>

#include "platform/gui/GComponent.h"
#include "platform/gui/GLoader.h"

namespace Managers::UI::Pages::PlayPageComs {

// The table background ("ButtonWindowChange"): its loader shows the style's background image, and
// a tap on it is the play page's background button.
class BackgroundButton : public platform::GComponent {
public:
    std::shared_ptr<platform::GLoader> MainButton;

protected:
    void OnConstruct() override;
};

}  // namespace Managers::UI::Pages::PlayPageComs
