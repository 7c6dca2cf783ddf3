#pragma once

#include "core/tween/TW.h"

namespace Utils {

// Moves a UI object's position (x, y, z), or a transform's local position or a rigid body's position
// (through physics moves), whose z stays unless `_isMoveZ`.
class TW::TWMoveTo : public TW::TWAction {
public:
    TWMoveTo(float duration, platform::Vec3 position, bool isMoveZ)
        : TWAction(duration), _position(position), _isMoveZ(isMoveZ) {}

    Tween ApplyTween(const UIObject& target) override { return Move(target, false); }
    Tween ApplyTween(const Transform& target) override { return Move(target, false); }
    Tween ApplyTween(const Rigidbody& target) override { return Move(target, false); }

protected:
    Tween Move(const UIObject& target, bool relative) const;
    Tween Move(const Transform& target, bool relative) const;
    Tween Move(const Rigidbody& target, bool relative) const;

    platform::Vec3 _position;
    bool _isMoveZ;
};

// As TWMoveTo, by an amount added to the position where the tween starts.
class TW::TWMoveBy : public TW::TWMoveTo {
public:
    using TWMoveTo::TWMoveTo;

    Tween ApplyTween(const UIObject& target) override { return Move(target, true); }
    Tween ApplyTween(const Transform& target) override { return Move(target, true); }
    Tween ApplyTween(const Rigidbody& target) override { return Move(target, true); }
};

// A stacking move of a UI object: each step adds the increment of its own (0, 0) to (x, y) tween to the
// object's x and y, so several run together add up, and other code may move the object meanwhile. On a
// transform or a rigid body it moves to `_position` (z kept unless `_isMoveZ`).
class TW::TWMoveByStack : public TW::TWMoveTo {
public:
    using TWMoveTo::TWMoveTo;

    Tween ApplyTween(const UIObject& target) override;
    Tween ApplyTween(const Transform& target) override { return Move(target, false); }
    Tween ApplyTween(const Rigidbody& target) override { return Move(target, false); }
};

}  // namespace Utils
