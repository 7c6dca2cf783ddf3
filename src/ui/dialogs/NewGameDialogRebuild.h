#pragma once

#include <functional>
#include <memory>

#include "ui/utils/DialogX.h"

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
class NewGameDialogRebuild : public Utils::DialogX<NewGameDialogRebuild> {
public:
    static std::shared_ptr<NewGameDialogRebuild> OpenDialog(const Utils::DialogArgs& /*args*/ = {}) { return nullptr; }

protected:
    void OnInit() override {}
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}
};

}  // namespace Managers::UI::Dialogs
