/*
 * Splits a frame's time into idle and busy parts and works out how long the loop may sleep.
 */
#include "platform/engine/FramePacer.h"

#include <algorithm>

namespace platform {

float FramePacer::Delta(double elapsed, double waited) {
    waited = std::clamp(waited, 0.0, elapsed);
    // With 1.5 s elapsed and 1.2 s waited, the 0.3 busy seconds count as 0.1, so the delta is 1.3.
    return static_cast<float>(std::min(elapsed - waited, kMaxBusyDelta) + waited);
}

double FramePacer::Wait(Frame frame, double spent, int targetFrameRate, double dueIn) {
    if (frame == Frame::Worked) return 0;
    const double budget = 1.0 / std::max(targetFrameRate, 1);
    // At 1 frame per second the budget exceeds the idle interval; the inner max keeps clamp's
    // bounds in order.
    const double due = frame == Frame::Drew ? budget : std::clamp(dueIn, budget, std::max(budget, kIdleInterval));
    return std::max(due - spent, 0.0);
}

}  // namespace platform
