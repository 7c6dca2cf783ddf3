/*
 * Drives position shakes through the shared tween manager in fixed time steps and checks the path
 * they leave behind. A helper builds each shake around a getter and setter on one member position,
 * and the setter also records every written value in order. Most tests first replace the manager's
 * random source with a constant one, so the layout is repeatable, then step past the duration and
 * compare the end with the origin.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/tween/TweenFixture.h"

namespace platform {
namespace {

float Distance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

class ShakeTweenTest : public TweenFixture {
protected:
    Vec3 position{10, 20, 5};
    std::vector<Vec3> path;
    int draws = 0;

    // The setter both moves the position and logs it, so path holds one entry for each write.
    // Linear easing keeps progress proportional to time.
    std::shared_ptr<ShakeTween> Shake(float duration, float strength, bool ignoreZ, bool fadeOut) {
        auto tween = Tweens::ShakePosition([this] { return position; },
                                           [this](Vec3 v) {
                                               position = v;
                                               path.push_back(v);
                                           },
                                           duration, strength, 10, 90, ignoreZ, fadeOut);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    // Replaces chance with a fixed point of every requested range: a share of 0.25 on 0 to 8 gives
    // 2, a share of 1 gives the maximum.
    void UseSource(float share) {
        TweenManager::Instance().SetRandomSource([this, share](float min, float max) {
            ++draws;
            return min + (max - min) * share;
        });
    }
};

TEST_F(ShakeTweenTest, FadingShakeEndsWhereItStarted) {
    UseSource(0.5f);
    const Vec3 origin = position;
    auto tween = Shake(1, 8, true, true);
    Step(0.01f, 100);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(position, origin);
    EXPECT_GT(draws, 0) << "the injected source lays the shake out";

    float early = 0, late = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const float away = Distance(path[i], origin);
        EXPECT_LE(away, 8.001f);
        EXPECT_EQ(path[i].z, origin.z) << "z is not shaken";
        (i < path.size() / 4 ? early : late) = std::max(i < path.size() / 4 ? early : late, away);
    }
    EXPECT_GT(early, 7.0f);
    EXPECT_LT(late, early) << "the moves shrink as the shake fades";
}

TEST_F(ShakeTweenTest, ShakeWithoutFadeKeepsItsStrengthAndStillReturns) {
    UseSource(0.5f);
    const Vec3 origin = position;
    Shake(1, 3, true, false);
    Step(0.05f, 20);
    EXPECT_EQ(position, origin);
    // Each of the 9 turning points lies at full strength: the path's farthest points in the last
    // third reach it too.
    float late = 0;
    // With 20 recorded positions the scan starts at index 13.
    for (size_t i = path.size() * 2 / 3; i < path.size(); ++i) late = std::max(late, Distance(path[i], origin));
    EXPECT_NEAR(late, 3, 0.01f);
}

TEST_F(ShakeTweenTest, ZIsShakenUnlessIgnored) {
    UseSource(1);
    Shake(0.5f, 4, false, true);
    Step(0.05f, 10);
    const bool zMoved = std::any_of(path.begin(), path.end(), [](Vec3 v) { return v.z != 5; });
    EXPECT_TRUE(zMoved);
    EXPECT_EQ(position, (Vec3{10, 20, 5}));
}

TEST_F(ShakeTweenTest, ShakesAroundThePositionWhenItStarts) {
    auto tween = Shake(0.5f, 2, true, true);
    // The delay runs out at 1 s. The position is moved at 0.5 s, so a shake that had taken its
    // origin at creation would return to the old place.
    tween->SetDelay(1);
    Step(0.5f);
    position = {100, 100, 0};
    Step(0.1f, 5);
    // Total time is now 1.2 s, which is 0.2 s into the shake; the five steps after it reach 1.7 s,
    // past the end at 1.5 s.
    Step(0.1f, 2);
    EXPECT_LE(Distance(position, {100, 100, 0}), 2.001f);
    Step(0.1f, 5);
    EXPECT_EQ(position, (Vec3{100, 100, 0})) << "default random source, same return";
}

TEST_F(ShakeTweenTest, OvershootingEaseStaysWithinTheLayout) {
    UseSource(0.25f);
    const Vec3 origin = position;
    auto tween = Shake(1, 5, true, true);
    // Replaces the linear ease from the helper with one that rises above 1 before it settles, so
    // progress passes the end of the layout on the way.
    tween->SetEase(Ease::OutElastic);
    Step(0.02f, 50);
    EXPECT_EQ(position, origin);
}

}  // namespace
}  // namespace platform
