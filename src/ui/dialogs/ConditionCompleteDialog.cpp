/*
 * Shows a banner that has no buttons and ends by a timer. Entering it records the challenge as
 * complete, starts the delay and plays a sound. When the delay ends, the dialog closes and then
 * calls the opener's callback. Leaving it reports the return to the Journey play page.
 */
#include "ui/dialogs/ConditionCompleteDialog.h"

#include "core/audio/SAudioManager.h"
#include "core/res/UIPackageNames.h"
#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "journey/JourneyManager.h"
#include "services/track/TrackGameCommon.h"

namespace Managers::UI::Dialogs {

using Modules::Journey::JourneyManager;
using SDK::Track::GameTrack::TrackGameCommon;

void ConditionCompleteDialog::InitData(const Utils::DialogArgs& dialogArgs) {
    args = ArgsRecord<ConditionCompleteDialogArgs>(dialogArgs);
}

void ConditionCompleteDialog::OnInit() {
    SetContentWith(UIPackageNames::Package_Dialog, "ConditionCompleteDialog", FixMode::Center);
}

void ConditionCompleteDialog::OnEnter() {
    // Done on entry and not in the delayed step, so the record does not depend on the banner
    // staying open for its full time.
    JourneyManager::Complete();
    // The delay runs on the content pane, or on the dialog itself when the item is missing, so that the
    // banner always closes and hands back to the opener.
    const std::shared_ptr<platform::GObject> holder =
        contentPane() ? std::static_pointer_cast<platform::GObject>(contentPane()) : shared_from_this();
    auto delay = ::Utils::TW::RunTween(::Utils::GObjectTweenTarget::Of(holder), ::Utils::TW::Delay(ShowDuration));
    if (delay)
        delay->OnComplete([weak = weak_from_this()] {
            // The locked pointer keeps the dialog alive until this callback returns, even if Close
            // drops the last other reference. A dialog disposed earlier is left alone, and its
            // callback is not run.
            auto self = std::static_pointer_cast<ConditionCompleteDialog>(weak.lock());
            if (!self || self->IsDisposed()) return;
            // Copied before Close so that the call below does not depend on the state of the
            // closed dialog.
            const auto callback = self->args.OnCloseCallback;
            self->Close();
            if (callback) callback();
        });
    SAudioManager::PlayUISound("ConditionCompleteUI");
}

void ConditionCompleteDialog::OnExit() {
    TrackGameCommon::LoadPageClose(JourneyManager::journeyConditionCompleteUIName, JourneyManager::journeyPlayUIName);
    TrackGameCommon::LoadPageShow(JourneyManager::journeyPlayUIName, JourneyManager::journeyConditionCompleteUIName);
}

}  // namespace Managers::UI::Dialogs
