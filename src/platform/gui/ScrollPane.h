#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <utility>

#include "platform/engine/Vec.h"
#include "platform/gui/EventListener.h"
#include "platform/gui/ListLayoutType.h"

namespace platform {

class GComponent;

// The scrolling of a component's content along one axis. The position is how far the content
// is moved up (or left), from 0 to the content's length less the view's. A touch that begins on
// the owner (which passes its touches on) and moves further than a few units drags the content,
// and the touch then makes no click; released, the content glides on and slows down by the
// deceleration rate every 1/60 s. A scroll may also be animated to its target, easing out over
// half a second. A wheel turn over the owner scrolls it at once, along its axis, unless it is at its
// end that way: then the turn goes on to a pane around it. Every change of position is reported to the
// owner and raises OnScroll.
class ScrollPane {
public:
    // `layout` brings the owner's content up to date before the pane measures it; `moved` is
    // called with each new position.
    ScrollPane(GComponent& owner, ScrollType type, std::function<void()> layout, std::function<void()> moved);
    ScrollPane(const ScrollPane&) = delete;
    ScrollPane& operator=(const ScrollPane&) = delete;

    ScrollType Type() const { return type_; }
    float PosX() const { return type_ == ScrollType::Horizontal ? pos_ : 0; }
    float PosY() const { return type_ == ScrollType::Vertical ? pos_ : 0; }
    // Clamped to the content; the other axis does not scroll and ignores the call.
    void SetPosX(float x, bool animated = false);
    void SetPosY(float y, bool animated = false);
    void ScrollTop(bool animated = false) { SetPosY(0, animated); }
    void ScrollBottom(bool animated = false) { SetPosY(std::numeric_limits<float>::max(), animated); }

    float ContentWidth() const;
    float ContentHeight() const;
    float ViewWidth() const;
    float ViewHeight() const;
    // Scrolls so that the rectangle of the content is in view: setFirst puts its start at the
    // view's start; otherwise a rectangle before the view comes to its start, one after it to its
    // end, and one in view stays.
    void ScrollToView(float x, float y, float width, float height, bool animated = false, bool setFirst = false);

    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate);
    bool IsDragging() const { return dragging_; }
    EventListener& OnScroll() { return onScroll_; }

    // The owner's part: the content's size, the frame's advance of gliding and animation, and
    // the touches that begin on the owner.
    void SetContentSize(float width, float height);
    void Update(float delta);
    void TouchBegin(EventContext& context);
    void TouchMove(EventContext& context);
    void TouchEnd(EventContext& context);
    void MouseWheel(EventContext& context);

private:
    float MaxPos() const;
    float ViewLength() const;
    float Along(Vec2 point) const { return type_ == ScrollType::Horizontal ? point.x : point.y; }
    void ScrollTo(float pos, bool animated);
    void MoveTo(float pos);
    void Stop();

    GComponent& owner_;
    ScrollType type_;
    std::function<void()> layout_, moved_;
    Vec2 content_{0, 0};
    float pos_ = 0;
    float decelerationRate_ = 0.967f;
    EventListener onScroll_;

    bool tracking_ = false, dragging_ = false;
    float touchStart_ = 0, posAtTouch_ = 0;
    std::deque<std::pair<double, float>> samples_;  // (time, position) of the drag's recent moves
    float velocity_ = 0;                            // of the glide, units a second
    bool animating_ = false;
    float animationFrom_ = 0, animationTo_ = 0, animationTime_ = 0;
};

}  // namespace platform
