#pragma once

#include <functional>
#include <memory>

#include "ui/utils/DialogX.h"

namespace Managers::UI::Dialogs {

// The opener's action of the replay confirmation.
struct ReplayArgs {
    std::function<void()> OnReplayClick;

    static const ReplayArgs Default;
};
inline const ReplayArgs ReplayArgs::Default{};

// The replay confirmation.
// Its content comes with the game-flow dialogs; until then opening it shows nothing.
class ReplayDialog : public Utils::DialogX<ReplayDialog> {
public:
    static std::shared_ptr<ReplayDialog> OpenDialog(const Utils::DialogArgs& /*args*/ = {}) { return nullptr; }

protected:
    void OnInit() override {}
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}
};

}  // namespace Managers::UI::Dialogs
