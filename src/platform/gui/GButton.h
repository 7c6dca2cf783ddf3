#pragma once

#include "platform/gui/GLabel.h"

namespace platform {

// A label that is pressed: while a touch that began on it lasts, its controller "button" (when it
// has one with the pages "up" and "down") shows "down", and "up" again when the touch ends; while the
// button is grayed, that controller's page "disabled" (when it has one) stays shown. Its click is the
// click of any object, grayed or not. Other controllers of the button are its own to use.
class GButton : public GLabel {
public:
    GButton();
    bool Pressed() const { return pressed_; }

protected:
    void SetupKind() override;
    void OnGrayedChanged() override;

private:
    void ShowPressed(bool pressed);
    bool pressed_ = false;
};

}  // namespace platform
