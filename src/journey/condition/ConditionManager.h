#pragma once

namespace Modules::Journey::Condition {

class ConditionManager {
public:
    // Advances the challenge timer once a frame.
    static void Update();
};

}  // namespace Modules::Journey::Condition
