/*
 * Carries card views through the air inside pooled AniNode containers. Cards go into a node
 * standing at a given screen position, a tween moves the node, and afterwards its children are
 * handed to a target component or given back to the card pool. Positions come in as screen points
 * and are converted to the parent's coordinates when a node is placed or aimed. Landing alone does
 * not empty a node: whoever starts a flight has to follow it with MoveNodeCardToTarget or
 * ReleaseNodeCards.
 */
#include "view/anim/AniHelper.h"

#include <utility>
#include <vector>

#include "game/deal/GameUIConst.h"
#include "view/anim/AniNode.h"
#include "view/card/CardHelper.h"
#include "view/card/CardView.h"

namespace {

std::shared_ptr<AniNode> NodeAt(const CardViewList& cards, const std::shared_ptr<platform::GComponent>& parent,
                                platform::Vec2 screenPos) {
    auto node = CardHelper::CreateAniNode();
    if (!node) return node;
    if (parent) {
        node->SetXY(0, 0);
        parent->AddChild(node);
        const platform::Vec2 local = parent->GlobalToLocal(screenPos);
        node->SetXY(local.x, local.y);
    } else {
        node->SetXY(screenPos.x, screenPos.y);
    }
    // The cards join only once the node has its place: they keep their screen positions on
    // joining, so placing the node afterwards would drag them along. Null cards are skipped.
    for (const auto& card : cards)
        if (card) CardHelper::AddChild(*node, card);
    return node;
}

}  // namespace

std::shared_ptr<AniNode> AniHelper::MoveCardToAniNode(const CardViewList& cards,
                                                      const std::shared_ptr<platform::GComponent>& parent) {
    // A null first card gives no start position, so even a list with cards behind it yields an
    // empty node without a parent.
    if (cards.empty() || !cards.front()) return CardHelper::CreateAniNode();
    return NodeAt(cards, parent, CardHelper::GetGlobalPos(*cards.front()));
}

std::shared_ptr<AniNode> AniHelper::MoveCardToAniNode(const CardViewList& cards,
                                                      const std::shared_ptr<platform::GComponent>& parent,
                                                      platform::Vec2 startPos) {
    if (cards.empty()) return CardHelper::CreateAniNode();
    return NodeAt(cards, parent, startPos);
}

std::shared_ptr<AniNode> AniHelper::MoveCardToAniNode(const std::shared_ptr<CardView>& card,
                                                      const std::shared_ptr<platform::GComponent>& parent) {
    return MoveCardToAniNode(CardViewList{card}, parent);
}

void AniHelper::MoveNodeCardToTarget(const std::shared_ptr<AniNode>& node,
                                     const std::shared_ptr<platform::GComponent>& parent) {
    if (!node) return;
    // A copy: every move takes the child out of the node's list.
    const std::vector<std::shared_ptr<platform::GObject>> children = node->Children();
    platform::GComponent* target = parent ? parent.get() : node->Parent();
    for (const auto& child : children) {
        if (target) CardHelper::AddChild(*target, child);
        // A parent that refuses the child (a disposed one) must not leave it in the pooled node.
        if (child->Parent() == node.get()) node->RemoveChild(child.get());
    }
    // Detached only now: the children's screen positions depend on where the node hangs, so they
    // must have left it first.
    node->RemoveFromParent();
    CardHelper::ReleaseAniNode(node);
}

void AniHelper::ReleaseNodeCards(const std::shared_ptr<AniNode>& node) {
    if (!node) return;
    const std::vector<std::shared_ptr<platform::GObject>> children = node->Children();
    for (const auto& child : children) {
        node->RemoveChild(child.get());
        // Children of other kinds are only taken out of the node; the card pool gets CardViews
        // alone.
        if (auto view = std::dynamic_pointer_cast<CardView>(child)) CardHelper::ReleaseCard(view);
    }
    node->RemoveFromParent();
    CardHelper::ReleaseAniNode(node);
}

std::shared_ptr<AniNode> AniHelper::FlyCardBalanced(const std::shared_ptr<CardView>& card,
                                                    const std::shared_ptr<platform::GComponent>& layer,
                                                    platform::Vec2 target, std::function<void()> landed) {
    // Without a card the start equals the target, so the time is worked out for zero distance.
    const platform::Vec2 start = card ? CardHelper::GetGlobalPos(*card) : target;
    auto node = MoveCardToAniNode(card, layer);
    // Without a node there is no tween, and landed does not run.
    if (node)
        node->DoMoveTween(GlobalToLocal(layer, target), GetBalanceTime(start, target), std::move(landed),
                          platform::Ease::OutQuad);
    return node;
}

int AniHelper::FlyCardsBalanced(const CardViewList& cards, const std::vector<platform::Vec2>& targets,
                                const std::shared_ptr<platform::GComponent>& layer, const std::function<void()>& landed,
                                std::vector<std::shared_ptr<AniNode>>& nodes) {
    // Appends one entry per card, null where no node was lent, so the new entries keep the order
    // of cards. Every flight gets its own copy of landed, which therefore runs once per landing
    // and not once for the whole group.
    for (size_t i = 0; i < cards.size(); ++i)
        nodes.push_back(FlyCardBalanced(cards[i], layer, i < targets.size() ? targets[i] : platform::Vec2{}, landed));
    return static_cast<int>(cards.size());
}

float AniHelper::GetBalanceTime(platform::Vec2 start, platform::Vec2 end) {
    return GameUIConst::BalanceTime(GameUIConst::CalSpeedToTimeAve(start, end, GameUIConst::MOVE_VELOCITY_AVE));
}

platform::Vec2 AniHelper::GlobalToLocal(const std::shared_ptr<platform::GComponent>& object, platform::Vec2 point) {
    // Without a parent NodeAt leaves the node in screen coordinates, so the tween target has to
    // stay unconverted as well.
    return object ? object->GlobalToLocal(point) : point;
}
