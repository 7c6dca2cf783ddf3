#pragma once

#include <memory>

#include "ui/utils/DialogX.h"

namespace Managers::UI::Utils {

// A dialog whose content is not built yet: opening it shows nothing and gives no dialog, so the
// opener goes on as if it had not been asked for (no modal layer left over the table).
template <class T>
class PendingDialog : public DialogX<T> {
public:
    static std::shared_ptr<T> OpenDialog(const DialogArgs& /*args*/ = {}) { return nullptr; }

protected:
    void OnInit() override {}
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}
};

}  // namespace Managers::UI::Utils
