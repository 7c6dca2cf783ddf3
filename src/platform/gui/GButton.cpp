/*
 * Shows a button's state by choosing a page of its controller "button": touches, leaving the stage
 * and graying all end in ShowPressed.
 */
#include "platform/gui/GButton.h"

#include "platform/gui/Controller.h"

namespace platform {

GButton::GButton() {
    // Capturing brings the touch's end here even when the pointer has left the button, which would
    // otherwise stay down.
    OnTouchBegin().Add([this](EventContext& context) {
        context.CaptureTouch();
        ShowPressed(true);
    });
    OnTouchEnd().Add([this] { ShowPressed(false); });
    OnRemovedFromStage().Add([this] { ShowPressed(false); });
}

void GButton::SetupKind() {
    GLabel::SetupKind();
    ShowPressed(false);
}

void GButton::OnGrayedChanged() { ShowPressed(pressed_); }

void GButton::ShowPressed(bool pressed) {
    // Stored before any early return, so ungraying can restore the right page.
    pressed_ = pressed;
    Controller* controller = GetController("button");
    if (!controller || !controller->HasPage("up") || !controller->HasPage("down")) return;
    if (Grayed() && controller->HasPage("disabled")) {
        controller->SetSelectedPage("disabled");
    } else {
        controller->SetSelectedPage(pressed ? "down" : "up");
    }
}

}  // namespace platform
