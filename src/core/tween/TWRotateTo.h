/*
 * Declares a family of rotation actions that share two builders, Rotate for a UI object and
 * RotateEuler for one axis of a transform. The classes differ in the axis and the `relative` flag
 * they pass: the To forms treat `_rotation` as the end angle, the By forms as an amount to turn.
 * For a UI object the axis makes no difference, so the X, Y and Z forms turn it just as the plain
 * ones do.
 */
#pragma once

#include "core/tween/TW.h"

namespace Utils {

// Rotates a UI object, in degrees. The X, Y and Z forms also turn one Euler angle of a transform's local
// rotation, keeping the other two as they are at each step; the plain forms have no transform form.
class TW::TWRotateTo : public TW::TWAction {
public:
    TWRotateTo(float duration, float rotation) : TWAction(duration), _rotation(rotation) {}

    using TWAction::ApplyTween;
    Tween ApplyTween(const UIObject& target) override { return Rotate(target, false); }
    // With no axis to turn, the result is a null tween, which callers must allow for; TWSequence
    // passes it on to the child's ApplySequence.
    Tween ApplyTween(const Transform&) override { return nullptr; }

protected:
    Tween Rotate(const UIObject& target, bool relative) const;
    // `axis` 0, 1 or 2 for X, Y or Z.
    Tween RotateEuler(const Transform& target, int axis, bool relative) const;

    // In degrees and not wrapped to one turn, so a relative 720 asks for two full turns.
    float _rotation;
};

// Adds `_rotation` to the angle where the tween starts: 30 on an object at 45 ends at 75.
class TW::TWRotateBy : public TW::TWRotateTo {
public:
    using TWAction::ApplyTween;
    using TWRotateTo::TWRotateTo;
    Tween ApplyTween(const UIObject& target) override { return Rotate(target, true); }
    Tween ApplyTween(const Transform&) override { return nullptr; }
};

// The axis passed to RotateEuler is 0 here, 1 in TWRotateYTo and 2 in TWRotateZTo.
class TW::TWRotateXTo : public TW::TWRotateTo {
public:
    using TWAction::ApplyTween;
    using TWRotateTo::TWRotateTo;
    Tween ApplyTween(const UIObject& target) override { return Rotate(target, false); }
    Tween ApplyTween(const Transform& target) override { return RotateEuler(target, 0, false); }
};

class TW::TWRotateYTo : public TW::TWRotateTo {
public:
    using TWAction::ApplyTween;
    using TWRotateTo::TWRotateTo;
    Tween ApplyTween(const UIObject& target) override { return Rotate(target, false); }
    Tween ApplyTween(const Transform& target) override { return RotateEuler(target, 1, false); }
};

class TW::TWRotateZTo : public TW::TWRotateTo {
public:
    using TWAction::ApplyTween;
    using TWRotateTo::TWRotateTo;
    Tween ApplyTween(const UIObject& target) override { return Rotate(target, false); }
    Tween ApplyTween(const Transform& target) override { return RotateEuler(target, 2, false); }
};

// Inherits from the To form, so both overloads must be overridden: one left out would fall back to
// the absolute turn. TWRotateYBy and TWRotateZBy follow the same pattern.
class TW::TWRotateXBy : public TW::TWRotateXTo {
public:
    using TWAction::ApplyTween;
    using TWRotateXTo::TWRotateXTo;
    Tween ApplyTween(const UIObject& target) override { return Rotate(target, true); }
    Tween ApplyTween(const Transform& target) override { return RotateEuler(target, 0, true); }
};

class TW::TWRotateYBy : public TW::TWRotateYTo {
public:
    using TWAction::ApplyTween;
    using TWRotateYTo::TWRotateYTo;
    Tween ApplyTween(const UIObject& target) override { return Rotate(target, true); }
    Tween ApplyTween(const Transform& target) override { return RotateEuler(target, 1, true); }
};

class TW::TWRotateZBy : public TW::TWRotateZTo {
public:
    using TWAction::ApplyTween;
    using TWRotateZTo::TWRotateZTo;
    Tween ApplyTween(const UIObject& target) override { return Rotate(target, true); }
    Tween ApplyTween(const Transform& target) override { return RotateEuler(target, 2, true); }
};

}  // namespace Utils
