/*
 * Shows a tip and, on each update, looks through the input events for a release that dismisses it.
 */
#include "ui/pages/PlayPageComs/GuideArea.h"

#include <algorithm>

#include "platform/engine/Input.h"

namespace Managers::UI::Pages::PlayPageComs {

void GuideArea::OnConstruct() {
    Text_Tips = FindChild<platform::GTextField>("Text_Tips");
    SetVisible(false);
}

void GuideArea::RefreshUI(const std::string& tipString) {
    if (tipString.empty()) {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    if (Text_Tips) Text_Tips->SetText(tipString);
}

void GuideArea::OnUpdate() {
    GComponent::OnUpdate();
    // A hidden tip has nothing to dismiss, so the events are not scanned.
    if (!Visible()) return;
    const auto& events = platform::Input::Events();
    const bool released = std::any_of(events.begin(), events.end(), [](const platform::PointerEvent& e) {
        return e.phase == platform::PointerPhase::Up;
    });
    // An Up from any pointer counts, even if its press began before the tip appeared.
    if (released) SetVisible(false);
}

}  // namespace Managers::UI::Pages::PlayPageComs
