#pragma once

#include <memory>

#include "ui/utils/Dialog.h"
#include "ui/utils/DialogManager.h"

namespace Managers::UI::Utils {

// The base of every concrete dialog; T is the dialog class itself.
template <class T>
class DialogX : public Dialog {
public:
    static std::shared_ptr<T> OpenDialog(const DialogArgs& args = {}) {
        return DialogManager::instance().OpenDialog<T>(args);
    }
    static bool isShowing() { return DialogManager::instance().HasDialog<T>(); }
};

}  // namespace Managers::UI::Utils
