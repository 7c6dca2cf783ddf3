/*
 * Queues card animations and drives them from Tick. The Play methods borrow an animation from its
 * kind's pool, bind it to its data and append a handle; Tick first releases the completed ones and
 * then starts those still waiting. New-game and drag animations skip that wait and start at once.
 * The queries at the end read the same handle list, so a completed animation stays visible there
 * until the next Tick or Clear.
 */
#include "view/anim/AnimationManager.h"

#include <algorithm>
#include <utility>

#include "core/pool/ObjPool.h"
#include "game/deal/GameUIConst.h"
#include "view/anim/AniHelper.h"
#include "view/anim/CompleteAnimation.h"
#include "view/anim/DragAnimation.h"
#include "view/anim/DrawAnimation.h"
#include "view/anim/DrawMoveAnimation.h"
#include "view/anim/FlipAnimation.h"
#include "view/anim/MoveAnimation.h"
#include "view/anim/NewGameAnimation.h"
#include "view/anim/ShakeAnimation.h"
#include "view/card/CardHelper.h"
#include "view/card/CardView.h"

namespace {

template <class T>
std::unique_ptr<Animation> Lend() {
    return Utils::ObjectPool::ObjPool<T>::Get();
}

// Back to its kind's pool; the handle's data stays alive until the release is done.
void ReleaseHandle(AniHandle& handle) {
    if (!handle.Animation) return;
    // The raw pointer is taken first because the move empties the handle; the animation then
    // travels to its pool as the argument.
    Animation* animation = handle.Animation.get();
    animation->Release(std::move(handle.Animation));
}

bool Contains(const CardViewList& cards, const std::shared_ptr<CardView>& card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

}  // namespace

// A handle without an animation reads as neither playing nor complete, and Play and Stop do
// nothing on it.
bool AniHandle::IsPlaying() const { return Animation && Animation->IsPlaying(); }
bool AniHandle::IsComplete() const { return Animation && Animation->IsComplete(); }
void AniHandle::Play() {
    if (Animation) Animation->Play();
}
void AniHandle::Stop(bool complete, bool callBack) {
    if (Animation) Animation->Stop(complete, callBack);
}

AnimationManager::~AnimationManager() { Clear(); }

void AnimationManager::AddAni(std::unique_ptr<Animation> animation, std::shared_ptr<AniData> data) {
    if (!animation || !data) return;
    // The animation keeps only a raw pointer to its data; the shared pointer in the handle keeps
    // that data alive for as long as the animation is queued.
    animation->Init(data.get());
    AniHandle handle;
    handle.Type = data->AniType();
    handle.Data = std::move(data);
    handle.Animation = std::move(animation);
    _handles.push_back(std::move(handle));
}

void AnimationManager::PlayStartAni(std::shared_ptr<NewGameAniData> data) {
    if (!data) return;
    AddAni(Lend<NewGameAnimation>(), std::move(data));
    // Started here and not by Tick, which later passes over it because it is already playing or
    // complete.
    _handles.back().Play();
}

// Queues a move, but first looks for cards of the same run that are still flying to the pile this
// run leaves. Such a flight is stopped and its cards get a move of their own from their present
// position to the new target, while the rest of the run flies as a separate move.
void AnimationManager::PlayMoveAni(std::shared_ptr<MoveAniData> data) {
    if (!data) return;
    if (_handles.empty()) {
        AddMoveAni(std::move(data));
        return;
    }
    MoveAniData& next = *data;
    std::vector<std::shared_ptr<CardView>> noted;
    // Collected and queued after the loop, since adding to _handles inside it would invalidate the
    // iteration.
    std::vector<std::shared_ptr<MoveAniData>> reaimed;
    for (auto& handle : _handles) {
        if (handle.Type != EAniType::Move || !handle.IsPlaying()) continue;
        auto& landing = static_cast<MoveAniData&>(*handle.Data);
        // Only a flight landing on the very pile the new run starts from can hold cards of that
        // run.
        if (landing.To.Area != next.From.Area || landing.To.Index != next.From.Index) continue;
        if (landing.Cards.empty() || landing.Cards.size() >= next.Cards.size()) continue;
        const bool allContained = std::all_of(landing.Cards.begin(), landing.Cards.end(),
                                              [&](const auto& card) { return Contains(next.Cards, card); });
        if (allContained && landing.Cards.size() == next.Cards.size()) continue;
        const auto first = std::find(next.Cards.begin(), next.Cards.end(), landing.Cards.front());
        if (first == next.Cards.end()) continue;

        // The cards still in the air turn towards the new target from where they are, one card
        // step below the run's target per card above them.
        noted.insert(noted.end(), landing.Cards.begin(), landing.Cards.end());
        // The index of the first flying card in the new run gives the distance. In a run of 3
        // whose last 2 cards are in the air, that index is 1, so they aim one CARD_PADDING below
        // TargetPos and one card is left for the ordinary move.
        const float offset = GameUIConst::CARD_PADDING * static_cast<float>(first - next.Cards.begin());
        auto record = std::make_shared<MoveAniData>();
        record->Cards = landing.Cards;
        record->AniCom = next.AniCom;
        record->From = next.From;
        record->To = next.To;
        // Read before the flight is stopped below, while the card is still where the player sees
        // it.
        record->StartPos = landing.Cards.front() ? CardHelper::GetGlobalPos(*landing.Cards.front()) : platform::Vec2{};
        record->TargetPos = next.TargetPos + platform::Vec2{0, offset};
        record->TargetParent = next.TargetParent;
        reaimed.push_back(std::move(record));
        handle.Animation->OnStop(false, true);
    }
    if (reaimed.empty()) {
        AddMoveAni(std::move(data));
        return;
    }
    // A card may belong to one move only, so those with a new record leave the original run. This
    // has to happen before data is moved into its handle.
    std::erase_if(next.Cards, [&](const auto& card) { return Contains(noted, card); });
    AddMoveAni(std::move(data));
    for (auto& record : reaimed) AddMoveAni(std::move(record));
}

void AnimationManager::AddMoveAni(std::shared_ptr<MoveAniData> data) { AddAni(Lend<MoveAnimation>(), std::move(data)); }

void AnimationManager::PlayShakeAni(std::shared_ptr<ShakeAniData> data) {
    AddAni(Lend<ShakeAnimation>(), std::move(data));
}

void AnimationManager::PlayFlipAni(std::shared_ptr<FlipAniData> data) {
    AddAni(Lend<FlipAnimation>(), std::move(data));
}

void AnimationManager::PlayDrawAni(std::shared_ptr<DrawAniData> data) {
    AddAni(Lend<DrawAnimation>(), std::move(data));
}

void AnimationManager::PlayDrawMoveAni(std::shared_ptr<DrawMoveAniData> data) {
    if (!data || data->Cards.empty()) return;
    AddAni(Lend<DrawMoveAnimation>(), std::move(data));
}

void AnimationManager::PlayAutoCompleteAni(std::shared_ptr<CompleteAniData> data) {
    AddAni(Lend<CompleteAnimation>(), std::move(data));
}

void AnimationManager::OnDragStart(std::shared_ptr<DragAniData> data) {
    if (!data) return;
    auto animation = Utils::ObjectPool::ObjPool<DragAnimation>::Get();
    // A non-owning shortcut to the dragged animation. It stays valid when the owner moves into the
    // handle list, as the object itself does not move, but it must be cleared before the object
    // returns to its pool.
    _drag = animation.get();
    animation->Init(data.get());
    animation->Play();
    AddAni(std::move(animation), std::move(data));
}

void AnimationManager::OnDrag(platform::Vec2 point) {
    if (_drag) _drag->OnDrag(point);
}

bool AnimationManager::IsDrag() const { return _drag && _drag->IsPlaying(); }

void AnimationManager::OnDragEnd() {
    if (!_drag) return;
    DragAnimation* drag = _drag;
    // Cleared before the call, so that anything it triggers already sees no drag in progress. The
    // handle stays queued until the animation is complete and Tick releases it.
    _drag = nullptr;
    drag->OnDragEnd();
}

void AnimationManager::Tick() {
    // Runs backwards so that erasing an entry does not shift those still to be visited. With 3
    // handles the order is 2, 1, 0; with none, the test fails before the unsigned index is used.
    for (size_t i = _handles.size(); i-- > 0;) {
        if (!_handles[i].IsComplete()) continue;
        // Moved out and erased before the release, so nothing refers into the vector if the
        // release queues another animation.
        AniHandle handle = std::move(_handles[i]);
        _handles.erase(_handles.begin() + static_cast<std::ptrdiff_t>(i));
        if (handle.Animation.get() == _drag) _drag = nullptr;
        ReleaseHandle(handle);
    }
    // The size is read again on each pass, so an animation queued by a Play call is started in
    // this same tick. One that completes inside Play is released by the next Tick.
    for (size_t i = 0; i < _handles.size(); ++i) {
        AniHandle& handle = _handles[i];
        if (!handle.IsPlaying() && !handle.IsComplete()) handle.Play();
    }
}

void AnimationManager::Clear() {
    // Taken out first: what the stops and releases queue is kept for later.
    std::vector<AniHandle> handles = std::move(_handles);
    _handles.clear();
    _drag = nullptr;
    for (auto& handle : handles) {
        // Both flags are set here, whereas a re-aimed flight in PlayMoveAni is stopped with
        // isSetComplete false.
        if (handle.Animation) handle.Animation->OnStop(true, true);
        ReleaseHandle(handle);
    }
}

// Counts waiting, playing and completed moves alike: the column is reported until the handle
// itself is gone, which is stricter than HasMoveAni.
bool AnimationManager::IsTableIndexPlayAni(int column) const {
    return std::any_of(_handles.begin(), _handles.end(), [&](const AniHandle& handle) {
        if (handle.Type != EAniType::Move || !handle.Data) return false;
        const auto& to = static_cast<const MoveAniData&>(*handle.Data).To;
        return to.Area == EArea::Tableau && to.Index == column;
    });
}

// Follows the same rule as IsTableIndexPlayAni: a completed move still counts until its handle is
// released.
bool AnimationManager::IsFoundationIndexPlayingAni(int index) const {
    return std::any_of(_handles.begin(), _handles.end(), [&](const AniHandle& handle) {
        if (handle.Type != EAniType::Move || !handle.Data) return false;
        const auto& to = static_cast<const MoveAniData&>(*handle.Data).To;
        return to.Area == EArea::Fundamental && to.Index == index;
    });
}

bool AnimationManager::HasMoveAni() const {
    return std::any_of(_handles.begin(), _handles.end(),
                       [](const AniHandle& handle) { return handle.Type == EAniType::Move && !handle.IsComplete(); });
}

// Also true when no new-game animation was ever queued; one that is queued but not yet started
// makes it false.
bool AnimationManager::IsNewGameAniComplete() const {
    return std::none_of(_handles.begin(), _handles.end(), [](const AniHandle& handle) {
        return handle.Type == EAniType::NewGame && !handle.IsComplete();
    });
}

bool AnimationManager::IsWinAniComplete() const {
    return std::none_of(_handles.begin(), _handles.end(), [](const AniHandle& handle) {
        return handle.Type == EAniType::Complete && !handle.IsComplete();
    });
}

bool AnimationManager::HasCardFlights() const {
    return std::any_of(_handles.begin(), _handles.end(), [](const AniHandle& handle) {
        // Unfinished is not enough: CompleteAnimation, for one, stops carrying cards once its
        // flights are over, although its win phase still runs.
        return handle.Animation && !handle.IsComplete() && handle.Animation->CarriesCards();
    });
}

bool AnimationManager::IsWinActorAniPlay() const {
    for (const auto& handle : _handles) {
        if (handle.Type != EAniType::Complete || handle.IsComplete()) continue;
        const auto* complete = dynamic_cast<const CompleteAnimation*>(handle.Animation.get());
        // The first unfinished entry of this kind decides the answer; later ones are not looked
        // at.
        return complete && complete->IsPlayingActorAni();
    }
    return false;
}
