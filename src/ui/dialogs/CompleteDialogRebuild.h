#pragma once

#include <functional>

#include "ui/utils/PendingDialog.h"

namespace Managers::UI::Dialogs {

// The figures of a won classic hand and the opener's action.
struct CompleteDialogArgs {
    int Score = 0;
    // Seconds.
    int Time = 0;
    int MoveSteps = 0;
    bool IsNewBestScore = false;
    bool IsNewBestTime = false;
    bool IsNewBestMoveSteps = false;
    std::function<void()> OnNewGameClick;

    static const CompleteDialogArgs Default;
};
inline const CompleteDialogArgs CompleteDialogArgs::Default{};

// The result of a won classic hand.
// Its content comes with the game-flow dialogs; until then opening it shows nothing.
class CompleteDialogRebuild : public Utils::PendingDialog<CompleteDialogRebuild> {};

}  // namespace Managers::UI::Dialogs
