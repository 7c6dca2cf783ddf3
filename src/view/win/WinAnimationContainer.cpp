/*
 * Runs the win show, either a dancing figure in its own graph or a pool of cards moved by an
 * animation template. InitUI has to come first: it finds the children, builds the card pool and
 * stores the timer used later. Starting a show stores the enter and exit actions, loads the
 * variant and then blocks skipping for a while. A tap, the time limit and the card animation's own
 * end all lead to OnTapToSkipClick. Scene objects are held by id and looked up again at each use.
 */
#include "view/win/WinAnimationContainer.h"

#include <utility>

#include "core/DeviceOrientationChecker.h"
#include "core/timer/STimer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GGraph.h"
#include "platform/gui/UIPackage.h"
#include "platform/gui/UITween.h"
#include "platform/json/TextFormat.h"
#include "services/track/TrackGameCommon.h"
#include "view/win/EngineObjectWrapper.h"
#include "view/win/ModelAnimationTranslate.h"
#include "view/win/UIAnimationShape.h"
#include "view/win/WinAnimationConst.h"
#include "view/win/WinAnimationPokerItem.h"
#include "view/win/WinAnimationTemplate.h"
#include "view/win/WinAnimationTemplateManager.h"

namespace {

const std::string& SkipButtonEvent = SDK::Track::GameTrack::TrackGameCommon::button_main_result_tap_to_spik;
// Indexed by suit number minus one: suit 3 is "Club".
constexpr const char* SuitNames[] = {"Spade", "Diamond", "Club", "Heart"};
// Figures 1 and 2 drift sideways while they dance, at these speeds.
constexpr float DriftSpeeds[] = {20, 15};
constexpr float ActorPopTime = 0.3f;

void Show(const std::shared_ptr<platform::GObject>& object, bool visible) {
    if (object) object->SetVisible(visible);
}

// Id 0 means no object and is not looked up; callers have to handle null.
platform::GameObject* Live(uint64_t id) { return id ? platform::Scene::Instance().Get(id) : nullptr; }

}  // namespace

platform::GameObject* WinAnimationContainer::ActorObject() const { return Live(actorObject); }
platform::GameObject* WinAnimationContainer::WinAniObject() const { return Live(winAniObj); }
// Null both when there is no copy and when the copy carries no shape.
UIAnimationShape* WinAnimationContainer::AnimationShape() const {
    auto* copy = WinAniObject();
    return copy ? copy->GetComponent<UIAnimationShape>() : nullptr;
}

// Only the first call has any effect. Later changes to the foundation positions must go through
// SetReceivingAreaPos.
void WinAnimationContainer::InitUI(Utils::STimer* timer, const std::vector<platform::Vec2>& foundationPositions) {
    if (_isInit) return;
    _isInit = true;
    OnInit();
    AddListener();
    // The callback holds a bare `this`, so the binding is a member that lives and dies with the
    // container.
    _settingEventsBinding = std::make_unique<EventBinding<SettingEvent>>([this](SettingEvent e) {
        if (e.MSG == ESettingEvent::CardStyle) CardStyleSetChanged();
    });
    EventBus<SettingEvent>::Register(*_settingEventsBinding);
    _timer = timer;
    _receivingAreaPos = foundationPositions;
}

// These are global coordinates. They are converted when a card animation starts, so a change does
// not move a show already running.
void WinAnimationContainer::SetReceivingAreaPos(const std::vector<platform::Vec2>& foundationPositions) {
    _receivingAreaPos = foundationPositions;
}

void WinAnimationContainer::OnInit() {
    // -1 stands for no template loaded, so the first card show takes the loading branch for any
    // index from 0 up.
    curIndex = -1;
    button_AnimationSkip = FindChild<platform::GButton>("Button_AnimationSkip");
    button_TapToSkip = FindChild<platform::GButton>("Button_TapToSkip");
    emptyContainer = FindChild<platform::GComponent>("EmptyContainer");
    renderingHolder = FindChild<platform::GGraph>("RenderingHolder");
    renderingHolder2 = FindChild<platform::GGraph>("RenderingHolder2");
    graph_Actor = FindChild<platform::GGraph>("Graph_Actor");
    // A missing child is logged but does not stop the setup, which is why later code checks the
    // children for null.
    for (const char* name : {"Button_AnimationSkip", "Button_TapToSkip", "EmptyContainer", "RenderingHolder",
                             "RenderingHolder2", "Graph_Actor"})
        if (!GetChild(name)) platform::Log::Error(DescribeSource() + ": no child \"" + name + "\"");
    if (graph_Actor) graph_Actor->SetSortingOrder(400);
    wrapper = std::make_shared<EngineObjectWrapper>(renderingHolder);
    actorWrapper = std::make_shared<EngineObjectWrapper>(graph_Actor);
    if (renderingHolder) renderingHolder->SetNativeObject(wrapper);
    if (graph_Actor) graph_Actor->SetNativeObject(actorWrapper);

    // The order matters: suit by suit, then by rank, puts a card at (suit - 1) * 13 + rank - 1,
    // and ResetAnimationItemPool works the suit and rank back out of that index.
    _pool.clear();
    for (int suit = 1; suit <= WinAnimationConst::WinAnimationPokerType; ++suit) {
        for (int rank = 1; rank <= WinAnimationConst::WinAnimationPokerTypeCount; ++rank) {
            auto item = platform::UIPackage::CreateObjectFromURL<WinAnimationPokerItem>(
                WinAnimationConst::WinAnimationPokerItemUrl);
            if (!item) continue;
            if (emptyContainer) emptyContainer->AddChild(item);
            item->RefreshInfo(static_cast<PokerType>(suit), rank);
            item->SetVisible(false);
            _pool.push_back(std::move(item));
        }
    }
    if (_pool.size() != static_cast<size_t>(WinAnimationConst::WinAnimationPokerCount))
        platform::Log::Error(std::string(WinAnimationConst::WinAnimationPokerItemUrl) + " is not a card item");
}

void WinAnimationContainer::AddListener() {
    // The weak pointer tells the callback whether the container still exists before it touches
    // `this`.
    std::weak_ptr<platform::GObject> self = weak_from_this();
    for (const auto& button : {button_AnimationSkip, button_TapToSkip}) {
        if (!button) continue;
        button->OnClick().Add([self, this] {
            if (!self.lock()) return;
            OnTapToSkipClick();
            SDK::Track::GameTrack::TrackGameCommon::LoadButtonClick(SkipButtonEvent);
        });
    }
}

// Runs a method later, unless the container has been destroyed or disposed by then. Without a
// timer nothing is scheduled, neither the end of the skip hold nor the timed end of the show.
void WinAnimationContainer::After(float seconds, void (WinAnimationContainer::*action)()) {
    if (!_timer) return;
    std::weak_ptr<platform::GObject> self = weak_from_this();
    _timer->SetTimer(seconds, [self, this, action] {
        if (auto alive = self.lock(); alive && !alive->IsDisposed()) (this->*action)();
    });
}

void WinAnimationContainer::ShowWinAnimation(std::function<void()> onEnter, std::function<void()> onExit) {
    const int k = platform::Random::Range(0, VariantCount);
    ShowWinAnimationWithTargetIndex(k, std::move(onEnter), std::move(onExit));
}

void WinAnimationContainer::ShowWinAnimationWithTargetIndex(int index, std::function<void()> onEnter,
                                                            std::function<void()> onExit) {
    // Not set up: nothing is shown and nothing reported; the Success state ends on its own limit.
    if (!_isInit) return;
    enterWinAnimAction = std::move(onEnter);
    exitWinAnimAction = std::move(onExit);
    Show(button_AnimationSkip, true);
    Show(button_TapToSkip, true);
    PlayVariant(index);
    // Must follow the two Show calls above, because it hides the tap button again until the hold
    // is over.
    HoldSkip();
}

void WinAnimationContainer::PlayVariant(int index) {
    // Any index outside the dancers, negative ones included, plays a card animation; which one is
    // up to the template manager, not the index.
    if (index >= 0 && index < ActorCount)
        LoadActorAnimator(index);
    else
        LoadAnimation();
}

// During the hold one button stays visible but dead, while the tap button is hidden. AllowSkip
// undoes both.
void WinAnimationContainer::HoldSkip() {
    isEnoughSkip = false;
    if (button_AnimationSkip) button_AnimationSkip->SetTouchable(false);
    if (button_TapToSkip) {
        button_TapToSkip->SetTouchable(false);
        button_TapToSkip->SetVisible(false);
    }
    After(SkipHoldTime, &WinAnimationContainer::AllowSkip);
}

void WinAnimationContainer::AllowSkip() {
    isEnoughSkip = true;
    if (button_AnimationSkip) button_AnimationSkip->SetTouchable(true);
    if (button_TapToSkip) {
        button_TapToSkip->SetTouchable(true);
        button_TapToSkip->SetVisible(true);
    }
}

void WinAnimationContainer::DestroyActor() {
    // The wrapper lets go of the figure before it is destroyed, so it is not left pointing at a
    // dead object.
    if (actorWrapper) actorWrapper->SetWrapTarget(nullptr);
    if (auto* figure = Live(actorObject)) figure->Destroy();
    actorObject = 0;
}

void WinAnimationContainer::LoadActorAnimator(int k) {
    Show(emptyContainer, false);
    Show(renderingHolder2, false);
    Show(renderingHolder, false);
    Show(graph_Actor, true);

    // Clears the figure of an earlier show, so dancers do not pile up in the scene.
    DestroyActor();
    actorIndex = k;
    auto* figure = WinAnimationTemplateManager::Instance().LoadActorTemplate(k);
    if (figure) {
        actorObject = figure->Id();
        // Index 0 drifts at 20, index 1 at 15, and higher ones stay in place. A figure that
        // already has the component keeps its own speed.
        if (k < static_cast<int>(std::size(DriftSpeeds)) && !figure->GetComponent<ModelAnimationTranslate>())
            figure->AddComponent<ModelAnimationTranslate>().Speed = DriftSpeeds[k];
        // The template's own values are kept because DeviceOrientationCallback overwrites the
        // scale in landscape and needs them to go back.
        actorScale = figure->GetTransform().localScale;
        actorPosition = figure->GetTransform().localPosition;
    }
    if (actorWrapper) actorWrapper->SetWrapTarget(figure);

    // Reached even when no figure could be loaded, so the enter action and the timed end do not
    // depend on the template.
    if (enterWinAnimAction) enterWinAnimAction();
    if (graph_Actor) {
        // The pop scales the graph and not the figure, whose own scale carries the dance's size
        // and the orientation.
        graph_Actor->SetScale(0, 0);
        graph_Actor->TweenScale({1, 1}, ActorPopTime)->SetEase(platform::Ease::Linear);
    }
    After(EndTime, &WinAnimationContainer::OnTapToSkipClick);
    DeviceOrientationCallback();
}

void WinAnimationContainer::LoadAnimation() {
    Show(emptyContainer, true);
    Show(graph_Actor, false);
    Show(renderingHolder, true);
    // Has to run before Play, which takes the foundation positions computed here.
    ResetAnimationItemPool();

    auto [item, index] = WinAnimationTemplateManager::Instance().GetWinAnimationTemplate();
    // The copy is replaced only when another template is picked. The same index again, or no
    // template at all, keeps the current one.
    if (index != curIndex && item) {
        if (auto* previous = Live(winAniObj)) previous->Destroy();
        auto& copy = item->Instantiate();
        winAniObj = copy.Id();
        if (wrapper) wrapper->SetWrapTarget(&copy);
        curIndex = index;
    }
    Show(renderingHolder2, curIndex == 0);
    // Without a copy there is no enter action and no timed end, but the caller still starts the
    // skip hold, so a tap can close the show once that is over.
    if (!WinAniObject()) return;

    auto* animationShape = AnimationShape();
    listAnimItem = _pool;
    for (const auto& card : listAnimItem) card->SetVisible(true);
    // A copy without a shape leaves the cards lying on their foundations until the time limit.
    if (animationShape) {
        std::weak_ptr<platform::GObject> self = weak_from_this();
        animationShape->Play(locationReceivings, emptyContainer, listAnimItem, [self, this] {
            if (self.lock()) OnTapToSkipClick();
        });
    }
    if (enterWinAnimAction) enterWinAnimAction();
    After(EndTime, &WinAnimationContainer::OnTapToSkipClick);
    DeviceOrientationCallback();
}

// Puts each card back to its face, foundation, name and depth, since an earlier animation may have
// left it anywhere.
void WinAnimationContainer::ResetAnimationItemPool() {
    // The holder is scaled for the orientation first, so the foundations land in its coordinates.
    DeviceOrientationCallback();
    locationReceivings.clear();
    for (const auto& global : _receivingAreaPos)
        locationReceivings.push_back(emptyContainer ? emptyContainer->GlobalToLocal(global) : global);
    for (size_t i = 0; i < _pool.size(); ++i) {
        const auto& card = _pool[i];
        // Index 27 gives 27 / 13 + 1 = suit 3 and 27 % 13 + 1 = rank 2, so "Club2".
        const int suit = static_cast<int>(i) / WinAnimationConst::WinAnimationPokerTypeCount + 1;
        const int rank = static_cast<int>(i) % WinAnimationConst::WinAnimationPokerTypeCount + 1;
        card->RefreshInfo(static_cast<PokerType>(suit), rank);
        // A suit without a foundation position starts at the holder's origin.
        const platform::Vec2 start =
            suit - 1 < static_cast<int>(locationReceivings.size()) ? locationReceivings[suit - 1] : platform::Vec2{};
        card->SetXY(start.x, start.y);
        const std::string name = platform::Format("{0}{1}", SuitNames[suit - 1], rank);
        card->SetName(name);
        card->SetSceneName(name);
        // Ranks up to 10 get at most 4 * 10 = 40, while 11 to 13 get 44, 48 and 52 whatever the
        // suit, so the court cards lie above all the others.
        card->SetSortingOrder(rank <= 10 ? suit * rank : WinAnimationConst::WinAnimationPokerType * rank);
    }
}

// Ends the show in two steps. The exit action runs on the first call even during the skip hold,
// whereas the clearing of the screen waits until skipping is allowed. Repeated calls do no harm,
// as the action is gone and the rest only hides and stops things again.
void WinAnimationContainer::OnTapToSkipClick() {
    if (!_isInit) return;
    if (auto exit = std::move(exitWinAnimAction)) {
        // A moved-from std::function has an unspecified value, so it is emptied explicitly. Doing
        // so before the call keeps an exit action that leads back here from running twice.
        exitWinAnimAction = nullptr;
        exit();
    }
    if (!isEnoughSkip) return;
    if (auto* animationShape = AnimationShape()) animationShape->Stop();
    Show(button_AnimationSkip, false);
    Show(button_TapToSkip, false);
    Show(renderingHolder2, false);
    Show(graph_Actor, false);
    Show(renderingHolder, false);
    for (const auto& card : listAnimItem) card->SetVisible(false);
    DestroyActor();
}

// Also called by both loaders, so a new show starts with the right scales. The figure returns to
// its stored position each time, which drops any drift so far.
void WinAnimationContainer::DeviceOrientationCallback() {
    if (!_isInit) return;
    const bool portrait = Utils::DeviceOrientationChecker::IsVertical();
    if (auto* figure = ActorObject()) {
        auto& transform = figure->GetTransform();
        transform.localScale = actorScale;
        transform.localPosition = actorPosition;
        // Landscape replaces the dance's own scale with one fixed value for all figures.
        if (!portrait) transform.localScale = {LandscapeActorScale, LandscapeActorScale, LandscapeActorScale};
    }
    if (emptyContainer) {
        const float scale = portrait ? 1.0f : LandscapeCardScale;
        emptyContainer->SetScale(scale, scale);
    }
}

void WinAnimationContainer::CardStyleSetChanged() {
    // Hidden cards are refreshed too, so the whole pool shares one style whenever it is next
    // shown.
    for (const auto& card : _pool) card->RefreshUI();
}
