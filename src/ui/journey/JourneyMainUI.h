#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/data/JourneyActivityData.h"
#include "core/utils/Multicast.h"
#include "journey/config/JourneyActivityRecorder.h"
#include "ui/journey/JourneyCollectionItemUI.h"
#include "ui/utils/DialogX.h"

namespace platform {
class GImage;
class GList;
class GProgressBar;
class GTextField;
class Transition;
}  // namespace platform

namespace Modules::Journey::UI {

// The opener's actions of the Journey map.
struct JourneyArgs {
    std::function<void()> OnJourneyPlayClick;
    std::function<void()> OnJourneyMainUICloseClick;

    static const JourneyArgs Default;
};
inline const JourneyArgs JourneyArgs::Default{};

// The Journey map: the current activity's levels as a path of nodes on a virtual list of
// segments (the end at the top, the start at the bottom), the time left, the start button, the
// next piece with the progress toward it, and the collection button. It replays the unlock
// markers a win left: the line growing to the new level, the granted piece's flight.
class JourneyMainUI : public Managers::UI::Utils::DialogX<JourneyMainUI> {
public:
    // What a segment shows of the unlock replay; one per opening, shared by the segments.
    struct ReplayState {
        // Segments (by segment number: -1 start, k middle, N/6 end) that began growing their line
        // to the level marker; a refresh of the list does not start it again.
        std::set<int> grownSegments;
        // The piece whose flight has begun.
        int flownPiece = 0;
        // The header badge's swap from the granted piece to the next one has played.
        bool headerSwapped = false;
    };

    // One segment of the map: its level nodes, the lines between them and at most one badge.
    class SegmentItemUI {
    public:
        // One line's part of an unlock replay: the fill it shows while a piece is pending, then
        // the tween it plays.
        struct GrowStep {
            int line;
            float start, from, to, delay, duration;
        };

        virtual ~SegmentItemUI() = default;
        void SetObject(const std::shared_ptr<platform::GComponent>& component, ReplayState& replay);
        void RefreshData();
        // Tap on the node of level number nodeIndex + 1.
        void NodeItemClickCallback(int nodeIndex);
        void JourneyCollectionItemUIClickCallback();

        const std::shared_ptr<platform::GComponent>& Object() const { return gObject; }
        const std::vector<std::shared_ptr<platform::GImage>>& Lines() const { return lineList; }
        int CollectionId() const { return collectionId; }
        JourneyCollectionItemUI& Badge() { return journeyCollectionItemUI; }

    protected:
        // Shows the nodes from level number firstLevel on, the lines and the badge.
        void Show(int firstLevel, std::function<void()> nodeAction);
        void SetNodeInfo(const std::shared_ptr<platform::GComponent>& node, int index);
        void SetFill(int line, float amount);
        // Grows a line from `from` to `to` over `duration` after `delay`; `last` clears the level
        // marker when it ends.
        void Grow(int line, float from, float to, float duration, float delay, bool last);
        // The segment's resting fills and, while the level marker points into it, the replay.
        virtual void ShowLines(int currentLevel) = 0;
        virtual const char* BadgeChild() const = 0;
        virtual int SegmentNumber() const = 0;
        // The start and end segments bind their badge with the segment; a middle one on first use.
        virtual bool BadgeBoundWithSegment() const { return true; }
        // Plays the steps of the level marker, once per opening in each segment; only their start
        // values while a piece is pending.
        void Replay(const std::vector<GrowStep>& steps);

        std::shared_ptr<platform::GComponent> gObject;
        std::vector<std::shared_ptr<platform::GComponent>> nodeList;
        std::vector<std::shared_ptr<platform::GImage>> lineList;
        JourneyCollectionItemUI journeyCollectionItemUI;
        bool badgeBound = false;
        int collectionId = 0;
        bool collectionHaveUnlock = false;
        const Config::Recorder::JourneyActivityRecorder* journeyActivityRecorder = nullptr;
        const Config::Data::JourneyActivityData* journeyActivityData = nullptr;
        std::function<void()> nodeStartButtonClickCallback;
        int firstLevel = 1;
        ReplayState* replayState = nullptr;
    };

    // Levels 1 to 3.
    class JourneyStartLevelItemUI : public SegmentItemUI {
    public:
        void SetInfo(std::function<void()> nodeAction);

    protected:
        void ShowLines(int currentLevel) override;
        const char* BadgeChild() const override { return "n8"; }
        int SegmentNumber() const override { return -1; }
    };

    // Levels 6k + 4 to 6k + 9.
    class JourneyLevelItemUI : public SegmentItemUI {
    public:
        void SetInfo(int k, std::function<void()> nodeAction);

    protected:
        void ShowLines(int currentLevel) override;
        const char* BadgeChild() const override { return "n32"; }
        bool BadgeBoundWithSegment() const override { return false; }
        int SegmentNumber() const override { return itemIndex; }

    private:
        int itemIndex = 1;
    };

    // Levels N - 2 to N.
    class JourneyEndLevelItemUI : public SegmentItemUI {
    public:
        void SetInfo(std::function<void()> nodeAction);

    protected:
        void ShowLines(int currentLevel) override;
        const char* BadgeChild() const override { return "n12"; }
        int SegmentNumber() const override;
    };

    // Seconds of one line-growing animation.
    static constexpr float levelAnimationTime = 0.8f;
    // Extra scroll toward the top when the current level sits in a segment's upper half.
    static constexpr float UpperHalfScroll = 300;
    static inline const std::string timerKey = "JourneyMainUITimer";

    void RefreshInfo();
    void RefreshTime();
    void RefreshCollectionItem();
    // Scrolls, without animation, to the segment of the current level (or of a piece being granted).
    void ScrollToCurrentLevel();
    // The list index that shows the level number (the start segment's, the end's or a middle one's).
    int IndexOfLevel(int level) const;
    void ScrollToNextCollection();
    void SetBlur(bool blur);

    // For tests and benchmarks.
    const std::shared_ptr<platform::GList>& ScrollView() const { return scrollView; }
    int ShowNodeNumber() const { return showNodeNumber; }
    JourneyCollectionItemUI& HeaderBadge() { return journeyCollectionItemUI; }
    const std::shared_ptr<platform::GProgressBar>& ProgressBar() const { return progressBar; }
    // The wrapper bound to a list item object; null when none is.
    SegmentItemUI* SegmentOf(const platform::GObject* item);

protected:
    void InitData(const Managers::UI::Utils::DialogArgs& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;
    void OnCloseAnimationFinish() override;
    void OnClose() override;

private:
    // The opaque full-screen map covers what lies under it on the UI root: that is not drawn while
    // the map is open.
    void HideCovered();
    void ShowCovered();
    void BindChildren();
    std::string ItemUrl(int index) const;
    void ScrollViewItemRenderer(int index, const std::shared_ptr<platform::GObject>& item);
    bool CheckIndexHaveCollection(int index) const;
    void NodeStartButtonClickCallback();
    void CollectionUnlockAnimationFinishCallback();
    void UpdateListTouch();
    // Lays the map out for the screen: in landscape the header is lower, the next piece and the start
    // button sit beside the path, and the path takes the height below the header.
    void DeviceOrientationCallback();
    void OnBackClick();
    void OnStartClick();
    void OnCollectionClick();

    JourneyArgs _args = JourneyArgs::Default;
    std::shared_ptr<platform::GTextField> nameText, timeText;
    std::shared_ptr<platform::GObject> backButton, startButton;
    std::shared_ptr<platform::GComponent> collectionButton;
    std::shared_ptr<platform::GList> scrollView;
    JourneyCollectionItemUI journeyCollectionItemUI;
    std::shared_ptr<platform::GProgressBar> progressBar;
    // The caption of the next piece: it shows with the badge and the bar.
    std::shared_ptr<platform::GObject> nextCaption;
    platform::Controller* layoutController = nullptr;
    ::Utils::Multicast<>::Token orientationChange;
    platform::Transition* transition_Come = nullptr;
    const Config::Recorder::JourneyActivityRecorder* journeyActivityRecorder = nullptr;
    int showNodeNumber = 0;
    std::unique_ptr<JourneyStartLevelItemUI> journeyStartLevelItemUI;
    std::map<const platform::GObject*, std::unique_ptr<JourneyLevelItemUI>> journeyLevelItemUIMap;
    std::unique_ptr<JourneyEndLevelItemUI> journeyEndLevelItemUI;
    ReplayState replayState;
    ::Utils::Multicast<>::Token unlockFinish;
    std::vector<std::weak_ptr<platform::GObject>> hiddenUnderneath;
};

}  // namespace Modules::Journey::UI
