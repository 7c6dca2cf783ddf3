#pragma once

#include <limits>

namespace platform {

// Paces the windowed loop. A frame that drew something waits out the rest of its frame budget; one
// that only worked (a routine waits for the next frame with work to do, and nothing on screen
// changed) has no picture to pace, so the next one follows at once; any other frame sleeps until an
// event arrives or the next idle frame is due (sooner when a timed wait falls due first), so a still
// screen (where only a clock ticks, or a routine only polls) costs almost no CPU. The game's
// clocks and timers are sums of frame time, so time spent waiting idle goes whole into the next
// frame's delta; only the time spent working is capped, so that a stalled window does not replay
// seconds of fixed steps.
struct FramePacer {
    enum class Frame { Drew, Worked, Idle };
    static constexpr double kMaxBusyDelta = 0.1;
    // How often frames run while nothing is drawn: often enough for a ticking clock and the
    // game's timers to show on time, rarely enough to leave the core asleep.
    static constexpr double kIdleInterval = 0.2;

    // The next frame's delta: `elapsed` seconds since the last frame began, `waited` of them idle.
    static float Delta(double elapsed, double waited);
    // Seconds to wait after a frame that took `spent` seconds to run, when something is due
    // `dueIn` seconds after that frame began. Never negative.
    static double Wait(Frame frame, double spent, int targetFrameRate,
                       double dueIn = std::numeric_limits<double>::infinity());
};

}  // namespace platform
