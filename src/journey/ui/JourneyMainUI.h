#pragma once

#include <functional>
#include <memory>

#include "ui/utils/DialogX.h"

namespace Modules::Journey::UI {

// The opener's actions of the Journey map.
struct JourneyArgs {
    std::function<void()> OnJourneyPlayClick;
    std::function<void()> OnJourneyMainUICloseClick;

    static const JourneyArgs Default;
};
inline const JourneyArgs JourneyArgs::Default{};

// The Journey map. Its content comes with the Journey screens; until then opening it shows nothing.
class JourneyMainUI : public Managers::UI::Utils::DialogX<JourneyMainUI> {
public:
    static std::shared_ptr<JourneyMainUI> OpenDialog(const Managers::UI::Utils::DialogArgs& /*args*/ = {})
    {
        return nullptr;
    }

protected:
    void OnInit() override {}
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}
};

}  // namespace Modules::Journey::UI
