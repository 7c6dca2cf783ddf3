#pragma once

#include <functional>

#include "core/tween/TW.h"

namespace Utils {

// Calls `_callback` when its idle tween of `_duration` completes; a tween killed before that never calls.
class TW::TWCallback : public TW::TWAction {
public:
    TWCallback(float duration, std::function<void()> callback) : TWAction(duration), _callback(std::move(callback)) {}

    Tween ApplyTween(const UIObject&) override { return Run(); }
    Tween ApplyTween(const Transform&) override { return Run(); }
    Tween ApplyTween(const Rigidbody&) override { return Run(); }

private:
    Tween Run() const;

    std::function<void()> _callback;
};

}  // namespace Utils
