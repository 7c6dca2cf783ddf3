/*
 * Provides fake tween targets and a fixture that steps the tween engine by hand. The fakes keep
 * their state in public fields behind the interface that tweens use, so a test can set a start
 * state, let a tween drive the object, and compare the fields afterwards. Advance updates the one
 * shared manager, so it moves the tweens of all targets together.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/tween/TW.h"
#include "platform/tween/TweenManager.h"

namespace Utils {

// An in-memory UI object.
class FakeUIObject : public ITweenUIObject {
public:
    platform::Vec3 position;
    platform::Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    std::string text;
    std::map<std::string, std::string> vars;
    bool disposed = false;
    int disposeCalls = 0;

    platform::Vec3 Position() const override { return position; }
    void SetPosition(platform::Vec3 p) override { position = p; }
    platform::Vec2 Scale() const override { return scale; }
    void SetScale(platform::Vec2 s) override { scale = s; }
    float Rotation() const override { return rotation; }
    void SetRotation(float degrees) override { rotation = degrees; }
    float Alpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    void SetText(const std::string& t) override { text = t; }
    // Replaces the text as well, so a test can see the last variable set in one string: key 0 with
    // value 50 gives "{0=50}".
    void SetTemplateVar(const std::string& key, const std::string& value) override {
        vars[key] = value;
        text = "{" + key + "=" + value + "}";
    }
    bool IsDisposed() const override { return disposed; }
    void Dispose() override {
        ++disposeCalls;
        // Set before the event, so handlers already see the object as disposed.
        disposed = true;
        OnRemovedFromStage.Invoke(*this);
    }
};

// An in-memory transform with a parentless world position equal to its local one.
class FakeTransform : public ITweenTransform {
public:
    platform::Vec3 localPosition;
    platform::Vec3 localScale{1, 1, 1};
    // Kept exactly as given, without wrapping: a start of -90 stays -90 here, and reading it as
    // 270 is up to the tween code.
    platform::Vec3 euler;
    bool destroyed = false;

    platform::Vec3 LocalPosition() const override { return localPosition; }
    void SetLocalPosition(platform::Vec3 p) override { localPosition = p; }
    platform::Vec3 Position() const override { return localPosition; }
    void SetPosition(platform::Vec3 p) override { localPosition = p; }
    platform::Vec3 LocalScale() const override { return localScale; }
    void SetLocalScale(platform::Vec3 s) override { localScale = s; }
    platform::Vec3 LocalEulerAngles() const override { return euler; }
    void SetLocalEulerAngles(platform::Vec3 d) override { euler = d; }
    bool IsDestroyed() const override { return destroyed; }
    void DestroyObject() override { destroyed = true; }
};

// Every test starts and ends with no tweens, and steps the tween engine by whole 0.02 s frames, which its
// microsecond clock adds up exactly.
class TWFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    static void Advance(float seconds) {
        // Adding 0.5 rounds to the nearest frame count; plain truncation could lose a frame when
        // the float quotient lands just under a whole number. 0.48 s gives 24 frames, and less
        // than half a frame gives none.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) platform::TweenManager::Instance().Update(kFrame);
    }

    std::shared_ptr<FakeUIObject> ui = std::make_shared<FakeUIObject>();
    std::shared_ptr<FakeTransform> transform = std::make_shared<FakeTransform>();
};

}  // namespace Utils
