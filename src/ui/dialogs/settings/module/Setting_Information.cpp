/*
 * Connects three buttons to the guide dialog and to the two legal pages opened through MobileBase.
 * All the work is done in OnConstruct, and each click also reports its own tracking id.
 */
#include "ui/dialogs/settings/module/Setting_Information.h"

#include "core/bridge/MobileBase.h"
#include "platform/gui/GButton.h"
#include "services/track/TrackGameCommon.h"
#include "ui/dialogs/guide/GuideDialog.h"

namespace Managers::UI::Dialogs::Settings::Module {

using SDK::Track::GameTrack::TrackGameCommon;

// Each button is wired by itself, so one that is absent from the layout does not affect the
// others. The handlers capture nothing, so they do not rely on this component's state when they
// run.
void Setting_Information::OnConstruct() {
    button_HowToPlay = FindChild<platform::GButton>("Button_HowToPlay");
    button_TermofService = FindChild<platform::GButton>("Button_TermofService");
    button_PrivacyPolicy = FindChild<platform::GButton>("Button_PrivacyPolicy");
    if (button_HowToPlay) {
        button_HowToPlay->OnClick().Add([] {
            Guide::GuideDialog::OpenDialog();
            TrackGameCommon::LoadButtonClick(TrackGameCommon::button_setting_howtoplay);
        });
    }
    // The pages are the Java layer's; it is given no address.
    if (button_TermofService) {
        button_TermofService->OnClick().Add([] {
            MobileApp::MobileBase::OpenTermsServicePage("");
            TrackGameCommon::LoadButtonClick(TrackGameCommon::button_setting_term_of_service);
        });
    }
    if (button_PrivacyPolicy) {
        button_PrivacyPolicy->OnClick().Add([] {
            MobileApp::MobileBase::OpenPrivacyPage("");
            TrackGameCommon::LoadButtonClick(TrackGameCommon::button_setting_privacy_policy);
        });
    }
}

}  // namespace Managers::UI::Dialogs::Settings::Module
