/*
 * Shows the pieces of the current progress in reverse of their stored order and leads on to the
 * map or the collection. OnEnter copies the pieces and sets the row count, and RenderItem then
 * fills each row from the manager's piece table. Every button reports its tap and the page change
 * to tracking before this screen closes.
 */
#include "ui/journey/JourneyActivityFinishUI.h"

#include "journey/JourneyManager.h"
#include "platform/gui/GList.h"
#include "platform/gui/GLoader.h"
#include "services/track/TrackGameCommon.h"
#include "ui/journey/JourneyCollectionUI.h"

namespace Modules::Journey::UI {

using SDK::Track::GameTrack::TrackGameCommon;

void JourneyActivityFinishUI::OnInit() {
    SetContentWith(JourneyManager::uiPackageName, "JourneyFinishUI", FixMode::Full);
}

void JourneyActivityFinishUI::OnEnter() {
    backButton = FindContentChild<platform::GObject>("backButton");
    getButton = FindContentChild<platform::GObject>("getButton");
    collectionButton = FindContentChild<platform::GObject>("collectionButton");
    scrollView = FindContentChild<platform::GList>("n60");
    // The pieces are copied, so the rows don't depend on the progress object later. With no
    // current progress a new screen has zero rows.
    if (const auto* progress = JourneyManager::CurrentProgress())
        showCollectionList = progress->getCollectionItemDataList;
    if (!scrollView) return;
    scrollView->SetDefaultItem("ui://" + JourneyManager::uiPackageName + "/PaintingItemUIInPanel");
    // The row resource and this renderer are set before the count, so they are in place when rows
    // are asked for.
    scrollView->SetItemRenderer(
        [this](int index, const std::shared_ptr<platform::GObject>& item) { RenderItem(index, item); });
    scrollView->SetNumItems(static_cast<int>(showCollectionList.size()));
}

void JourneyActivityFinishUI::RenderItem(int index, const std::shared_ptr<platform::GObject>& item) {
    // Turns the row index round: with 5 pieces, row 0 shows position 4 and row 4 shows position 0.
    // An index past the end gives a negative position, which is rejected before the vector is
    // read.
    const int position = static_cast<int>(showCollectionList.size()) - 1 - index;
    auto component = std::dynamic_pointer_cast<platform::GComponent>(item);
    if (position < 0 || !component) return;
    const auto row = JourneyManager::journeyCollectionItemRecorderMap.find(showCollectionList[position].id);
    // A piece missing from the table leaves its row's pictures as they were.
    if (row == JourneyManager::journeyCollectionItemRecorderMap.end()) return;
    if (auto image = component->FindChild<platform::GLoader>("image")) image->SetUrl(row->second.imagePath);
    if (auto frame = component->FindChild<platform::GLoader>("frame")) frame->SetUrl(row->second.framePath);
}

void JourneyActivityFinishUI::InitTouchListener() {
    AddButtonClick(backButton, [this] { BackToMap(JourneyManager::journeyActivityFinishUIBackButton); });
    AddButtonClick(getButton, [this] { BackToMap(JourneyManager::journeyActivityFinishUIGetButton); });
    AddButtonClick(collectionButton, Handler(&JourneyActivityFinishUI::OnCollectionClick));
}

// Back and Get differ only in the button id passed in. The close event names the map as the next
// page, and the show event names this screen as the one before it.
void JourneyActivityFinishUI::BackToMap(const std::string& button) {
    TrackGameCommon::LoadButtonClick(button);
    TrackGameCommon::LoadPageClose(JourneyManager::journeyActivityFinishUIName, JourneyManager::journeyMainUIName);
    TrackGameCommon::LoadPageShow(JourneyManager::journeyMainUIName, JourneyManager::journeyActivityFinishUIName);
    Close();
}

// Both page events name the collection instead of the map, since that is the page that follows.
void JourneyActivityFinishUI::OnCollectionClick() {
    TrackGameCommon::LoadButtonClick(JourneyManager::journeyActivityFinishUICollectButton);
    TrackGameCommon::LoadPageClose(JourneyManager::journeyActivityFinishUIName,
                                   JourneyManager::journeyCollectionUIName);
    TrackGameCommon::LoadPageShow(JourneyManager::journeyCollectionUIName, JourneyManager::journeyActivityFinishUIName);
    JourneyCollectionUI::OpenDialog();
    Close();
}

}  // namespace Modules::Journey::UI
