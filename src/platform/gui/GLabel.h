#pragma once

#include <memory>
#include <string>

#include "platform/gui/GComponent.h"

namespace platform {

class GTextField;

// A component that shows a title and an icon: its child "title" (a text field, or anything
// that shows a text) takes the title and its child "icon" (a loader, or anything that shows an
// icon) the icon. Either child may be absent; the values are kept all the same.
class GLabel : public GComponent {
public:
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);
    std::string Text() const override { return title_; }
    void SetText(const std::string& text) override { SetTitle(text); }
    std::string Icon() const override { return icon_; }
    void SetIcon(const std::string& url) override;
    // The child "title" when it is a text field.
    std::shared_ptr<GTextField> GetTextField() const;

protected:
    void SetupKind() override;

private:
    std::weak_ptr<GObject> titleObject_, iconObject_;
    std::string title_, icon_;
};

}  // namespace platform
