#pragma once

#include <cstdint>
#include <memory>

#include "core/tween/SceneTargetId.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Vec.h"

namespace Utils {

// Lets the tween helpers drive an engine rigid body. The body is held weakly: once it is freed or
// its scene object destroyed, the target reads zero and takes no move.
class RigidbodyTweenTarget {
public:
    explicit RigidbodyTweenTarget(const platform::Rigidbody& body) : _body(body.Handle()) {}
    RigidbodyTweenTarget(const RigidbodyTweenTarget&) = delete;
    RigidbodyTweenTarget& operator=(const RigidbodyTweenTarget&) = delete;

    platform::Vec3 Position() const;
    // Through the physics step: the body is there after the next fixed step.
    void MovePosition(platform::Vec3 position);
    bool IsDestroyed() const { return Live() == nullptr; }
    // Destroys the scene object the body belongs to.
    void DestroyObject();

    uint64_t TweenTargetId() const { return _id; }

private:
    std::shared_ptr<platform::Rigidbody> Live() const;

    std::weak_ptr<platform::Rigidbody> _body;
    const uint64_t _id = NextSceneTargetId();
};

}  // namespace Utils
