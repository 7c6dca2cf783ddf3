#pragma once

#include <functional>

#include "ui/utils/DialogX.h"

namespace Managers::UI::Dialogs {

// The statistics-reset confirmation, opened by a statistics panel, which then hands it the draw
// mode and the reset through InitParam. Without InitParam its Reset button resets nothing.
class ResetDialog : public Utils::DialogX<ResetDialog> {
public:
    void InitParam(int draw, std::function<void()> resetData);

    int drawNumber = 0;
    std::function<void()> resetDataAction;

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;
};

}  // namespace Managers::UI::Dialogs
