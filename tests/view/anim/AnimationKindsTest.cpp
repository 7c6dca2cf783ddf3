/*
 * Runs animations from queueing to their end on real card views and checks sounds, timers, card
 * parents, screen positions and pooled nodes. A case fills a data record, hands it to the manager
 * and then advances frames: a Frame ticks the manager and the view timer before the UI step, while
 * a bare Step moves tweens without letting the manager release a finished handle. The cases
 * therefore use Step where they still need to inspect a completed handle. The auto-complete cases
 * build on the same base, sharing its effect container and foundation points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/gui/Controller.h"
#include "view/anim/AnimFixture.h"
#include "view/anim/CompleteAnimation.h"
#include "view/anim/DragAnimation.h"
#include "view/area/EffectContainer.h"
#include "view/card/CardEffect.h"
#include "view/card/SceneObjectPool.h"
#include "view/win/WinAnimationContainer.h"

namespace {

using platform::Vec2;

// Adds the four foundation effects to the animation fixture. Records receive the container as a
// raw pointer, so it has to outlive the animations that use it.
class AnimationKindsTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        effectCom = std::make_shared<platform::GComponent>();
        effectCom->SetSize(1080, 1920);
        platform::GRoot::Instance().AddChild(effectCom);
        effects.InitUI(effectCom);
        effects.Init(foundationSlots);
        // Comes last so that anything recorded during setup is dropped; the cases compare the
        // complete list of played clips and would fail on a leftover entry.
        platform::Audio::ResetForTests();
    }
    void TearDown() override {
        // The manager goes first because its animations may still hold a pointer to the effects.
        // The base class resets it again, which does nothing on an empty unique_ptr.
        manager.reset();
        effects.Clear();
        AnimFixture::TearDown();
    }

    // Foundations whose receive effect is showing.
    std::vector<int> EffectsShown() const {
        // The position in the effect list is the foundation index, so a visible child under entry
        // 2 reports foundation 2. One visible child is enough, and the result is in ascending
        // order.
        std::vector<int> shown;
        for (size_t i = 0; i < effects.Effects().size(); ++i) {
            const auto& children = effects.Effects()[i]->Children();
            if (std::any_of(children.begin(), children.end(), [](const auto& c) { return c->Visible(); }))
                shown.push_back(static_cast<int>(i));
        }
        return shown;
    }

    // Reads the side from the selected controller page, not from the card's data, so it reflects
    // what is drawn at that moment. A card without the controller counts as not showing its face.
    static bool ShowsFace(CardView& card) {
        auto* controller = card.GetController("IsShowFont");
        return controller && controller->SelectedPage() == "True";
    }

    // Entry i is the screen point of foundation i. Flights aimed at Foundation(2) use {500, 300}
    // to match the third entry.
    std::vector<Vec2> foundationSlots{{100, 300}, {300, 300}, {500, 300}, {700, 300}};
    std::shared_ptr<platform::GComponent> effectCom;
    EffectContainer effects;
};

struct ComboCase {
    int combo;
    const char* sound;
};

TEST_F(AnimationKindsTest, AFlightOntoAFoundationPlaysTheComboSoundOfItsComboAndTheReceiveEffect) {
    // The rows sit at the ends of the sound ranges. Combos 0 to 9 climb from level1 to level10;
    // from 10 on the rows fit a cycle of five over level6 to level10, so 14 gives level10 again
    // and 15 starts over at level6.
    const ComboCase cases[] = {{0, "level1"}, {9, "level10"}, {10, "level6"}, {14, "level10"}, {15, "level6"}};
    auto column = MakePile({100, 900});
    auto foundation = MakePile({500, 300});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo);
        platform::Audio::ResetForTests();
        // Every round lands on foundation 2, so the effects are rebuilt first. Otherwise the
        // effect of the previous round could still be visible and the check for no effect before
        // landing would fail.
        effects.Clear();
        effects.Init(foundationSlots);
        auto record = MoveRecord({MakeCard(column, {0, 0})}, Tableau(3), Foundation(2), foundation, {500, 300});
        record->EffectContainer = &effects;
        record->Suit = ESuit::Club;
        record->Combo = c.combo;
        manager->PlayMoveAni(record);
        // One frame starts the queued flight but does not land it, which separates the start sound
        // from the landing sound and the effect.
        Frame();
        EXPECT_EQ(Played(), std::vector<std::string>{"sound_flip"}) << "the start sound only, until it lands";
        EXPECT_TRUE(EffectsShown().empty());
        RunOut();
        EXPECT_EQ(Played(), (std::vector<std::string>{"sound_flip", c.sound}));
        EXPECT_EQ(EffectsShown(), std::vector<int>{2});
    }
}

struct FlightSoundCase {
    const char* name;
    BoardPosition from, to;
    std::vector<std::string> sounds;
};

TEST_F(AnimationKindsTest, OnlyAFlightFromOutsideTheFoundationsCelebratesAndOnlyAFlightToTheWasteIsSilent) {
    // Both ends of the move decide the outcome. A destination in the waste suppresses the start
    // sound, even from a column. Landing on a foundation celebrates when the card came from
    // elsewhere, so foundation to foundation and a fly-back keep just the start sound. The last
    // row expects level1 because its record leaves the combo at its default.
    const FlightSoundCase cases[] = {
        {"foundation to foundation", Foundation(0), Foundation(1), {"sound_flip"}},
        {"fly-back onto a foundation", Foundation(2), Foundation(2), {"sound_flip"}},
        {"fly-back to the waste", Waste(), Waste(), {}},
        {"a column back to the waste", Tableau(1), Waste(), {}},
        {"fly-back onto a column", Tableau(4, 2), Tableau(4, 2), {"sound_flip"}},
        {"waste to a column", Waste(), Tableau(0), {"sound_flip"}},
        {"waste to a foundation", Waste(), Foundation(3), {"sound_flip", "level1"}},
    };
    auto source = MakePile({100, 900});
    auto target = MakePile({500, 300});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Audio::ResetForTests();
        effects.Clear();
        effects.Init(foundationSlots);
        auto record = MoveRecord({MakeCard(source, {0, 0})}, c.from, c.to, target, {500, 300});
        record->EffectContainer = &effects;
        manager->PlayMoveAni(record);
        RunOut();
        EXPECT_EQ(Played(), c.sounds);
        // The expected sound list doubles as the expectation for the effect: two entries mean a
        // start sound plus a combo sound, and the receive effect must appear exactly in that case.
        const bool celebrates = c.sounds.size() == 2;
        EXPECT_EQ(EffectsShown().empty(), !celebrates);
    }
}

TEST_F(AnimationKindsTest, TheDealFliesRowByRowAndTurnsColumnsFiveAndSixTogether) {
    auto tableau = MakePile({0, 400});
    // Builds a full deal of 28 cards: column c has c face-down cards and one face-up card below
    // them, so 21 plus 7. Columns are 150 px apart and rows 23 px, and the face-up card sits at
    // row c.
    CardColumns faceUp(7), faceDown(7);
    // The final places are saved before the deal is queued, because starting it moves the cards to
    // the start point at once. They serve later both as the list of cards to watch and as the
    // expected end positions.
    std::map<CardView*, Vec2> laidOut;
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < c; ++r) faceDown[c].push_back(MakeCard(tableau, {150.0f * c, 23.0f * r}, false));
        faceUp[c].push_back(MakeCard(tableau, {150.0f * c, 23.0f * c}, true));
    }
    for (auto* columns : {&faceUp, &faceDown})
        for (auto& column : *columns)
            for (auto& card : column) laidOut[card.get()] = card->XY();

    // This point is compared with the cards' XY, so it is in the coordinates of the tableau, not
    // of the screen.
    const Vec2 start{900, -200};
    auto deal = std::make_shared<NewGameAniData>();
    deal->Timer = &timer;
    deal->FaceUp = &faceUp;
    deal->FaceDown = &faceDown;
    deal->StartPos = start;
    manager->PlayStartAni(deal);

    EXPECT_TRUE(manager->IsPlayingNewGameAni()) << "started at once";
    EXPECT_TRUE(Played().empty()) << "the view plays the deal's sound";
    for (auto& [card, pos] : laidOut) ExpectNear(card->XY(), start, "every card waits on the stock button");
    for (auto& column : faceUp) EXPECT_FALSE(ShowsFace(*column[0])) << "face-up cards turn to their backs";
    // A timer name ends in the column and then a number within it. Column 6 has face-down cards 0
    // to 5, so its last one is 65; its face-up card takes 6 + 1 and becomes 67, which leaves 66
    // unused.
    EXPECT_TRUE(timer.HasTimer("StartNewGameAni01")) << "column 0's face-up card: no face-down card + 1";
    EXPECT_TRUE(timer.HasTimer("StartNewGameAni10"));
    EXPECT_TRUE(timer.HasTimer("StartNewGameAni65"));
    EXPECT_TRUE(timer.HasTimer("StartNewGameAni67")) << "column 6's face-up card: its face-down count + 1";

    // Records the first frame in which a card is away from the start point. The count check keeps
    // later frames from overwriting it, and the size assertion afterwards makes the lookups with
    // at() valid.
    std::map<CardView*, int> leftAt;
    for (int frame = 1; frame <= 60; ++frame) {
        Frame();
        for (auto& [card, pos] : laidOut)
            if (!leftAt.count(card) && !(card->XY() == start)) leftAt[card] = frame;
    }
    ASSERT_EQ(leftAt.size(), laidOut.size());
    auto left = [&](const std::shared_ptr<CardView>& card) { return leftAt.at(card.get()); };

    for (int c = 1; c < 7; ++c) {
        SCOPED_TRACE(c);
        // Row r first exists in column r + 1, so that column's card is the reference for the whole
        // row. For row 2 the reference is faceDown[3][2], and columns 4 to 6 must leave in the
        // same frame.
        for (int r = 0; r < c; ++r)
            EXPECT_EQ(left(faceDown[c][r]), left(faceDown[r + 1][r])) << "a row leaves together";
        // The view timer fires a zero delay at its second step, with the second row.
        if (c > 1) {
            EXPECT_EQ(left(faceDown[c][1]), left(faceDown[c][0]));
        }
        for (int r = 2; r < c; ++r) EXPECT_GT(left(faceDown[c][r]), left(faceDown[c][r - 1])) << "deeper rows later";
    }
    EXPECT_EQ(left(faceUp[0][0]), left(faceDown[1][0])) << "column 0 turns with the first row";
    EXPECT_EQ(left(faceUp[0][0]), 2);
    for (int c = 1; c < 6; ++c) EXPECT_GT(left(faceUp[c][0]), left(faceUp[c - 1][0])) << c;
    EXPECT_EQ(left(faceUp[6][0]), left(faceUp[5][0])) << "columns 5 and 6 turn together";
    // Start delays of the face-up cards in seconds, by column. The steps are about 0.0667 up to
    // column 3, then about half that, and the last two columns share one value.
    const float delays[] = {0, 0.0667f, 0.1334f, 0.2001f, 0.2334f, 0.2667f, 0.2667f};
    for (int c = 0; c < 7; ++c) {
        // Converts a delay to frames at 60 per second, rounded up. The 0.01 absorbs the excess of
        // the rounded constants: 0.0667 * 60 is 4.002, which would become 5 without it and gives 4
        // with it. The lower bound of 2 on the next line covers the zero delay of column 0, and
        // one frame of tolerance remains.
        const int expected = static_cast<int>(std::ceil(delays[c] * 60 - 0.01f));
        EXPECT_NEAR(left(faceUp[c][0]), std::max(expected, 2), 1) << "column " << c;
    }

    RunOut();
    EXPECT_TRUE(manager->IsNewGameAniComplete());
    for (auto& [card, pos] : laidOut) ExpectNear(card->XY(), pos, "every card reaches its place");
    for (auto& column : faceUp) EXPECT_TRUE(ShowsFace(*column[0]));
    for (auto& column : faceDown)
        for (auto& card : column) EXPECT_FALSE(ShowsFace(*card));
    EXPECT_EQ(timer.Count(), 0);
}

TEST_F(AnimationKindsTest, ADrawClicksAndItsCardsStayWhileAnUndoneDrawIsSilentAndReleasesItsViews) {
    auto dealCom = MakePile({500, 100});
    const Vec2 stockButton{900, 100};
    const Vec2 slot1{600, 100}, slot2{700, 100};

    // Draw: one card from the stock button onto slot 2, the old top shifting from slot 2 to slot 1.
    auto oldTop = MakeCard(dealCom, dealCom->GlobalToLocal(slot2));
    auto drawn = MakeCard(dealCom, dealCom->GlobalToLocal(stockButton));
    auto draw = std::make_shared<DrawAniData>();
    draw->AniCom = aniCom;
    draw->Parent = dealCom;
    draw->Cards = {drawn};
    draw->TargetPosList = {slot2};
    // The nested record describes the shift of the cards already in the waste. It travels with the
    // draw, so one PlayDrawAni call moves both the drawn card and the old top.
    draw->MoveAniData = std::make_shared<DrawMoveAniData>();
    draw->MoveAniData->AniCom = aniCom;
    draw->MoveAniData->Parent = dealCom;
    draw->MoveAniData->Cards = {oldTop};
    draw->MoveAniData->TargetPosList = {slot1};
    manager->PlayDrawAni(draw);
    RunOut();
    EXPECT_EQ(Played(), std::vector<std::string>{"sound_button"});
    EXPECT_EQ(drawn->Parent(), dealCom.get());
    EXPECT_EQ(oldTop->Parent(), dealCom.get());
    ExpectNear(Screen(*drawn), slot2, "the drawn card");
    ExpectNear(Screen(*oldTop), slot1, "the shifted card");
    EXPECT_EQ(NodesOnLayer(), 0);

    // Its undo: the drawn card back to the stock, the old top back to slot 2; no parent, so released.
    platform::Audio::ResetForTests();
    // Taken while both cards are out of the pool. Flight nodes are lent from the same pool, so
    // ending at one less shows that the drawn card went back and that no node stayed out.
    const int lent = SceneObjectPool::Instance().LentCount();
    auto undo = std::make_shared<DrawAniData>();
    undo->AniCom = aniCom;
    undo->IsUndo = true;
    // The outer record deliberately has no Parent, which is what makes its card go back to the
    // pool on arrival. The nested shift does have one, so the old top stays in the pile.
    undo->Cards = {drawn};
    undo->TargetPosList = {stockButton};
    undo->MoveAniData = std::make_shared<DrawMoveAniData>();
    undo->MoveAniData->AniCom = aniCom;
    undo->MoveAniData->Parent = dealCom;
    undo->MoveAniData->Cards = {oldTop};
    undo->MoveAniData->TargetPosList = {slot2};
    manager->PlayDrawAni(undo);
    // Looks in mid-flight to prove that the release happens on arrival. Releasing the view at the
    // start would also satisfy the final checks.
    Frame(5);
    EXPECT_NE(drawn->Parent(), nullptr) << "still flying";
    RunOut();
    EXPECT_TRUE(Played().empty()) << "no click for an undo";
    EXPECT_EQ(drawn->Parent(), nullptr) << "released when it reaches the stock";
    EXPECT_FALSE(drawn->Visible());
    EXPECT_EQ(SceneObjectPool::Instance().LentCount(), lent - 1);
    EXPECT_EQ(oldTop->Parent(), dealCom.get());
    ExpectNear(Screen(*oldTop), slot2, "the waste re-fans");
}

TEST_F(AnimationKindsTest, ARecycleKeepsOnlyTheStockCardAndTwoRecyclesWithinASecondCoverOnce) {
    auto dealCom = MakePile({500, 100});
    const Vec2 stockButton{900, 100};

    // Builds and queues one recycle with two waste cards and a stock card, all new views. The
    // nested shift record is present but empty, as no card remains in the waste to move along.
    auto recycle = [&] {
        auto data = std::make_shared<DrawAniData>();
        data->AniCom = aniCom;
        data->Parent = dealCom;
        data->IsMoveBack = true;
        data->MoveBackPos = stockButton;
        data->Cards = {MakeCard(dealCom, {0, 0}, false), MakeCard(dealCom, {100, 0}, false)};
        data->StockCard = MakeCard(dealCom, {200, 0}, false);
        data->MoveAniData = std::make_shared<DrawMoveAniData>();
        manager->PlayDrawAni(data);
        return data;
    };

    // Counted before the three views are created. Two waste views go back and the stock card stays
    // out, hence the expected lent + 1.
    const int lent = SceneObjectPool::Instance().LentCount();
    auto first = recycle();
    const auto wastes = first->Cards;  // before the stock card joins the list
    RunOut();
    EXPECT_EQ(PlayedCount("sound_cover"), 1);
    EXPECT_EQ(first->StockCard->Parent(), dealCom.get());
    ExpectNear(Screen(*first->StockCard), stockButton, "the stock card lands on the stock button");
    for (const auto& view : wastes) EXPECT_EQ(view->Parent(), nullptr) << "the waste views are released";
    EXPECT_EQ(SceneObjectPool::Instance().LentCount(), lent + 1);
    EXPECT_EQ(NodesOnLayer(), 0);

    // The sound record is not reset between recycles, so the counts are cumulative: the second
    // adds nothing to 1, and the third, after a further second, brings it to 2.
    recycle();
    RunOut();
    EXPECT_EQ(PlayedCount("sound_cover"), 1) << "within a second of the first";

    Advance(1.0f);
    recycle();
    RunOut();
    EXPECT_EQ(PlayedCount("sound_cover"), 2);
}

TEST_F(AnimationKindsTest, EndingADragTwiceLogsAndChangesNothing) {
    auto pile = MakePile({100, 400});
    auto card = MakeCard(pile, {0, 0});
    auto drag = std::make_shared<DragAniData>();
    drag->Parent = pile;
    drag->Cards = {card};
    drag->StartPos = Screen(*card);
    drag->AniCom = aniCom;
    manager->OnDragStart(drag);
    // The animation is called directly because the manager forgets a drag once it has ended, so a
    // second end through the manager would never reach it.
    auto* animation = AnimationAt<DragAnimation>(0);
    ASSERT_NE(animation, nullptr);

    animation->OnDrag({400, 700});
    animation->OnDragEnd();
    EXPECT_EQ(card->Parent(), pile.get());
    // Zero errors after the first end ties the single error below to the repeated call.
    EXPECT_EQ(CountErrors("drag is complete"), 0);

    animation->OnDragEnd();
    EXPECT_EQ(CountErrors("drag is complete"), 1);
    EXPECT_EQ(card->Parent(), pile.get());
    ExpectNear(Screen(*card), {400, 700}, "unchanged");
}

TEST_F(AnimationKindsTest, AStoppedDragHandsItsCardsBackAndReturnsItsNode) {
    auto pile = MakePile({100, 400});
    auto run = MakeRun(pile, {0, 0}, 2);
    auto drag = std::make_shared<DragAniData>();
    drag->Parent = pile;
    drag->Cards = run;
    drag->StartPos = Screen(*run[0]);
    drag->AniCom = aniCom;
    const int lent = SceneObjectPool::Instance().LentCount();
    manager->OnDragStart(drag);
    manager->OnDrag({600, 1000});
    auto* animation = AnimationAt<DragAnimation>(0);
    // The local shared pointer keeps the node available after the stop, when the animation has
    // given it back, so that its children and parent can still be examined.
    const std::shared_ptr<AniNode> node = animation->Node();
    ASSERT_NE(node, nullptr);

    animation->OnStop(false, false);
    EXPECT_TRUE(animation->IsComplete());
    EXPECT_EQ(run[0]->Parent(), pile.get());
    EXPECT_EQ(run[1]->Parent(), pile.get());
    // The drag started exactly on the first card, so there is no offset between finger and card.
    // It therefore stands at the last drag point, and the second one keeps its 100 px spacing
    // below it.
    ExpectNear(Screen(*run[0]), {600, 1000}, "where the finger left it");
    ExpectNear(Screen(*run[1]), {600, 1100}, "second card");
    EXPECT_EQ(node->NumChildren(), 0);
    EXPECT_EQ(node->Parent(), nullptr);
    EXPECT_EQ(SceneObjectPool::Instance().LentCount(), lent) << "the node is back in the pool";
}

TEST_F(AnimationKindsTest, AWasteShiftFliesEachCardInTheBalancedTime) {
    struct Case {
        float distance;
        int frames;  // distance / 1500 px/s, clamped to 0.2..0.36 s
    };
    // 150 px would take 0.1 s and is raised to 0.2 s, or 12 frames. 450 px takes 0.3 s, or 18
    // frames, with no clamping. 1500 px would take a full second and is cut to 0.36 s, which is
    // 21.6 and so about 22 frames.
    const Case cases[] = {{150, 12}, {450, 18}, {1500, 22}};
    auto waste = MakePile({0, 300});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        auto card = MakeCard(waste, {0, 0});
        auto shift = std::make_shared<DrawMoveAniData>();
        shift->AniCom = aniCom;
        shift->Parent = waste;
        shift->Cards = {card};
        shift->TargetPosList = {Screen(*card) + Vec2{c.distance, 0}};
        manager->PlayDrawMoveAni(shift);
        Frame();
        // Starts at 1 because the Frame above already ran the first step. The loop uses Step so
        // that no tick removes the finished handle while front() is still read, and the limit of
        // 60 stops a flight that never ends.
        int frames = 1;
        while (!manager->Handles().front().IsComplete() && frames < 60) {
            Step();
            ++frames;
        }
        EXPECT_NEAR(frames, c.frames, 1);
        EXPECT_EQ(card->Parent(), waste.get());
        ExpectNear(Screen(*card), shift->TargetPosList[0], "on its new slot");
        // Releases the finished handle so that front() refers to the next case's shift.
        manager->Tick();
    }
    EXPECT_TRUE(Played().empty());
}

TEST_F(AnimationKindsTest, AShakeSoundsOnceAndEndsWhenEveryCardHasShaken) {
    auto pile = MakePile({100, 400});
    auto shake = std::make_shared<ShakeAniData>();
    shake->Cards = MakeRun(pile, {0, 0}, 2);
    manager->PlayShakeAni(shake);
    Frame();
    EXPECT_EQ(Played(), std::vector<std::string>{"sound_dithering"});
    EXPECT_FALSE(manager->Handles().front().IsComplete());
    // Thirty steps are half a second, longer than the shake. Without a tick the handle stays in
    // the list and can be asked whether it is complete.
    Step(30);
    EXPECT_TRUE(manager->Handles().front().IsComplete()) << "the package's shake is 0.3 s";
    EXPECT_EQ(shake->Cards[0]->Parent(), pile.get()) << "a shake moves no card between parents";
}

TEST_F(AnimationKindsTest, AFlipEndsWithItsTransitionShowingTheNewSide) {
    auto pile = MakePile({100, 400});
    auto up = std::make_shared<FlipAniData>();
    up->Flip = true;
    up->Card = MakeCard(pile, {0, 0}, false);
    // Goes the opposite way to the first record: the card starts face up and Flip keeps its
    // default. Both flips run side by side, so the two directions are checked over the same
    // frames.
    auto down = std::make_shared<FlipAniData>();
    down->Card = MakeCard(pile, {0, 100}, true);
    manager->PlayFlipAni(up);
    manager->PlayFlipAni(down);
    Frame();
    EXPECT_FALSE(manager->Handles()[0].IsComplete());
    Step(15);
    EXPECT_TRUE(manager->Handles()[0].IsComplete());
    EXPECT_TRUE(manager->Handles()[1].IsComplete());
    EXPECT_TRUE(ShowsFace(*up->Card));
    EXPECT_FALSE(ShowsFace(*down->Card));
    EXPECT_TRUE(Played().empty());
}

// Sets up the auto-complete sequence with its piles, a waste card to re-fan and a hidden win
// container. The container is passed as a raw pointer and is destroyed after TearDown has ended
// the manager.
class CompleteAnimationTest : public AnimationKindsTest {
protected:
    // Three cards from a column to foundations 0..2; the second comes straight from the stock, and
    // the first re-fans the waste.
    std::shared_ptr<CompleteAniData> MakeRecord(bool hasMove, bool hasActor, bool resultSound) {
        auto data = std::make_shared<CompleteAniData>();
        data->HasMoveAnimation = hasMove;
        data->HasActorAnimation = hasActor;
        data->PlayResultSound = resultSound;
        data->AniCom = aniCom;
        data->Timer = &timer;
        data->EffectContainer = &effects;
        data->SubStockCount = [this] { ++subStockCalls; };
        data->WinAnimationContainer = winContainer.get();
        for (int i = 0; i < 3; ++i) {
            auto item = std::make_shared<CompleteAniItem>();
            // The first item is the lowest card of the column: items 0, 1 and 2 sit at y 200, 100
            // and 0, so the cards leave from the bottom up.
            item->Card = MakeCard(column, {0, 100.0f * (2 - i)});
            item->StartPos = Screen(*item->Card);
            item->Suit = ESuit::Diamond;
            item->FoundationIndex = i;
            item->TargetPos = foundationSlots[i];
            item->Parent = foundation;
            item->IsFromStock = i == 1;
            data->List.push_back(item);
        }
        // The re-fan record has no layer of its own, yet its card flies on the shared layer, as
        // the node count in the clear case shows. It moves the waste card from {700, 120} to {850,
        // 120}.
        auto refan = std::make_shared<DrawAniData>();
        refan->Parent = waste;
        refan->Cards = {refanCard};
        refan->TargetPosList = {{850, 120}};
        data->List[0]->IsNeedDrawMove = true;
        data->List[0]->Draw = refan;
        return data;
    }

    void SetUp() override {
        AnimationKindsTest::SetUp();
        column = MakePile({300, 1000});
        foundation = MakePile({0, 0});
        waste = MakePile({700, 100});
        refanCard = MakeCard(waste, {0, 20});
        winContainer = std::make_shared<WinAnimationContainer>();
        winContainer->SetVisible(false);
        platform::GRoot::Instance().AddChild(winContainer);
    }

    std::shared_ptr<platform::GComponent> column, foundation, waste;
    std::shared_ptr<CardView> refanCard;
    std::shared_ptr<WinAnimationContainer> winContainer;
    int subStockCalls = 0;
};

TEST_F(CompleteAnimationTest, WithNeitherFlightsNorWinAnimationItCompletesAtOnce) {
    auto data = MakeRecord(false, false, true);
    manager->PlayAutoCompleteAni(data);
    manager->Tick();
    EXPECT_TRUE(manager->IsWinAniComplete());
    EXPECT_EQ(Played(), std::vector<std::string>{"sound_result"});
    for (const auto& item : data->List) EXPECT_EQ(item->Card->Parent(), column.get()) << "no card flies";
    EXPECT_EQ(subStockCalls, 0);
    EXPECT_FALSE(winContainer->Visible());

    // Here flights are requested but the list is empty, so there is nothing to wait for. The sound
    // list must still hold the one entry from the first record, since this one asks for no result
    // sound.
    auto quiet = MakeRecord(true, false, false);
    quiet->List.clear();
    manager->PlayAutoCompleteAni(quiet);
    manager->Tick();
    EXPECT_TRUE(manager->IsWinAniComplete()) << "an empty list completes at once too";
    EXPECT_EQ(Played(), std::vector<std::string>{"sound_result"});
}

TEST_F(CompleteAnimationTest, TheCardsLeaveOneAfterTheOtherLandWithTheirEffectAndThenComplete) {
    auto data = MakeRecord(true, false, false);
    manager->PlayAutoCompleteAni(data);
    // Ticks without updating the timer, so the three start timers can be seen before one fires.
    // The Update and Step that follow complete this first frame.
    manager->Tick();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(timer.HasTimer("AutoCompleteAni" + std::to_string(i))) << i;

    // The view timer fires a zero delay at its second step; 0.033 s is two frames too.
    timer.Update(kDelta);
    Step();
    EXPECT_EQ(data->List[0]->Card->Parent(), column.get());
    Frame();
    EXPECT_NE(data->List[0]->Card->Parent(), column.get()) << "the first card leaves";
    EXPECT_NE(refanCard->Parent(), waste.get()) << "and re-fans the waste";
    EXPECT_NE(data->List[1]->Card->Parent(), column.get());
    EXPECT_EQ(subStockCalls, 1) << "the card taken straight from the stock";
    EXPECT_EQ(data->List[2]->Card->Parent(), column.get()) << "0.066 s after the first";
    // These are frames 3 and 4. A delay of 0.066 s is about four frames at 60 per second, so the
    // last card has left after them.
    Frame(2);
    EXPECT_NE(data->List[2]->Card->Parent(), column.get());
    EXPECT_FALSE(manager->IsWinAniComplete());

    RunOut();
    EXPECT_TRUE(manager->Handles().empty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(data->List[i]->Card->Parent(), foundation.get());
        ExpectNear(Screen(*data->List[i]->Card), foundationSlots[i], "on its foundation");
    }
    EXPECT_EQ(refanCard->Parent(), waste.get());
    ExpectNear(Screen(*refanCard), {850, 120}, "the re-fanned card");
    EXPECT_EQ(EffectsShown(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(subStockCalls, 1);
    EXPECT_EQ(NodesOnLayer(), 0);
    EXPECT_FALSE(winContainer->Visible());
}

TEST_F(CompleteAnimationTest, WithTheWinAnimationItShowsTheContainerAndWaitsForItsCallbacks) {
    auto data = MakeRecord(true, true, true);
    manager->PlayAutoCompleteAni(data);
    // Sixty frames are well past the last landing, so the handle that remains is waiting for the
    // win container and not for a flight. The sound check also shows that these flights play no
    // start or combo sounds of their own.
    Frame(60);
    ASSERT_EQ(manager->Handles().size(), 1u);
    EXPECT_TRUE(manager->IsPlayingCompleteAni()) << "the win animation has not reported its exit";
    EXPECT_FALSE(manager->IsWinActorAniPlay()) << "nor its enter";
    EXPECT_TRUE(winContainer->Visible());
    for (const auto& item : data->List) EXPECT_EQ(item->Card->Parent(), foundation.get());
    EXPECT_EQ(Played(), std::vector<std::string>{"sound_result"});
}

TEST_F(CompleteAnimationTest, ClearingItMidFlightDropsTheFlyingCardsIntoTheirPilesAndReturnsTheNodes) {
    auto data = MakeRecord(true, false, false);
    // Taken after the record has created its cards, so a difference at the end could come from
    // flight nodes that were not returned.
    const int lent = SceneObjectPool::Instance().LentCount();
    manager->PlayAutoCompleteAni(data);
    Frame(2);
    // Items 0 and 1 and the re-fan are in the air; item 2 waits for its timer.
    ASSERT_NE(data->List[0]->Card->Parent(), column.get());
    ASSERT_EQ(data->List[2]->Card->Parent(), column.get());
    ASSERT_EQ(NodesOnLayer(), 3);
    // The positions are read before clearing because this kind drops its cards where they are. A
    // plain flight that is cleared jumps to its target instead.
    const Vec2 inAir0 = Screen(*data->List[0]->Card);
    const Vec2 inAir1 = Screen(*data->List[1]->Card);
    const Vec2 inAirRefan = Screen(*refanCard);

    manager->Clear();
    EXPECT_TRUE(manager->IsWinAniComplete());
    EXPECT_EQ(data->List[0]->Card->Parent(), foundation.get());
    EXPECT_EQ(data->List[1]->Card->Parent(), foundation.get());
    EXPECT_EQ(refanCard->Parent(), waste.get());
    ExpectNear(Screen(*data->List[0]->Card), inAir0, "dropped where it flew");
    ExpectNear(Screen(*data->List[1]->Card), inAir1, "second card");
    ExpectNear(Screen(*refanCard), inAirRefan, "re-fanned card");
    EXPECT_EQ(data->List[2]->Card->Parent(), column.get()) << "the card that had not left stays";
    EXPECT_EQ(NodesOnLayer(), 0);
    EXPECT_EQ(SceneObjectPool::Instance().LentCount(), lent) << "every node is back in the pool";
    EXPECT_FALSE(timer.HasTimer("AutoCompleteAni2"));

    // Runs well past the last card's delay to show that its start was cancelled and not just
    // postponed. No effect may appear either, since none of the cards landed.
    Frame(30);
    EXPECT_EQ(data->List[2]->Card->Parent(), column.get()) << "nothing starts later";
    EXPECT_TRUE(EffectsShown().empty());
}

}  // namespace
