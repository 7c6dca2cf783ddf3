#pragma once

#include "core/tween/TW.h"

namespace Utils {

// Moves one axis of a UI object's position, a transform's local position or a rigid body's position
// (through physics moves); the other two stay.
class TW::TWMoveAxisTo : public TW::TWAction {
public:
    TWMoveAxisTo(float duration, float value, platform::AxisConstraint axis)
        : TWAction(duration), _value(value), _axis(axis) {}

    Tween ApplyTween(const UIObject& target) override { return Move(target, false); }
    Tween ApplyTween(const Transform& target) override { return Move(target, false); }
    Tween ApplyTween(const Rigidbody& target) override { return Move(target, false); }

protected:
    Tween Move(const UIObject& target, bool relative) const;
    Tween Move(const Transform& target, bool relative) const;
    Tween Move(const Rigidbody& target, bool relative) const;

    float _value;
    platform::AxisConstraint _axis;

private:
    // `_value` in the chosen axis, 0 in the others.
    platform::Vec3 End() const;
};

// As TWMoveAxisTo, by an amount added to the axis where the tween starts.
class TW::TWMoveAxisBy : public TW::TWMoveAxisTo {
public:
    using TWMoveAxisTo::TWMoveAxisTo;

    Tween ApplyTween(const UIObject& target) override { return Move(target, true); }
    Tween ApplyTween(const Transform& target) override { return Move(target, true); }
    Tween ApplyTween(const Rigidbody& target) override { return Move(target, true); }
};

}  // namespace Utils
