#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/event/EventBinding.h"
#include "core/event/SettingEvent.h"
#include "platform/gui/GComponent.h"

namespace Utils {
class STimer;
}
namespace platform {
class GButton;
class GGraph;
class GameObject;
}  // namespace platform
class EngineObjectWrapper;
class UIAnimationShape;
class WinAnimationPokerItem;

// The win animation over the table: one of thirty dancing figures or the 52 cards running round a
// polygon, drawn at random. Skipping is allowed after 1 s; the animation ends itself 3 s after it
// was loaded. The enter callback reports its start, the exit callback (once) its end.
class WinAnimationContainer : public platform::GComponent {
public:
    static constexpr int ActorCount = 30;
    static constexpr int VariantCount = 33;  // 30 figures, 3 card animations
    static constexpr float SkipHoldTime = 1.0f;
    static constexpr float EndTime = 3.0f;
    static constexpr float LandscapeActorScale = 90.0f;
    static constexpr float LandscapeCardScale = 0.5f;

    // Once, from the table view's set-up: its timer and the four foundations' screen positions
    // (suit order Spade, Diamond, Club, Heart).
    void InitUI(Utils::STimer* timer, const std::vector<platform::Vec2>& foundationPositions);
    // The foundations moved (a new layout).
    void SetReceivingAreaPos(const std::vector<platform::Vec2>& foundationPositions);
    void ShowWinAnimation(std::function<void()> onEnter, std::function<void()> onExit);
    // Variant below 30: that figure; otherwise a card animation.
    void ShowWinAnimationWithTargetIndex(int index, std::function<void()> onEnter, std::function<void()> onExit);
    void OnTapToSkipClick();
    void DeviceOrientationCallback();
    void CardStyleSetChanged();

    bool IsEnoughSkip() const { return isEnoughSkip; }
    int CurIndex() const { return curIndex; }
    int ActorIndex() const { return actorIndex; }
    // The figure and the template copy while they live.
    platform::GameObject* ActorObject() const;
    platform::GameObject* WinAniObject() const;
    UIAnimationShape* AnimationShape() const;
    const std::vector<std::shared_ptr<WinAnimationPokerItem>>& CardItems() const { return listAnimItem; }
    const std::vector<platform::Vec2>& LocationReceivings() const { return locationReceivings; }
    const std::shared_ptr<platform::GComponent>& EmptyContainer() const { return emptyContainer; }
    const std::shared_ptr<platform::GGraph>& GraphActor() const { return graph_Actor; }
    const std::shared_ptr<platform::GGraph>& RenderingHolder() const { return renderingHolder; }
    const std::shared_ptr<platform::GButton>& ButtonTapToSkip() const { return button_TapToSkip; }
    const std::shared_ptr<platform::GButton>& ButtonAnimationSkip() const { return button_AnimationSkip; }

private:
    void OnInit();
    void AddListener();
    void PlayVariant(int index);
    void HoldSkip();
    void LoadActorAnimator(int k);
    void LoadAnimation();
    void ResetAnimationItemPool();
    void DestroyActor();
    // Runs `action` on this container after `seconds` of the view's timer, unless it is gone.
    void After(float seconds, void (WinAnimationContainer::*action)());
    void AllowSkip();

    std::shared_ptr<platform::GButton> button_AnimationSkip;
    std::shared_ptr<platform::GButton> button_TapToSkip;
    std::shared_ptr<platform::GComponent> emptyContainer;
    std::shared_ptr<platform::GGraph> renderingHolder;
    std::shared_ptr<platform::GGraph> renderingHolder2;
    std::shared_ptr<platform::GGraph> graph_Actor;
    std::shared_ptr<EngineObjectWrapper> wrapper;
    std::shared_ptr<EngineObjectWrapper> actorWrapper;

    std::vector<std::shared_ptr<WinAnimationPokerItem>> _pool;  // the 52 cards, suit by suit
    std::vector<std::shared_ptr<WinAnimationPokerItem>> listAnimItem;
    std::vector<platform::Vec2> locationReceivings;
    std::vector<platform::Vec2> _receivingAreaPos;

    // Scene objects by id: the scene owns them, and they stay there while they play even after
    // this container is gone (the table view keeps it for the whole run).
    uint64_t winAniObj = 0;
    int curIndex = -1;
    uint64_t actorObject = 0;
    int actorIndex = -1;
    platform::Vec3 actorScale{1, 1, 1};
    platform::Vec3 actorPosition;

    std::function<void()> enterWinAnimAction;
    std::function<void()> exitWinAnimAction;
    bool isEnoughSkip = false;
    bool _isInit = false;
    Utils::STimer* _timer = nullptr;
    std::unique_ptr<EventBinding<SettingEvent>> _settingEventsBinding;
};
