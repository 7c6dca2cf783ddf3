#pragma once

#include <functional>

#include "ui/utils/DialogX.h"

namespace Managers::UI::Dialogs {

// The opener's action of the replay confirmation.
struct ReplayArgs {
    std::function<void()> OnReplayClick;

    static const ReplayArgs Default;
};
inline const ReplayArgs ReplayArgs::Default{};

// The replay confirmation: restarts the hand from its deal, or goes back to it. However it closes,
// the hand resumes.
class ReplayDialog : public Utils::DialogX<ReplayDialog> {
protected:
    void InitData(const Utils::DialogArgs& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;

private:
    void OnReplayClick();
    void OnCancelClick();
    void OnCloseClick();

    ReplayArgs args = ReplayArgs::Default;
};

}  // namespace Managers::UI::Dialogs
