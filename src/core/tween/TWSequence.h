#pragma once

#include <memory>
#include <vector>

#include "core/tween/TW.h"

namespace Utils {

// Its children one after the other on the same target. Each child keeps its own ease, loops and delay;
// the sequence adds its own delay and loops around them.
class TW::TWSequence : public TW::TWAction {
public:
    explicit TWSequence(std::vector<std::shared_ptr<TWAction>> actions)
        : TWAction(0), _actionList(std::move(actions)) {}

    using TWAction::ApplyTween;
    Tween ApplyTween(const UIObject& target) override { return Build(target); }
    Tween ApplyTween(const Transform& target) override { return Build(target); }

private:
    template <class Target>
    Tween Build(const Target& target) const;

    std::vector<std::shared_ptr<TWAction>> _actionList;
};

}  // namespace Utils
