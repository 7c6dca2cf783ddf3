#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Vec.h"
#include "platform/gui/GComponent.h"
#include "view/anim/AniData.h"

class AniNode;
class CardView;

// Moves cards into and out of flight nodes without a visible jump: every card keeps its place on
// screen when it changes parent.
struct AniHelper {
    // A node from the pool on `parent` at the first card's screen position, holding the cards; with
    // no cards, a fresh node added nowhere.
    static std::shared_ptr<AniNode> MoveCardToAniNode(const CardViewList& cards,
                                                      const std::shared_ptr<platform::GComponent>& parent);
    // The same with the node at the screen point `startPos`; the cards keep their offsets from it.
    static std::shared_ptr<AniNode> MoveCardToAniNode(const CardViewList& cards,
                                                      const std::shared_ptr<platform::GComponent>& parent,
                                                      platform::Vec2 startPos);
    static std::shared_ptr<AniNode> MoveCardToAniNode(const std::shared_ptr<CardView>& card,
                                                      const std::shared_ptr<platform::GComponent>& parent);
    // The node's children, first child first, join `parent` keeping their screen positions; the node
    // leaves its parent and returns to the pool. Without a parent the children stay with the node's
    // own parent, so no view is left inside a pooled node.
    static void MoveNodeCardToTarget(const std::shared_ptr<AniNode>& node,
                                     const std::shared_ptr<platform::GComponent>& parent);
    // The node's card views leave it and go back to the card pool; the node leaves its parent and
    // returns to the pool.
    static void ReleaseNodeCards(const std::shared_ptr<AniNode>& node);
    // One card flies alone in a node on `layer` to the screen point `target`, in the balanced time
    // with quadratic ease-out; `landed` runs on arrival.
    static std::shared_ptr<AniNode> FlyCardBalanced(const std::shared_ptr<CardView>& card,
                                                    const std::shared_ptr<platform::GComponent>& layer,
                                                    platform::Vec2 target, std::function<void()> landed);
    // Each card in its own node to the target of the same index (the origin where the list is
    // short), the nodes appended to `nodes`; returns how many flights started.
    static int FlyCardsBalanced(const CardViewList& cards, const std::vector<platform::Vec2>& targets,
                                const std::shared_ptr<platform::GComponent>& layer, const std::function<void()>& landed,
                                std::vector<std::shared_ptr<AniNode>>& nodes);
    // The balanced flight time between two points given in the same space (screen points here).
    static float GetBalanceTime(platform::Vec2 start, platform::Vec2 end);
    // A screen point in the object's coordinates; the point itself for no object.
    static platform::Vec2 GlobalToLocal(const std::shared_ptr<platform::GComponent>& object, platform::Vec2 point);
};
