#pragma once

#include "platform/engine/Component.h"

// Drifts its object along its local x while it dances.
class ModelAnimationTranslate : public platform::Component {
public:
    void OnFrame() override;

    float Speed = 10;
};
