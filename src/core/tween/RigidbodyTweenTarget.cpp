/*
 * Forwards position reads, physics moves and destruction to a weakly held rigid body, each by way
 * of Live.
 */
#include "core/tween/RigidbodyTweenTarget.h"

#include "platform/engine/GameObject.h"

namespace Utils {

std::shared_ptr<platform::Rigidbody> RigidbodyTweenTarget::Live() const {
    auto body = _body.lock();
    // The body's memory can outlast its destruction in the scene, so both are checked.
    return body && !body->IsDestroyed() ? body : nullptr;
}

platform::Vec3 RigidbodyTweenTarget::Position() const {
    auto body = Live();
    return body ? body->Position() : platform::Vec3{};
}

void RigidbodyTweenTarget::MovePosition(platform::Vec3 position) {
    if (auto body = Live()) body->MovePosition(position);
}

void RigidbodyTweenTarget::DestroyObject() {
    if (auto body = Live()) body->Object().Destroy();
}

}  // namespace Utils
