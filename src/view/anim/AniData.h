/*
 * Carries the parameters of one animation from the view that requests it to the animation that
 * plays it. The manager's handle keeps the data by shared pointer next to the animation, which
 * itself keeps only a raw pointer, so the handle has to outlive the run. Card views and display
 * parents are shared, while timers, effect containers and column lists are borrowed.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/card/BoardPosition.h"
#include "core/card/ESuit.h"
#include "platform/engine/Vec.h"
#include "platform/gui/GComponent.h"
#include "view/anim/EAniType.h"

class CardView;
// Some fields below carry the same name as this class, so their types need the leading :: to reach
// the global one.
class EffectContainer;
namespace Utils {
class STimer;
}
class WinAnimationContainer;

using CardViewList = std::vector<std::shared_ptr<CardView>>;
using CardColumns = std::vector<CardViewList>;

// What one animation is asked to do; made fresh for every use. Points are in the UI root's
// (screen) coordinates unless a field says otherwise.
class AniData {
public:
    virtual ~AniData() = default;
    virtual EAniType AniType() const = 0;
};

class MoveAniData : public AniData {
public:
    EAniType AniType() const override { return EAniType::Move; }
    CardViewList Cards;  // first = deepest
    // AniNode tweens in its parent's coordinates, so a screen point has to go through
    // GlobalToLocal first.
    platform::Vec2 TargetPos{};
    platform::Vec2 StartPos{};
    std::shared_ptr<platform::GComponent> TargetParent;
    std::shared_ptr<platform::GComponent> AniCom;
    BoardPosition From{}, To{};
    ::EffectContainer* EffectContainer = nullptr;
    ESuit Suit = ESuit::Spade;
    // Counts from zero for ComboSoundKey: 9 gives "level10", 10 falls back to "level6".
    int Combo = 0;
};

class NewGameAniData : public AniData {
public:
    EAniType AniType() const override { return EAniType::NewGame; }
    // Borrowed: GameView declares its timer before the animation manager, so the timer is
    // destroyed after it.
    Utils::STimer* Timer = nullptr;
    // The tableau's live column lists.
    CardColumns* FaceUp = nullptr;
    // Points at the column lists themselves, so they must stay in place until the deal ends.
    CardColumns* FaceDown = nullptr;
    // The stock button's corner in the tableau's coordinates.
    platform::Vec2 StartPos{};
    std::shared_ptr<platform::GComponent> _aniCom;
};

class ShakeAniData : public AniData {
public:
    EAniType AniType() const override { return EAniType::Shake; }
    CardViewList Cards;
};

class FlipAniData : public AniData {
public:
    EAniType AniType() const override { return EAniType::Flip; }
    bool Flip = false;  // true = face up
    std::shared_ptr<CardView> Card;
};

class DrawMoveAniData : public AniData {
public:
    EAniType AniType() const override { return EAniType::DrawMove; }
    std::shared_ptr<platform::GComponent> AniCom;
    std::shared_ptr<platform::GComponent> Parent;
    CardViewList Cards;
    // Matched to Cards by index; FlyCardsBalanced sends a card without an entry to the origin, so
    // three cards with two targets put the third at (0, 0).
    std::vector<platform::Vec2> TargetPosList;
};

// Inside this class the name MoveAniData means the field, which holds a DrawMoveAniData, and not
// the class above.
class DrawAniData : public AniData {
public:
    EAniType AniType() const override { return EAniType::Draw; }
    std::shared_ptr<platform::GComponent> AniCom;
    // Where landing cards stay; none: they are released.
    std::shared_ptr<platform::GComponent> Parent;
    CardViewList Cards;
    std::vector<platform::Vec2> TargetPosList;
    bool IsMoveBack = false;  // a recycle
    platform::Vec2 MoveBackPos{};
    std::shared_ptr<CardView> StockCard;
    // The waste shift that goes with the draw.
    std::shared_ptr<DrawMoveAniData> MoveAniData;
    bool IsUndo = false;
};

class DragAniData : public AniData {
public:
    EAniType AniType() const override { return EAniType::Drag; }
    std::shared_ptr<platform::GComponent> Parent;
    CardViewList Cards;
    platform::Vec2 StartPos{};
    platform::Vec2 Pos{};
    std::shared_ptr<platform::GComponent> AniCom;
};

// One auto-complete card.
class CompleteAniItem {
public:
    std::shared_ptr<CardView> Card;
    platform::Vec2 StartPos{};
    ESuit Suit = ESuit::Spade;
    // Zero is also a real foundation, so an unset index cannot be told from the first slot.
    int FoundationIndex = 0;
    platform::Vec2 TargetPos{};
    std::shared_ptr<platform::GComponent> Parent;
    bool IsNeedDrawMove = false;
    // The waste re-fan.
    std::shared_ptr<DrawAniData> Draw;
    bool IsFromStock = false;
};

class CompleteAniData : public AniData {
public:
    EAniType AniType() const override { return EAniType::Complete; }
    std::vector<std::shared_ptr<CompleteAniItem>> List;
    bool HasMoveAnimation = false;
    bool HasActorAnimation = false;
    bool PlayResultSound = false;
    std::shared_ptr<platform::GComponent> AniCom;
    Utils::STimer* Timer = nullptr;
    ::EffectContainer* EffectContainer = nullptr;
    // Calling an empty std::function throws, so set it or test it before use.
    std::function<void()> SubStockCount;
    ::WinAnimationContainer* WinAnimationContainer = nullptr;
};
