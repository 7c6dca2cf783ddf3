#pragma once

#include <functional>

namespace Modules::Journey {

// The Journey screens the manager opens itself; the UI implements them and the composition root
// registers the implementation.
class IJourneyDialogs {
public:
    virtual ~IJourneyDialogs() = default;
    // The new-activity tip, whose start button runs `startClickCallback`.
    virtual void OpenActivityTip(std::function<void()> startClickCallback) = 0;
    // The activity-finished screen.
    virtual void OpenActivityFinish() = 0;
};

}  // namespace Modules::Journey
