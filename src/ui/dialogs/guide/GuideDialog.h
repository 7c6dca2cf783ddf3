#pragma once

#include <cstdint>
#include <memory>

#include "core/utils/Multicast.h"
#include "ui/utils/DialogX.h"

namespace platform {
class Controller;
class GButton;
class GTextField;
class Transition;
}  // namespace platform

namespace Managers::UI::Dialogs::Guide {

class GuideMoveAnimationUI;

// The how-to-play guide: seven steps of a title and a text, laid out for the orientation and the
// handedness, with a demonstration on steps 3 to 6 and a tap-to-dismiss overlay on step 2.
class GuideDialog : public Utils::DialogX<GuideDialog> {
public:
    platform::Transition* vertical_LeftMode = nullptr;
    platform::Transition* vertical_RightMode = nullptr;
    platform::Transition* horizontal_RightMode = nullptr;
    platform::Transition* horizontal_LeftMode = nullptr;
    std::shared_ptr<platform::GButton> button_Next, button_Play, button_Back, button_Skip;
    std::shared_ptr<platform::GTextField> text_StepNumber, text_Layout, text_Content;
    std::shared_ptr<GuideMoveAnimationUI> guideMoveAnimation;
    std::shared_ptr<platform::GComponent> guideExcavateUI;
    platform::Controller* guideExcavateUI_Controller = nullptr;
    platform::Controller* guideStep_Controller = nullptr;
    platform::Controller* adapther_Controller = nullptr;
    std::int32_t guideStep = 1;

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;
    // Unsubscribes from orientation changes, then disposes.
    void DisposeContent() override;

private:
    void DeviceOrientationCallback();
    void OnEnterStep();
    void OnBackClick();
    void OnNextClick();
    void ShowStepPage();

    ::Utils::Multicast<>::Token orientationChange;
};

}  // namespace Managers::UI::Dialogs::Guide
