#pragma once

#include <memory>

#include "ui/utils/DialogX.h"

namespace Managers::UI::Dialogs::Settings {

// The settings screen. Its content comes with the settings panels; until then opening it shows
// nothing.
class SettingsPanel : public Utils::DialogX<SettingsPanel> {
public:
    static std::shared_ptr<SettingsPanel> OpenDialog(const Utils::DialogArgs& /*args*/ = {}) { return nullptr; }

protected:
    void OnInit() override {}
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}
};

}  // namespace Managers::UI::Dialogs::Settings
