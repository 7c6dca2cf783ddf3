#pragma once

#include <functional>

namespace platform {

enum class HapticPattern {
    Selection,  // a light tick, as for moving through a list
    Warning,    // a heavier double pulse
};

// Haptic feedback. A desktop has no vibration motor, so its back end, the default, does nothing;
// another back end (a test's) can take its place.
class Haptics {
public:
    using BackEnd = std::function<void(HapticPattern pattern)>;

    static void Selection();
    static void Warning();
    // An empty back end restores the desktop's.
    static void SetBackEnd(BackEnd backEnd);
};

}  // namespace platform
