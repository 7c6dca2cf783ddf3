#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/tween/EasedTween.h"

namespace platform {

class GObject;

// A tween of a UI object's property made by GObject::TweenMove and its kin. It runs on the tween
// engine in manual mode and is advanced by the frame clock in the UI step of every frame from the
// one it is made in, after the engine's own tweens. It reads its start value when its delay has
// passed. Disposing the object stops it without its callback.
class UITween {
public:
    UITween& SetEase(Ease ease);
    // Set before the first frame that advances the tween.
    UITween& SetDelay(float seconds);
    UITween& OnComplete(std::function<void()> callback);
    // Stops now; `complete` first jumps to the end value and runs the completion callback.
    void Kill(bool complete = false);
    bool IsActive() const;

    // Starts a tween of `target` (none on a disposed object: the handle is then inactive).
    static std::shared_ptr<UITween> Start(GObject& target, std::shared_ptr<EasedTween> tween);
    static void AdvanceAll(float delta);
    // Kills every UI tween of the object without callbacks.
    static void KillTweensOf(const GObject* target);
    static size_t ActiveCount();
    static void ResetForTests();

    UITween(std::shared_ptr<EasedTween> tween, const GObject* target, std::weak_ptr<GObject> targetRef);

private:
    void Advance(float delta);

    std::shared_ptr<EasedTween> tween_;
    const GObject* target_;
    std::weak_ptr<GObject> targetRef_;
    float delay_ = 0;
    float elapsed_ = 0;
    bool advanced_ = false;
};

}  // namespace platform
