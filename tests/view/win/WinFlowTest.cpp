#include <algorithm>
#include <memory>
#include <string>

#include "core/event/EventBinding.h"
#include "core/event/GameEvent.h"
#include "platform/engine/Random.h"
#include "platform/gui/GButton.h"
#include "view/TableFixture.h"
#include "view/win/WinAnimationContainer.h"

namespace {

constexpr const char* OneMoveFromTheWin =
    "F0: AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS\nF1: AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD\n"
    "F2: AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC\nF3: AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH\nT0: KH";

// A hand won by the player's last move, through the game's Success state to its Success event.
class WinFlowTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        EventBus<GameEvent>::Register(binding);
        container = view->FindChild<WinAnimationContainer>("WinAnimationContainer");
        ASSERT_NE(container, nullptr);
    }
    void TearDown() override {
        EventBus<GameEvent>::Deregister(binding);
        platform::Random::SetGenerator({});
        TableFixture::TearDown();
    }

    // Plays the winning king; the Success state takes over in that frame.
    void Win() {
        StartHand(OneMoveFromTheWin);
        TapOn(*TopOf(0));
        for (int i = 0; i < 60 && State() != EGameState::Success; ++i) Step();
        ASSERT_EQ(State(), EGameState::Success);
    }
    bool PanelHidden() const {
        return std::find(panel->calls.begin(), panel->calls.end(), "Hide") != panel->calls.end();
    }

    EventBinding<GameEvent> binding{[this](GameEvent e) {
        if (e.MSG == EGameEvent::Success) ++successes;
    }};
    std::shared_ptr<WinAnimationContainer> container;
    int successes = 0;
};

// The figure takes over the table; a skip in the first second is ignored, one after it ends the
// hand's win with the Success event in the same or the next frame.
TEST_F(WinFlowTest, ASkipAfterTheFirstSecondEndsTheWinAtOnce) {
    platform::Random::SetGenerator([] { return 7u; });
    Win();
    Step(2);
    ASSERT_TRUE(container->Visible());
    EXPECT_NE(container->ActorObject(), nullptr);
    EXPECT_TRUE(PanelHidden()) << "the tool bar and score panel make way";
    EXPECT_FALSE(Foundations().GetCard(0)->Visible()) << "the cards are hidden behind the figure";

    Advance(0.5f);
    TapOn(*container->ButtonAnimationSkip());
    Step();
    EXPECT_EQ(successes, 0);

    Advance(0.6f);
    TapOn(*container->ButtonAnimationSkip());
    if (successes == 0) Step();
    EXPECT_EQ(successes, 1);
    Advance(3.0f);
    EXPECT_EQ(successes, 1) << "once";
}

// Without a skip the Success event follows the win animation's 3 s end, well before the state's
// 10 s limit.
TEST_F(WinFlowTest, TheWinAnimationEndsTheHandAfterThreeSeconds) {
    platform::Random::SetGenerator([] { return 31u; });
    Win();
    int frames = 0;
    while (successes == 0 && frames < 700) {
        Step();
        ++frames;
    }
    EXPECT_EQ(successes, 1);
    EXPECT_GE(frames, 180);
    EXPECT_LE(frames, 184);
}

// With the skip-win setting on there is no win animation: the container stays hidden.
TEST_F(WinFlowTest, TheSkipWinSettingShowsNoWinAnimation) {
    settings.SkipWinning = true;
    SaveManager::Instance().GlobalSaveData.SkipWinning = true;
    Win();
    for (int i = 0; i < 30 && successes == 0; ++i) Step();
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(container->Visible());
    EXPECT_EQ(container->ActorObject(), nullptr);
    EXPECT_EQ(container->AnimationShape(), nullptr);
}

}  // namespace
