#pragma once

#include <functional>

#include "ui/utils/DialogX.h"

namespace Managers::UI::Dialogs {

// The opener's action once the challenge banner has closed.
struct ConditionCompleteDialogArgs {
    std::function<void()> OnCloseCallback;

    static const ConditionCompleteDialogArgs Default;
};
inline const ConditionCompleteDialogArgs ConditionCompleteDialogArgs::Default{};

// The short banner of a won Journey challenge: it records the level, stays 2 s and closes itself; the
// opener's action runs after the banner's own leaving steps.
class ConditionCompleteDialog : public Utils::DialogX<ConditionCompleteDialog> {
public:
    static constexpr float ShowDuration = 2;

protected:
    void InitData(const Utils::DialogArgs& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override {}

private:
    ConditionCompleteDialogArgs args = ConditionCompleteDialogArgs::Default;
};

}  // namespace Managers::UI::Dialogs
