#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "platform/engine/Vec.h"
#include "platform/tween/EasedTween.h"

namespace platform {

// The one axis of a 3-vector tween that changes.
enum class AxisConstraint { None = 0, X = 2, Y = 4, Z = 8 };

// Tweens a value between a getter and a setter: from what the getter returns when the tween
// starts (after its delay, or when a sequence reaches it) to the end value. An empty getter reads
// a zero value; an empty setter writes nothing.
template <class T>
class ValueTween : public EasedTween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T end, float duration);

    // The end value is taken as an amount added to the start value.
    ValueTween& SetRelative(bool relative);
    // Only the chosen axis is tweened; the other two are read from the getter at each step and kept.
    ValueTween& SetAxisConstraint(AxisConstraint axis) requires std::same_as<T, Vec3>;

protected:
    void Begin() override;
    void Apply(float eased) override;
    void Release() override;

private:
    T Read();

    Getter getter_;
    Setter setter_;
    T end_;
    T start_{};
    T target_{};
    bool relative_ = false;
    AxisConstraint axis_ = AxisConstraint::None;
};

using FloatTween = ValueTween<float>;
using Int64Tween = ValueTween<int64_t>;
using Vec2Tween = ValueTween<Vec2>;
using Vec3Tween = ValueTween<Vec3>;

extern template class ValueTween<float>;
extern template class ValueTween<int64_t>;
extern template class ValueTween<Vec2>;
extern template class ValueTween<Vec3>;

}  // namespace platform
