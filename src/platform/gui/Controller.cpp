/*
 * Switches a component between named pages and carries the choice down to its children and linked
 * controllers. Selection by name resolves to an index, and SetSelectedIndex stores it, calls Apply
 * and then raises the change event. Apply can select pages on nested controllers, which run the
 * same sequence, so their events come before this one's.
 */
#include "platform/gui/Controller.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/gui/GComponent.h"

namespace platform {

Controller::Controller(GComponent& owner, const ControllerDesc& desc)
    : owner_(owner), name_(desc.name), pages_(desc.pages), links_(desc.links), onChanged_(&owner) {
    // An authored index out of range is clamped: with three pages, 7 becomes 2. Nothing is applied
    // or raised here.
    if (!pages_.empty()) selected_ = std::clamp(desc.selected, 0, PageCount() - 1);
}

void Controller::SetSelectedIndex(int index) {
    if (owner_.IsDisposed()) return;
    if (index < 0 || index >= PageCount()) {
        Log::Warning("Controller \"" + name_ + "\" of " + owner_.DescribeSource() + " has no page " +
                     std::to_string(index));
        return;
    }
    if (index == selected_) return;
    // Stored before Apply, so a link that leads back here with the same page stops at the check
    // above.
    selected_ = index;
    Apply();
    onChanged_.Call();
}

// Without pages selected_ stays 0, which GetPageName answers with an empty string.
std::string Controller::SelectedPage() const { return GetPageName(selected_); }

void Controller::SetSelectedPage(const std::string& name) {
    auto it = std::find(pages_.begin(), pages_.end(), name);
    if (it == pages_.end()) {
        Log::Warning("Controller \"" + name_ + "\" of " + owner_.DescribeSource() + " has no page \"" + name + "\"");
        return;
    }
    SetSelectedIndex(static_cast<int>(it - pages_.begin()));
}

std::string Controller::GetPageName(int index) const {
    if (index < 0 || index >= PageCount()) return {};
    return pages_[index];
}

bool Controller::HasPage(const std::string& name) const {
    return std::find(pages_.begin(), pages_.end(), name) != pages_.end();
}

void Controller::Apply() {
    // A copy, so the links below still use this page if a child changes the selection meanwhile.
    const std::string page = SelectedPage();
    const auto children = owner_.Children();
    for (const auto& child : children) child->ApplyGears(*this);
    for (const auto& link : links_) {
        auto it = link.pages.find(page);
        // A page the link does not map leaves the nested controller as it was.
        if (it == link.pages.end()) continue;
        auto nested = std::dynamic_pointer_cast<GComponent>(owner_.GetChildByPath(link.child));
        // Null if the child is absent, is not a component or lacks the controller; the error is
        // logged and the remaining links still run.
        Controller* controller = nested ? nested->GetController(link.controller) : nullptr;
        if (!controller) {
            Log::Error("Controller \"" + name_ + "\" of " + owner_.DescribeSource() + ": no controller \"" +
                       link.controller + "\" at child \"" + link.child + "\"");
            continue;
        }
        controller->SetSelectedPage(it->second);
    }
}

}  // namespace platform
