/*
 * Animates a property of a GObject by putting an engine tween in manual mode and moving it with
 * Goto from a clock kept in the handle. The GObject methods at the end build a getter and setter
 * through PropertyTween and give the tween to Start, which files the handle in a shared list.
 * AdvanceAll walks that list and then drops the handles that have ended. Target references are
 * weak, so a running tween does not keep its object alive.
 */
#include "platform/gui/UITween.h"

#include <algorithm>
#include <vector>

#include "platform/gui/GObject.h"
#include "platform/tween/Tweens.h"

namespace platform {
namespace {

// The list owns a share of each running tween, so a caller may drop the returned handle and the
// animation goes on.
std::vector<std::shared_ptr<UITween>>& Active() {
    static std::vector<std::shared_ptr<UITween>> active;
    return active;
}

// A getter and a setter of one property of a weakly held object; a gone or disposed object
// reads zero and takes nothing.
template <class T, class Get, class Set>
std::shared_ptr<ValueTween<T>> PropertyTween(GObject& object, Get get, Set set, T end, float duration) {
    std::weak_ptr<GObject> weak = object.weak_from_this();
    return Tweens::To(
        [weak, get]() -> T {
            auto o = weak.lock();
            return o ? get(*o) : T{};
        },
        [weak, set](T value) {
            if (auto o = weak.lock(); o && !o->IsDisposed()) set(*o, value);
        },
        end, duration);
}

}  // namespace

UITween::UITween(std::shared_ptr<EasedTween> tween, const GObject* target, std::weak_ptr<GObject> targetRef)
    : tween_(std::move(tween)), target_(target), targetRef_(std::move(targetRef)) {}

UITween& UITween::SetEase(Ease ease) {
    tween_->SetEase(ease);
    return *this;
}

UITween& UITween::SetDelay(float seconds) {
    // Fixed once the clock runs: at 0.5 seconds elapsed, changing the delay from 0 to 0.4 would
    // throw the tween back from 0.5 to 0.1. A negative delay counts as zero.
    if (!advanced_) delay_ = std::max(seconds, 0.0f);
    return *this;
}

UITween& UITween::OnComplete(std::function<void()> callback) {
    tween_->OnComplete(std::move(callback));
    return *this;
}

void UITween::Kill(bool complete) {
    if (!tween_->IsActive()) return;
    if (complete) {
        // One second past the end, so a tween of 2 seconds is sent to 3. The jump bypasses the
        // delay, even one that has not passed yet.
        tween_->Goto(tween_->Duration() + 1, false);
        if (!tween_->IsActive()) return;
    }
    tween_->Kill();
}

bool UITween::IsActive() const { return tween_->IsActive(); }

std::shared_ptr<UITween> UITween::Start(GObject& target, std::shared_ptr<EasedTween> tween) {
    // Manual mode keeps the engine from moving the tween as well, which would compete with the
    // delay and clock kept here.
    tween->SetManualUpdate(true);
    auto handle = std::make_shared<UITween>(tween, &target, target.weak_from_this());
    // A handle is returned in this case too, so callers can chain SetEase or OnComplete without a
    // null check.
    if (target.IsDisposed()) {
        tween->Kill();
        return handle;
    }
    Active().push_back(handle);
    return handle;
}

void UITween::Advance(float delta) {
    // A tween killed by a callback earlier in the same pass is still in the snapshot of
    // AdvanceAll, so it has to be skipped here.
    if (!tween_->IsActive()) return;
    auto target = targetRef_.lock();
    if (!target || target->IsDisposed()) {
        tween_->Kill();
        return;
    }
    advanced_ = true;
    elapsed_ += delta;
    // Goto gets the total time less the delay, so the part of a frame beyond the delay is not
    // lost. With a delay of 0.5 and frames of 0.2, the third frame reaches 0.6 and goes to 0.1.
    if (elapsed_ >= delay_) tween_->Goto(elapsed_ - delay_, false);
}

void UITween::AdvanceAll(float delta) {
    // A callback may start or kill tweens and so change the list during the loop. The copy keeps
    // the iteration valid and the handles alive; a tween started meanwhile waits for the next
    // call.
    const auto snapshot = Active();
    for (const auto& tween : snapshot) tween->Advance(delta);
    std::erase_if(Active(), [](const auto& t) { return !t->IsActive(); });
}

// The pointer is compared and not dereferenced, so the object may already be partly torn down.
void UITween::KillTweensOf(const GObject* target) {
    const auto snapshot = Active();
    for (const auto& tween : snapshot)
        if (tween->target_ == target) tween->tween_->Kill();
    std::erase_if(Active(), [](const auto& t) { return !t->IsActive(); });
}

size_t UITween::ActiveCount() {
    // Counted rather than taken from the list's size, because a handle stopped by Kill stays
    // listed until the next sweep.
    return static_cast<size_t>(
        std::count_if(Active().begin(), Active().end(), [](const auto& t) { return t->IsActive(); }));
}

void UITween::ResetForTests() {
    const auto snapshot = Active();
    Active().clear();
    for (const auto& tween : snapshot) {
        // Removing the callback also lets go of what it captured, even when a caller still holds
        // the handle.
        tween->tween_->OnComplete(nullptr);
        tween->tween_->Kill();
    }
}

std::shared_ptr<UITween> GObject::TweenMove(Vec2 end, float duration) {
    return UITween::Start(*this, PropertyTween<Vec2>(
                                     *this, [](GObject& o) { return o.XY(); },
                                     [](GObject& o, Vec2 v) { o.SetXY(v.x, v.y); }, end, duration));
}

// Writes X alone, so it can run beside a TweenMoveY on the same object, whereas TweenMove sets
// both coordinates at each step.
std::shared_ptr<UITween> GObject::TweenMoveX(float end, float duration) {
    return UITween::Start(
        *this, PropertyTween<float>(
                   *this, [](GObject& o) { return o.X(); }, [](GObject& o, float v) { o.SetX(v); }, end, duration));
}

std::shared_ptr<UITween> GObject::TweenMoveY(float end, float duration) {
    return UITween::Start(
        *this, PropertyTween<float>(
                   *this, [](GObject& o) { return o.Y(); }, [](GObject& o, float v) { o.SetY(v); }, end, duration));
}

std::shared_ptr<UITween> GObject::TweenFade(float end, float duration) {
    return UITween::Start(*this, PropertyTween<float>(
                                     *this, [](GObject& o) { return o.Alpha(); },
                                     [](GObject& o, float v) { o.SetAlpha(v); }, end, duration));
}

std::shared_ptr<UITween> GObject::TweenScale(Vec2 end, float duration) {
    return UITween::Start(*this, PropertyTween<Vec2>(
                                     *this, [](GObject& o) { return o.Scale(); },
                                     [](GObject& o, Vec2 v) { o.SetScale(v.x, v.y); }, end, duration));
}

}  // namespace platform
