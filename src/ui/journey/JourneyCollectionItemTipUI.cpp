/*
 * Displays one won piece with its activity's name and its unlock date. The opener calls SetInfo
 * after OnEnter has bound the text fields and the badge, since values set earlier would have
 * nowhere to go. The screens underneath are blurred on entry and restored on exit, and the OK
 * button reports the piece before closing.
 */
#include "ui/journey/JourneyCollectionItemTipUI.h"

#include "journey/JourneyManager.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/Transition.h"
#include "platform/json/TextFormat.h"
#include "services/track/TrackGameCommon.h"
#include "ui/journey/JourneyCollectionUI.h"
#include "ui/journey/JourneyUITool.h"

namespace Modules::Journey::UI {

using SDK::Track::GameTrack::TrackGameCommon;

void JourneyCollectionItemTipUI::OnInit() {
    SetContentWith(JourneyManager::uiPackageName, "BadgeDisplay", FixMode::Center);
}

void JourneyCollectionItemTipUI::OnEnter() {
    nameText = FindContentChild<platform::GTextField>("title");
    timeText = FindContentChild<platform::GTextField>("n10");
    backButton = FindContentChild<platform::GObject>("n11");
    // The badge accepts a null component, so a layout without "n12" still shows the texts.
    journeyCollectionItemUI.SetObject(FindContentChild<platform::GComponent>("n12"));
    if (auto* come = contentPane() ? contentPane()->GetTransition("come") : nullptr) come->Play();
    JourneyUITool::BlurScreensUnderTip(true);
}

void JourneyCollectionItemTipUI::SetInfo(int activityId, int id) {
    collectionId = id;
    const auto activity = JourneyManager::journeyActivityRecorderMap.find(activityId);
    // An unknown activity leaves the title as it was, while the date and the badge are still
    // filled.
    if (activity != JourneyManager::journeyActivityRecorderMap.end())
        JourneyUITool::SetVar(nameText.get(), "name", JourneyUITool::LanguageText(activity->second.nameLanguage));
    if (timeText) timeText->SetText(JourneyUITool::FormatDate(JourneyManager::GetCollectionItemUnlockTime(id).UtcMs));
    journeyCollectionItemUI.SetInfo(id);
    // SetInfo changes only the id and pictures, so the lock is hidden separately.
    journeyCollectionItemUI.SetLock(false);
}

void JourneyCollectionItemTipUI::InitTouchListener() {
    AddButtonClick(backButton, Handler(&JourneyCollectionItemTipUI::OnOkClick));
}

void JourneyCollectionItemTipUI::OnOkClick() {
    // The piece id goes along as text, so id 12 is sent as "12".
    TrackGameCommon::LoadButtonClick(JourneyManager::journeyCollectionItemTipUIOkButton,
                                     platform::Format("{0}", collectionId));
    // This tip can lie over the collection or the main screen; the one reported is picked by
    // whether the collection is showing at the tap.
    TrackGameCommon::LoadWindowClose(
        JourneyManager::journeyCollectionItemTipUIName,
        JourneyCollectionUI::isShowing() ? JourneyManager::journeyCollectionUIName : JourneyManager::journeyMainUIName);
    Close();
}

// Undoes the blur from OnEnter here, not in the OK handler, so that it doesn't depend on how the
// tip was closed.
void JourneyCollectionItemTipUI::OnExit() { JourneyUITool::BlurScreensUnderTip(false); }

}  // namespace Modules::Journey::UI
