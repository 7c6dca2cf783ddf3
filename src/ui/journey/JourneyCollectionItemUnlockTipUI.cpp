/*
 * Announces a newly granted piece, as the last step of the badge's flight. OnEnter binds the parts
 * and blurs the screens below, then SetInfo fills in the piece and plays the sound. OK closes the
 * tip and asks the manager whether the activity is finished; OnExit removes the blur and clears
 * the manager's unlock info.
 */
#include "ui/journey/JourneyCollectionItemUnlockTipUI.h"

#include "core/audio/SAudioManager.h"
#include "journey/JourneyManager.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/Transition.h"
#include "platform/json/TextFormat.h"
#include "services/track/TrackGameCommon.h"
#include "ui/journey/JourneyUITool.h"

namespace Modules::Journey::UI {

using SDK::Track::GameTrack::TrackGameCommon;

void JourneyCollectionItemUnlockTipUI::OnInit() {
    SetContentWith(JourneyManager::uiPackageName, "BadgeUnlocked", FixMode::Center);
}

void JourneyCollectionItemUnlockTipUI::OnEnter() {
    backButton = FindContentChild<platform::GObject>("n11");
    title = FindContentChild<platform::GTextField>("title");
    journeyCollectionItemUI.SetObject(FindContentChild<platform::GComponent>("n12"));
    if (auto* come = contentPane() ? contentPane()->GetTransition("come") : nullptr) come->Play();
    TrackGameCommon::LoadWindowShow(JourneyManager::journeyCollectionItemUnlockTipUIName,
                                    JourneyManager::journeyMainUIName);
    JourneyUITool::BlurScreensUnderTip(true);
}

void JourneyCollectionItemUnlockTipUI::SetInfo(int id) {
    collectionId = id;
    journeyCollectionItemUI.SetInfo(id);
    const auto row = JourneyManager::journeyCollectionItemRecorderMap.find(id);
    // The quality selects the text: 3 gives the key "JourneyCollectionUnlock3". A piece missing
    // from the table falls back to quality 1, so the title still gets a key.
    const int quality = row == JourneyManager::journeyCollectionItemRecorderMap.end() ? 1 : row->second.quality;
    JourneyUITool::SetVar(title.get(), "name",
                          JourneyUITool::LanguageText(platform::Format("JourneyCollectionUnlock{0}", quality)));
    // The sound belongs to SetInfo, so each call plays it, and opening the tip alone stays silent.
    SAudioManager::PlayUISound("CollectionUnlock");
}

void JourneyCollectionItemUnlockTipUI::InitTouchListener() {
    AddButtonClick(backButton, Handler(&JourneyCollectionItemUnlockTipUI::OnOkClick));
}

void JourneyCollectionItemUnlockTipUI::OnOkClick() {
    TrackGameCommon::LoadButtonClick(JourneyManager::journeyCollectionItemUnlockTipUIOkButton,
                                     platform::Format("{0}", collectionId));
    TrackGameCommon::LoadWindowClose(JourneyManager::journeyCollectionItemUnlockTipUIName,
                                     JourneyManager::journeyMainUIName);
    Close();
    // The finish check follows the OK button only; it is not part of OnExit.
    JourneyManager::CheckActivityFinishByLevelComplete();
}

void JourneyCollectionItemUnlockTipUI::OnExit() {
    JourneyUITool::BlurScreensUnderTip(false);
    // Clearing here instead of in the OK handler means the unlock info goes however the tip is
    // closed.
    JourneyManager::ClearUnlockCollectionInfo();
}

}  // namespace Modules::Journey::UI
