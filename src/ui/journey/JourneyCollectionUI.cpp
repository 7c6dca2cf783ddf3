/*
 * Builds a virtual list of journey activities, each entry holding an inner list of the paintings
 * won in it. OnEnter first has BuildEntries work out the shown ids and, per start year, the ids
 * that carry the header and drop the separator; RenderEntry then reads those maps for whichever
 * entry the list asks for. RenderEntry leaves the entry's id and pieces in showActivityId and
 * showCollectionList, from which RenderPainting fills the inner list. A tap on a painting opens
 * the piece tip with the ids last bound to that object.
 */
#include "ui/journey/JourneyCollectionUI.h"

#include <algorithm>
#include <climits>

#include "core/lang/LanguageMgr.h"
#include "journey/JourneyManager.h"
#include "platform/engine/WallClock.h"
#include "platform/gui/GList.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/Transition.h"
#include "platform/json/TextFormat.h"
#include "services/track/TrackGameCommon.h"
#include "ui/journey/JourneyCollectionItemTipUI.h"
#include "ui/journey/JourneyUITool.h"

namespace Modules::Journey::UI {

using SDK::Track::GameTrack::TrackGameCommon;

namespace {

// The year is taken in local time, so an activity starting around New Year can fall under
// different headers in different time zones.
int StartYear(const Config::Recorder::JourneyActivityRecorder& activity) {
    return platform::WallClock::ToLocal(activity.startTime.UtcMs).Year;
}

// Points into the manager's own map, without a copy. Null means that no progress is stored for the
// activity; callers treat it like an empty list.
const std::vector<Config::Data::JourneyCollectionItemData>* PiecesOf(int activityId) {
    const auto progress = JourneyManager::journeyData.journeyActivityDataMap.find(activityId);
    return progress == JourneyManager::journeyData.journeyActivityDataMap.end()
               ? nullptr
               : &progress->second.getCollectionItemDataList;
}

}  // namespace

void JourneyCollectionUI::OnInit() { SetContentWith(JourneyManager::uiPackageName, "Badge", FixMode::Full); }

void JourneyCollectionUI::OnEnter() {
    backButton = FindContentChild<platform::GObject>("n6");
    scrollView = FindContentChild<platform::GList>("n31");
    // Has to run first: the empty-album check and the item count below read what it fills.
    BuildEntries();
    // With no piece won yet the year headers stand over empty frames, not over nothing.
    JourneyUITool::Show(FindContentChild<platform::GObject>("emptyAlbum").get(), firstActivityIdInYearMap.empty());
    if (scrollView) {
        scrollView->SetDefaultItem("ui://" + JourneyManager::uiPackageName + "/CollectionPanelUI");
        scrollView->SetVirtual();
        scrollView->SetItemRenderer(
            [this](int index, const std::shared_ptr<platform::GObject>& item) { RenderEntry(index, item); });
        scrollView->SetNumItems(static_cast<int>(showActivityIdList.size()));
    }
    if (auto* come = contentPane() ? contentPane()->GetTransition("come") : nullptr) come->Play();
}

void JourneyCollectionUI::BuildEntries() {
    const std::int64_t now = platform::WallClock::NowUtcMs();
    for (const auto& [id, activity] : JourneyManager::journeyActivityRecorderMap) {
        const auto* pieces = PiecesOf(id);
        const bool hasPieces = pieces && !pieces->empty();
        if (!hasPieces && now <= activity.startTime.UtcMs) continue;
        const int year = StartYear(activity);
        // Only activities with pieces count here, because the separator is dropped under the
        // lowest such id of a year. If ids 3 and 5 start in one year and only 5 has pieces, the
        // year maps to 5.
        if (hasPieces) {
            auto [first, added] = firstActivityIdInYearMap.emplace(year, id);
            if (!added) first->second = std::min(first->second, id);
        }
        // Here an activity without pieces counts too: the highest id of a year stands on top of
        // its group and carries the year header.
        auto [last, added] = lastActivityIdInYearMap.emplace(year, id);
        if (!added) last->second = std::max(last->second, id);
        showActivityIdList.push_back(id);
    }
    // Ids 3, 5 and 8 become 8, 5, 3. Showing the newest first thus rests on later activities
    // having higher ids.
    std::sort(showActivityIdList.begin(), showActivityIdList.end(), [](int a, int b) { return b < a; });
}

void JourneyCollectionUI::RenderEntry(int index, const std::shared_ptr<platform::GObject>& item) {
    auto entry = std::dynamic_pointer_cast<platform::GComponent>(item);
    if (!entry || index < 0 || index >= static_cast<int>(showActivityIdList.size())) return;
    // RenderPainting reads this member and showCollectionList, which describe only the entry
    // rendered last. The inner list therefore has to be filled before the next entry overwrites
    // them.
    showActivityId = showActivityIdList[index];
    const auto& activity = JourneyManager::journeyActivityRecorderMap.at(showActivityId);
    const int year = StartYear(activity);

    auto header = entry->FindChild<platform::GComponent>("n17");
    JourneyUITool::Show(header.get(), lastActivityIdInYearMap[year] == showActivityId);
    if (auto yearText = header ? header->FindChild<platform::GTextField>("n20") : nullptr)
        yearText->SetText(platform::Format("[color=#e8d778,#d4ae5c]{0}[/color]", year));

    auto name = entry->FindChild<platform::GTextField>("n21");
    auto separator = entry->FindChild<platform::GObject>("n29");
    auto paintings = entry->FindChild<platform::GList>("n30");
    const auto* pieces = PiecesOf(showActivityId);
    const bool hasPieces = pieces && !pieces->empty();
    JourneyUITool::Show(name.get(), hasPieces);
    // hasPieces is tested first, so the year is only looked up when BuildEntries has recorded a
    // first id for it.
    JourneyUITool::Show(separator.get(), hasPieces && firstActivityIdInYearMap[year] != showActivityId);
    if (hasPieces && name) ::LanguageMgr::Instance().SetText(*name, activity.nameLanguage, true);
    // Emptied for an entry without pieces, so that a reused entry object drops the paintings it
    // showed before.
    showCollectionList = hasPieces ? *pieces : std::vector<Config::Data::JourneyCollectionItemData>{};
    if (!paintings) return;
    paintings->SetDefaultItem("ui://" + JourneyManager::uiPackageName + "/PaintingItemUIInPanel");
    paintings->SetItemRenderer(
        [this](int painting, const std::shared_ptr<platform::GObject>& object) { RenderPainting(painting, object); });
    paintings->SetNumItems(static_cast<int>(showCollectionList.size()));
    // The list's height, read below for the entry's bottom, is only right after this.
    paintings->ResizeToFit();
    // The entry ends below its paintings; without any, below its year header or nearly at once.
    const float headerBottom = header && header->Visible() ? header->Y() + header->Height() : 1.0f;
    const float bottom = hasPieces ? paintings->Y() + paintings->Height() : headerBottom;
    // The group fills what is left between its top and the entry's bottom. With a bottom of 1 and
    // a top of 20 that would be -19, hence the limit at 0.
    if (auto group = entry->FindChild<platform::GObject>("n33"))
        group->SetSize(group->Width(), std::max(0.0f, bottom - group->Y()));
    entry->SetSize(entry->Width(), bottom);
}

void JourneyCollectionUI::RenderPainting(int index, const std::shared_ptr<platform::GObject>& item) {
    // Counts from the back: of 4 pieces, index 0 shows position 3 and index 3 shows position 0.
    // Index 4 would give -1 and is ignored.
    const int position = static_cast<int>(showCollectionList.size()) - 1 - index;
    if (position < 0) return;
    auto found = paintingItemInPanelUIMap.find(item);
    if (found == paintingItemInPanelUIMap.end()) {
        // The wrapper is stored first and bound second: SetObject registers a click that captures
        // the wrapper's address, and a map node keeps its address while others are added. Binding
        // a temporary would leave the click with a dangling pointer.
        found = paintingItemInPanelUIMap.emplace(item, PaintingItemInPanelUI{}).first;
        found->second.SetObject(std::dynamic_pointer_cast<platform::GComponent>(item));
    }
    found->second.SetInfo(showActivityId, showCollectionList[position].id);
}

void JourneyCollectionUI::InitTouchListener() {
    AddButtonClick(backButton, Handler(&JourneyCollectionUI::OnBackClick));
}

void JourneyCollectionUI::OnBackClick() {
    TrackGameCommon::LoadButtonClick(JourneyManager::journeyCollectionUIBackButton, JourneyUITool::TotalPieces());
    Close();
}

// Reports the reverse of the pair that JourneyMainUI::OnCollectionClick sends when it opens this
// screen.
void JourneyCollectionUI::OnExit() {
    TrackGameCommon::LoadPageClose(JourneyManager::journeyCollectionUIName, JourneyManager::journeyMainUIName);
    TrackGameCommon::LoadPageShow(JourneyManager::journeyMainUIName, JourneyManager::journeyCollectionUIName);
}

void JourneyCollectionUI::OnCloseAnimationFinish() { JourneyUITool::PlayOutThenDispose(*this); }

void JourneyCollectionUI::SetBlur(bool blur) { JourneyUITool::SetBlur(*this, blur); }

void JourneyCollectionUI::PaintingItemInPanelUI::SetObject(const std::shared_ptr<platform::GComponent>& component) {
    gObject = component;
    if (!gObject) return;
    image = gObject->FindChild<platform::GLoader>("image");
    frame = gObject->FindChild<platform::GLoader>("frame");
    // Each object is bound once per opening, so the click is added once.
    if (frame) frame->OnClick().Add([this] { ClickCallback(); });
}

// The ids are stored before the lookup, so the click follows the latest binding even when the
// piece has no record.
void JourneyCollectionUI::PaintingItemInPanelUI::SetInfo(int activity, int collection) {
    activityId = activity;
    collectionId = collection;
    const auto row = JourneyManager::journeyCollectionItemRecorderMap.find(collection);
    if (row == JourneyManager::journeyCollectionItemRecorderMap.end()) return;
    if (image) image->SetUrl(row->second.imagePath);
    if (frame) frame->SetUrl(row->second.framePath);
}

void JourneyCollectionUI::PaintingItemInPanelUI::ClickCallback() {
    TrackGameCommon::LoadButtonClick(JourneyManager::journeyCollectionUIItemButton,
                                     platform::Format("{0}", collectionId));
    TrackGameCommon::LoadWindowShow(JourneyManager::journeyCollectionItemTipUIName,
                                    JourneyManager::journeyCollectionUIName);
    if (auto tip = JourneyCollectionItemTipUI::OpenDialog()) tip->SetInfo(activityId, collectionId);
}

}  // namespace Modules::Journey::UI
