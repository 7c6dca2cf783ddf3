/*
 * Turns calls, touch drags, wheel turns and frame time into one clamped position along the pane's
 * axis. Each source works out a target and hands it to MoveTo, which stores and reports it. A drag
 * runs from TouchBegin through TouchMove to TouchEnd, whose release speed Update then spends as a
 * glide; Update also advances the animations that ScrollTo starts. Stop ends both before a new
 * scroll or touch takes over. The limits rest on the content size last set, so scrolls by call or
 * wheel run the layout callback first.
 */
#include "platform/gui/ScrollPane.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GRoot.h"
#include "platform/tween/Ease.h"

namespace platform {
namespace {

// A touch moved this far (design units) becomes a drag.
constexpr float kDragThreshold = 10;
// The drag's speed at release is taken over its last moves within this time.
constexpr double kVelocityWindow = 0.1;
// A glide slower than this (units a second) stops.
constexpr float kMinGlideSpeed = 5;
constexpr float kAnimationDuration = 0.5f;
// Design units a wheel notch scrolls: about a line of the game's lists.
constexpr float kWheelStep = 120;

}  // namespace

ScrollPane::ScrollPane(GComponent& owner, ScrollType type, std::function<void()> layout, std::function<void()> moved)
    : owner_(owner), type_(type), layout_(std::move(layout)), moved_(std::move(moved)), onScroll_(&owner) {}

float ScrollPane::ContentWidth() const {
    if (layout_) layout_();
    return content_.x;
}

float ScrollPane::ContentHeight() const {
    if (layout_) layout_();
    return content_.y;
}

float ScrollPane::ViewWidth() const { return owner_.Width(); }

float ScrollPane::ViewHeight() const { return owner_.Height(); }

float ScrollPane::ViewLength() const { return Along({ViewWidth(), ViewHeight()}); }

// Runs no layout itself, so a caller that needs fresh limits lays out first. Content of 500 in a
// view of 300 gives 200; content shorter than the view gives 0, which keeps the clamps' bounds in
// order.
float ScrollPane::MaxPos() const { return std::max(Along(content_) - ViewLength(), 0.0f); }

void ScrollPane::SetPosX(float x, bool animated) {
    if (type_ == ScrollType::Horizontal) ScrollTo(x, animated);
}

void ScrollPane::SetPosY(float y, bool animated) {
    if (type_ == ScrollType::Vertical) ScrollTo(y, animated);
}

void ScrollPane::ScrollToView(float x, float y, float width, float height, bool animated, bool setFirst) {
    if (type_ == ScrollType::None) return;
    if (layout_) layout_();
    const float start = Along({x, y}), length = Along({width, height}), view = ViewLength();
    float target = pos_;
    // With the position at 100 and a view of 300, a rectangle from 350 to 450 gives min(350, 150)
    // = 150, so its end meets the view's end. One longer than the view, from 350 to 750, gives
    // min(350, 450) = 350 and shows its start.
    if (setFirst || start < pos_)
        target = start;
    else if (start + length > pos_ + view)
        target = std::min(start, start + length - view);
    ScrollTo(target, animated);
}

void ScrollPane::SetDecelerationRate(float rate) { decelerationRate_ = std::clamp(rate, 0.0f, 1.0f); }

void ScrollPane::SetContentSize(float width, float height) {
    content_ = {width, height};
    if (pos_ > MaxPos()) MoveTo(MaxPos());
}

void ScrollPane::ScrollTo(float pos, bool animated) {
    if (type_ == ScrollType::None || owner_.IsDisposed()) return;
    if (layout_) layout_();
    Stop();
    pos = std::clamp(pos, 0.0f, MaxPos());
    if (!animated) {
        MoveTo(pos);
        return;
    }
    animating_ = true;
    animationFrom_ = pos_;
    animationTo_ = pos;
    animationTime_ = 0;
}

void ScrollPane::MoveTo(float pos) {
    if (pos == pos_) return;
    pos_ = pos;
    if (moved_) moved_();
    onScroll_.Call();
}

void ScrollPane::Stop() {
    animating_ = false;
    velocity_ = 0;
}

void ScrollPane::Update(float delta) {
    if (animating_) {
        animationTime_ += delta;
        const float t = std::min(animationTime_ / kAnimationDuration, 1.0f);
        // Cleared before MoveTo, so that an animated scroll started by a listener during the last
        // step is not switched off.
        if (t >= 1) animating_ = false;
        MoveTo(
            std::clamp(animationFrom_ + (animationTo_ - animationFrom_) * EaseAt(Ease::OutCubic, t), 0.0f, MaxPos()));
        return;
    }
    if (velocity_ == 0 || dragging_) return;
    const float next = pos_ + velocity_ * delta;
    // The exponent keeps the slowing independent of the frame rate: at 0.967, a frame of 1/30 s
    // multiplies the speed by 0.967 squared, about 0.935, as two frames of 1/60 s would.
    velocity_ *= std::pow(decelerationRate_, delta * 60);
    const float clamped = std::clamp(next, 0.0f, MaxPos());
    if (clamped != next || std::fabs(velocity_) < kMinGlideSpeed) velocity_ = 0;
    MoveTo(clamped);
}

void ScrollPane::TouchBegin(EventContext& context) {
    if (type_ == ScrollType::None) return;
    Stop();
    context.CaptureTouch();
    tracking_ = true;
    dragging_ = false;
    touchStart_ = Along(owner_.GlobalToLocal(context.Position()));
    posAtTouch_ = pos_;
    samples_.clear();
}

void ScrollPane::TouchMove(EventContext& context) {
    if (!tracking_) return;
    const float moved = Along(owner_.GlobalToLocal(context.Position())) - touchStart_;
    if (!dragging_) {
        if (std::fabs(moved) < kDragThreshold) return;
        dragging_ = true;
        GRoot::Instance().CancelClick();
    }
    // Reckoned from the touch's start, not from the last move: a finger that goes 50 past an end
    // has to come back those 50 before the content moves again.
    MoveTo(std::clamp(posAtTouch_ - moved, 0.0f, MaxPos()));
    const double now = Time::TimeSinceStart();
    // The clamped position is sampled, so pushing against an end builds up no speed.
    samples_.emplace_back(now, pos_);
    while (samples_.size() > 2 && now - samples_.front().first > kVelocityWindow) samples_.pop_front();
}

void ScrollPane::TouchEnd(EventContext&) {
    if (!tracking_) return;
    tracking_ = false;
    if (!dragging_) return;
    dragging_ = false;
    const double now = Time::TimeSinceStart();
    if (samples_.size() < 2 || now - samples_.back().first > kVelocityWindow) return;
    const double span = samples_.back().first - samples_.front().first;
    if (span <= 0) return;
    // Positions 40 and 120 sampled 0.08 s apart give 1000 units a second.
    velocity_ = static_cast<float>((samples_.back().second - samples_.front().second) / span);
}

void ScrollPane::MouseWheel(EventContext& context) {
    if (type_ == ScrollType::None || tracking_ || owner_.IsDisposed()) return;
    if (layout_) layout_();
    const float target = std::clamp(pos_ - context.WheelNotches() * kWheelStep, 0.0f, MaxPos());
    if (target == pos_) return;
    Stop();
    MoveTo(target);
    context.StopPropagation();
}

}  // namespace platform
