#pragma once

#include <functional>

#include "core/tween/TW.h"

namespace Utils {

// Only for sequences: an interval of `_duration` (when above 0), then `_callback`. Alone it gives no tween.
class TW::TWSeqCallback : public TW::TWAction {
public:
    TWSeqCallback(float duration, std::function<void()> callback)
        : TWAction(duration), _callback(std::move(callback)) {}

    Tween ApplyTween(const UIObject&) override { return nullptr; }
    Tween ApplyTween(const Transform&) override { return nullptr; }
    Tween ApplyTween(const Rigidbody&) override { return nullptr; }
    void ApplySequence(platform::TweenSequence& sequence, const Tween& tween) override;

private:
    std::function<void()> _callback;
};

}  // namespace Utils
