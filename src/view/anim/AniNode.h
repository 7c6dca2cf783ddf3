#pragma once

#include <functional>
#include <memory>

#include "platform/gui/GComponent.h"
#include "platform/tween/Ease.h"

namespace platform {
class UITween;
}

// The container cards fly in.
class AniNode : public platform::GComponent {
public:
    void Init();
    void Clear();
    // A move to the target (in the parent's coordinates); the callback runs on completion.
    void DoMoveTween(platform::Vec2 target, float time, std::function<void()> callback, platform::Ease ease);
    // Kills the current move: at its end with its callback when complete is set, else where it stands.
    void KillTween(bool complete);
    const std::shared_ptr<platform::UITween>& Tweener() const { return _tweener; }
    bool IsComplete() const { return _isComplete; }

private:
    std::shared_ptr<platform::UITween> _tweener;
    bool _isComplete = false;
};
