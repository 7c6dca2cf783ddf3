#pragma once

#include <functional>
#include <memory>

#include "ui/utils/DialogX.h"

namespace Managers::UI::Dialogs {

// The opener's action once the challenge banner has closed.
struct ConditionCompleteDialogArgs {
    std::function<void()> OnCloseCallback;

    static const ConditionCompleteDialogArgs Default;
};
inline const ConditionCompleteDialogArgs ConditionCompleteDialogArgs::Default{};

// The short banner of a won Journey challenge.
// Its content comes with the game-flow dialogs; until then opening it shows nothing.
class ConditionCompleteDialog : public Utils::DialogX<ConditionCompleteDialog> {
public:
    static std::shared_ptr<ConditionCompleteDialog> OpenDialog(const Utils::DialogArgs& /*args*/ = {}) { return nullptr; }

protected:
    void OnInit() override {}
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}
};

}  // namespace Managers::UI::Dialogs
