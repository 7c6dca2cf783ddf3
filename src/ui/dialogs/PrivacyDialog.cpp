/*
 * Puts the consent question to the player, stores the answer through MobileBase and closes.
 * Accepting leaves the app running; denying stores the refusal, closes the dialog and starts a
 * routine that quits the app on a later frame. The link text opens one of two pages through
 * UrlOpener and leaves the dialog open.
 */
#include "ui/dialogs/PrivacyDialog.h"

#include "core/bridge/MobileBase.h"
#include "core/res/UIPackageNames.h"
#include "platform/engine/App.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/UrlOpener.h"
#include "platform/gui/EventContext.h"
#include "platform/gui/GRichTextField.h"
#include "services/track/TrackGameCommon.h"

namespace Managers::UI::Dialogs {

namespace {

// The quit waits for the next frame, so the click and the frame that took it end first and the
// quit then runs the whole way out, writing the saves.
platform::Routine QuitNextFrame() {
    const int64_t clickFrame = platform::Time::FrameCount();
    // A click taken in frame 100 lets the quit through once the count reads 101 or more. The
    // routine keeps nothing of the dialog, which has been told to close by then.
    co_await platform::Until{[clickFrame] { return platform::Time::FrameCount() > clickFrame; }};
    platform::App::Instance().RequestQuit();
}

}  // namespace

void PrivacyDialog::OnInit() { SetContentWith(UIPackageNames::Package_Dialog, "PrivacyDialog", FixMode::Center); }

void PrivacyDialog::InitTouchListener() {
    button_Accept = AddButtonClick("Button_Accept", Handler(&PrivacyDialog::OnAcceptClick));
    button_Deny = AddButtonClick("Button_Deny", Handler(&PrivacyDialog::OnDenyClick));
    if (auto text = FindContentChild<platform::GRichTextField>("Text_Describute")) {
        // Captures nothing of the dialog; a link with other data opens nothing.
        text->OnClickLink().Add([](platform::EventContext& context) {
            if (context.Data() == "link1")
                platform::UrlOpener::Open(TermsUrl);
            else if (context.Data() == "link2")
                platform::UrlOpener::Open(PrivacyUrl);
        });
    }
}

void PrivacyDialog::OnAcceptClick() {
    MobileApp::MobileBase::SetUserConsent(true);
    Close();
    SDK::Track::GameTrack::TrackGameCommon::LoadButtonClick(SDK::Track::GameTrack::TrackGameCommon::button_reset_reset);
}

void PrivacyDialog::OnDenyClick() {
    MobileApp::MobileBase::SetUserConsent(false);
    Close();
    platform::Routines::Instance().Start(QuitNextFrame());
}

}  // namespace Managers::UI::Dialogs
