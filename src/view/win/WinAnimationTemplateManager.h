#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace platform {
class GameObject;
class UINativeObject;
}  // namespace platform
class ActorDance;
class ReceivingEffectTemplate;
class WinAnimationTemplate;

// The win animation's assets: the five card-animation templates, loaded on first use, and the
// thirty dancing figures, each read once and copied per win.
class WinAnimationTemplateManager {
public:
    static constexpr int TemplateCount = 5;

    static WinAnimationTemplateManager& Instance();
    static void ResetForTests();

    // A new scene object dancing figure n + 1 ("ActorAction{n + 1}"), or none when its asset is missing.
    platform::GameObject* LoadActorTemplate(int n);
    // A template drawn from "WinAnimation_3" to "WinAnimation_5" and its index (2 to 4); index 3
    // and no template when none loaded.
    std::pair<std::shared_ptr<const WinAnimationTemplate>, int> GetWinAnimationTemplate();
    void LoadAll();
    // A fresh copy of the fireworks effect, loaded once; none when the asset is missing.
    std::shared_ptr<platform::UINativeObject> CreateEffectWinAnimation();

private:
    bool _isLoaded = false;
    std::array<std::shared_ptr<WinAnimationTemplate>, TemplateCount> _templates{};
    std::map<int, std::shared_ptr<const ActorDance>> _dances;
    std::shared_ptr<ReceivingEffectTemplate> _fireworks;
};
