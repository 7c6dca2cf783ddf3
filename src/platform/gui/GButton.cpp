/*
 * Turns touch and stage events into one pressed state, shown as a page of the controller "button".
 */
#include "platform/gui/GButton.h"

#include "platform/gui/Controller.h"

namespace platform {

GButton::GButton() {
    OnTouchBegin().Add([this](EventContext& context) {
        // With the capture, the end of the touch reaches this button even when the pointer has
        // left it.
        context.CaptureTouch();
        ShowPressed(true);
    });
    OnTouchEnd().Add([this] { ShowPressed(false); });
    // Leaving the stage in mid-press also releases the button.
    OnRemovedFromStage().Add([this] { ShowPressed(false); });
}

void GButton::SetupKind() {
    GLabel::SetupKind();
    ShowPressed(false);
}

void GButton::ShowPressed(bool pressed) {
    pressed_ = pressed;
    Controller* controller = GetController("button");
    const char* page = pressed ? "down" : "up";
    // A controller with only one of the two pages is left alone; the flag changes regardless.
    if (controller && controller->HasPage("up") && controller->HasPage("down")) controller->SetSelectedPage(page);
}

}  // namespace platform
