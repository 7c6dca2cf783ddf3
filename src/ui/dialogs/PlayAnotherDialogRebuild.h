#pragma once

#include <functional>

#include "ui/utils/PendingDialog.h"

namespace Managers::UI::Dialogs {

// The opener's actions of the no-more-moves dialog.
struct PlayAnotherDialogArgs {
    // The hand was a Journey challenge.
    bool IsCondition = false;
    std::function<void()> OnNewGameClick;
    std::function<void()> OnGoBackClick;

    static const PlayAnotherDialogArgs Default;
};
inline const PlayAnotherDialogArgs PlayAnotherDialogArgs::Default{};

// The no-more-moves dialog.
// Its content comes with the game-flow dialogs; until then opening it shows nothing.
class PlayAnotherDialogRebuild : public Utils::PendingDialog<PlayAnotherDialogRebuild> {};

}  // namespace Managers::UI::Dialogs
