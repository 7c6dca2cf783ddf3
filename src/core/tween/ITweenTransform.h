#pragma once

#include <cstdint>

#include "core/tween/SceneTargetId.h"
#include "platform/engine/Vec.h"

namespace Utils {

// What the tween helpers drive on an engine scene transform. Tweens hold transforms weakly; once the
// transform is destroyed they read zero and write nothing.
class ITweenTransform {
public:
    ITweenTransform() : id_(NextSceneTargetId()) {}
    ITweenTransform(const ITweenTransform&) = delete;
    ITweenTransform& operator=(const ITweenTransform&) = delete;
    virtual ~ITweenTransform() = default;

    virtual platform::Vec3 LocalPosition() const = 0;
    virtual void SetLocalPosition(platform::Vec3 position) = 0;
    virtual platform::Vec3 Position() const = 0;
    virtual void SetPosition(platform::Vec3 position) = 0;
    virtual platform::Vec3 LocalScale() const = 0;
    virtual void SetLocalScale(platform::Vec3 scale) = 0;
    // The local rotation as Euler angles in degrees, about X, Y and Z.
    virtual platform::Vec3 LocalEulerAngles() const = 0;
    virtual void SetLocalEulerAngles(platform::Vec3 degrees) = 0;
    virtual bool IsDestroyed() const = 0;
    // Destroys the scene object the transform belongs to.
    virtual void DestroyObject() = 0;

    // Identity for the tween registries.
    uint64_t TweenTargetId() const { return id_; }

private:
    const uint64_t id_;
};

}  // namespace Utils
