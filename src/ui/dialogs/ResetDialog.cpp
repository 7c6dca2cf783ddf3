/*
 * Asks before statistics are reset. The Reset button runs the stored action, while Cancel and
 * Button_Close leave the data alone; all three close the dialog and then report the click. Showing
 * and closing are reported from OnEnter and OnExit with the same window and page names.
 */
#include "ui/dialogs/ResetDialog.h"

#include "core/res/UIPackageNames.h"
#include "services/track/TrackGameCommon.h"

namespace Managers::UI::Dialogs {

using SDK::Track::GameTrack::TrackGameCommon;

namespace {

const std::string& kWindow = TrackGameCommon::window_statistics_reset;
const std::string& kPage = TrackGameCommon::setting_statistics;

}  // namespace

void ResetDialog::InitParam(int draw, std::function<void()> resetData) {
    drawNumber = draw;
    resetDataAction = std::move(resetData);
}

void ResetDialog::OnInit() { SetContentWith(UIPackageNames::Package_Dialog, "ResetDialog", FixMode::Center); }

void ResetDialog::OnEnter() { TrackGameCommon::LoadWindowShow(kWindow, kPage); }

void ResetDialog::OnExit() { TrackGameCommon::LoadWindowClose(kWindow, kPage); }

void ResetDialog::InitTouchListener() {
    // The dialog is gone within Close, so its window event goes out before the button's.
    AddButtonClick("Button_Reset", [this] {
        // Read at click time, since InitParam runs after the dialog opens; it is called before
        // Close, while the member still exists.
        if (resetDataAction) resetDataAction();
        Close();
        TrackGameCommon::LoadButtonClick(TrackGameCommon::button_reset_reset);
    });
    AddButtonClick("Button_Cancel", [this] {
        Close();
        TrackGameCommon::LoadButtonClick(TrackGameCommon::button_reset_cancel);
    });
    AddButtonClick("WindowSmall.Button_Close", [this] {
        Close();
        TrackGameCommon::LoadButtonClick(TrackGameCommon::button_reset_close);
    });
}

}  // namespace Managers::UI::Dialogs
