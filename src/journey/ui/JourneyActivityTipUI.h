#pragma once

#include <functional>
#include <memory>

#include "ui/utils/DialogX.h"

namespace Modules::Journey::UI {

// The new-activity tip. Its content comes with the Journey dialogs; until then opening it shows
// nothing.
class JourneyActivityTipUI : public Managers::UI::Utils::DialogX<JourneyActivityTipUI> {
public:
    static std::shared_ptr<JourneyActivityTipUI> OpenDialog(const Managers::UI::Utils::DialogArgs& /*args*/ = {})
    {
        return nullptr;
    }

    // The opener's action of the start button.
    std::function<void()> startClickCallback;

protected:
    void OnInit() override {}
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}
};

}  // namespace Modules::Journey::UI
