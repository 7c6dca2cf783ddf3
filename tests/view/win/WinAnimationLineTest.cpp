/*
 * Drives a card shape through its cycle by calling its fixed step by hand, so no clock or frame
 * rate affects the result. The fixture builds the cards and starts the shape; the tests then step
 * it from gathering through waiting, the run round the polygon and the flight home to resting, and
 * compare card corners with the polygon points or the foundations. The same tests run for each
 * preset through the parameter. The stop tests reuse the fixture and restart one shape for each
 * phase.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/audio/SAudioManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/gui/GComponent.h"
#include "support/CaseName.h"
#include "view/ViewFixture.h"
#include "view/win/WinAnimationConst.h"
#include "view/win/WinAnimationLineManager.h"
#include "view/win/WinAnimationPokerItem.h"
#include "view/win/WinAnimation_Line.h"

namespace {

using platform::Vec2;
using State = WinAnimation_Line::AniState;

struct ShapeCase {
    const char* name;
    const char* preset;
    std::vector<int> cardsPerPoint;
    int segments;         // each card travels
    const char* endCard;  // the Ace that ends a flight phase
};

// GoogleTest finds this overload by argument type and prints the name instead of the struct's raw
// bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

bool At(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }

std::string CardName(const WinAnimationPokerItem& item) {
    // Suits are numbered from 1, so the first entry only fills index 0.
    static const char* suits[] = {"", "Spade", "Diamond", "Club", "Heart"};
    const auto& data = *item.PokerData();
    return suits[static_cast<int>(data.Type)] + std::to_string(data.Number);
}

// A shape on its own scene object moving 52 cards in a 1080x1460 holder, stepped by hand.
class WinAnimationLineTest : public ViewFixture, public ::testing::WithParamInterface<ShapeCase> {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        audio = &platform::Scene::Instance().CreateObject("GameManager").AddComponent<SAudioManager>();
        holder = std::make_shared<platform::GComponent>();
        holder->SetSize(1080, 1460);
        // The list runs from Ace to King within each suit, so the Kings-first deal that the tests
        // expect has to come from the shape's own ordering.
        for (int suit = 1; suit <= 4; ++suit) {
            for (int rank = 1; rank <= 13; ++rank) {
                auto card = std::make_shared<WinAnimationPokerItem>();
                card->SetSize(154, 231);
                card->RefreshInfo(static_cast<PokerType>(suit), rank);
                holder->AddChild(card);
                cards.push_back(card);
            }
        }
        auto& object = platform::Scene::Instance().CreateObject(GetParam().preset);
        shape = &object.AddComponent<WinAnimation_Line>(WinAnimationLineManager::LineDictionary.at(GetParam().preset));
        // Play comes last because it takes the finished card list and puts the shape straight into
        // its first gathering; each test starts from there.
        shape->Play(foundations, holder, cards, [this] { ++endings; });
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        // The record is filtered by source, so that only clips from the sound player count.
        for (const auto& play : platform::Audio::Record())
            if (play.source == audio->_soundPlayer) names.push_back(play.clip);
        return names;
    }

    // Fixed steps until the shape is in `state`; false when it does not get there in 30 s.
    bool StepUntil(State state) {
        // 1500 steps of 0.02 s are 30 s. The state is tested before each step, so a shape already
        // in the wanted state does not move at all.
        for (int i = 0; i < 1500; ++i) {
            if (shape->State() == state) return true;
            shape->OnFixedStep();
        }
        return shape->State() == state;
    }
    std::vector<Vec2> Positions() const {
        std::vector<Vec2> positions;
        for (const auto& card : cards) positions.push_back(card->XY());
        return positions;
    }
    // Where the shape gathers the cards of point p (holder coordinates of a card's corner).
    Vec2 PointPosition(int p) const {
        // Points are measured from the holder's centre (540, 730) with y upwards, while the
        // holder's y runs down. Taking off half a card, 77 by 115.5, turns the centre into the
        // corner: a point at (0, 100) gives (463, 514.5).
        const Vec2 point = shape->Points()[p];
        return {540 + point.x - 77, 730 - point.y - 115.5f};
    }

    // Indexed by suit number minus one.
    const std::vector<Vec2> foundations{{10, 0}, {160, 0}, {310, 0}, {460, 0}};
    std::shared_ptr<platform::GComponent> holder;
    std::vector<std::shared_ptr<WinAnimationPokerItem>> cards;
    WinAnimation_Line* shape = nullptr;
    int endings = 0;
    SAudioManager* audio = nullptr;
};

TEST_P(WinAnimationLineTest, DealsTheCardsKingsFirstOntoThePoints) {
    const auto& points = shape->PointCards();
    ASSERT_EQ(points.size(), GetParam().cardsPerPoint.size());
    for (size_t p = 0; p < points.size(); ++p) EXPECT_EQ(points[p].size(), GetParam().cardsPerPoint[p]) << p;
    EXPECT_EQ(CardName(*points[0][0]), "Spade13");
    EXPECT_EQ(CardName(*points[1][0]), "Diamond13");
    EXPECT_EQ(shape->MoveRoundMax(), GetParam().segments);
    ASSERT_NE(shape->FlightEndCard(), nullptr);
    EXPECT_EQ(CardName(*shape->FlightEndCard()), GetParam().endCard);
    EXPECT_EQ(shape->State(), State::FlyToStart) << "the first cycle skips the wait";
    for (const auto& card : cards) {
        const int suit = static_cast<int>(card->PokerData()->Type) - 1;
        EXPECT_EQ(card->XY(), foundations[suit]) << CardName(*card) << " starts on its foundation";
    }
}

// The gathering ends only once the Ace that ends the phase has reached its point; then every card
// stands on its point.
TEST_P(WinAnimationLineTest, TheGatheringEndsWhenTheEndAceLands) {
    const auto endCard = shape->FlightEndCard();
    // The loop leaves as soon as the Ace lands, and the single step after it must change the
    // state. The limit of 500 steps, 10 s, keeps a shape that never lands from hanging the test.
    int steps = 0;
    while (shape->State() == State::FlyToStart && steps < 500) {
        EXPECT_FALSE(At(endCard->XY(), PointPosition(0))) << "still gathering after the Ace landed, step " << steps;
        shape->OnFixedStep();
        ++steps;
        if (At(endCard->XY(), PointPosition(0))) break;
    }
    shape->OnFixedStep();
    EXPECT_EQ(shape->State(), State::StartWait);
    EXPECT_GT(steps * 0.02f, 0.4f) << "not before the flight time";
    const auto& points = shape->PointCards();
    for (size_t p = 0; p < points.size(); ++p)
        for (const auto& card : points[p])
            EXPECT_TRUE(At(card->XY(), PointPosition(static_cast<int>(p)))) << CardName(*card);
}

// A whole cycle: the run round the polygon leaves card k on point (k + segments) mod P, the cards
// fly home, wait and gather again; "sound_winani2" starts the run and the next gathering.
TEST_P(WinAnimationLineTest, RunsRoundThePolygonAndStartsAgain) {
    // One sound so far means that the first gathering was silent.
    ASSERT_TRUE(StepUntil(State::Flying));
    EXPECT_EQ(Played(), std::vector<std::string>{"sound_winani2"}) << "the run's sound";
    // The step that enters this state has not yet moved a card homewards, so the end of the run
    // can still be read from the positions. With 12 points and 6 segments the cards of point 8
    // stand on (8 + 6) mod 12 = 2; where segments equal points, each card is back on its own
    // point.
    ASSERT_TRUE(StepUntil(State::FlyToBack));
    const auto& points = shape->PointCards();
    const int count = static_cast<int>(points.size());
    for (int p = 0; p < count; ++p)
        for (const auto& card : points[p])
            EXPECT_TRUE(At(card->XY(), PointPosition((p + GetParam().segments) % count))) << CardName(*card);
    for (const auto& item : shape->Items()) EXPECT_EQ(item.round, 0) << "the flight home starts afresh";

    ASSERT_TRUE(StepUntil(State::InitWait));
    for (const auto& card : cards) {
        const int suit = static_cast<int>(card->PokerData()->Type) - 1;
        EXPECT_TRUE(At(card->XY(), foundations[suit])) << CardName(*card) << " home again";
    }
    // The shape is resting here, so this waits for the second gathering, not the first.
    ASSERT_TRUE(StepUntil(State::FlyToStart));
    EXPECT_EQ(Played(), (std::vector<std::string>{"sound_winani2", "sound_winani2"}));
    EXPECT_TRUE(shape->IsPlaying());
    EXPECT_EQ(endings, 0) << "endless by default";
}

// Cards go round the points one at a time, a rank's four suits before the next rank, so the
// remainder falls on the first points: 52 over 5 points gives 11, 11, 10, 10, 10. The end card is
// the last one dealt to point 0. For the star that is card 50 counted from zero, the third Ace,
// Club; for the other two it is card 48, the Ace of Spades.
INSTANTIATE_TEST_SUITE_P(
    Presets, WinAnimationLineTest,
    ::testing::Values(ShapeCase{"Circle", "WinAnimation_3", {5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4}, 6, "Spade1"},
                      ShapeCase{"Diamond", "WinAnimation_4", {13, 13, 13, 13}, 4, "Spade1"},
                      ShapeCase{"Star", "WinAnimation_5", {11, 11, 10, 10, 10}, 5, "Club1"}),
    CaseName());

struct StopCase {
    const char* name;
    State phase;
    int stepsInto;
};

// A suite of its own, because its parameters leave the card counts and the end card empty, which
// the dealing test could not accept.
class WinAnimationLineStopTest : public WinAnimationLineTest {};

// Stop freezes every card where it is, in whichever phase, and nothing steps any more.
TEST_P(WinAnimationLineStopTest, StopInEveryPhaseFreezesEveryCard) {
    for (const StopCase c : {StopCase{"gathering", State::FlyToStart, 8}, StopCase{"waiting", State::StartWait, 1},
                             StopCase{"running", State::Flying, 20}, StopCase{"flying home", State::FlyToBack, 6},
                             StopCase{"resting", State::InitWait, 5}}) {
        SCOPED_TRACE(c.name);
        // Playing again restarts the stopped shape from the gathering, so one object serves all
        // five phases.
        shape->Play(foundations, holder, cards, [this] { ++endings; });
        ASSERT_TRUE(StepUntil(c.phase));
        // Stepping ends early if the phase does, so the stop always falls inside the phase named.
        for (int i = 0; i < c.stepsInto && shape->State() == c.phase; ++i) shape->OnFixedStep();
        shape->Stop();
        const auto frozen = Positions();
        // 200 steps are 4 s of fixed time.
        for (int i = 0; i < 200; ++i) shape->OnFixedStep();
        EXPECT_EQ(Positions(), frozen);
        EXPECT_FALSE(shape->IsPlaying());
        // The state keeps the phase in which the shape was stopped, so only IsPlaying tells a
        // stopped shape from a running one.
        EXPECT_EQ(shape->State(), c.phase);
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, WinAnimationLineStopTest,
                         ::testing::Values(ShapeCase{"Circle", "WinAnimation_3", {}, 6, ""},
                                           ShapeCase{"Diamond", "WinAnimation_4", {}, 4, ""},
                                           ShapeCase{"Star", "WinAnimation_5", {}, 5, ""}),
                         CaseName());

}  // namespace
