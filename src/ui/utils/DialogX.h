#pragma once

#include <functional>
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

protected:
    // A handler that reaches the dialog only while it lives.
    std::function<void()> Handler(void (T::*method)()) {
        return [weak = std::weak_ptr<T>(std::static_pointer_cast<T>(this->shared_from_this())), method] {
            if (auto self = weak.lock(); self && !self->IsDisposed()) (self.get()->*method)();
        };
    }
};

}  // namespace Managers::UI::Utils
