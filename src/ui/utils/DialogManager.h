#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/pool/FullTypeName.h"
#include "ui/utils/Dialog.h"

namespace Managers::UI::Utils {

// The registry of open dialogs: at most one per class, under the class's short name, from its
// opening until its Close.
class DialogManager {
public:
    static DialogManager& instance();

    // The registered dialog of class T, or a new one (named after its class) registered and
    // opened with the arguments; an open one is returned untouched.
    template <class T>
    std::shared_ptr<T> OpenDialog(const DialogArgs& args = {});
    // The registered dialog of class T, or null.
    template <class T>
    std::shared_ptr<T> GetDialog() const;
    template <class T>
    bool HasDialog() const {
        return dialogs.contains(DialogName<T>());
    }
    template <class T>
    void CloseDialog();
    void CloseAllDialog();
    bool hasAnyDialog() const { return !dialogs.empty(); }

    // Open's hook; nothing to do.
    void OnDialogOpen(Dialog& dialog);
    // Close's hook: the dialog leaves the registry, so the next opening of its class makes a new one.
    void OnDialogClose(Dialog& dialog);
    // Once a frame: counts the time without a dialog and, after a second of it, runs the first
    // deferred opening.
    void Update();
    void CheckDialogWaitList();
    // Empties the registry and the queue.
    void Clear();
    void ResetForTests();

    // A dialog class's name without its namespaces ("ReplayDialog"), its key in the registry.
    template <class T>
    static const std::string& DialogName();

    float emptyDialogDuration() const { return _emptyDialogDuration; }

    // Deferred openings, run one at a time while no dialog is open.
    std::deque<std::function<void()>> waitCreateDialogList;

private:
    std::map<std::string, std::shared_ptr<Dialog>> dialogs;
    float _emptyDialogDuration = 0;
};

template <class T>
const std::string& DialogManager::DialogName() {
    static const std::string name = [] {
        const std::string& full = ::Utils::FullTypeName<T>();
        const auto dot = full.rfind('.');
        return dot == std::string::npos ? full : full.substr(dot + 1);
    }();
    return name;
}

template <class T>
std::shared_ptr<T> DialogManager::OpenDialog(const DialogArgs& args) {
    const std::string& name = DialogName<T>();
    auto found = dialogs.find(name);
    if (found == dialogs.end()) {
        auto dialog = std::make_shared<T>();
        dialog->SetName(name);
        dialog->SetSceneName(name);
        found = dialogs.emplace(name, std::move(dialog)).first;
    }
    auto dialog = std::static_pointer_cast<T>(found->second);
    dialog->Open(args);
    return dialog;
}

template <class T>
std::shared_ptr<T> DialogManager::GetDialog() const {
    auto found = dialogs.find(DialogName<T>());
    return found == dialogs.end() ? nullptr : std::static_pointer_cast<T>(found->second);
}

template <class T>
void DialogManager::CloseDialog() {
    if (auto dialog = GetDialog<T>(); dialog && dialog->isOpen()) dialog->Close();
}

}  // namespace Managers::UI::Utils
