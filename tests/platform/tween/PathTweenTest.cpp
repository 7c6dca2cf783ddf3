/*
 * Runs path tweens step by step on a position held by the fixture and checks where it goes. Follow
 * builds a tween that reads its start from position and writes each new point back, also adding it
 * to trail, so tests can examine the whole route as well as its end.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/tween/TweenFixture.h"

namespace platform {
namespace {

float Distance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

class PathTweenTest : public TweenFixture {
protected:
    Vec3 position{};
    std::vector<Vec3> trail;
    // The start is not part of the waypoints: from the origin this makes two legs of 10.
    const std::vector<Vec3> corner{{10, 0, 0}, {10, 10, 0}};

    std::shared_ptr<PathTween> Follow(std::vector<Vec3> waypoints, float duration, PathType type) {
        auto tween = Tweens::Path([this] { return position; },
                                  [this](Vec3 v) {
                                      position = v;
                                      trail.push_back(v);
                                  },
                                  std::move(waypoints), duration, type, 10);
        // Linear easing ties time directly to distance, which the expected positions rely on.
        // Tests may ignore the returned tween and it still runs.
        tween->SetEase(Ease::Linear);
        return tween;
    }
    float ClosestTo(Vec3 point) const {
        float best = std::numeric_limits<float>::max();
        for (Vec3 v : trail) best = std::min(best, Distance(v, point));
        return best;
    }
};

TEST_F(PathTweenTest, LinearRunsStraightFromTheStartThroughEachWaypoint) {
    Follow(corner, 2, PathType::Linear);
    // Twenty units in 2 seconds is 10 a second, so each half second covers 5.
    Step(0.5f);
    EXPECT_EQ(position, (Vec3{5, 0, 0}));
    Step(0.5f);
    EXPECT_EQ(position, (Vec3{10, 0, 0}));
    Step(0.5f);
    EXPECT_EQ(position, (Vec3{10, 5, 0}));
    Step(0.5f);
    EXPECT_EQ(position, (Vec3{10, 10, 0}));
}

TEST_F(PathTweenTest, CatmullRomCurvesThroughTheWaypoints) {
    auto tween = Follow(corner, 2, PathType::CatmullRom);
    // Stops at 1.998 seconds, one step short of the end. Steps this fine put points about 0.02
    // apart, so one must fall well within 0.05 of the waypoint.
    Step(0.002f, 999);
    EXPECT_LT(ClosestTo({10, 0, 0}), 0.05f) << "passes through the middle waypoint";
    const bool curved = std::any_of(trail.begin(), trail.end(), [](Vec3 v) { return std::abs(v.y) > 0.1f && v.x < 9; });
    EXPECT_TRUE(curved) << "the first segment bends, unlike a straight line";
    Step(0.002f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(position, (Vec3{10, 10, 0}));
}

TEST_F(PathTweenTest, SpeedAlongTheCurveIsEven) {
    Follow({{10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 3, PathType::CatmullRom);
    Step(0.05f, 60);
    float shortest = std::numeric_limits<float>::max(), longest = 0;
    // Starts at 1 because trail holds only written points, not the start. Strides are straight
    // chords, slightly shorter than the curve on bends, hence the 15% of slack.
    for (size_t i = 1; i < trail.size(); ++i) {
        const float stride = Distance(trail[i], trail[i - 1]);
        shortest = std::min(shortest, stride);
        longest = std::max(longest, stride);
    }
    EXPECT_LT(longest / shortest, 1.15f);
}

TEST_F(PathTweenTest, PathStartsWhereThePositionIsWhenTheTweenStarts) {
    auto tween = Follow({{20, 0, 0}}, 1, PathType::Linear);
    tween->SetDelay(0.5f);
    Step(0.25f);
    // Moved during the delay. Of the next 0.75 seconds, 0.25 finish the delay and 0.5 cover half
    // the way from 10 to 20, giving 15; a start read at creation would give 10.
    position = {10, 0, 0};
    Step(0.25f, 3);
    EXPECT_EQ(position, (Vec3{15, 0, 0}));
}

TEST_F(PathTweenTest, EmptyOrFlatPathsStayPut) {
    position = {1, 2, 3};
    Follow({}, 1, PathType::CatmullRom);
    Step(0.5f, 2);
    EXPECT_EQ(position, (Vec3{1, 2, 3}));
    // Each waypoint equals the start, so the path has zero length; dividing by that would give
    // NaN, which fails the comparison.
    Follow({{1, 2, 3}, {1, 2, 3}}, 1, PathType::CatmullRom);
    Step(0.5f, 2);
    EXPECT_EQ(position, (Vec3{1, 2, 3}));
}

TEST_F(PathTweenTest, OvershootingEaseStaysOnThePath) {
    auto tween = Follow(corner, 1, PathType::CatmullRom);
    tween->SetEase(Ease::OutBack);
    Step(0.1f, 10);
    // OutBack goes beyond 1 before settling. The bound is the summed length of the two straight
    // legs plus a little slack, and a NaN point would fail it too.
    for (Vec3 v : trail) EXPECT_LE(Distance(v, {10, 10, 0}), 20.01f);
    EXPECT_EQ(position, (Vec3{10, 10, 0}));
}

}  // namespace
}  // namespace platform
