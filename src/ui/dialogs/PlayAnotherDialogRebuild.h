#pragma once

#include <functional>
#include <memory>

#include "ui/utils/DialogX.h"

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
class PlayAnotherDialogRebuild : public Utils::DialogX<PlayAnotherDialogRebuild> {
public:
    static std::shared_ptr<PlayAnotherDialogRebuild> OpenDialog(const Utils::DialogArgs& /*args*/ = {}) { return nullptr; }

protected:
    void OnInit() override {}
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}
};

}  // namespace Managers::UI::Dialogs
