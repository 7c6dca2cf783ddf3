#pragma once

#include <string>
#include <vector>

#include "platform/gui/EventListener.h"
#include "platform/gui/PackageItem.h"

namespace platform {

class GComponent;

// Named pages of a component. Selecting a page applies the per-page values that the
// component's children were authored with and passes the page on to the nested controllers it
// is linked to; then OnChanged is raised.
class Controller {
public:
    Controller(GComponent& owner, const ControllerDesc& desc);
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    const std::string& Name() const { return name_; }
    GComponent& Owner() const { return owner_; }

    int SelectedIndex() const { return selected_; }
    // An index outside the pages is ignored with a warning.
    void SetSelectedIndex(int index);
    // The selected page's name; empty for a controller without pages.
    std::string SelectedPage() const;
    // A name that is not a page is ignored with a warning.
    void SetSelectedPage(const std::string& name);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    std::string GetPageName(int index) const;
    bool HasPage(const std::string& name) const;

    EventListener& OnChanged() { return onChanged_; }

    // Applies the selected page to the children's values and to the linked controllers.
    void Apply();

private:
    GComponent& owner_;
    std::string name_;
    std::vector<std::string> pages_;
    std::vector<ControllerLinkDesc> links_;
    int selected_ = 0;
    EventListener onChanged_;
};

}  // namespace platform
