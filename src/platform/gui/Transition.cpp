/*
 * Plays keyframe tracks against a clock counted in whole microseconds. Play puts a transition in
 * one shared list of running ones, and AdvanceAll steps that list: Advance moves the time on, Show
 * applies the tracks at that time, and Finish ends the run. Ending a run only clears playing_; the
 * list entry stays until the sweep at the end of AdvanceAll, and registered_ keeps a restart
 * before then from adding a second entry.
 */
#include "platform/gui/Transition.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ExceptionBoundary.h"
#include "platform/engine/Log.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GComponent.h"

namespace platform {
namespace {

// Rounds to the nearest microsecond: a frame of 1/60 s becomes 16667, so 30 frames make 500010 and
// reach a keyframe at 0.5 s (500000). Cutting off to 16666 would give 499980 and miss it by a
// frame.
int64_t Micros(float seconds) { return std::llround(static_cast<double>(seconds) * 1e6); }

// The list shares ownership, so a running transition stays alive when nothing else holds it.
std::vector<std::shared_ptr<Transition>>& Running() {
    static std::vector<std::shared_ptr<Transition>> running;
    return running;
}

}  // namespace

Transition::Transition(GComponent& owner, const TransitionDesc& desc)
    : owner_(std::static_pointer_cast<GComponent>(owner.shared_from_this())),
      desc_(desc),
      duration_(Micros(desc.duration)) {
    // Walks the member copy, not the parameter, because each Track keeps a pointer to its
    // description and must not outlive it.
    for (const TrackDesc& track : desc_.tracks) {
        std::shared_ptr<GObject> target =
            track.target.empty() ? owner.shared_from_this() : owner.GetChildByPath(track.target);
        std::string problem;
        if (!target) {
            problem = "no child \"" + track.target + "\"";
        } else if (track.property == TrackProperty::Page) {
            auto component = std::dynamic_pointer_cast<GComponent>(target);
            if (!component || !component->GetController(track.controller))
                problem = "no controller \"" + track.controller + "\" at \"" + track.target + "\"";
        }
        // A track that cannot be resolved is logged and kept with an empty target, which ShowTrack
        // skips; the other tracks still play.
        if (!problem.empty()) {
            Log::Error("Transition \"" + desc_.name + "\" of " + owner.DescribeSource() + ": " + problem);
            target.reset();
        }
        tracks_.push_back({&track, target, -1});
    }
}

void Transition::Play(std::function<void()> onComplete) {
    auto owner = owner_.lock();
    if (!owner || owner->IsDisposed()) return;
    // Must come before the new callback is stored, or stopping the earlier run would call the new
    // one.
    Stop(true, true);
    onComplete_ = std::move(onComplete);
    time_ = 0;
    playing_ = true;
    // Without this, a replay that begins on the discrete keyframe shown last would not apply it
    // again.
    for (Track& track : tracks_) track.shownKey = -1;
    if (!registered_) {
        registered_ = true;
        Running().push_back(shared_from_this());
    }
    Show(0);
}

void Transition::Stop(bool setToComplete, bool processCallback) {
    if (!playing_) return;
    playing_ = false;
    if (setToComplete) Show(duration_);
    Finish(processCallback);
}

void Transition::Finish(bool processCallback) {
    playing_ = false;
    // The callback is moved out and the field cleared before the call, so a callback that plays
    // this transition again can store a new one.
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (processCallback && callback) ExceptionBoundary::Guard("transition complete", callback);
}

void Transition::Advance(float delta) {
    if (!playing_) return;
    auto owner = owner_.lock();
    // With the owner gone the run ends without its callback, and the sweep in AdvanceAll then
    // drops the entry.
    if (!owner || owner->IsDisposed()) {
        playing_ = false;
        onComplete_ = nullptr;
        return;
    }
    if (paused_) return;
    time_ += Micros(std::max(delta, 0.0f));
    if (time_ >= duration_) {
        // Shows the end itself, not the overshot time, so keyframes placed after the duration are
        // not reached.
        Show(duration_);
        Finish(true);
    } else {
        Show(time_);
    }
}

void Transition::Show(int64_t time) {
    for (Track& track : tracks_) ShowTrack(track, time);
}

void Transition::ShowTrack(Track& track, int64_t time) {
    auto target = track.target.lock();
    if (!target || target->IsDisposed()) return;
    const auto& keys = track.desc->keys;
    // Finds the last keyframe at or before the time. Keys must be in ascending order, since the
    // scan stops at the first later one; of keys at the same time the last wins. Before the first
    // key the target is left alone.
    int index = -1;
    while (index + 1 < static_cast<int>(keys.size()) && Micros(keys[index + 1].time) <= time) ++index;
    if (index < 0) return;
    const KeyframeDesc& key = keys[index];
    switch (track.desc->property) {
    case TrackProperty::Visible:
        // Set only when the keyframe changes, so a visibility set from elsewhere in between holds
        // until the next key.
        if (index != track.shownKey) target->SetVisible(key.flag);
        break;
    case TrackProperty::Page:
        if (index != track.shownKey) {
            // The constructor left a target on page tracks only if it is a component, so the cast
            // needs no check; the controller is looked up afresh each time.
            auto component = std::static_pointer_cast<GComponent>(target);
            if (Controller* controller = component->GetController(track.desc->controller))
                controller->SetSelectedPage(key.page);
        }
        break;
    default: {
        Vec2 value = key.value;
        // Needs a later keyframe, which also keeps the divisor above zero. With keys at 0.2 s (x
        // 10) and 0.6 s (x 50), 0.3 s gives progress 100000 / 400000 = 0.25, and an ease that
        // leaves it at 0.25 gives x 20.
        if (key.tween && index + 1 < static_cast<int>(keys.size()) && Micros(keys[index + 1].time) > Micros(key.time)) {
            const KeyframeDesc& next = keys[index + 1];
            const double progress =
                static_cast<double>(time - Micros(key.time)) / (Micros(next.time) - Micros(key.time));
            value = value + (next.value - value) * EaseAt(key.ease, static_cast<float>(progress));
        }
        switch (track.desc->property) {
        case TrackProperty::XY: target->SetXY(value.x, value.y); break;
        case TrackProperty::Size: target->SetSize(value.x, value.y); break;
        case TrackProperty::Scale: target->SetScale(value.x, value.y); break;
        default: target->SetAlpha(value.x); break;
        }
    }
    }
    track.shownKey = index;
}

void Transition::AdvanceAll(float delta) {
    // A copy, because a completion callback may call Play and grow the list during the loop; a
    // transition added that way first advances on the next call.
    auto snapshot = Running();
    for (auto& transition : snapshot) transition->Advance(delta);
    // Runs after the callbacks, so a transition restarted by its own callback is playing again and
    // keeps its entry.
    std::erase_if(Running(), [](const std::shared_ptr<Transition>& t) {
        if (t->playing_) return false;
        t->registered_ = false;
        return true;
    });
}

void Transition::ResetForTests() {
    for (auto& transition : Running()) {
        transition->playing_ = false;
        transition->registered_ = false;
        transition->onComplete_ = nullptr;
    }
    Running().clear();
}

}  // namespace platform
