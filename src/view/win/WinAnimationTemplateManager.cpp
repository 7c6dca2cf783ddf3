/*
 * Loads the assets of the win animation when first asked for and turns them into scene objects or
 * templates. Dances and the fireworks are cached once they load, while a failed load leaves a null
 * entry that the next call tries again. The card templates are instead loaded together at the
 * first draw, which also gives them their polygons.
 */
#include "view/win/WinAnimationTemplateManager.h"

#include "core/res/ResManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/json/TextFormat.h"
#include "core/assets/AssetMap.h"
#include "view/card/ReceivingEffectTemplate.h"
#include "view/win/ActorDance.h"
#include "view/win/ActorFigure.h"
#include "view/win/WinAnimationLineManager.h"
#include "view/win/WinAnimationTemplate.h"

namespace {

// Indices count from 0 while asset names count from 1, so index 2 is "WinAnimation_3".
// NoTemplateIndex is also a real slot, so the pointer, not the index, tells whether a template
// came back.
constexpr int FirstDrawnTemplate = 2, NoTemplateIndex = 3;

}  // namespace

WinAnimationTemplateManager& WinAnimationTemplateManager::Instance() {
    static WinAnimationTemplateManager instance;
    return instance;
}

// Assigns over the one instance, so references to it stay valid while its caches and the loaded
// flag start afresh.
void WinAnimationTemplateManager::ResetForTests() { Instance() = WinAnimationTemplateManager{}; }

platform::GameObject* WinAnimationTemplateManager::LoadActorTemplate(int n) {
    // operator[] adds a null entry for a new n.
    auto& dance = _dances[n];
    if (!dance) {
        const std::string key = platform::Format("ActorAction{0}", n + 1);
        dance = ResManager::Instance().Load<ActorDance>(Gen::AssetMap::GetAddress(key));
        if (!dance) return nullptr;
    }
    auto& object = platform::Scene::Instance().CreateObject(dance->Name);
    auto& transform = object.GetTransform();
    transform.localScale = {dance->Scale, dance->Scale, dance->Scale};
    transform.localPosition = {dance->Position.x, dance->Position.y, 0};
    object.AddComponent<ActorFigure>(dance);
    return &object;
}

void WinAnimationTemplateManager::LoadAll() {
    for (int i = 0; i < TemplateCount; ++i) {
        const std::string key = platform::Format("WinAnimation_{0}", i + 1);
        _templates[i] = ResManager::Instance().Load<WinAnimationTemplate>(Gen::AssetMap::GetAddress(key));
    }
}

std::pair<std::shared_ptr<const WinAnimationTemplate>, int> WinAnimationTemplateManager::GetWinAnimationTemplate() {
    if (!_isLoaded) {
        // Set before loading, so templates that fail to load are not tried again at the next draw.
        _isLoaded = true;
        LoadAll();
        // The polygon presets; the bouncing variants ("WinAnimation_1", "WinAnimation_2") get no shape.
        for (auto& item : _templates) {
            if (!item) continue;
            const auto preset = WinAnimationLineManager::LineDictionary.find(item->Name);
            // Copies the preset into the template, so the shared table stays unchanged.
            if (preset != WinAnimationLineManager::LineDictionary.end()) item->Line = preset->second;
        }
    }
    const bool any = std::any_of(_templates.begin(), _templates.end(), [](const auto& t) { return t != nullptr; });
    if (!any) return {nullptr, NoTemplateIndex};
    // The upper bound is excluded: Range(2, 5) gives 2, 3 or 4.
    const int index = platform::Random::Range(FirstDrawnTemplate, TemplateCount);
    return {_templates[index], index};
}

std::shared_ptr<platform::UINativeObject> WinAnimationTemplateManager::CreateEffectWinAnimation() {
    if (!_fireworks)
        _fireworks = ResManager::Instance().Load<ReceivingEffectTemplate>(Gen::AssetMap::GetAddress("tx_fireworks"));
    return _fireworks ? _fireworks->Instantiate({0, 0}) : nullptr;
}
