/*
 * Lends card views, flight nodes and landing effects from the scene pool, takes them back, and
 * converts places between parents. Each object taken must be returned through the matching
 * release, which strips what could act on its next use. Suit effect templates are not pooled but
 * loaded once and kept.
 */
#include "view/card/CardHelper.h"

#include <map>

#include "core/res/ResManager.h"
#include "core/res/UIPackageNames.h"
#include "platform/engine/Log.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/UITween.h"
#include "platform/json/TextFormat.h"
#include "core/assets/AssetMap.h"
#include "view/anim/AniNode.h"
#include "view/card/CardEffect.h"
#include "view/card/CardView.h"
#include "view/card/ReceivingEffectTemplate.h"
#include "view/card/SceneObjectPool.h"

namespace {

// Being local to the function, the map is built on first use and does not depend on the order in
// which globals are set up.
std::map<ESuit, std::shared_ptr<ReceivingEffectTemplate>>& EffectCache() {
    static std::map<ESuit, std::shared_ptr<ReceivingEffectTemplate>> cache;
    return cache;
}

}  // namespace

std::string CardHelper::CardUrl() { return "ui://" + Managers::UI::UIPackageNames::Package_Main + "/PokerItem"; }
std::string CardHelper::AniNodeUrl() { return "ui://" + Managers::UI::UIPackageNames::Package_Main + "/CardNode"; }
std::string CardHelper::CardEffectUrl() { return "ui://" + Managers::UI::UIPackageNames::Package_Main + "/CardEffect"; }

// The view comes back without a parent set here and without a card; the caller adds it and calls
// Init with the card to show.
std::shared_ptr<CardView> CardHelper::CreateCard() {
    auto object = SceneObjectPool::Instance().GetObject(CardUrl());
    auto view = object ? object->As<CardView>() : nullptr;
    if (!view) {
        // An object of the wrong type still belongs to the pool and would be lost to it if dropped
        // here.
        if (object) SceneObjectPool::Instance().ReturnObject(object);
        platform::Log::Error("CreateCard: " + CardUrl() + " is not a card view");
        return nullptr;
    }
    // A view lent again starts with no touch and no light of its former use.
    view->CardState = CardView::ECardState::Idle;
    view->SetTouchState(CardView::ETouchState::Idle);
    view->StartPos = view->MovePos = view->EndPos = {};
    view->InitUI();
    view->HideCardHint();
    return view;
}

// Does not detach the view from its parent; the area views do that before they call. Afterwards
// the view may be lent to someone else, so no caller may go on using it.
void CardHelper::ReleaseCard(const std::shared_ptr<CardView>& view) {
    if (!view) return;
    view->Clear();
    // A touch that began on this view must not end on the view's next card.
    platform::GRoot::Instance().ReleaseCapture(view.get());
    SceneObjectPool::Instance().ReturnObject(view);
}

std::shared_ptr<AniNode> CardHelper::CreateAniNode() {
    auto object = SceneObjectPool::Instance().GetObject(AniNodeUrl());
    auto node = object ? object->As<AniNode>() : nullptr;
    if (!node) {
        if (object) SceneObjectPool::Instance().ReturnObject(object);
        platform::Log::Error("CreateAniNode: " + AniNodeUrl() + " is not a flight node");
        return nullptr;
    }
    node->Init();
    return node;
}

// The order matters: motion stops and state is cleared while the node is still ours, and the pool
// gets it last.
void CardHelper::ReleaseAniNode(const std::shared_ptr<AniNode>& node) {
    if (!node) return;
    // A pooled node does not fly on.
    platform::UITween::KillTweensOf(node.get());
    node->Clear();
    SceneObjectPool::Instance().ReturnObject(node);
}

// Unlike the other two, this reports nothing on failure and does not call Init, so the caller has
// to do both as needed.
std::shared_ptr<CardEffect> CardHelper::CreateCardEffect() {
    auto object = SceneObjectPool::Instance().GetObject(CardEffectUrl());
    auto effect = object ? object->As<CardEffect>() : nullptr;
    if (!effect && object) SceneObjectPool::Instance().ReturnObject(object);
    return effect;
}

void CardHelper::ReleaseCardEffect(const std::shared_ptr<CardEffect>& effect) {
    if (!effect) return;
    SceneObjectPool::Instance().ReturnObject(effect);
}

// A position is relative to the parent, so the parent converts it. Without one it is taken as
// global already.
platform::Vec2 CardHelper::GetGlobalPos(const platform::GObject& object) {
    const platform::GComponent* parent = object.Parent();
    return parent ? parent->LocalToGlobal(object.XY()) : object.XY();
}

void CardHelper::AddChild(platform::GComponent& parent, const std::shared_ptr<platform::GObject>& child) {
    if (!child) return;
    // Read before the move, since the new parent changes what the coordinates mean. Without
    // scaling, a child at (10, 20) in a parent at (100, 50) is at (110, 70) on screen, and becomes
    // (50, 40) in a new parent at (60, 30).
    const platform::Vec2 screen = GetGlobalPos(*child);
    if (!parent.AddChild(child)) return;
    const platform::Vec2 local = parent.GlobalToLocal(screen);
    child->SetXY(local.x, local.y);
}

std::shared_ptr<ReceivingEffectTemplate> CardHelper::GetReceivingEffect(ESuit suit) {
    auto& cache = EffectCache();
    // Testing for the entry and not for its value makes a stored null count as an answer too, so a
    // failed load is not repeated until ResetForTests empties the map.
    if (auto it = cache.find(suit); it != cache.end()) return it->second;
    const std::string key = platform::Format("Card_{0}_effect", SuitName(suit));
    auto effect = ResManager::Instance().Load<ReceivingEffectTemplate>(Gen::AssetMap::GetAddress(key));
    // A missing template is looked for once and reported once.
    if (!effect) platform::Log::Error("GetReceivingEffect: no template \"" + key + "\"");
    cache[suit] = effect;
    return effect;
}

void CardHelper::ResetForTests() { EffectCache().clear(); }
