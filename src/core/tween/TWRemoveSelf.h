#pragma once

#include "core/tween/TW.h"

namespace Utils {

// After `_duration`, disposes the UI object or destroys the scene object of the transform or rigid body;
// a tween killed before that removes nothing.
class TW::TWRemoveSelf : public TW::TWAction {
public:
    explicit TWRemoveSelf(float duration) : TWAction(duration) {}

    Tween ApplyTween(const UIObject& target) override;
    Tween ApplyTween(const Transform& target) override;
    Tween ApplyTween(const Rigidbody& target) override;
};

}  // namespace Utils
