#pragma once

#include <map>
#include <memory>

#include "core/card/ESuit.h"
#include "platform/gui/GComponent.h"

namespace platform {
class GGraph;
}

// The effect that plays when a card lands on a foundation, one holder per suit.
class CardEffect : public platform::GComponent {
public:
    void Init() { InitUI(); }
    // Once per component.
    void InitUI();
    void Play(ESuit suit);
    void Clear();

private:
    std::shared_ptr<platform::GGraph> CreateEffect(ESuit suit);

    bool _isInitUI = false;
    std::map<ESuit, std::shared_ptr<platform::GGraph>> _effectDict;
};
