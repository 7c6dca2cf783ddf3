#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/PackageItem.h"

namespace platform {

class GComponent;
class GObject;

// A keyframed timeline of a component, authored in its package item: tracks of position, size,
// scale, alpha, visibility and controller page of the component or its children. It advances
// by the frame clock only, in the UI step of the frame after the tween engine. Continuous
// values ease from one keyframe to the next; visibility and pages switch when a keyframe is
// reached.
class Transition : public std::enable_shared_from_this<Transition> {
public:
    Transition(GComponent& owner, const TransitionDesc& desc);
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    const std::string& Name() const { return desc_.name; }
    float Duration() const { return desc_.duration; }
    bool Playing() const { return playing_; }

    // Starts from the beginning; the first keyframes show at once. One that plays already is
    // first stopped at its end with its callback. The completion callback runs once the end is
    // reached, after the end values are shown.
    void Play(std::function<void()> onComplete = nullptr);
    // A paused transition keeps its place and shows what it showed until it is resumed.
    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }
    // Stops at the end values without the callback.
    void Stop() { Stop(true, false); }
    void Stop(bool setToComplete, bool processCallback);

    // Advances every playing transition; the app loop's UI step calls this.
    static void AdvanceAll(float delta);
    static void ResetForTests();

private:
    struct Track {
        const TrackDesc* desc;
        std::weak_ptr<GObject> target;
        int shownKey = -1;  // the last discrete keyframe shown
    };

    void Advance(float delta);
    // Times in whole microseconds, so that frames of 1/60 s reach a keyframe on an exact frame.
    void Show(int64_t time);
    void ShowTrack(Track& track, int64_t time);
    void Finish(bool processCallback);

    std::weak_ptr<GComponent> owner_;
    TransitionDesc desc_;
    std::vector<Track> tracks_;
    int64_t time_ = 0;
    int64_t duration_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool registered_ = false;  // in the list of running transitions
    std::function<void()> onComplete_;
};

}  // namespace platform
