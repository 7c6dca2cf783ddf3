#pragma once

#include <functional>
#include <memory>

#include "ui/utils/DialogX.h"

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
class CompleteDialogRebuild : public Utils::DialogX<CompleteDialogRebuild> {
public:
    static std::shared_ptr<CompleteDialogRebuild> OpenDialog(const Utils::DialogArgs& /*args*/ = {}) { return nullptr; }

protected:
    void OnInit() override {}
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}
};

}  // namespace Managers::UI::Dialogs
