#pragma once

#include <memory>

#include "platform/gui/GList.h"
#include "ui/utils/DialogX.h"

namespace Managers::UI::Dialogs {

// The rating prompt opened from the debug panel: feedback by mail, or close.
class EvaluateDialog : public Utils::DialogX<EvaluateDialog> {
protected:
    void InitData(const Utils::DialogArgs& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

private:
    void OnFeedbackClick();

    // Argument 0: where the prompt was opened from.
    int _enterType = 0;
    std::shared_ptr<platform::GList> listStar;
};

}  // namespace Managers::UI::Dialogs
