#include "view/anim/AniNode.h"

#include "platform/gui/UITween.h"

void AniNode::Init() {
    _tweener = nullptr;
    _isComplete = false;
}

void AniNode::Clear() {
    _tweener = nullptr;
    _isComplete = false;
}

void AniNode::DoMoveTween(platform::Vec2 target, float time, std::function<void()> callback, platform::Ease ease) {
    _isComplete = false;
    // One move at a time: a move still running is dropped without its callback.
    if (auto previous = std::move(_tweener)) previous->Kill(false);
    _tweener = TweenMove(target, time);
    if (!_tweener) return;
    std::weak_ptr<platform::GObject> weak = weak_from_this();
    auto* tween = _tweener.get();
    _tweener->SetEase(ease).OnComplete([weak, tween, callback = std::move(callback)] {
        auto self = weak.lock();
        if (!self) return;
        auto& node = static_cast<AniNode&>(*self);
        if (node._tweener.get() == tween) node._isComplete = true;
        if (callback) callback();
    });
}

void AniNode::KillTween(bool complete) {
    if (!_tweener) return;
    // Held here: the completion that Kill(true) runs may start the node's next move.
    auto tween = _tweener;
    tween->Kill(complete);
}
