#include "platform/engine/FramePacer.h"

#include <algorithm>

namespace platform {

float FramePacer::Delta(double elapsed, double waited) {
    waited = std::clamp(waited, 0.0, elapsed);
    return static_cast<float>(std::min(elapsed - waited, kMaxBusyDelta) + waited);
}

double FramePacer::Wait(bool busy, double spent, int targetFrameRate, double dueIn) {
    const double budget = 1.0 / std::max(targetFrameRate, 1);
    const double due = busy ? budget : std::clamp(dueIn, budget, std::max(budget, kIdleInterval));
    return std::max(due - spent, 0.0);
}

}  // namespace platform
