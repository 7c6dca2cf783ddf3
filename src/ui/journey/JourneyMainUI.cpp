/*
 * Runs the journey map: a list of path segments with the last levels at index 0 and the first
 * levels at the highest index, under a header showing the next piece to win. OnEnter binds the
 * children, sets up the list and fills it through RefreshInfo; ItemUrl and ScrollViewItemRenderer
 * then serve the segments. The markers unlockLevel and unlockCollectionId in the manager's data
 * steer the replay: while either is set the list takes no touch, and the piece's part comes before
 * the level's. Screens underneath are hidden once the map has come in and shown again when it
 * closes.
 */
#include "ui/journey/JourneyMainUI.h"

#include "core/DeviceOrientationChecker.h"
#include "core/audio/SAudioManager.h"
#include "journey/JourneyManager.h"
#include "platform/engine/WallClock.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GList.h"
#include "platform/gui/GProgressBar.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/Transition.h"
#include "platform/json/TextFormat.h"
#include "services/track/TrackGameCommon.h"
#include "ui/journey/JourneyCollectionUI.h"
#include "ui/journey/JourneyUITool.h"

namespace Modules::Journey::UI {

using SDK::Track::GameTrack::TrackGameCommon;

namespace {

const std::string kProgressUpSound = "JourneyProgressUp";

// True when a new level is still to be replayed but no piece is waiting. With a piece waiting too,
// the level's turn comes after the piece marker is cleared.
bool LevelMarkerOnly() {
    const auto& data = JourneyManager::journeyData;
    return data.unlockLevel != 0 && data.unlockCollectionId == 0;
}

bool NoMarker() {
    const auto& data = JourneyManager::journeyData;
    return data.unlockLevel == 0 && data.unlockCollectionId == 0;
}

// 0 stands both for a level without a piece and for an id without a record, so callers can probe
// ids freely.
int PieceAt(int globalLevelId) {
    const auto row = JourneyManager::journeyLevelRecorderMap.find(globalLevelId);
    return row == JourneyManager::journeyLevelRecorderMap.end() ? 0 : row->second.collectionId;
}

}  // namespace

void JourneyMainUI::InitData(const Managers::UI::Utils::DialogArgs& args) { _args = ArgsRecord<JourneyArgs>(args); }

void JourneyMainUI::OnInit() { SetContentWith(JourneyManager::uiPackageName, "JourneyMainUI", FixMode::Full); }

void JourneyMainUI::OnEnter() {
    BindChildren();
    if (scrollView) {
        scrollView->SetItemProvider([this](int index) { return ItemUrl(index); });
        scrollView->SetDefaultItem("ui://" + JourneyManager::uiPackageName + "/JourneyLevelItemUI2");
        scrollView->SetItemRenderer(
            [this](int index, const std::shared_ptr<platform::GObject>& item) { ScrollViewItemRenderer(index, item); });
        scrollView->SetVirtual();
    }
    // Chooses the layout page before RefreshInfo fills and scrolls the list, so that the first
    // scroll already works with that layout.
    DeviceOrientationCallback();
    if (auto* checker = ::Utils::DeviceOrientationChecker::Instance)
        orientationChange = checker->OnChangeAdapter.Add(Handler(&JourneyMainUI::DeviceOrientationCallback));
    // If a piece is waiting as well, the sound is left to CollectionUnlockAnimationFinishCallback,
    // which makes the same test once the piece is done.
    if (LevelMarkerOnly()) SAudioManager::PlayUISound(kProgressUpSound);
    RefreshInfo();
    JourneyManager::timer.SetTimer(1, Handler(&JourneyMainUI::RefreshTime), timerKey, 0);
    // The screens underneath stay visible until the map has finished coming in; hiding them
    // earlier would leave a gap behind the moving map.
    if (transition_Come) {
        transition_Come->Play(Handler(&JourneyMainUI::HideCovered));
    } else {
        HideCovered();
    }
    JourneyManager::EnterJourney();
    unlockFinish = JourneyManager::collectionUnlockAnimationFinishCallback.Add(
        Handler(&JourneyMainUI::CollectionUnlockAnimationFinishCallback));
}

void JourneyMainUI::BindChildren() {
    nameText = FindContentChild<platform::GTextField>("title");
    backButton = FindContentChild<platform::GObject>("backButton");
    startButton = FindContentChild<platform::GObject>("startButton");
    timeText = FindContentChild<platform::GTextField>("n30");
    collectionButton = FindContentChild<platform::GComponent>("n3");
    scrollView = FindContentChild<platform::GList>("n59");
    journeyCollectionItemUI.SetObject(FindContentChild<platform::GComponent>("n57"));
    journeyCollectionItemUI.SetClick(Handler(&JourneyMainUI::ScrollToNextCollection));
    progressBar = FindContentChild<platform::GProgressBar>("n58");
    nextCaption = FindContentChild<platform::GObject>("nextLabel");
    layoutController = contentPane() ? contentPane()->GetController("layout") : nullptr;
    transition_Come = contentPane() ? contentPane()->GetTransition("come") : nullptr;
}

void JourneyMainUI::RefreshInfo() {
    journeyActivityRecorder = JourneyManager::CurrentActivity();
    const auto* progress = JourneyManager::CurrentProgress();
    if (!journeyActivityRecorder || !progress) return;
    const int n = journeyActivityRecorder->LevelCount();
    const int c = progress->currentLevel;
    JourneyUITool::SetVar(nameText.get(), "name", JourneyUITool::LanguageText(journeyActivityRecorder->nameLanguage));
    RefreshTime();
    if (startButton) {
        // The current level counts from 1 and reaches n + 1 when all levels are done; there is
        // nothing left to start then.
        startButton->SetVisible(c <= n);
        if (auto component = std::dynamic_pointer_cast<platform::GComponent>(startButton))
            JourneyUITool::SetVar(component->FindChild<platform::GTextField>("title").get(), "level",
                                  platform::Format("{0}", c));
    }
    RefreshCollectionItem();
    // The start segment holds levels 1 to 3, each middle one six levels and the end segment the
    // last three. With 30 levels that is 30 / 6 + 1 = 6 items: 1-3, 4-9, 10-15, 16-21, 22-27 and
    // 28-30. ItemUrl and the renderer depend on this number, so it is set before the list is
    // filled.
    showNodeNumber = n / 6 + 1;
    if (scrollView) {
        scrollView->SetNumItems(showNodeNumber);
        UpdateListTouch();
        ScrollToCurrentLevel();
    }
    if (collectionButton) {
        if (auto* button = collectionButton->GetController("button"))
            button->SetSelectedPage(JourneyManager::journeyData.haveCollectionRemind ? "haveRemind" : "normal");
    }
}

void JourneyMainUI::ScrollToCurrentLevel() {
    const auto* progress = JourneyManager::CurrentProgress();
    if (!scrollView || !journeyActivityRecorder || !progress) return;
    const int n = journeyActivityRecorder->LevelCount();
    const int c = progress->currentLevel;
    if (c < 4) {
        scrollView->ScrollToView(showNodeNumber - 1);
    } else if (c < n - 3) {
        // With 30 levels and level 14 current, this is 6 - 10 / 6 - 2 = 3, the segment of levels
        // 10 to 15. The remainder of 10 by 6 is 4, so the view then moves up a little further.
        scrollView->ScrollToView(showNodeNumber - (c - 4) / 6 - 2);
        // The level sits in the upper half of its segment (the remainders 3, 4 and 5).
        if (static_cast<float>((c - 4) % 6) / 6 > 0.48f) {
            auto* pane = scrollView->GetScrollPane();
            if (pane) pane->SetPosY(pane->PosY() - UpperHalfScroll);
        }
    } else {
        scrollView->ScrollToView(0);
    }
    // A piece granted by the last level of a segment sits in the segment below the current
    // level's: its flight (which the line waits for) plays only in view.
    if (const auto& data = JourneyManager::journeyData; data.unlockCollectionId != 0 && data.unlockLevel > 1)
        scrollView->ScrollToView(IndexOfLevel(data.unlockLevel - 1));
}

// Uses the activity kept by RefreshInfo, so the timer's calls do nothing until one is set.
// RefreshInfo also calls it directly, which shows the time without waiting for the first tick.
void JourneyMainUI::RefreshTime() {
    if (!timeText || !journeyActivityRecorder) return;
    timeText->SetText(
        JourneyManager::RemainTimeText(platform::WallClock::NowUtcMs(), journeyActivityRecorder->endTime.UtcMs));
}

void JourneyMainUI::RefreshCollectionItem() {
    const auto* activity = JourneyManager::CurrentActivity();
    const auto* progress = JourneyManager::CurrentProgress();
    auto* badge = journeyCollectionItemUI.Object().get();
    const auto hide = [&] {
        JourneyUITool::Show(badge, false);
        JourneyUITool::Show(progressBar.get(), false);
        JourneyUITool::Show(nextCaption.get(), false);
    };
    if (!activity || !progress) return hide();
    const int c = progress->currentLevel;
    const int x = activity->levelRange.x;
    const auto& data = JourneyManager::journeyData;
    // Global ids start at x for level 1, so level c has the id x + c - 1. This loop walks down
    // from level c - 1 to the nearest level with a piece; 0 remains if there is none.
    int previous = 0;
    for (int g = x + c - 2; g >= x; --g) {
        if (PieceAt(g) != 0) {
            previous = activity->LevelNumber(g);
            break;
        }
    }
    for (int g = x + c - 1; g <= activity->levelRange.y; ++g) {
        const int piece = PieceAt(g);
        if (piece == 0) continue;
        // The header stays away on level 1, and also while the piece granted by level 1 is still
        // waiting to be shown. Once that marker is cleared,
        // CollectionUnlockAnimationFinishCallback comes back here and the header appears.
        if (c == 1 || (data.unlockLevel == 2 && data.unlockCollectionId != 0)) return hide();
        const int next = activity->LevelNumber(g);
        JourneyUITool::Show(badge, true);
        JourneyUITool::Show(nextCaption.get(), true);
        // The swap from the granted piece to the next plays once per opening.
        if (data.unlockCollectionId != 0 && !replayState.headerSwapped) {
            replayState.headerSwapped = true;
            // A later refresh with the marker still set finds headerSwapped true. If the badge
            // still holds the granted piece, the branch below is skipped too, so a running swap is
            // not cut short.
            journeyCollectionItemUI.PlayUnlockAnimation(data.unlockCollectionId, piece);
        } else if (data.unlockCollectionId == 0 || journeyCollectionItemUI.Id() != data.unlockCollectionId) {
            journeyCollectionItemUI.SetInfo(piece);
            journeyCollectionItemUI.SetLock(true);
        }
        if (progressBar) {
            progressBar->SetVisible(true);
            progressBar->SetMin(0);
            // The bar covers only the stretch between two pieces. With pieces on levels 5 and 12
            // and level 8 current, the maximum is 12 - 5 = 7 and the value 8 - 1 - 5 = 2, for the
            // finished levels 6 and 7.
            progressBar->SetMax(static_cast<float>(next - previous));
            progressBar->SetValue(static_cast<float>(c - 1 - previous));
        }
        return;
    }
    hide();
}

std::string JourneyMainUI::ItemUrl(int index) const {
    const std::string prefix = "ui://" + JourneyManager::uiPackageName;
    if (index == 0) return prefix + "/JourneyEndLevelUI";
    if (index == showNodeNumber - 1) return prefix + "/JourneyStartLevelUI";
    return prefix + (CheckIndexHaveCollection(index) ? "/JourneyLevelItemUI2" : "/JourneyLevelItemUI");
}

bool JourneyMainUI::CheckIndexHaveCollection(int index) const {
    // The template follows the levels the segment shows: only one with a piece has the badge slot.
    const auto* activity = JourneyManager::CurrentActivity();
    if (!activity) return false;
    // Numbers the middle segments upwards from the start of the path. With 6 items, index 4 gives
    // k = 0 with levels 4 to 9, and index 1 gives k = 3 with levels 22 to 27. The renderer passes
    // the same number to SetInfo, so both must change together.
    const int k = showNodeNumber - index - 2;
    for (int level = 6 * k + 4; level <= 6 * k + 9; ++level) {
        if (PieceAt(activity->GlobalLevelId(level)) != 0) return true;
    }
    return false;
}

// Turns a level into the index of the segment showing it, the reverse of the numbering in
// CheckIndexHaveCollection. With 30 levels, level 9 gives 6 - 5 / 6 - 2 = 4 and level 10 gives 6 -
// 6 / 6 - 2 = 3. A piece won on level 9 therefore lies one segment below the newly opened level
// 10.
int JourneyMainUI::IndexOfLevel(int level) const {
    const int n = journeyActivityRecorder ? journeyActivityRecorder->LevelCount() : 0;
    if (level < 4) return showNodeNumber - 1;
    if (level >= n - 2) return 0;
    return showNodeNumber - (level - 4) / 6 - 2;
}

void JourneyMainUI::ScrollViewItemRenderer(int index, const std::shared_ptr<platform::GObject>& item) {
    auto component = std::dynamic_pointer_cast<platform::GComponent>(item);
    if (!component) return;
    // One action serves the start buttons of all segments. The wrappers also share replayState,
    // the member in which the header swap is marked as played.
    const auto action = Handler(&JourneyMainUI::NodeStartButtonClickCallback);
    if (index == showNodeNumber - 1) {
        if (!journeyStartLevelItemUI) {
            journeyStartLevelItemUI = std::make_unique<JourneyStartLevelItemUI>();
            journeyStartLevelItemUI->SetObject(component, replayState);
        }
        journeyStartLevelItemUI->SetInfo(action);
    } else if (index == 0) {
        if (!journeyEndLevelItemUI) {
            journeyEndLevelItemUI = std::make_unique<JourneyEndLevelItemUI>();
            journeyEndLevelItemUI->SetObject(component, replayState);
        }
        journeyEndLevelItemUI->SetInfo(action);
    } else {
        // The list reuses its objects for different segments, so the wrapper belongs to the object
        // and is made once, while SetInfo binds it anew to the segment at this index.
        auto& segment = journeyLevelItemUIMap[item.get()];
        if (!segment) {
            segment = std::make_unique<JourneyLevelItemUI>();
            segment->SetObject(component, replayState);
        }
        segment->SetInfo(showNodeNumber - index - 2, action);
    }
}

JourneyMainUI::SegmentItemUI* JourneyMainUI::SegmentOf(const platform::GObject* item) {
    if (journeyStartLevelItemUI && journeyStartLevelItemUI->Object().get() == item)
        return journeyStartLevelItemUI.get();
    if (journeyEndLevelItemUI && journeyEndLevelItemUI->Object().get() == item) return journeyEndLevelItemUI.get();
    const auto found = journeyLevelItemUIMap.find(item);
    return found == journeyLevelItemUIMap.end() ? nullptr : found->second.get();
}

void JourneyMainUI::ScrollToNextCollection() {
    const auto* progress = JourneyManager::CurrentProgress();
    if (!progress || !scrollView) return;
    const int level = JourneyManager::GetNextCollectionLevel(progress->currentLevel);
    // A negative level means that no piece lies ahead, and the map stays where it is.
    if (level < 0) return;
    const int index = IndexOfLevel(level);
    if (index != 0) {
        scrollView->ScrollToView(index, true);
        return;
    }
    // The end segment: from just below it, glide to the top.
    const int first = scrollView->GetFirstChildInView();
    // A virtual list's children are only the items near the view, so the child index has to be
    // converted before it is compared with item 0. If the end segment is already the first in
    // view, the jump is left out, as it would move the map back down first.
    if (first >= 0 && scrollView->ChildIndexToItemIndex(first) != 0) scrollView->ScrollToView(1);
    if (auto* pane = scrollView->GetScrollPane()) pane->ScrollTop(true);
}

// Without touch the player can't scroll a waiting replay out of view. The lock is worked out anew
// from both markers, so clearing the piece marker alone doesn't lift it while a level is still
// waiting.
void JourneyMainUI::UpdateListTouch() {
    if (scrollView) scrollView->SetTouchable(NoMarker());
}

void JourneyMainUI::CollectionUnlockAnimationFinishCallback() {
    if (LevelMarkerOnly()) SAudioManager::PlayUISound(kProgressUpSound);
    UpdateListTouch();
    // The count is unchanged; setting it again has the segments rendered with the new markers, so
    // the line can now grow.
    if (scrollView) scrollView->SetNumItems(showNodeNumber);
    RefreshCollectionItem();
}

void JourneyMainUI::InitTouchListener() {
    AddButtonClick(backButton, Handler(&JourneyMainUI::OnBackClick));
    AddButtonClick(startButton, Handler(&JourneyMainUI::OnStartClick));
    AddButtonClick(collectionButton, Handler(&JourneyMainUI::OnCollectionClick));
}

void JourneyMainUI::OnBackClick() {
    TrackGameCommon::LoadButtonClick(JourneyManager::journeyMainUIBackButton);
    // Copied before Close, so the action can still be called whatever closing does to this dialog
    // and its arguments. It runs last, when the map has already been told to close.
    const auto close = _args.OnJourneyMainUICloseClick;
    Close();
    if (close) close();
}

void JourneyMainUI::OnStartClick() {
    TrackGameCommon::LoadButtonClick(JourneyManager::journeyMainUIStartButton);
    // Unlike the back button's action, this one runs while the map is still open.
    if (_args.OnJourneyPlayClick) _args.OnJourneyPlayClick();
    Close();
}

// Does the same as OnStartClick for the button on the path, but is tracked under its own name.
void JourneyMainUI::NodeStartButtonClickCallback() {
    TrackGameCommon::LoadButtonClick(JourneyManager::journeyMainUILevelStartButton);
    if (_args.OnJourneyPlayClick) _args.OnJourneyPlayClick();
    Close();
}

void JourneyMainUI::OnCollectionClick() {
    TrackGameCommon::LoadButtonClick(JourneyManager::journeyMainUICollectionButton, JourneyUITool::TotalPieces());
    // RefreshInfo reads this flag only when the map is entered, so the button's page is also
    // switched by hand below.
    JourneyManager::journeyData.haveCollectionRemind = false;
    if (collectionButton) {
        if (auto* button = collectionButton->GetController("button")) button->SetSelectedPage("normal");
    }
    TrackGameCommon::LoadPageClose(JourneyManager::journeyMainUIName, JourneyManager::journeyCollectionUIName);
    TrackGameCommon::LoadPageShow(JourneyManager::journeyCollectionUIName, JourneyManager::journeyMainUIName);
    JourneyCollectionUI::OpenDialog();
}

void JourneyMainUI::HideCovered() {
    // Runs as the end callback of the transition, by which time the map may be closed. Hiding the
    // screens then would come after ShowCovered, and nothing would bring them back.
    if (!isOpen()) return;
    for (const auto& child : platform::GRoot::Instance().Children()) {
        // The map's own modal layer too: the map is opaque and takes every touch itself.
        if (child.get() == this) break;
        // Screens that are already hidden aren't recorded, so ShowCovered doesn't reveal what
        // something else had hidden.
        if (!child->Visible()) continue;
        child->SetVisible(false);
        hiddenUnderneath.push_back(child);
    }
}

// Called from both OnClose and OnExit; the list is emptied, so the second call does nothing.
// Screens destroyed in the meantime no longer lock and are skipped.
void JourneyMainUI::ShowCovered() {
    for (const auto& weak : hiddenUnderneath) {
        if (auto child = weak.lock()) child->SetVisible(true);
    }
    hiddenUnderneath.clear();
}

void JourneyMainUI::OnClose() { ShowCovered(); }

void JourneyMainUI::DeviceOrientationCallback() {
    if (layoutController)
        layoutController->SetSelectedPage(::Utils::DeviceOrientationChecker::ScreenStatusName(
            ::Utils::DeviceOrientationChecker::GetScreenStatus()));
    // The path's new height shows another stretch of it: the current level comes back into view.
    if (showNodeNumber > 0) ScrollToCurrentLevel();
}

void JourneyMainUI::OnExit() {
    ShowCovered();
    // The subscriptions and the timer go before the markers are cleared, so that nothing raised by
    // the clearing can refresh a map that is leaving.
    unlockFinish.Reset();
    orientationChange.Reset();
    JourneyManager::timer.RemoveTimer(timerKey);
    // Both markers are dropped even if their replay was cut short, so the next opening doesn't
    // play it again.
    JourneyManager::ClearUnlockCollectionInfo();
    JourneyManager::ClearUnlockLevelInfo();
}

void JourneyMainUI::OnCloseAnimationFinish() { JourneyUITool::PlayOutThenDispose(*this); }

void JourneyMainUI::SetBlur(bool blur) { JourneyUITool::SetBlur(*this, blur); }

}  // namespace Modules::Journey::UI
