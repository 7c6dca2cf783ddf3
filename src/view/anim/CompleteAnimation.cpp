/*
 * Flies a list of cards to their targets at staggered times and then runs the optional win phase.
 * OnPlay sets one timer per item, StartItem turns an item into one or more flights, and FinishNode
 * lands each of them. Two lists decide when the flying is over: _timer holds the keys of items not
 * yet started and _nodes the flights in the air, and both must be empty. Tween, timer and win
 * callbacks go through Guard, so they do nothing after the object is back in its pool.
 */
#include "view/anim/CompleteAnimation.h"

#include <algorithm>
#include <utility>

#include "core/audio/SAudioManager.h"
#include "core/pool/ObjPool.h"
#include "core/timer/STimer.h"
#include "game/deal/GameUIConst.h"
#include "platform/json/TextFormat.h"
#include "view/anim/AniHelper.h"
#include "view/anim/AniNode.h"
#include "view/area/EffectContainer.h"
#include "view/card/CardHelper.h"
#include "view/card/CardView.h"
#include "view/win/WinAnimationContainer.h"

void CompleteAnimation::OnPlay(AniData& data) {
    _aniData = static_cast<CompleteAniData*>(&data);
    CompleteAniData& record = *_aniData;
    if (record.PlayResultSound) SAudioManager::PlaySound("sound_result");
    // With nothing to fly, or no timer to pace it, the flights are skipped and only the win phase
    // can follow.
    if (!record.HasMoveAnimation || record.List.empty() || !record.Timer) {
        if (record.HasActorAnimation) {
            PlayWinAni();
        } else {
            SetComplete();
        }
        return;
    }
    for (size_t i = 0; i < record.List.size(); ++i) {
        std::string key = platform::Format("AutoCompleteAni{0}", i);
        // The key is noted before the timer is set, because StartItem removes it again. Item 0 has
        // no delay and item 3 waits three times AUTO_COMPLETE_TIME_SLEEP_MIN.
        _timer.push_back(key);
        record.Timer->SetTimer(static_cast<float>(i) * GameUIConst::AUTO_COMPLETE_TIME_SLEEP_MIN,
                               Guard([this, i, key] { StartItem(i, key); }), key, 1);
    }
}

void CompleteAnimation::StartItem(size_t index, const std::string& key) {
    std::erase(_timer, key);
    CompleteAniData& record = *_aniData;
    const std::shared_ptr<CompleteAniItem> item = record.List[index];
    if (!item) {
        // No flight will report back for an empty item, so the end check is made here; otherwise
        // an empty last item could leave the animation unfinished. Fly stores no null nodes, so
        // the search finds nothing to land.
        FinishNode(nullptr);
        return;
    }

    auto node = AniHelper::MoveCardToAniNode(item->Card, record.AniCom);
    if (item->IsFromStock && record.SubStockCount) record.SubStockCount();
    // Recorded before the tween starts, so its completion finds the flight in _nodes.
    Fly(node, item->Parent);
    if (node) {
        // A raw pointer used only for comparison. Capturing the shared pointer would make the node
        // own itself through its tween's callback.
        const AniNode* id = node.get();
        node->DoMoveTween(AniHelper::GlobalToLocal(record.AniCom, item->TargetPos), GameUIConst::MOVE_TIME_LONG,
                          Guard([this, id, item] {
                              if (_aniData && _aniData->EffectContainer)
                                  _aniData->EffectContainer->PlayEffect(item->FoundationIndex, item->Suit);
                              FinishNode(id);
                          }),
                          platform::Ease::OutQuad);
    }

    if (item->IsNeedDrawMove && item->Draw) {
        const DrawAniData& refan = *item->Draw;
        const auto& layer = refan.AniCom ? refan.AniCom : record.AniCom;
        for (size_t i = 0; i < refan.Cards.size(); ++i) {
            const platform::Vec2 target = i < refan.TargetPosList.size() ? refan.TargetPosList[i] : platform::Vec2{};
            auto refanNode = AniHelper::MoveCardToAniNode(refan.Cards[i], layer);
            if (!refanNode) continue;
            Fly(refanNode, refan.Parent);
            // The time is taken from two screen points, while the tween itself needs the target in
            // the layer's coordinates. Unlike the main card with its fixed time, these flights
            // last according to their distance.
            const platform::Vec2 start = CardHelper::GetGlobalPos(*refanNode);
            const AniNode* id = refanNode.get();
            refanNode->DoMoveTween(AniHelper::GlobalToLocal(layer, target), AniHelper::GetBalanceTime(start, target),
                                   Guard([this, id] { FinishNode(id); }), platform::Ease::OutQuad);
        }
    }
}

void CompleteAnimation::Fly(const std::shared_ptr<AniNode>& node, const std::shared_ptr<platform::GComponent>& parent) {
    if (node) _nodes.push_back({node, parent});
}

void CompleteAnimation::FinishNode(const AniNode* node) {
    auto it = std::find_if(_nodes.begin(), _nodes.end(), [&](const Flight& f) { return f.Node.get() == node; });
    if (it != _nodes.end()) {
        // Taken out of the list before the cards move, so the flight cannot be landed a second
        // time.
        Flight flight = std::move(*it);
        _nodes.erase(it);
        AniHelper::MoveNodeCardToTarget(flight.Node, flight.Parent);
    }
    // An empty _nodes alone proves nothing: if item 0 lands before the timer of item 1 fires, the
    // key of item 1 is still in _timer and the animation goes on.
    if (!_nodes.empty() || !_timer.empty()) return;
    if (_aniData && _aniData->HasActorAnimation) {
        PlayWinAni();
    } else {
        SetComplete();
    }
}

void CompleteAnimation::PlayWinAni() {
    WinAnimationContainer* container = _aniData ? _aniData->WinAnimationContainer : nullptr;
    if (!container) {
        SetComplete();
        return;
    }
    // The phase flag is raised by the first callback and not by this call, so IsPlayingActorAni
    // stays false until then. The second callback ends the whole animation.
    container->ShowWinAnimation(Guard([this, container] {
                                    container->SetVisible(false);
                                    _isPlayingActorAni = true;
                                }),
                                Guard([this] {
                                    _isPlayingActorAni = false;
                                    SetComplete();
                                }));
    container->SetVisible(true);
}

void CompleteAnimation::OnStop(bool /*isSetComplete*/, bool /*isCallBack*/) {
    _isPlayingActorAni = false;
    // Neither flag matters here: the stop only marks completion. Pending timers and flights are
    // dealt with by OnClear, which runs when the object is released.
    SetComplete();
}

void CompleteAnimation::OnClear() {
    // Timers go first, so no further item can start, and while _aniData still gives access to
    // them.
    if (_aniData && _aniData->Timer)
        for (const auto& key : _timer) _aniData->Timer->RemoveTimer(key);
    _timer.clear();
    auto flights = std::move(_nodes);
    _nodes.clear();
    for (const auto& flight : flights) {
        if (!flight.Node) continue;
        // Killed without completing, so FinishNode does not run and the cards join their parent
        // from where they are now.
        flight.Node->KillTween(false);
        AniHelper::MoveNodeCardToTarget(flight.Node, flight.Parent);
    }
    _isPlayingActorAni = false;
    _aniData = nullptr;
}

void CompleteAnimation::Release(std::unique_ptr<Animation> self) {
    // self owns this very object, so the downcast holds and ownership passes on to the typed pool.
    Utils::ObjectPool::ObjPool<CompleteAnimation>::Release(
        std::unique_ptr<CompleteAnimation>(static_cast<CompleteAnimation*>(self.release())));
}
