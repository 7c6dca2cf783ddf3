#pragma once

#include <memory>

#include "core/style/StyleConfig.h"
#include "core/utils/Multicast.h"
#include "ui/utils/DialogX.h"

namespace platform {
class Controller;
class GButton;
}  // namespace platform

namespace Managers::UI::Dialogs::Style {

// The list of the three styles. A tap on a card only marks it; its view button opens the preview,
// whose Use button applies the style.
class StylePanel : public Utils::DialogX<StylePanel> {
public:
    // Page "True" on the card of the style and "False" on the others; nothing for another mode.
    void StyleState(StyleMode mode);
    // Opens the preview of the style.
    static void OpenStylePanel(StyleMode mode);

    std::shared_ptr<platform::GComponent> com_Normal, com_Night, com_Eye;
    platform::Controller* normalController = nullptr;
    platform::Controller* nightController = nullptr;
    platform::Controller* eyeController = nullptr;
    std::shared_ptr<platform::GButton> button_Normal, button_Night, button_Eye;
    std::shared_ptr<platform::GButton> button_Exit;
    std::shared_ptr<platform::GObject> bannerTarget;

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;

private:
    ::Utils::Multicast<>::Token orientationChange;
};

}  // namespace Managers::UI::Dialogs::Style
