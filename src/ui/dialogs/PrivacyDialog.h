/*
 * Declares a dialog that takes no arguments and does all its work in its button and link handlers,
 * with nothing to do on entering or leaving.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/gui/GObject.h"
#include "ui/utils/DialogX.h"

namespace Managers::UI::Dialogs {

// The privacy question of the debug panel. Declining quits the game.
class PrivacyDialog : public Utils::DialogX<PrivacyDialog> {
public:
    // Static members, so the link handler can read both addresses without holding the dialog.
    static inline const std::string TermsUrl = "https://example.com/klondike/terms";
    static inline const std::string PrivacyUrl = "https://example.com/klondike/privacy";

protected:
    void OnInit() override;
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override;

private:
    void OnAcceptClick();
    void OnDenyClick();

    std::shared_ptr<platform::GObject> button_Accept;
    std::shared_ptr<platform::GObject> button_Deny;
};

}  // namespace Managers::UI::Dialogs
