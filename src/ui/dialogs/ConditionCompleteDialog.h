#pragma once

#include <functional>

#include "ui/utils/PendingDialog.h"

namespace Managers::UI::Dialogs {

// The opener's action once the challenge banner has closed.
struct ConditionCompleteDialogArgs {
    std::function<void()> OnCloseCallback;

    static const ConditionCompleteDialogArgs Default;
};
inline const ConditionCompleteDialogArgs ConditionCompleteDialogArgs::Default{};

// The short banner of a won Journey challenge.
// Its content comes with the game-flow dialogs; until then opening it shows nothing.
class ConditionCompleteDialog : public Utils::PendingDialog<ConditionCompleteDialog> {};

}  // namespace Managers::UI::Dialogs
