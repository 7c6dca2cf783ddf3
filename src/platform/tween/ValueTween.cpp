/*
 * Produces the start, the target and each written value of a tween over float, int64_t, Vec2 or
 * Vec3. Begin must run before Apply: it reads the getter once into start_ and settles target_, and
 * Apply then interpolates between those two and hands the result to the setter. User callables run
 * inside TweenManager's Call. Release drops both callables, after which Read yields a zero value
 * and Apply returns at once.
 */
#include "platform/tween/ValueTween.h"

#include <cmath>
#include <limits>

#include "platform/tween/TweenManager.h"

namespace platform {
namespace {

// std::lerp is exact at 0 and 1, so a finished tween lands on its end value.
float Lerp(float a, float b, float t) { return std::lerp(a, b, t); }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)}; }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t)}; }

// Rounded and held within range: overshooting eases and far-apart ends must not overflow.
int64_t ClampToInt64(long double v) {
    constexpr long double kMin = static_cast<long double>(std::numeric_limits<int64_t>::min());
    // Where long double is no wider than double, this limit rounds up to 2^63, which int64_t can't
    // hold. Comparing with >= keeps that value away from the cast below.
    constexpr long double kMax = static_cast<long double>(std::numeric_limits<int64_t>::max());
    if (v <= kMin) return std::numeric_limits<int64_t>::min();
    if (v >= kMax) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(v);
}

int64_t Lerp(int64_t a, int64_t b, float t) {
    // The exact ends are returned untouched, since a large int64_t may not survive the trip
    // through long double.
    if (t == 0) return a;
    if (t == 1) return b;
    long double from = static_cast<long double>(a);
    // Halves round away from zero: 10 to 15 at t = 0.5 gives 12.5, so 13. An overshooting t = 1.5
    // from 0 to 10 gives 15.
    return ClampToInt64(std::round(from + (static_cast<long double>(b) - from) * t));
}

template <class T>
T Add(T a, T b) {
    return a + b;
}
template <>
int64_t Add(int64_t a, int64_t b) {
    // Summed as long double because signed integer overflow is undefined; a sum out of range stops
    // at the limit.
    return ClampToInt64(static_cast<long double>(a) + static_cast<long double>(b));
}

float& Component(Vec3& v, AxisConstraint axis) {
    switch (axis) {
    case AxisConstraint::Y: return v.y;
    case AxisConstraint::Z: return v.z;
    default: return v.x;
    }
}

}  // namespace

template <class T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, T end, float duration)
    : EasedTween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end), target_(end) {}

template <class T>
ValueTween<T>& ValueTween<T>::SetRelative(bool relative) {
    // Begin reads relative_ once, so a change after it does not move target_.
    if (IsActive()) relative_ = relative;
    return *this;
}

template <class T>
ValueTween<T>& ValueTween<T>::SetAxisConstraint(AxisConstraint axis) requires std::same_as<T, Vec3> {
    if (IsActive()) axis_ = axis;
    return *this;
}

template <class T>
T ValueTween<T>::Read() {
    T value{};
    if (getter_) TweenManager::Instance().Call("tween getter", [&] { value = getter_(); });
    return value;
}

template <class T>
void ValueTween<T>::Begin() {
    // The start must be read first, as a relative target builds on it: start 5 and end 3 give
    // target 8.
    start_ = Read();
    target_ = relative_ ? Add(start_, end_) : end_;
}

template <class T>
void ValueTween<T>::Apply(float eased) {
    if (!setter_) return;
    T value;
    if constexpr (std::is_same_v<T, Vec3>) {
        if (axis_ != AxisConstraint::None) {
            value = Read();
            // The getter has just run, and the tween may have ended meanwhile; nothing is written
            // then.
            if (!IsActive()) return;
            Component(value, axis_) = Lerp(Component(start_, axis_), Component(target_, axis_), eased);
        } else {
            value = Lerp(start_, target_, eased);
        }
    } else {
        value = Lerp(start_, target_, eased);
    }
    TweenManager::Instance().Call("tween setter", [&] { setter_(value); });
}

template <class T>
void ValueTween<T>::Release() {
    EasedTween::Release();
    getter_ = nullptr;
    setter_ = nullptr;
}

// These match the extern template lines in the header; a further value type needs a line in both
// places.
template class ValueTween<float>;
template class ValueTween<int64_t>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;

}  // namespace platform
