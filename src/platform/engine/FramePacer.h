#pragma once

#include <limits>

namespace platform {

// Paces the windowed loop. A busy frame (it drew something, or routines are running) waits out
// the rest of its frame budget; any other frame sleeps until an event arrives or the next idle
// frame is due, so a still screen (where only a clock ticks) costs almost no CPU. The game's
// clocks and timers are sums of frame time, so time spent waiting idle goes whole into the next
// frame's delta; only the time spent working is capped, so that a stalled window does not replay
// seconds of fixed steps.
struct FramePacer {
    static constexpr double kMaxBusyDelta = 0.1;
    // How often frames run while nothing is drawn: often enough for a ticking clock and the
    // game's timers to show on time, rarely enough to leave the core asleep.
    static constexpr double kIdleInterval = 0.2;

    // The next frame's delta: `elapsed` seconds since the last frame began, `waited` of them idle.
    static float Delta(double elapsed, double waited);
    // Seconds to wait after a frame that took `spent` seconds to run, never past `dueIn` seconds
    // from the frame's start, when something falls due then. Never negative.
    static double Wait(bool busy, double spent, int targetFrameRate,
                       double dueIn = std::numeric_limits<double>::infinity());
};

}  // namespace platform
