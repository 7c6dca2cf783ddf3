// The segments of the Journey map: JourneyMainUI's start, middle and end segment wrappers.
#include <vector>

#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "core/tween/TWNumberFromTo.h"
#include "core/tween/TWSequence.h"
#include "journey/JourneyManager.h"
#include "platform/engine/Log.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GImage.h"
#include "platform/gui/GTextField.h"
#include "platform/json/TextFormat.h"
#include "services/track/TrackGameCommon.h"
#include "ui/journey/JourneyCollectionItemTipUI.h"
#include "ui/journey/JourneyMainUI.h"
#include "ui/journey/JourneyUITool.h"

namespace Modules::Journey::UI {

using SDK::Track::GameTrack::TrackGameCommon;
using ::Utils::TW;

namespace {

// The length of one whole replay; a replay that crosses a node splits it into two halves, the
// second line waiting T / 2 for the first.
constexpr float T = JourneyMainUI::levelAnimationTime;

using GrowStep = JourneyMainUI::SegmentItemUI::GrowStep;

// The replay of the level reached at `offset` levels past the segment's first level (the start
// segment counts from level 1, so its offsets are the level numbers less one).
std::vector<GrowStep> StartSteps(int offset) {
    switch (offset) {
    case 1: return {{2, 0, 0, 0.7f, 0, T}};
    case 2: return {{2, 0.7f, 0.7f, 1, 0, T / 2}, {3, 0, 0, 0.3f, T / 2, T / 2}};
    case 3: return {{3, 0.3f, 0.3f, 1, 0, T}};
    default: return {};
    }
}

std::vector<GrowStep> MiddleSteps(int offset) {
    switch (offset) {
    case 0: return {{0, 0, 0.3f, 1, 0, T}};
    case 1: return {{1, 0, 0, 0.7f, 0, T}};
    case 2: return {{1, 0.7f, 0.7f, 1, 0, T / 2}, {2, 0, 0, 0.5f, T / 2, T / 2}};
    case 3: return {{2, 0.5f, 0.5f, 1, 0, T}};
    case 4: return {{3, 0, 0, 0.7f, 0, T}};
    case 5: return {{3, 0.7f, 0.7f, 1, 0, T / 2}, {4, 0, 0, 0.3f, T / 2, T / 2}};
    case 6: return {{4, 0.3f, 0.3f, 1, 0, T}};
    default: return {};
    }
}

std::vector<GrowStep> EndSteps(int offset) {
    switch (offset) {
    case 0: return {{0, 0, 0.3f, 1, 0, T}};
    case 1: return {{1, 0, 0, 0.7f, 0, T}};
    case 2: return {{1, 0.7f, 0.7f, 1, 0, T / 2}, {2, 0, 0, 0.5f, T / 2, T / 2}};
    default: return {};
    }
}

// A line's resting fill: empty before `partialAt`, `partial` there, full from `fullFrom`.
float Resting(int current, int partialAt, float partial, int fullFrom) {
    // Callers pass a partialAt just below fullFrom, so no level falls between them. Resting(c, 2,
    // 0.7, 3) gives 0 at level 1, 0.7 at level 2 and 1 from level 3 on.
    if (current >= fullFrom) return 1;
    return current == partialAt ? partial : 0;
}

}  // namespace

// Binds the wrapper to a list object. The replay state belongs to the caller and is shared by the
// segments, so it must outlive this wrapper.
void JourneyMainUI::SegmentItemUI::SetObject(const std::shared_ptr<platform::GComponent>& component,
                                             ReplayState& replay) {
    gObject = component;
    replayState = &replay;
    nodeList.clear();
    lineList.clear();
    if (!gObject) return;
    // Nodes and lines are numbered from 0 up to the first that the template lacks.
    for (int i = 0;; ++i) {
        auto node = std::dynamic_pointer_cast<platform::GComponent>(gObject->GetChild(platform::Format("node{0}", i)));
        if (!node) break;
        // Clearing first keeps a second binding of the same object from stacking handlers.
        node->OnClick().Clear();
        // firstLevel is read at the click, not at binding, so the handler stays right when the
        // object is reused for another segment. With firstLevel 10, node 2 passes index 11, which
        // is level 12.
        node->OnClick().Add([this, i] { NodeItemClickCallback(firstLevel - 1 + i); });
        nodeList.push_back(std::move(node));
    }
    for (int i = 0;; ++i) {
        auto line = std::dynamic_pointer_cast<platform::GImage>(gObject->GetChild(platform::Format("line{0}", i)));
        if (!line) break;
        lineList.push_back(std::move(line));
    }
    if (nodeList.empty()) platform::Log::Error("JourneyMainUI: no level node in " + gObject->ResourceURL());
    // A segment that does not bind its badge here has it bound in Show, the first time one of its
    // levels holds a piece.
    if (BadgeBoundWithSegment()) {
        journeyCollectionItemUI.SetObject(gObject->FindChild<platform::GComponent>(BadgeChild()));
        journeyCollectionItemUI.SetClick([this] { JourneyCollectionItemUIClickCallback(); });
        badgeBound = true;
    }
    RefreshData();
}

void JourneyMainUI::SegmentItemUI::RefreshData() {
    journeyActivityRecorder = JourneyManager::CurrentActivity();
    journeyActivityData = JourneyManager::CurrentProgress();
}

// Fills the bound object for the levels starting at `first`. SetNodeInfo writes collectionId and
// collectionHaveUnlock as it goes, so both are reset before the node loop and read only after it.
// If several levels of a segment held a piece, the last would win.
void JourneyMainUI::SegmentItemUI::Show(int first, std::function<void()> nodeAction) {
    nodeStartButtonClickCallback = std::move(nodeAction);
    firstLevel = first;
    collectionId = 0;
    collectionHaveUnlock = false;
    if (!journeyActivityRecorder || !journeyActivityData) return;
    for (std::size_t j = 0; j < nodeList.size(); ++j) SetNodeInfo(nodeList[j], first - 1 + static_cast<int>(j));
    ShowLines(journeyActivityData->currentLevel);

    if (!badgeBound && collectionId != 0) {
        journeyCollectionItemUI.SetObject(gObject->FindChild<platform::GComponent>(BadgeChild()));
        journeyCollectionItemUI.SetClick([this] { JourneyCollectionItemUIClickCallback(); });
        badgeBound = true;
    }
    auto* badge = journeyCollectionItemUI.Object().get();
    JourneyUITool::Show(badge, collectionId != 0);
    if (collectionId == 0) return;
    journeyCollectionItemUI.SetInfo(collectionId);
    journeyCollectionItemUI.SetLock(!collectionHaveUnlock);
    // The flight of the piece just granted plays once per opening, however often the list renders.
    if (JourneyManager::journeyData.unlockCollectionId == collectionId && replayState->flownPiece != collectionId) {
        replayState->flownPiece = collectionId;
        journeyCollectionItemUI.CheckUnlockAnimation();
    }
}

void JourneyMainUI::SegmentItemUI::SetNodeInfo(const std::shared_ptr<platform::GComponent>& node, int index) {
    // `index` counts from 0 within the activity. With a range starting at 101, index 4 is global
    // level 105 and its caption shows 5.
    const int g = journeyActivityRecorder->levelRange.x + index;
    const int cur = journeyActivityRecorder->GlobalLevelId(journeyActivityData->currentLevel);
    const auto row = JourneyManager::journeyLevelRecorderMap.find(g);
    const int piece = row == JourneyManager::journeyLevelRecorderMap.end() ? 0 : row->second.collectionId;
    const bool special = piece != 0;
    const auto& data = JourneyManager::journeyData;
    const char* state = "lock";
    const char* shown = special ? "20" : "19";
    if (g < cur) {
        state = "done";
        shown = special ? "14" : "16";
    } else if (g == cur && data.unlockLevel == 0 && data.unlockCollectionId == 0) {
        // While a level or piece marker is pending, the current level stays locked, so it does not
        // light up before the line has reached it.
        state = "now";
        shown = special ? "1" : "18";
    }
    if (auto* isSpecial = node->GetController("isSpecial")) isSpecial->SetSelectedPage(special ? "yes" : "no");
    if (auto* stateController = node->GetController("state")) stateController->SetSelectedPage(state);
    for (const char* name : {"14", "16", "1", "18", "20", "19"}) {
        auto text = node->GetChild(name);
        if (!text) continue;
        text->SetVisible(name == shown);
        if (name == shown)
            JourneyUITool::SetVar(dynamic_cast<platform::GTextField*>(text.get()), "level",
                                  platform::Format("{0}", index + 1));
    }
    if (special) {
        collectionId = piece;
        // A piece counts as won once its level lies below the current one.
        collectionHaveUnlock = g < cur;
    }
}

void JourneyMainUI::SegmentItemUI::SetFill(int line, float amount) {
    // A line number the template lacks is ignored.
    if (line < static_cast<int>(lineList.size()) && lineList[line]) lineList[line]->SetFillAmount(amount);
}

// Runs one step of a replay. The tween's callback holds the image weakly, so it does not keep a
// disposed segment's image alive. `last` marks the step that ends latest, and its completion
// clears the level marker for the whole replay.
void JourneyMainUI::SegmentItemUI::Grow(int line, float from, float to, float duration, float delay, bool last) {
    if (line >= static_cast<int>(lineList.size()) || !lineList[line]) return;
    const auto image = lineList[line];
    auto step = TW::NumberFromTo(duration, from, to, [weak = std::weak_ptr<platform::GImage>(image)](float value) {
        if (auto alive = weak.lock()) alive->SetFillAmount(value);
    });
    auto tween = TW::RunTween(::Utils::GObjectTweenTarget::Of(image),
                              delay > 0 ? std::static_pointer_cast<TW::TWAction>(TW::Sequence({TW::Delay(delay), step}))
                                        : std::static_pointer_cast<TW::TWAction>(step));
    if (!tween) return;
    if (last) tween->OnComplete([] { JourneyManager::ClearUnlockLevelInfo(); });
}

void JourneyMainUI::SegmentItemUI::NodeItemClickCallback(int nodeIndex) {
    // Only the node of the current level starts play; `nodeIndex` counts from 0, hence the 1.
    if (!journeyActivityData || journeyActivityData->currentLevel != nodeIndex + 1) return;
    if (nodeStartButtonClickCallback) nodeStartButtonClickCallback();
}

void JourneyMainUI::SegmentItemUI::JourneyCollectionItemUIClickCallback() {
    // The badge of a piece not yet won takes no action.
    if (!collectionHaveUnlock || !journeyActivityRecorder) return;
    TrackGameCommon::LoadButtonClick(JourneyManager::journeyMainUICollectionItemButton,
                                     platform::Format("{0}", collectionId));
    TrackGameCommon::LoadWindowShow(JourneyManager::journeyCollectionItemTipUIName, JourneyManager::journeyMainUIName);
    if (auto tip = JourneyCollectionItemTipUI::OpenDialog())
        tip->SetInfo(JourneyManager::journeyData.currentActivityId, collectionId);
}

// Runs after ShowLines has set the resting fills, and pulls the lines of the new level back to
// where their growth begins. With a piece pending it stops there, and a later rendering without
// that marker starts the tweens.
void JourneyMainUI::SegmentItemUI::Replay(const std::vector<GrowStep>& steps) {
    if (steps.empty()) return;
    const bool piecePending = JourneyManager::journeyData.unlockCollectionId != 0;
    // A refresh of the list while the line grows leaves the running tweens to it.
    if (!piecePending && replayState->grownSegments.contains(SegmentNumber())) return;
    for (const auto& step : steps) SetFill(step.line, step.start);
    if (piecePending) return;
    // Recorded only when growth really starts; recording it while a piece was pending would block
    // the later replay.
    replayState->grownSegments.insert(SegmentNumber());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        // Set at once even for a delayed step, so its line shows the right fill while waiting.
        SetFill(step.line, step.from);
        Grow(step.line, step.from, step.to, step.duration, step.delay, i + 1 == steps.size());
    }
}

void JourneyMainUI::JourneyStartLevelItemUI::SetInfo(std::function<void()> nodeAction) {
    Show(1, std::move(nodeAction));
}

void JourneyMainUI::JourneyStartLevelItemUI::ShowLines(int c) {
    SetFill(2, Resting(c, 2, 0.7f, 3));
    SetFill(3, Resting(c, 3, 0.3f, 4));
    if (const int u = JourneyManager::journeyData.unlockLevel; u != 0) Replay(StartSteps(u - 1));
}

void JourneyMainUI::JourneyLevelItemUI::SetInfo(int k, std::function<void()> nodeAction) {
    // Must be set before Show, which calls ShowLines, and that reads it.
    itemIndex = k;
    // Segment 0 starts at level 4, after the three levels of the start segment, and segment 2 at
    // level 16.
    Show(6 * k + 4, std::move(nodeAction));
}

void JourneyMainUI::JourneyLevelItemUI::ShowLines(int c) {
    const int b = 6 * itemIndex;
    SetFill(0, c >= b + 4 ? 1.0f : 0.0f);
    SetFill(1, Resting(c, b + 5, 0.7f, b + 6));
    SetFill(2, Resting(c, b + 6, 0.5f, b + 7));
    SetFill(3, Resting(c, b + 8, 0.7f, b + 9));
    SetFill(4, Resting(c, b + 9, 0.3f, b + 10));
    // With segment 1 (b = 6) and level 12 just reached, the offset is 2. Segments far from that
    // level get an offset outside the cases and stay at rest.
    if (const int u = JourneyManager::journeyData.unlockLevel; u != 0) Replay(MiddleSteps(u - (b + 4)));
}

void JourneyMainUI::JourneyEndLevelItemUI::SetInfo(std::function<void()> nodeAction) {
    Show(JourneyManager::CurrentActivity() ? JourneyManager::CurrentActivity()->LevelCount() - 2 : 1,
         std::move(nodeAction));
}

int JourneyMainUI::JourneyEndLevelItemUI::SegmentNumber() const {
    // With 30 levels this is 5, the highest of the six segment numbers 0 to 5.
    return journeyActivityRecorder ? journeyActivityRecorder->LevelCount() / 6 : 0;
}

void JourneyMainUI::JourneyEndLevelItemUI::ShowLines(int c) {
    const int n = journeyActivityRecorder->LevelCount();
    SetFill(0, c >= n - 2 ? 1.0f : 0.0f);
    SetFill(1, Resting(c, n - 1, 0.7f, n));
    // The last line stops at half, also once the current level has passed the end.
    SetFill(2, c >= n ? 0.5f : 0.0f);
    if (const int u = JourneyManager::journeyData.unlockLevel; u != 0) Replay(EndSteps(u - (n - 2)));
}

}  // namespace Modules::Journey::UI
