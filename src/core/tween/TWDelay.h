#pragma once

#include "core/tween/TW.h"

namespace Utils {

// Waits `_duration`: an idle tween on its own (its ease, loops and delay are not used), an interval in a
// sequence.
class TW::TWDelay : public TW::TWAction {
public:
    explicit TWDelay(float duration) : TWAction(duration) {}

    using TWAction::ApplyTween;
    Tween ApplyTween(const UIObject&) override { return IdleTween(); }
    Tween ApplyTween(const Transform&) override { return IdleTween(); }
    void ApplySequence(platform::TweenSequence& sequence, const Tween& tween) override;
};

}  // namespace Utils
