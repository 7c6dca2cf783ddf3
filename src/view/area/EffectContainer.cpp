/*
 * Creates effects for the given positions, places them on the effect layer and plays them by
 * index. InitUI supplies the layer and comes before Init, which needs it to turn screen positions
 * into local ones. RefreshPos repositions existing effects, and Clear gives them back.
 */
#include "view/area/EffectContainer.h"

#include "platform/engine/Log.h"
#include "view/area/AreaIndex.h"
#include "view/card/CardEffect.h"
#include "view/card/CardHelper.h"

void EffectContainer::InitUI(std::shared_ptr<platform::GComponent> effectCom) {
    _effectCom = std::move(effectCom);
    _effects.clear();
}

void EffectContainer::Init(const std::vector<platform::Vec2>& positions) {
    for (const platform::Vec2& position : positions) {
        auto effect = CardHelper::CreateCardEffect();
        if (!effect) {
            platform::Log::Error("EffectContainer.Init: " + CardHelper::CardEffectUrl() + " is not a receive effect");
            continue;
        }
        if (_effectCom) {
            _effectCom->AddChild(effect);
            const platform::Vec2 local = _effectCom->GlobalToLocal(position);
            effect->SetXY(local.x, local.y);
        } else {
            // Without a layer there is nothing to convert against, so the position is used as it
            // is.
            effect->SetXY(position.x, position.y);
        }
        // Keeps the effect from taking touches meant for what lies under it.
        effect->SetTouchable(false);
        effect->InitUI();
        _effects.push_back(effect);
    }
}

void EffectContainer::PlayEffect(int index, ESuit suit) {
    if (!AreaIndex::Check("EffectContainer.PlayEffect", "foundation index", index, _effects.size())) return;
    if (_effects[index]) _effects[index]->Play(suit);
}

void EffectContainer::RefreshPos(const std::vector<platform::Vec2>& positions) {
    // Stops at the shorter list, so surplus positions create no effects.
    for (size_t i = 0; i < positions.size() && i < _effects.size(); ++i) {
        if (!_effects[i]) continue;
        const platform::Vec2 local = _effectCom ? _effectCom->GlobalToLocal(positions[i]) : positions[i];
        _effects[i]->SetXY(local.x, local.y);
    }
}

void EffectContainer::Clear() {
    for (const auto& effect : _effects) {
        if (!effect) continue;
        effect->Clear();
        // Detached before release, and only if this layer still holds it.
        if (_effectCom && effect->Parent() == _effectCom.get()) _effectCom->RemoveChild(effect.get());
        CardHelper::ReleaseCardEffect(effect);
    }
    _effects.clear();
}
