#pragma once

#include <memory>
#include <vector>

#include "core/card/ESuit.h"
#include "platform/gui/GComponent.h"

class CardEffect;

// The four foundation receive effects, on the "EffectCom" layer.
class EffectContainer {
public:
    void InitUI(std::shared_ptr<platform::GComponent> effectCom);
    // Foundation positions in screen coordinates.
    void Init(const std::vector<platform::Vec2>& positions);
    void PlayEffect(int index, ESuit suit);
    void RefreshPos(const std::vector<platform::Vec2>& positions);
    void Clear();
    const std::vector<std::shared_ptr<CardEffect>>& Effects() const { return _effects; }

private:
    std::shared_ptr<platform::GComponent> _effectCom;
    std::vector<std::shared_ptr<CardEffect>> _effects;
};
