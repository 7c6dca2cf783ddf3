#pragma once

#include <memory>
#include <string>

#include "core/tween/ITweenUIObject.h"

namespace platform {
class GObject;
}

namespace Utils {

// Lets the tween helpers drive an object of the UI tree. One adapter per object, kept for as long
// as the object lives, so that every tween and StopAllTween of an object meet under one id. The
// object is held weakly: once it is gone or disposed the adapter reads zero and writes nothing.
class GObjectTweenTarget : public ITweenUIObject {
public:
    // The adapter of the object; null for null.
    static std::shared_ptr<ITweenUIObject> Of(const std::shared_ptr<platform::GObject>& object);
    // Drops every adapter (tests).
    static void ResetForTests();

    explicit GObjectTweenTarget(const std::shared_ptr<platform::GObject>& object);
    ~GObjectTweenTarget() override;

    // x and y of the object; z is always 0.
    platform::Vec3 Position() const override;
    void SetPosition(platform::Vec3 position) override;
    platform::Vec2 Scale() const override;
    void SetScale(platform::Vec2 scale) override;
    float Rotation() const override;
    void SetRotation(float degrees) override;
    float Alpha() const override;
    void SetAlpha(float alpha) override;
    void SetText(const std::string& text) override;
    // Only text fields (a label's title among them) have template variables; other objects ignore it.
    void SetTemplateVar(const std::string& key, const std::string& value) override;
    bool IsDisposed() const override;
    void Dispose() override;

private:
    // The object while it is alive and not disposed.
    std::shared_ptr<platform::GObject> Live() const;
    void Subscribe();

    std::weak_ptr<platform::GObject> _object;
    int _removedToken = 0;
};

}  // namespace Utils
