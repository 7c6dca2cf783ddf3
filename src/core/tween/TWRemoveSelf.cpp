/*
 * Hangs the removal of the target on the completion of an idle tween. The callbacks hold the
 * target weakly and look it up when they fire, so the wait does not keep it alive and a target
 * already freed is left alone. UI objects and transforms are also checked for having been disposed
 * or destroyed.
 */
#include "core/tween/TWRemoveSelf.h"

namespace Utils {

TW::Tween TW::TWRemoveSelf::ApplyTween(const UIObject& target) {
    auto tween = IdleTween();
    tween->OnComplete([weak = std::weak_ptr<ITweenUIObject>(target)] {
        if (auto object = weak.lock(); object && !object->IsDisposed()) object->Dispose();
    });
    // This tween is returned without passing through Drive, so the action's delay is set here.
    tween->SetDelay(_delay);
    return tween;
}

TW::Tween TW::TWRemoveSelf::ApplyTween(const Transform& target) {
    auto tween = IdleTween();
    tween->OnComplete([weak = std::weak_ptr<ITweenTransform>(target)] {
        if (auto transform = weak.lock(); transform && !transform->IsDestroyed()) transform->DestroyObject();
    });
    tween->SetDelay(_delay);
    return tween;
}

TW::Tween TW::TWRemoveSelf::ApplyTween(const Rigidbody& target) {
    auto tween = IdleTween();
    tween->OnComplete([weak = std::weak_ptr<RigidbodyTweenTarget>(target)] {
        if (auto body = weak.lock()) body->DestroyObject();
    });
    tween->SetDelay(_delay);
    return tween;
}

}  // namespace Utils
