/*
 * Checks the dancing figures and the card templates in three steps: text is read into poses and
 * eased over time, a pose is turned into joint positions, and the bundled assets are loaded by
 * key. The first two steps work on literals and need no fixture. The bundle tests take `res` and
 * the error check from theirs. The template manager is shared through `Instance()`, so the test
 * that uses it resets it before and after.
 */
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/res/ResManager.h"
#include "platform/json/TextFormat.h"
#include "support/LogCapture.h"
#include "core/assets/AssetMap.h"
#include "view/ViewFixture.h"
#include "view/win/ActorDance.h"
#include "view/win/ActorFigure.h"
#include "view/win/WinAnimationLineManager.h"
#include "view/win/WinAnimationTemplate.h"
#include "view/win/WinAnimationTemplateManager.h"

namespace {

using platform::Vec2;

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The first pose is all zeros, so an eased value is simply a fraction of the second pose's. Two
// poses at a beat of 0.5 make a loop of 1 s. Neither pose gives `legL`, which leaves its rest
// angle to be checked.
constexpr const char* TwoPoses =
    R"({"scale": 120, "position": [10, -20], "beat": 0.5, "prop": "fan",
        "colors": {"skin": "#112233", "prop": "#abcdef"},
        "poses": [{"hip": [0, 0], "armL": [0, 0]}, {"hip": [1, 0.5], "lean": 20, "armL": [180, 0]}]})";

TEST(ActorDanceReader, ReadsAFigureAndEasesBetweenItsPoses) {
    auto dance = ActorDance::FromBundle("ActorActionX", TwoPoses);
    ASSERT_NE(dance, nullptr);
    EXPECT_EQ(dance->Scale, 120);
    EXPECT_EQ(dance->Position, (Vec2{10, -20}));
    EXPECT_EQ(dance->Prop, ActorProp::Fan);
    EXPECT_EQ(dance->Skin, (platform::Color{0x11, 0x22, 0x33, 255}));
    EXPECT_EQ(dance->PropColor, (platform::Color{0xab, 0xcd, 0xef, 255}));
    ASSERT_EQ(dance->Poses.size(), 2u);
    EXPECT_EQ(dance->Poses[1].legL[0], ActorPose{}.legL[0]) << "a joint not given keeps its rest angle";

    struct Case {
        double seconds;
        float hipX, armL;
    };
    // On a beat the pose itself, halfway between two beats halfway, after the last pose the first again.
    for (const Case c : {Case{0, 0, 0}, Case{0.5, 1, 180}, Case{0.25, 0.5f, 90}, Case{1.0, 0, 0}, Case{1.5, 1, 180}}) {
        // With a beat of 0.5, 0.25 s is half a beat: hip 0.5, arm 90. 1.5 s is beat 3, and 3
        // modulo 2 poses gives pose 1 again. The halfway point alone does not fix the shape of the
        // easing curve.
        const ActorPose pose = dance->PoseAt(c.seconds);
        EXPECT_NEAR(pose.hip.x, c.hipX, 1e-4) << c.seconds;
        EXPECT_NEAR(pose.armL[0], c.armL, 1e-3) << c.seconds;
    }
}

TEST(ActorDanceReader, RefusesAFileThatDoesNotRead) {
    struct Case {
        const char* name;
        const char* text;
    };
    // The colour, prop and scale cases keep a non-empty `poses` list, so a missing or empty list
    // cannot be the reason for their refusal.
    for (const Case c : {Case{"not JSON", "{"}, Case{"a list", "[]"}, Case{"no poses", R"({"scale": 100})"},
                         Case{"empty poses", R"({"poses": []})"}, Case{"a pose of text", R"({"poses": ["up"]})"},
                         Case{"an angle of text", R"({"poses": [{"armL": ["up", 0]}]})"},
                         Case{"a short pair", R"({"poses": [{"hip": [1]}]})"},
                         Case{"a bad colour", R"({"colors": {"top": "red"}, "poses": [{}]})"},
                         Case{"an unknown prop", R"({"prop": "sword", "poses": [{}]})"},
                         Case{"a scale of text", R"({"scale": "big", "poses": [{}]})"}}) {
        // Made anew for each case, so the single expected error belongs to this text alone.
        LogCapture log;
        EXPECT_EQ(ActorDance::FromBundle("Broken", c.text), nullptr) << c.name;
        EXPECT_EQ(log.Of(platform::LogType::Error).size(), 1u) << c.name;
    }
}

// The skeleton keeps its bones' lengths whatever the pose; a raised arm holds its hand above the head.
TEST(ActorSkeleton, BonesKeepTheirLengthAndRaisedArmsGoUp) {
    const auto rest = ActorFigure::Pose(ActorPose{});
    ActorPose wild;
    wild.hip = {0.4f, -0.3f};
    wild.lean = 25;
    wild.armL[0] = 180;
    wild.armL[1] = 0;
    wild.armR[0] = 95;
    wild.armR[1] = -70;
    wild.legL[0] = 40;
    wild.legL[1] = -60;
    const auto moved = ActorFigure::Pose(wild);
    // `legR` is left at rest in the wild pose, so on side 1 the leg is compared under the hip
    // shift and lean only.
    for (int side = 0; side < 2; ++side) {
        EXPECT_NEAR(Distance(rest.shoulder[side], rest.elbow[side]), Distance(moved.shoulder[side], moved.elbow[side]),
                    1e-4);
        EXPECT_NEAR(Distance(rest.elbow[side], rest.hand[side]), Distance(moved.elbow[side], moved.hand[side]), 1e-4);
        EXPECT_NEAR(Distance(rest.hip[side], rest.knee[side]), Distance(moved.hip[side], moved.knee[side]), 1e-4);
        EXPECT_NEAR(Distance(rest.knee[side], rest.foot[side]), Distance(moved.knee[side], moved.foot[side]), 1e-4);
    }
    ActorPose cheer;
    cheer.armL[0] = cheer.armR[0] = 180;
    cheer.armL[1] = cheer.armR[1] = 0;
    const auto up = ActorFigure::Pose(cheer);
    // In the skeleton y grows upwards: a raised hand has a larger y than the head, a foot a
    // smaller one than the pelvis.
    EXPECT_GT(up.hand[0].y, up.head.y);
    EXPECT_GT(up.hand[1].y, up.head.y);
    EXPECT_LT(rest.hand[0].x, rest.pelvis.x) << "side 0 is the screen's left";
    EXPECT_LT(rest.foot[0].y, rest.pelvis.y);
}

class BundledDances : public ViewFixture {};

// The thirty figures of the bundle read, and no two dance alike.
TEST_F(BundledDances, ThirtyDistinctDancesLoadThroughTheAssetMap) {
    std::set<std::string> dances;
    std::set<ActorProp> props;
    std::set<float> beats;
    // Keys count from 1, while the container's actor index counts from 0: index 12 is
    // ActorAction13.
    for (int n = 1; n <= 30; ++n) {
        const std::string key = platform::Format("ActorAction{0}", n);
        auto dance = res.Load<ActorDance>(Gen::AssetMap::GetAddress(key));
        ASSERT_NE(dance, nullptr) << key;
        EXPECT_GE(dance->Poses.size(), 2u) << key;
        EXPECT_GT(dance->Scale, 90.0f) << key << ": portrait figures stand taller than landscape ones";
        // The fingerprint takes in three limb pairs, the hip's height and the beat. Dances that
        // differ only in lean, prop or colours would count as the same one.
        std::string moves;
        for (const auto& pose : dance->Poses)
            moves += platform::Format("{0},{1},{2},{3};", pose.armL[0], pose.armR[0], pose.legL[0], pose.hip.y);
        dances.insert(moves + platform::Format("{0}", dance->Beat));
        props.insert(dance->Prop);
        beats.insert(dance->Beat);
    }
    EXPECT_EQ(dances.size(), 30u);
    EXPECT_GE(props.size(), 8u);
    EXPECT_GE(beats.size(), 10u);
    EXPECT_TRUE(NoErrors());
}

// The five card templates load; the draw gives only the polygon ones, each carrying its preset, and
// the fireworks come as a fresh copy each time.
TEST_F(BundledDances, TheCardTemplatesAndTheFireworksLoad) {
    WinAnimationTemplateManager::ResetForTests();
    auto& manager = WinAnimationTemplateManager::Instance();
    std::set<int> drawn;
    // If the three templates are equally likely, 60 draws miss one with a chance of about 3 ×
    // (2/3)^60, far below one in a billion.
    for (int i = 0; i < 60; ++i) {
        auto [item, index] = manager.GetWinAnimationTemplate();
        ASSERT_NE(item, nullptr);
        drawn.insert(index);
        // The index counts from 0 and the name from 1, so index 2 is WinAnimation_3.
        EXPECT_EQ(item->Name, "WinAnimation_" + std::to_string(index + 1));
        ASSERT_TRUE(item->Line.has_value());
        EXPECT_EQ(item->Line->points, WinAnimationLineManager::LineDictionary.at(item->Name).points);
    }
    EXPECT_EQ(drawn, (std::set<int>{2, 3, 4}));
    auto first = manager.CreateEffectWinAnimation();
    auto second = manager.CreateEffectWinAnimation();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(NoErrors());
    WinAnimationTemplateManager::ResetForTests();
}

}  // namespace
