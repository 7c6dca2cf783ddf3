/*
 * Presents the current activity and offers to start it or leave it for later. OnEnter fills the
 * texts and picture, and the two buttons report different destinations to tracking before closing.
 * Only the start button runs the opener's callback, while OnExit records the tip as shown
 * whichever button was used.
 */
#include "ui/journey/JourneyActivityTipUI.h"

#include "core/lang/LanguageMgr.h"
#include "journey/JourneyManager.h"
#include "platform/gui/GLoader.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/Transition.h"
#include "services/track/TrackGameCommon.h"
#include "ui/journey/JourneyUITool.h"

namespace Modules::Journey::UI {

using SDK::Track::GameTrack::TrackGameCommon;

namespace {
const std::string kMainPage = "main_page";
}

void JourneyActivityTipUI::OnInit() { SetContentWith(JourneyManager::uiPackageName, "Journey_Acti", FixMode::Center); }

void JourneyActivityTipUI::OnEnter() {
    closeButton = FindContentChild<platform::GObject>("n8");
    startButton = FindContentChild<platform::GObject>("n6");
    nameText = FindContentChild<platform::GTextField>("nameText");
    infoText = FindContentChild<platform::GTextField>("infoText");
    image = FindContentChild<platform::GLoader>("image");
    // The content pane is tested first, as GetTransition can't be called on a null pane; a layout
    // without "come" just appears without the animation.
    if (auto* come = contentPane() ? contentPane()->GetTransition("come") : nullptr) come->Play();
    TrackGameCommon::LoadWindowShow(JourneyManager::journeyActivityTipUIName, kMainPage);
    const auto* activity = JourneyManager::CurrentActivity();
    // The window has already been reported as shown by now; without an activity the texts and
    // picture keep what the layout gave them.
    if (!activity) return;
    if (nameText) ::LanguageMgr::Instance().SetText(*nameText, activity->nameLanguage, true);
    if (infoText) ::LanguageMgr::Instance().SetText(*infoText, activity->infoLanguage, true);
    if (image) image->SetUrl(activity->image);
}

void JourneyActivityTipUI::InitTouchListener() {
    AddButtonClick(startButton, Handler(&JourneyActivityTipUI::OnStartClick));
    AddButtonClick(closeButton, Handler(&JourneyActivityTipUI::OnLaterClick));
}

// Start counts as entering the journey's main page, so that page is reported as shown and the
// tip's close names it as the destination.
void JourneyActivityTipUI::OnStartClick() {
    TrackGameCommon::LoadButtonClick(JourneyManager::journeyActivityTipUIStartButton);
    TrackGameCommon::LoadPageShow(JourneyManager::journeyMainUIName, JourneyManager::journeyActivityTipUIName);
    TrackGameCommon::LoadWindowClose(JourneyManager::journeyActivityTipUIName, JourneyManager::journeyMainUIName);
    // Calling an empty std::function throws, so an opener that set no callback is allowed for. It
    // runs before Close, while the dialog that owns it is still open.
    if (startClickCallback) startClickCallback();
    Close();
}

// Later leads back to the page the tip was opened over, so no page show is reported and the
// callback is not run.
void JourneyActivityTipUI::OnLaterClick() {
    TrackGameCommon::LoadButtonClick(JourneyManager::journeyActivityTipUILaterButton);
    TrackGameCommon::LoadWindowClose(JourneyManager::journeyActivityTipUIName, kMainPage);
    Close();
}

void JourneyActivityTipUI::OnExit() { JourneyManager::SetHaveShowActivityTip(); }

void JourneyActivityTipUI::OnCloseAnimationFinish() { JourneyUITool::PlayOutThenDispose(*this); }

}  // namespace Modules::Journey::UI
