/*
 * Checks how the animation manager schedules its handles and answers queries about them. Flights
 * wait in the queue until the next tick, which also removes completed handles, while a drag starts
 * inside the call. Between ticks a finished handle stays in the list, and the queries differ in
 * whether they still count it. Further cases cover clearing several kinds at once and picking up
 * cards that are still landing on the source pile.
 */
#include <gtest/gtest.h>

#include "view/anim/AnimFixture.h"
#include "view/anim/DragAnimation.h"
#include "view/anim/MoveAnimation.h"
#include "view/anim/NewGameAnimation.h"
#include "view/win/WinAnimationContainer.h"

namespace {

using Utils::ObjectPool::ObjPool;

class AnimationManagerTest : public AnimFixture {};

TEST_F(AnimationManagerTest, AFlightStartsInTheTickAfterItIsQueuedAndIsReleasedInTheTickAfterItLands) {
    auto from = MakePile({100, 400});
    auto to = MakePile({600, 900});
    auto cards = MakeRun(from, {0, 0}, 2);
    // A screen point, not a point in the target pile. The pile is at {600, 900}, so the first card
    // ends 40 px right of and 100 px below its origin.
    const platform::Vec2 target{640, 1000};

    manager->PlayMoveAni(MoveRecord(cards, Tableau(0), Tableau(4), to, target));
    // Read after queueing, when the flight's object is already out of the pool. Its return must
    // therefore raise the count by exactly one.
    const size_t idle = ObjPool<MoveAnimation>::Count();
    ASSERT_EQ(manager->Handles().size(), 1u);
    EXPECT_FALSE(manager->Handles()[0].IsPlaying()) << "queued, not started";
    EXPECT_EQ(cards[0]->Parent(), from.get());
    EXPECT_TRUE(manager->HasMoveAni());

    Frame();
    ASSERT_EQ(manager->Handles().size(), 1u);
    EXPECT_TRUE(manager->Handles()[0].IsPlaying());
    ASSERT_NE(cards[0]->Parent(), from.get());
    EXPECT_EQ(cards[0]->Parent()->Parent(), aniCom.get()) << "the run flies in one node on the layer";
    EXPECT_EQ(cards[1]->Parent(), cards[0]->Parent());

    // 0.36 s of flight, then the landing frame.
    for (int i = 0; i < 40 && !manager->Handles()[0].IsComplete(); ++i) Step();
    ASSERT_TRUE(manager->Handles()[0].IsComplete());
    EXPECT_EQ(cards[0]->Parent(), to.get());
    ExpectNear(Screen(*cards[0]), target, "the first card lands on the target point");
    ExpectNear(Screen(*cards[1]), target + platform::Vec2{0, 100}, "the run keeps its spacing");
    EXPECT_EQ(NodesOnLayer(), 0);
    // HasMoveAni ignores a completed flight, whereas the index query below still counts its
    // handle. That query looks at the destination, so column 4 is reported and the source column 0
    // is not.
    EXPECT_FALSE(manager->HasMoveAni());
    EXPECT_TRUE(manager->IsTableIndexPlayAni(4)) << "a complete flight counts until the next tick";
    EXPECT_FALSE(manager->IsTableIndexPlayAni(0));

    manager->Tick();
    EXPECT_TRUE(manager->Handles().empty());
    EXPECT_FALSE(manager->IsTableIndexPlayAni(4));
    EXPECT_EQ(ObjPool<MoveAnimation>::Count(), idle + 1) << "back in its pool";
}

TEST_F(AnimationManagerTest, OneTickReleasesWhatIsCompleteAndStartsWhatWasQueuedMeanwhile) {
    auto pile = MakePile({100, 400});
    auto foundation = MakePile({700, 300});
    auto first = MakeCard(pile, {0, 0});
    auto second = MakeCard(pile, {0, 100});

    manager->PlayMoveAni(MoveRecord({second}, Tableau(1), Foundation(2), foundation, {700, 300}));
    Frame();
    Step(30);
    ASSERT_EQ(manager->Handles().size(), 1u);
    ASSERT_TRUE(manager->Handles()[0].IsComplete());
    EXPECT_TRUE(manager->IsFoundationIndexPlayingAni(2));
    EXPECT_FALSE(manager->IsFoundationIndexPlayingAni(1));

    manager->PlayMoveAni(MoveRecord({first}, Tableau(1), Tableau(3), pile, {300, 800}));
    // Two handles exist before this tick, one complete and one queued. Being left with one that is
    // playing shows that removal and start happen in the same call, without an idle frame between
    // them.
    manager->Tick();
    ASSERT_EQ(manager->Handles().size(), 1u);
    EXPECT_TRUE(manager->Handles()[0].IsPlaying());
    EXPECT_FALSE(manager->IsFoundationIndexPlayingAni(2));
    EXPECT_TRUE(manager->IsTableIndexPlayAni(3));
}

TEST_F(AnimationManagerTest, QueriesOfAnEmptyManagerReportNothing) {
    EXPECT_FALSE(manager->HasMoveAni());
    // The completion queries answer true when there is no such animation, so code that waits for a
    // deal or a win is not held up by an empty manager.
    EXPECT_TRUE(manager->IsNewGameAniComplete());
    EXPECT_FALSE(manager->IsPlayingNewGameAni());
    EXPECT_TRUE(manager->IsWinAniComplete());
    EXPECT_FALSE(manager->IsPlayingCompleteAni());
    EXPECT_FALSE(manager->IsWinActorAniPlay());
    EXPECT_FALSE(manager->IsDrag());
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(manager->IsTableIndexPlayAni(i));
}

TEST_F(AnimationManagerTest, ClearEndsEveryKindAtOnceWithItsCallbacksAndEveryQueryThenReportsNone) {
    auto column = MakePile({100, 400});
    auto foundation = MakePile({700, 300});
    auto waste = MakePile({500, 200});

    // A flight in the air.
    auto flying = MakeCard(column, {0, 0});
    manager->PlayMoveAni(MoveRecord({flying}, Tableau(0), Foundation(1), foundation, {700, 300}));
    // A deal with timers still pending.
    CardColumns faceUp(7), faceDown(7);
    // With three face-down cards numbered 0 to 2, the face-up card of column 6 gets the number 3 +
    // 1. That is why the pending timer checked below ends in 64.
    faceDown[6] = MakeRun(column, {0, 200}, 3);
    faceUp[6].push_back(MakeCard(column, {0, 500}));
    auto deal = std::make_shared<NewGameAniData>();
    deal->Timer = &timer;
    deal->FaceUp = &faceUp;
    deal->FaceDown = &faceDown;
    deal->StartPos = {400, 0};
    manager->PlayStartAni(deal);
    // A drag.
    auto dragged = MakeCard(waste, {0, 0});
    auto drag = std::make_shared<DragAniData>();
    drag->Parent = waste;
    drag->Cards = {dragged};
    drag->StartPos = Screen(*dragged) + platform::Vec2{20, 20};
    drag->AniCom = aniCom;
    manager->OnDragStart(drag);
    // An auto-complete that waits in its win-animation phase.
    auto winContainer = std::make_shared<WinAnimationContainer>();
    auto complete = std::make_shared<CompleteAniData>();
    complete->AniCom = aniCom;
    complete->Timer = &timer;
    // With no cards listed and no move animation requested, the sequence goes straight to waiting
    // for the container, so it is still playing when Clear is called.
    complete->HasActorAnimation = true;
    complete->WinAnimationContainer = winContainer.get();
    manager->PlayAutoCompleteAni(complete);

    Frame(3);
    ASSERT_TRUE(manager->HasMoveAni());
    ASSERT_TRUE(manager->IsPlayingNewGameAni());
    ASSERT_TRUE(manager->IsDrag());
    ASSERT_TRUE(manager->IsPlayingCompleteAni());
    ASSERT_TRUE(timer.HasTimer("StartNewGameAni64"));
    manager->OnDrag({900, 1500});

    manager->Clear();
    EXPECT_TRUE(manager->Handles().empty());
    EXPECT_FALSE(manager->HasMoveAni());
    EXPECT_FALSE(manager->IsPlayingNewGameAni());
    EXPECT_TRUE(manager->IsNewGameAniComplete());
    EXPECT_TRUE(manager->IsWinAniComplete());
    EXPECT_FALSE(manager->IsWinActorAniPlay());
    EXPECT_FALSE(manager->IsDrag());
    EXPECT_FALSE(manager->IsFoundationIndexPlayingAni(1));

    // The kinds end differently: the flight jumps to its target as if it had landed, while the
    // dragged card just returns to the pile it came from.
    EXPECT_EQ(flying->Parent(), foundation.get()) << "the flight landed at once";
    ExpectNear(Screen(*flying), {700, 300}, "at its end state");
    EXPECT_EQ(dragged->Parent(), waste.get()) << "the dragged card is back in its pile";
    EXPECT_EQ(NodesOnLayer(), 0);
    EXPECT_FALSE(timer.HasTimer("StartNewGameAni64")) << "the deal's timers are gone";
    // Taken after Clear, as the place where the deal left the card. Thirty more frames would
    // reveal a timer or tween that was still moving it.
    const platform::Vec2 before = faceUp[6][0]->XY();
    Frame(30);
    ExpectNear(faceUp[6][0]->XY(), before, "nothing of the deal moves on");
    manager->OnDragEnd();
    EXPECT_EQ(CountErrors("drag is complete"), 0) << "the manager forgot the stopped drag";
}

// Column 2 holds A and B; C is still flying onto it when the run A, B, C is picked up for column 5.
TEST_F(AnimationManagerTest, ARunPickedUpWhileOneOfItsCardsStillLandsLeavesInTwoFlights) {
    auto column2 = MakePile({100, 400});
    auto column5 = MakePile({700, 400});
    auto elsewhere = MakePile({400, 1400});
    auto a = MakeCard(column2, {0, 0});
    auto b = MakeCard(column2, {0, 100});
    auto c = MakeCard(elsewhere, {0, 0});

    // The landing flight's destination is column 2, the same column the run is taken from next.
    // This match, together with the run having more cards than the flight, is what triggers the
    // split.
    manager->PlayMoveAni(
        MoveRecord({c}, Tableau(6), Tableau(2, 2), column2, Screen(*column2) + platform::Vec2{0, 200}));
    Frame(8);
    ASSERT_TRUE(manager->Handles()[0].IsPlaying());
    const platform::Vec2 midFlight = Screen(*c);

    const platform::Vec2 target{700, 400};
    auto pickUp = MoveRecord({a, b, c}, Tableau(2, 0), Tableau(5, 3), column5, target);
    manager->PlayMoveAni(pickUp);

    // The three handles are the stopped landing flight, the pick-up and an additional flight for
    // C. Stopping puts C into column 2 first, so it has a settled parent before its new flight
    // begins.
    ASSERT_EQ(manager->Handles().size(), 3u);
    EXPECT_TRUE(manager->Handles()[0].IsComplete()) << "the landing flight is stopped";
    EXPECT_EQ(c->Parent(), column2.get()) << "dropped where it stood into its pile";
    ExpectNear(Screen(*c), midFlight, "without a jump");
    EXPECT_EQ(NodesOnLayer(), 0);

    const auto& remaining = static_cast<const MoveAniData&>(*manager->Handles()[1].Data);
    // The pick-up keeps its own record, shortened in place to A and B, so the caller's data
    // changes. C gets a separate record.
    EXPECT_EQ(manager->Handles()[1].Data, pickUp);
    EXPECT_EQ(remaining.Cards, (CardViewList{a, b}));
    const auto& reaimed = static_cast<const MoveAniData&>(*manager->Handles()[2].Data);
    EXPECT_EQ(reaimed.Cards, CardViewList{c});
    // C is at index 2 of the run and cards are 100 px apart, so its target is 2 * 100 = 200 px
    // below that of the first card. This record is read before RunOut, which lets its handle go.
    ExpectNear(reaimed.TargetPos, target + platform::Vec2{0, 200}, "two cards below the run's target");
    ExpectNear(reaimed.StartPos, midFlight, "from where it is");
    EXPECT_EQ(reaimed.TargetParent, column5);
    EXPECT_EQ(reaimed.From, pickUp->From);
    EXPECT_EQ(reaimed.To, pickUp->To);
    EXPECT_EQ(reaimed.EffectContainer, nullptr);
    EXPECT_EQ(reaimed.Combo, 0);

    RunOut();
    EXPECT_EQ(a->Parent(), column5.get());
    EXPECT_EQ(c->Parent(), column5.get());
    ExpectNear(Screen(*a), target, "the landed cards fly from the pile");
    ExpectNear(Screen(*b), target + platform::Vec2{0, 100}, "second card");
    ExpectNear(Screen(*c), target + platform::Vec2{0, 200}, "the re-aimed card");
}

// Both flights carry one card, so no card is left to fly from the pile and the split does not
// apply. The two flights then overlap for a while with the same card.
TEST_F(AnimationManagerTest, AFlightOfAsManyCardsAsTheOneLandingOnItsSourceIsNotMerged) {
    auto column2 = MakePile({100, 400});
    auto column5 = MakePile({700, 400});
    auto elsewhere = MakePile({400, 1400});
    auto c = MakeCard(elsewhere, {0, 0});

    manager->PlayMoveAni(MoveRecord({c}, Tableau(6), Tableau(2), column2, Screen(*column2)));
    Frame(8);
    // Kept for pointer comparison to tell which flight owns the card. Queueing must leave it in
    // this node; the change of owner comes when the new flight starts in the next tick.
    auto* landingNode = c->Parent();
    manager->PlayMoveAni(MoveRecord({c}, Tableau(2), Tableau(5), column5, {700, 400}));
    ASSERT_EQ(manager->Handles().size(), 2u);
    EXPECT_TRUE(manager->Handles()[0].IsPlaying()) << "the landing flight goes on";
    EXPECT_EQ(c->Parent(), landingNode);

    Frame();
    EXPECT_NE(c->Parent(), landingNode) << "the new flight takes the card out of the landing node";
    RunOut();
    // The older flight also finishes, but it no longer holds the card and must not pull it back to
    // column 2. Both nodes have to leave the layer.
    EXPECT_EQ(c->Parent(), column5.get());
    ExpectNear(Screen(*c), {700, 400}, "lands on the new target");
    EXPECT_EQ(NodesOnLayer(), 0);
}

// The first call has neither cards nor a parent and must return before creating a handle. The same
// record queues normally once it has a card, a target and a parent.
TEST_F(AnimationManagerTest, AnEmptyWasteShiftQueuesNothing) {
    auto shift = std::make_shared<DrawMoveAniData>();
    shift->AniCom = aniCom;
    manager->PlayDrawMoveAni(shift);
    EXPECT_TRUE(manager->Handles().empty());

    auto waste = MakePile({500, 200});
    shift->Cards.push_back(MakeCard(waste, {0, 0}));
    shift->TargetPosList.push_back({600, 200});
    shift->Parent = waste;
    manager->PlayDrawMoveAni(shift);
    EXPECT_EQ(manager->Handles().size(), 1u);
}

TEST_F(AnimationManagerTest, ADragStartsAtOnceFollowsTheFingerAndEndsIntoItsPile) {
    auto pile = MakePile({100, 400});
    auto run = MakeRun(pile, {0, 0}, 2);
    // The touch is off the card's corner by {30, 40}, so the node sits there and the cards keep
    // that offset inside it. Dragging to {500, 900} puts the first card at {470, 860} and the
    // second at {470, 960}.
    const platform::Vec2 touch = Screen(*run[0]) + platform::Vec2{30, 40};

    auto drag = std::make_shared<DragAniData>();
    drag->Parent = pile;
    drag->Cards = run;
    drag->StartPos = touch;
    drag->AniCom = aniCom;
    manager->OnDragStart(drag);

    EXPECT_TRUE(manager->IsDrag());
    ASSERT_EQ(manager->Handles().size(), 1u);
    EXPECT_EQ(manager->Handles()[0].Type, EAniType::Drag);
    ASSERT_NE(run[0]->Parent(), pile.get());
    EXPECT_EQ(run[0]->Parent()->Parent(), aniCom.get());
    ExpectNear(Screen(*run[0]->Parent()), touch, "the node sits under the finger");

    manager->OnDrag({500, 900});
    ExpectNear(Screen(*run[0]), platform::Vec2{470, 860}, "each card keeps its offset from the finger");
    ExpectNear(Screen(*run[1]), platform::Vec2{470, 960}, "second card");

    manager->OnDragEnd();
    EXPECT_FALSE(manager->IsDrag());
    EXPECT_EQ(run[0]->Parent(), pile.get());
    EXPECT_EQ(run[1]->Parent(), pile.get());
    ExpectNear(Screen(*run[0]), platform::Vec2{470, 860}, "dropped where it stands");
    EXPECT_EQ(NodesOnLayer(), 0);
    manager->OnDragEnd();
    EXPECT_EQ(CountErrors("drag is complete"), 0) << "the manager has no drag left to end";

    // Ending the drag clears the drag state at once, but its completed handle stays in the list
    // until this tick.
    manager->Tick();
    EXPECT_TRUE(manager->Handles().empty());
}

}  // namespace
