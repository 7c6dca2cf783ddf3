#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/gui/GComponent.h"
#include "platform/gui/GTextField.h"

namespace platform {
class Transition;
}

namespace Managers::UI::Pages::PlayPageComs {

// The Journey challenge banner ("ConditionArea") with the goal of the hand.
class ConditionArea : public platform::GComponent {
public:
    // Nothing for a null value. Unless only the value changed, the banner first marks the change
    // with a sound and its "complete" transition.
    void SetConditionValue(const std::optional<std::string>& conditionValue, bool onlyValueChange);
    void InitConditionValue(const std::optional<std::string>& conditionValue);
    // At the start of a Journey hand: the banner appears in the middle of the page and moves to
    // its resting place.
    void PlayShowAnimation();

    std::shared_ptr<platform::GTextField> conditionText;
    platform::Transition* transition_Complete = nullptr;
    platform::Transition* transition_Come = nullptr;
    // The resting y, taken at the first show animation.
    float defaultPositionY = 0;

protected:
    void OnConstruct() override;
};

}  // namespace Managers::UI::Pages::PlayPageComs
