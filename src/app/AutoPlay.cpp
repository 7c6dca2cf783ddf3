#include "app/AutoPlay.h"

#include <memory>
#include <string_view>

#include "game/control/ClassicGame.h"
#include "game/ostrin/OstrinHandler.h"
#include "platform/gui/GRoot.h"
#include "ui/dialogs/CompleteDialogRebuild.h"
#include "ui/dialogs/NewGameDialogRebuild.h"
#include "ui/dialogs/PlayAnotherDialogRebuild.h"
#include "ui/loading/UI_LoadingPrivacyDialog.h"
#include "ui/pages/PlayPage.h"
#include "ui/pages/PlayPageComs/ToolsArea.h"
#include "ui/utils/DialogManager.h"

namespace {

using Managers::UI::Utils::DialogManager;

// Taps the named button of the dialog T when it is open and done opening; whether it did.
template <class T>
bool TapInDialog(std::string_view button) {
    const auto dialog = DialogManager::instance().GetDialog<T>();
    if (!dialog || !dialog->isOpen()) return false;
    const auto control = dialog->template FindContentChild<platform::GObject>(button);
    if (!control) return false;
    control->OnClick().Call();
    return true;
}

}  // namespace

AutoPlay::AutoPlay(float speed) { OstrinHandler::timeScale = speed; }

void AutoPlay::OnFrame() {
    namespace Dialogs = Managers::UI::Dialogs;
    auto& root = platform::GRoot::Instance();
    if (const auto consent = root.FirstChildOf<Loading::UI_LoadingPrivacyDialog>(); consent && consent->m_m_btnYes) {
        consent->m_m_btnYes->OnClick().Call();
        return;
    }
    if (TapInDialog<Dialogs::CompleteDialogRebuild>("Button_NewGame") ||
        TapInDialog<Dialogs::PlayAnotherDialogRebuild>("Button_NewGame") ||
        TapInDialog<Dialogs::NewGameDialogRebuild>("Button_NewGame"))
        return;
    const ClassicGame* game = ClassicGame::Running();
    const bool idle = game && game->Machine().CurrentStateType() == EGameState::Idle;
    // The table switches the auto-player off when it enters Idle, and the auto-player itself when it
    // finds nothing to do: on again for the next frame, as from the debug panel.
    _stuckFrames = idle && !OstrinHandler::enable ? _stuckFrames + 1 : 0;
    OstrinHandler::SetEnableByDebug(true);
    if (_stuckFrames < StuckFrames) return;
    _stuckFrames = 0;
    if (const auto page = root.FirstChildOf<Managers::UI::Pages::PlayPage>(); page && page->gamePanelRef() && page->gamePanelRef()->ToolsArea)
        page->gamePanelRef()->ToolsArea->button_Game->OnClick().Call();
}
