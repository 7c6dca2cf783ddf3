#pragma once

#include <cstdint>
#include <string>

#include "core/utils/Multicast.h"
#include "platform/engine/Vec.h"

namespace Utils {

// What the tween helpers drive on a UI object. The UI toolkit's objects take part through an adapter;
// tests use an in-memory object. Tweens hold targets weakly and write nothing to a disposed one.
class ITweenUIObject {
public:
    ITweenUIObject() : id_(++lastId_) {}
    ITweenUIObject(const ITweenUIObject&) = delete;
    ITweenUIObject& operator=(const ITweenUIObject&) = delete;
    virtual ~ITweenUIObject() = default;

    virtual platform::Vec3 Position() const = 0;
    virtual void SetPosition(platform::Vec3 position) = 0;
    virtual platform::Vec2 Scale() const = 0;
    virtual void SetScale(platform::Vec2 scale) = 0;
    // Degrees.
    virtual float Rotation() const = 0;
    virtual void SetRotation(float degrees) = 0;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual void SetText(const std::string& text) = 0;
    // Sets one template variable of the object's text and renders the variables into the text again.
    virtual void SetTemplateVar(const std::string& key, const std::string& value) = 0;
    virtual bool IsDisposed() const = 0;
    virtual void Dispose() = 0;

    // Raised by the implementation when the object leaves the stage; the argument is the sender.
    Multicast<ITweenUIObject&> OnRemovedFromStage;

    // Identity for the tween registries: never reused, unlike an address.
    uint64_t TweenTargetId() const { return id_; }

private:
    static inline uint64_t lastId_ = 0;
    const uint64_t id_;
};

}  // namespace Utils
