#pragma once

#include "core/tween/TW.h"

namespace Utils {

// A stacking move of a UI object: each step adds the increment of its own (0, 0) to (x, y) tween to the
// object's x and y, so several run together add up, and other code may move the object meanwhile. On a
// transform it moves the local position to `_position` (z kept unless `_isMoveZ`).
class TW::TWMoveByStack : public TW::TWAction {
public:
    TWMoveByStack(float duration, platform::Vec3 position, bool isMoveZ)
        : TWAction(duration), _position(position), _isMoveZ(isMoveZ) {}

    Tween ApplyTween(const UIObject& target) override;
    Tween ApplyTween(const Transform& target) override;

private:
    platform::Vec3 _position;
    bool _isMoveZ;
};

}  // namespace Utils
