#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/card/ESuit.h"
#include "platform/gui/GComponent.h"

class AniNode;
class CardEffect;
class CardView;
class ReceivingEffectTemplate;

// Takes table objects from the scene pool and gives them back.
struct CardHelper {
    static std::string CardUrl();
    static std::string AniNodeUrl();
    static std::string CardEffectUrl();

    static std::shared_ptr<CardView> CreateCard();
    // Clears the view's states and transitions, drops its touch capture, returns it to the pool.
    static void ReleaseCard(const std::shared_ptr<CardView>& view);
    static std::shared_ptr<AniNode> CreateAniNode();
    static void ReleaseAniNode(const std::shared_ptr<AniNode>& node);
    static std::shared_ptr<CardEffect> CreateCardEffect();
    static void ReleaseCardEffect(const std::shared_ptr<CardEffect>& effect);
    // Where the object's position point lies in screen (UI root) coordinates.
    static platform::Vec2 GetGlobalPos(const platform::GObject& object);
    // Moves the child into the parent keeping its place on screen.
    static void AddChild(platform::GComponent& parent, const std::shared_ptr<platform::GObject>& child);
    // The particle template of a suit, loaded once ("Card_{0}_effect"); nothing, logged on the
    // first request, when the asset is missing.
    static std::shared_ptr<ReceivingEffectTemplate> GetReceivingEffect(ESuit suit);
    // Forgets the loaded templates.
    static void ResetForTests();
};
