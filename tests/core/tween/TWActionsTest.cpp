/*
 * Runs tween actions on in-memory targets and checks the values they leave there, both midway and
 * at the end. A typical test sets a start state, hands an action to TW::RunTween and steps the
 * shared tween manager through the fixture's Advance. Many factories serve UI objects and
 * transforms alike, and several tests pin where the two targets differ. Others cover how actions
 * combine in stacks, sequences and loops, and what happens when other code moves the target
 * meanwhile.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tween/TWFixture.h"
#include "platform/tween/Tweens.h"
#include "support/CaseName.h"

namespace Utils {
namespace {

using platform::Vec2;
using platform::Vec3;
using TWActionsTest = TWFixture;

TEST_F(TWActionsTest, StackingMovesAddUpWithOtherMoves) {
    ui->position = {10, 10, 0};
    // A stacking move adds to the current position instead of writing an absolute one. So x ends
    // at 10 + 100 + 5 = 115 and y at 10 + 50 = 60; an absolute write would drop the 5. The OutBack
    // overshoot cancels out by the end.
    TW::RunTween(ui, TW::MoveByStack(1.0f, 100, 0, platform::Ease::OutBack));
    TW::RunTween(ui, TW::MoveByStack(1.0f, Vec2{0, 50}));
    Advance(0.5f);
    ui->position.x += 5;  // other code moves it meanwhile
    Advance(0.5f);
    EXPECT_NEAR(ui->position.x, 115, 1e-3f);
    EXPECT_NEAR(ui->position.y, 60, 1e-3f);
}

// The second target joins while the first is halfway, so progress kept once per action would mix
// the two. Both go from the default scale of 1 to 1 + 1 = 2, and the last 1.0 s is just enough for
// the late one.
TEST_F(TWActionsTest, OneStackingActionKeepsEachTargetApart) {
    auto other = std::make_shared<FakeUIObject>();
    auto action = TW::ScaleByStack(1.0f, 1, 1);
    TW::RunTween(ui, action);
    Advance(0.5f);
    TW::RunTween(other, action);
    Advance(1.0f);
    for (const auto* scale : {&ui->scale, &other->scale}) {
        EXPECT_NEAR(scale->x, 2, 1e-4f);
        EXPECT_NEAR(scale->y, 2, 1e-4f);
    }
}

struct AxisCase {
    const char* name;
    std::function<std::shared_ptr<TW::TWAction>()> make;
    // Shared by the UI object and the transform, which both start at (10, 20, 30). To forms set
    // the axis and By forms add to it, so MoveByY with -5 gives 20 - 5 = 15.
    Vec3 end;
};

class AxisMoveTest : public TWFixture, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AxisMoveTest, ChangesOnlyItsAxis) {
    ui->position = {10, 20, 30};
    transform->localPosition = {10, 20, 30};
    TW::RunTween(ui, GetParam().make());
    TW::RunTween(transform, GetParam().make());
    Advance(0.3f);
    EXPECT_EQ(ui->position, GetParam().end);
    EXPECT_EQ(transform->localPosition, GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(Axes, AxisMoveTest,
                         ::testing::Values(AxisCase{"MoveToX", [] { return TW::MoveToX(0.3f, 200); }, {200, 20, 30}},
                                           AxisCase{"MoveToY", [] { return TW::MoveToY(0.3f, -5); }, {10, -5, 30}},
                                           AxisCase{"MoveToZ", [] { return TW::MoveToZ(0.3f, 0); }, {10, 20, 0}},
                                           AxisCase{"MoveByX", [] { return TW::MoveByX(0.3f, 200); }, {210, 20, 30}},
                                           AxisCase{"MoveByY", [] { return TW::MoveByY(0.3f, -5); }, {10, 15, 30}},
                                           AxisCase{"MoveByZ", [] { return TW::MoveByZ(0.3f, 1); }, {10, 20, 31}}),
                         CaseName());

TEST_F(TWActionsTest, MoveToXKeepsYAllTheWay) {
    ui->position = {10, 20, 0};
    TW::RunTween(ui, TW::MoveToX(0.3f, 200));
    Advance(0.1f);
    ui->position.y = 40;  // moved by other code: the axis move leaves it there
    Advance(0.2f);
    EXPECT_EQ(ui->position, (Vec3{200, 40, 0}));
}

struct TransformCase {
    const char* name;
    std::function<std::shared_ptr<TW::TWAction>()> make;
    Vec3 position, scale;
};

class TransformFormTest : public TWFixture, public ::testing::WithParamInterface<TransformCase> {};

// From local position (1, 2, 3) and local scale (2, 2, 2).
TEST_P(TransformFormTest, EndsAt) {
    transform->localPosition = {1, 2, 3};
    transform->localScale = {2, 2, 2};
    TW::RunTween(transform, GetParam().make());
    Advance(1.0f);
    EXPECT_EQ(transform->localPosition, GetParam().position);
    EXPECT_EQ(transform->localScale, GetParam().scale);
}

// On a transform the stacking forms end at the given values, (10, 20) and not (11, 22), while on a
// UI object they add. ScaleTo with x and y sets z to 1, but ScaleBy with x and y keeps z at 2.
// ScaleBy adds rather than multiplies: 2 + 1 = 3 and 2 + 2 = 4. AlphaTo leaves a transform as it
// was.
INSTANTIATE_TEST_SUITE_P(
    Transforms, TransformFormTest,
    ::testing::Values(
        TransformCase{"MoveToKeepsZ", [] { return TW::MoveTo(1, 10, 20); }, {10, 20, 3}, {2, 2, 2}},
        TransformCase{"MoveToXYZ", [] { return TW::MoveTo(1, 10, 20, 30); }, {10, 20, 30}, {2, 2, 2}},
        TransformCase{"MoveByKeepsZ",
                      [] {
                          return TW::MoveBy(1, Vec2{10, 20});
                      },
                      {11, 22, 3},
                      {2, 2, 2}},
        TransformCase{"MoveByXYZ", [] { return TW::MoveBy(1, 1, 1, 1); }, {2, 3, 4}, {2, 2, 2}},
        TransformCase{"MoveByStackIsAbsolute", [] { return TW::MoveByStack(1, 10, 20); }, {10, 20, 3}, {2, 2, 2}},
        TransformCase{"ScaleToOne", [] { return TW::ScaleTo(1, 0.5f); }, {1, 2, 3}, {0.5f, 0.5f, 0.5f}},
        TransformCase{"ScaleToXYSetsZToOne", [] { return TW::ScaleTo(1, 3, 4); }, {1, 2, 3}, {3, 4, 1}},
        TransformCase{"ScaleByXYKeepsZ", [] { return TW::ScaleBy(1, 1, 2); }, {1, 2, 3}, {3, 4, 2}},
        TransformCase{"ScaleByOne", [] { return TW::ScaleBy(1, 1.0f); }, {1, 2, 3}, {3, 3, 3}},
        TransformCase{"ScaleByStackIsAbsolute", [] { return TW::ScaleByStack(1, 3, 4); }, {1, 2, 3}, {3, 4, 2}},
        TransformCase{"AlphaIsIdle", [] { return TW::AlphaTo(1, 0); }, {1, 2, 3}, {2, 2, 2}},
        TransformCase{"Sequence",
                      [] {
                          return TW::Sequence({TW::MoveBy(0.5f, 1, 1), TW::ScaleTo(0.5f, 1)});
                      },
                      {2, 3, 3},
                      {1, 1, 1}}),
    CaseName());

TEST_F(TWActionsTest, EulerRotationsTurnOneAngleAndKeepTheOthers) {
    transform->euler = {10, -90, 30};
    // Both tweens change the same angle triple over the same frames, so each has to leave the
    // other's angle alone. Halfway, y is 270 + 30 / 2 = 285 and z is 30 + 45 / 2 = 52.5.
    TW::RunTween(transform, TW::RotateYTo(1.0f, 300));
    TW::RunTween(transform, TW::RotateZBy(1.0f, 45));
    Advance(0.5f);
    EXPECT_FLOAT_EQ(transform->euler.x, 10);
    EXPECT_FLOAT_EQ(transform->euler.y, 285) << "from -90 read as 270";
    EXPECT_FLOAT_EQ(transform->euler.z, 52.5f);
    Advance(0.5f);
    EXPECT_EQ(transform->euler, (Vec3{10, 300, 75}));
}

TEST_F(TWActionsTest, UIFormsEndOnTheirValues) {
    ui->position = {1, 2, 0};
    ui->scale = {1, 1};
    ui->rotation = 10;
    TW::RunTween(ui, TW::MoveBy(1, 10, 20));
    TW::RunTween(ui, TW::ScaleTo(1, 2.0f));
    TW::RunTween(ui, TW::RotateBy(1, 80));
    TW::RunTween(ui, TW::AlphaTo(1, 0.25f));
    Advance(1.0f);
    EXPECT_EQ(ui->position, (Vec3{11, 22, 0}));
    EXPECT_EQ(ui->scale, (Vec2{2, 2}));
    EXPECT_EQ(ui->rotation, 90);
    EXPECT_EQ(ui->alpha, 0.25f);

    // The second round starts from the first one's results: scale (2, 2) plus (1, -1) gives (3,
    // 1). The UI object has a single angle, so RotateXTo turns that one.
    TW::RunTween(ui, TW::MoveTo(1, 5, 5, 5));
    TW::RunTween(ui, TW::ScaleBy(1, Vec2{1, -1}));
    TW::RunTween(ui, TW::RotateXTo(1, 0));
    Advance(1.0f);
    EXPECT_EQ(ui->position, (Vec3{5, 5, 5}));
    EXPECT_EQ(ui->scale, (Vec2{3, 1}));
    EXPECT_EQ(ui->rotation, 0);
}

TEST_F(TWActionsTest, EaseDelayAndLoopsReachTheTween) {
    ui->alpha = 0;
    TW::RunTween(ui, TW::AlphaTo(1.0f, 1)->SetDelay(0.5f));
    Advance(0.5f);
    EXPECT_EQ(ui->alpha, 0);
    Advance(0.5f);
    EXPECT_NEAR(ui->alpha, 0.5f, 1e-6f) << "linear unless told otherwise";

    ui->position = {};
    // OutQuad is 1 - (1 - t)^2, so t = 0.5 gives 0.75 of the way to 100. After 1.5 s in total the
    // second loop is at its middle again; a loop that continued from the end would be at 175.
    TW::RunTween(ui, TW::MoveToX(1.0f, 100, platform::Ease::OutQuad)->SetLoop(2));
    Advance(0.5f);
    EXPECT_NEAR(ui->position.x, 75, 1e-4f);
    Advance(1.0f);
    EXPECT_NEAR(ui->position.x, 75, 1e-4f) << "the second loop restarts from the start";
}

struct CounterCase {
    const char* name;
    TW::NumberMode mode;
    const char* prefix;
    const char* suffix;
    const char* last;
};

class TextCounterTest : public TWFixture, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(TextCounterTest, ShowsEveryStep) {
    const auto& c = GetParam();
    TW::RunTween(ui, TW::TextIntFromTo(1.0f, 0, 250, c.mode, c.prefix, c.suffix));
    int64_t previous = -1;
    for (int i = 0; i < 50; ++i) {
        Advance(kFrame);
        // This mode writes no number, and std::stoll would throw on the empty text, so the parsing
        // below is skipped.
        if (c.mode != TW::NumberMode::Normal) {
            EXPECT_EQ(ui->text, "");
            continue;
        }
        const std::string prefix = c.prefix, suffix = c.suffix;
        ASSERT_EQ(ui->text.substr(0, prefix.size()), prefix);
        ASSERT_EQ(ui->text.substr(ui->text.size() - suffix.size()), suffix);
        // Cuts out the digits: "+5 pts" has 6 characters, less 1 for the prefix and 4 for the
        // suffix, which leaves "5".
        const int64_t value =
            std::stoll(ui->text.substr(prefix.size(), ui->text.size() - prefix.size() - suffix.size()));
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_EQ(ui->text, c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TextCounterTest,
    ::testing::Values(CounterCase{"PrefixAndSuffix", TW::NumberMode::Normal, "+", " pts", "+250 pts"},
                      CounterCase{"DigitsOnly", TW::NumberMode::Normal, "", "", "250"},
                      CounterCase{"OtherModeEmpties", static_cast<TW::NumberMode>(1), "+", " pts", ""}),
    CaseName());

TEST_F(TWActionsTest, TemplateCounterSetsItsVariable) {
    TW::RunTween(ui, TW::TextTemplateValueFromTo(1.0f, 100, 50, "0"));
    Advance(0.5f);
    // Halfway from 100 down to 50, written without decimals. The braces in the final text come
    // from the fake's SetTemplateVar, not from the tween.
    EXPECT_EQ(ui->vars["0"], "75");
    Advance(0.5f);
    EXPECT_EQ(ui->text, "{0=50}");
}

TEST_F(TWActionsTest, NumberTweenHandsEachValueToItsCallback) {
    std::vector<float> values;
    TW::RunTween(transform, TW::NumberFromTo(0.1f, 2, 4, [&](float v) { values.push_back(v); }));
    Advance(0.1f);
    // 0.1 s is five frames with one value each. The first is 2 + 2 * 0.2 = 2.4, so the start value
    // 2 is not reported, and the last is exactly 4.
    ASSERT_EQ(values.size(), 5u);
    EXPECT_NEAR(values.front(), 2.4f, 1e-5f);
    EXPECT_EQ(values.back(), 4);
}

struct BezierCase {
    int dir;
    Vec2 middle;
};

class BezierTest : public TWFixture, public ::testing::WithParamInterface<BezierCase> {};

// Controls at (25, ±50) and (75, ±50): the curve's middle is 3/4 of that height off the line.
TEST_P(BezierTest, BulgesToTheSideDirPicks) {
    ui->position = {0, 0, 7};
    // The ratios place each control along the line and off it as fractions of its length, here
    // 100. At the middle the curve weights are 1/8, 3/8, 3/8 and 1/8, so y is 6/8 * 50 = 37.5.
    TW::RunTween(ui, TW::BezierFromTo(1.0f, 0, 0, 100, 0, 0.25f, 0.5f, 0.75f, 0.5f, GetParam().dir));
    Advance(0.5f);
    EXPECT_NEAR(ui->position.x, GetParam().middle.x, 1e-4f);
    EXPECT_NEAR(ui->position.y, GetParam().middle.y, 1e-4f);
    Advance(0.5f);
    EXPECT_EQ(ui->position, (Vec3{100, 0, 7}));
}

// For a UI object dir 0 bends to the same side as 1, whereas the spatial curve below sends 0 and 1
// to opposite sides.
INSTANTIATE_TEST_SUITE_P(Sides, BezierTest,
                         ::testing::Values(BezierCase{1, {50, 37.5f}}, BezierCase{0, {50, 37.5f}},
                                           BezierCase{-1, {50, -37.5f}}));

TEST_F(TWActionsTest, SpatialBezierBendsPerpendicularToTheLine) {
    TW::RunTween(transform, TW::BezierFromTo(1.0f, Vec3{0, 0, 0}, Vec3{100, 0, 0}, 0.25f, 0.5f, 0.75f, 0.5f, 0));
    Advance(0.5f);
    EXPECT_NEAR(transform->localPosition.x, 50, 1e-4f);
    // Adding the two sizes checks for 37.5 without fixing whether the bend lies along y or z.
    EXPECT_NEAR(std::abs(transform->localPosition.y) + std::abs(transform->localPosition.z), 37.5f, 1e-3f);
    // Copied now because transform runs on to its end in the next Advance.
    const Vec3 sideDirZero = transform->localPosition;

    auto other = std::make_shared<FakeTransform>();
    TW::RunTween(other, TW::BezierFromTo(1.0f, Vec3{0, 0, 0}, Vec3{100, 0, 0}, 0.25f, 0.5f, 0.75f, 0.5f, 1));
    Advance(0.5f);
    EXPECT_NEAR(other->localPosition.y, -sideDirZero.y, 1e-3f) << "dir 1 bends the other way";
    EXPECT_NEAR(other->localPosition.z, -sideDirZero.z, 1e-3f);
    Advance(0.5f);
    EXPECT_EQ(transform->localPosition, (Vec3{100, 0, 0}));

    auto still = std::make_shared<FakeTransform>();
    TW::RunTween(still, TW::BezierFromTo(1.0f, Vec3{3, 3, 3}, Vec3{3, 3, 3}, 0.25f, 0.5f, 0.75f, 0.5f, 0));
    Advance(0.5f);
    EXPECT_EQ(still->localPosition, (Vec3{3, 3, 3})) << "no direction: the curve is the point";
}

TEST_F(TWActionsTest, PathEndsOnItsLastWaypoint) {
    // The path begins at the target's own position, here the origin, and runs 10 along x and then
    // 10 along y. Halfway by distance is therefore the corner (10, 0).
    TW::RunTween(ui, TW::Path(1.0f, {{10, 0, 0}, {10, 10, 0}}));
    TW::RunTween(transform,
                 TW::Path(1.0f, {{0, 5, 0}, {5, 5, 0}}, platform::Ease::Linear, platform::PathType::CatmullRom, 1, 0));
    Advance(0.5f);
    EXPECT_NEAR(ui->position.x, 10, 1e-4f) << "half of a 20 long linear path";
    EXPECT_NEAR(ui->position.y, 0, 1e-4f);
    Advance(0.5f);
    EXPECT_EQ(ui->position, (Vec3{10, 10, 0}));
    EXPECT_EQ(transform->localPosition, (Vec3{5, 5, 0}));
}

// The shake is the engine's: same layout as a shake made directly with vibrato 10 and randomness 90.
TEST_F(TWActionsTest, ShakeUsesVibratoTenAndRandomnessNinety) {
    // Runs one shake after a reset and records 25 frames, its full 0.5 s. The random source refers
    // to the local next, so it has to be taken out before the lambda returns.
    const auto shakeOnce = [](const std::function<void(std::vector<Vec3>&)>& start) {
        platform::TweenManager::Instance().ResetForTests();
        // A repeatable source, so both shakes are laid out from the same draws.
        float next = 0.1f;
        platform::TweenManager::Instance().SetRandomSource([&next](float min, float max) {
            // Repeats the factors 0.27, 0.44, 0.61, 0.78, 0.95, 0.1, each then scaled into the
            // requested range.
            next = next > 0.8f ? 0.1f : next + 0.17f;
            return min + (max - min) * next;
        });
        std::vector<Vec3> path;
        start(path);
        for (int i = 0; i < 25; ++i) platform::TweenManager::Instance().Update(kFrame);
        platform::TweenManager::Instance().SetRandomSource(nullptr);
        return path;
    };
    auto target = std::make_shared<FakeUIObject>();
    const auto viaTW = shakeOnce([&](std::vector<Vec3>& path) {
        TW::RunTween(target, TW::Shake(0.5f, 8));
        // A second tween of the same length serves as a per-frame probe; its own value is ignored.
        // Both runs start it after the shake, so they sample at the same point of a frame.
        platform::Tweens::To([] { return 0.0f; }, [&](float) { path.push_back(target->position); }, 1.0f, 0.5f);
    });
    Vec3 direct{};
    const auto viaEngine = shakeOnce([&](std::vector<Vec3>& path) {
        // Linear is set explicitly to match the default of the TW action; another ease could
        // change the path.
        platform::Tweens::ShakePosition([&] { return direct; }, [&](Vec3 v) { direct = v; }, 0.5f, 8, 10, 90, true,
                                        true)
            ->SetEase(platform::Ease::Linear);
        platform::Tweens::To([] { return 0.0f; }, [&](float) { path.push_back(direct); }, 1.0f, 0.5f);
    });
    ASSERT_EQ(viaTW.size(), viaEngine.size());
    EXPECT_EQ(viaTW, viaEngine);
    // Two paths that stood still would also be equal, so some movement is required.
    bool moved = false;
    for (const auto& p : viaTW) moved = moved || p.x != 0 || p.y != 0;
    EXPECT_TRUE(moved);
    for (const auto& p : viaTW) EXPECT_EQ(p.z, 0) << "a UI shake leaves z";
}

TEST_F(TWActionsTest, SeqCallbackRunsInASequenceAfterItsDuration) {
    int calls = 0;
    TW::RunTween(ui, TW::Sequence({TW::SeqCallback(0.5f, [&] { ++calls; })}));
    Advance(0.48f);
    EXPECT_EQ(calls, 0);
    Advance(0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TW::SeqCallback([&] { ++calls; })->ApplyTween(ui), nullptr);
}

TEST_F(TWActionsTest, SequenceRunsChildrenInOrderWithItsOwnDelayAndLoops) {
    std::vector<std::string> order;
    auto sequence =
        TW::Sequence({TW::Callback(0.2f, [&] { order.push_back("callback"); }), TW::Delay(0.3f),
                      TW::SeqCallback([&] { order.push_back("seq"); }), TW::MoveByX(0.5f, 10)->SetDelay(0.1f)});
    // One pass lasts 0.2 + 0.3 + 0 + 0.1 + 0.5 = 1.1 s. The sequence's own delay of 0.5 comes
    // once, before the first pass, so everything ends at 0.5 + 2 * 1.1 = 2.7 s, the sum of the
    // Advance calls below.
    sequence->SetDelay(0.5f)->SetLoop(2);
    TW::RunTween(ui, sequence);
    EXPECT_EQ(platform::TweenManager::Instance().Count(), 1u) << "the delay's idle tween does not run on its own";
    Advance(0.5f + 0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"callback"}));
    Advance(0.3f);
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "seq"}));
    Advance(0.6f);
    EXPECT_FLOAT_EQ(ui->position.x, 10);
    Advance(1.1f);
    EXPECT_EQ(order.size(), 4u);
    EXPECT_FLOAT_EQ(ui->position.x, 10) << "each loop replays the same move";
}

TEST_F(TWActionsTest, RemoveSelfDisposesOrDestroysAfterItsDuration) {
    TW::RunTween(ui, TW::RemoveSelf(0.2f));
    // The action destroys a transform but disposes a UI object. The checks at 0.08, 0.12 and 0.2 s
    // bracket the 0.1 s delay and then meet the 0.2 s duration.
    TW::RunTween(transform, TW::RemoveSelf()->SetDelay(0.1f));
    Advance(0.08f);
    EXPECT_FALSE(transform->destroyed);
    Advance(0.04f);
    EXPECT_TRUE(transform->destroyed);
    EXPECT_FALSE(ui->disposed);
    Advance(0.08f);
    EXPECT_TRUE(ui->disposed);
}

}  // namespace
}  // namespace Utils
