#pragma once

#include <memory>
#include <string>

#include "platform/gui/GComponent.h"
#include "platform/gui/GTextField.h"

namespace Managers::UI::Pages::PlayPageComs {

// The beginner's tip ("GuideTapMoveTip"). Hidden until a tip comes; the next release of a touch
// anywhere hides it again.
class GuideArea : public platform::GComponent {
public:
    // An empty tip hides the area.
    void RefreshUI(const std::string& tipString);
    void OnUpdate() override;

    std::shared_ptr<platform::GTextField> Text_Tips;

protected:
    void OnConstruct() override;
};

}  // namespace Managers::UI::Pages::PlayPageComs
