#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Vec.h"
#include "view/anim/AniData.h"
#include "view/anim/Animation.h"

class DragAnimation;

// {kind, parameters, animation} of one queued animation.
struct AniHandle {
    EAniType Type = EAniType::Move;
    std::shared_ptr<AniData> Data;
    std::unique_ptr<::Animation> Animation;  // lent by its kind's pool
    bool IsPlaying() const;
    bool IsComplete() const;
    void Play();
    void Stop(bool complete, bool callBack);
};

// Runs the table view's card animations side by side and answers what is still running.
class AnimationManager {
public:
    ~AnimationManager();

    void AddAni(std::unique_ptr<Animation> animation, std::shared_ptr<AniData> data);
    void PlayStartAni(std::shared_ptr<NewGameAniData> data);
    void PlayMoveAni(std::shared_ptr<MoveAniData> data);
    void PlayShakeAni(std::shared_ptr<ShakeAniData> data);
    void PlayFlipAni(std::shared_ptr<FlipAniData> data);
    void PlayDrawAni(std::shared_ptr<DrawAniData> data);
    void PlayDrawMoveAni(std::shared_ptr<DrawMoveAniData> data);
    void PlayAutoCompleteAni(std::shared_ptr<CompleteAniData> data);
    void OnDragStart(std::shared_ptr<DragAniData> data);
    void OnDrag(platform::Vec2 point);
    bool IsDrag() const;
    void OnDragEnd();

    void Tick();
    void Clear();

    bool IsTableIndexPlayAni(int column) const;
    bool IsFoundationIndexPlayingAni(int index) const;
    bool HasMoveAni() const;
    bool IsNewGameAniComplete() const;
    bool IsPlayingNewGameAni() const { return !IsNewGameAniComplete(); }
    bool IsWinAniComplete() const;
    bool IsPlayingCompleteAni() const { return !IsWinAniComplete(); }
    bool IsWinActorAniPlay() const;
    // Some animation holds or will take card views away from their piles.
    bool HasCardFlights() const;
    const std::vector<AniHandle>& Handles() const { return _handles; }

private:
    void AddMoveAni(std::shared_ptr<MoveAniData> data);

    std::vector<AniHandle> _handles;
    DragAnimation* _drag = nullptr;
};
