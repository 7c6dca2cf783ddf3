#pragma once

#include <functional>

#include "ui/utils/PendingDialog.h"

namespace Managers::UI::Dialogs {

// The opener's action of the replay confirmation.
struct ReplayArgs {
    std::function<void()> OnReplayClick;

    static const ReplayArgs Default;
};
inline const ReplayArgs ReplayArgs::Default{};

// The replay confirmation.
// Its content comes with the game-flow dialogs; until then opening it shows nothing.
class ReplayDialog : public Utils::PendingDialog<ReplayDialog> {};

}  // namespace Managers::UI::Dialogs
