#pragma once

#include <functional>

#include "ui/utils/PendingDialog.h"

namespace Managers::UI::Dialogs {

// The opener's actions of the new-game dialog.
struct NewGameArgs {
    std::function<void()> OnNewGameClick;
    std::function<void()> OnResumeClick;
    std::function<void()> OnCancelClick;

    static const NewGameArgs Default;
};
inline const NewGameArgs NewGameArgs::Default{};

// The new-game dialog with the draw-1/draw-3 switch.
// Its content comes with the game-flow dialogs; until then opening it shows nothing.
class NewGameDialogRebuild : public Utils::PendingDialog<NewGameDialogRebuild> {};

}  // namespace Managers::UI::Dialogs
