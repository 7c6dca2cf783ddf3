/*
 * Keeps the open dialogs and releases deferred openings one by one. Update counts the time without
 * a dialog, and after a second CheckDialogWaitList runs the first waiting action. Close reports
 * back through OnDialogClose, which is what empties the registry again.
 */
#include "ui/utils/DialogManager.h"

#include <vector>

#include "platform/engine/Time.h"

namespace Managers::UI::Utils {

DialogManager& DialogManager::instance() {
    static DialogManager manager;
    return manager;
}

void DialogManager::CloseAllDialog() {
    if (dialogs.empty()) return;
    // Each Close takes its dialog out of the registry.
    std::vector<std::shared_ptr<Dialog>> open;
    for (const auto& [name, dialog] : dialogs) open.push_back(dialog);
    // Works on a copy, because each Close erases from the map being walked.
    for (const auto& dialog : open) dialog->Close();
}

void DialogManager::OnDialogOpen(Dialog& dialog) { (void)dialog; }

void DialogManager::OnDialogClose(Dialog& dialog) {
    // Only the registered one: a dialog opened outside the registry leaves it alone.
    if (auto found = dialogs.find(dialog.Name()); found != dialogs.end() && found->second.get() == &dialog)
        dialogs.erase(found);
}

void DialogManager::CheckDialogWaitList() {
    if (!dialogs.empty() || waitCreateDialogList.empty()) return;
    auto action = std::move(waitCreateDialogList.front());
    waitCreateDialogList.pop_front();
    if (action) action();
}

void DialogManager::Update() {
    if (!dialogs.empty()) {
        _emptyDialogDuration = 0;
        return;
    }
    _emptyDialogDuration += platform::Time::DeltaTime();
    if (_emptyDialogDuration >= 1 && !waitCreateDialogList.empty()) CheckDialogWaitList();
    // An action that opened a dialog restarts the count; one that opened nothing leaves it, so the
    // next action runs on the following frame.
    if (!dialogs.empty()) _emptyDialogDuration = 0;
}

void DialogManager::Clear() {
    dialogs.clear();
    waitCreateDialogList.clear();
}

void DialogManager::ResetForTests() {
    Clear();
    _emptyDialogDuration = 0;
}

}  // namespace Managers::UI::Utils
