/*
 * Tests a card view through simulated touches, style settings and animation time. The touch tests
 * press, drag and release on the root and let a step pass before reading the card's state, because
 * that is how input travels to the card. The rest call the view directly and read its controllers,
 * loaders and light. Views come from the pool, so several tests also check that nothing of an
 * earlier use, such as a touch, a callback or a stretched light, survives into the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/gui/Controller.h"
#include "platform/gui/GLoader.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/Transition.h"
#include "view/ViewFixture.h"
#include "view/card/CardHelper.h"
#include "view/card/CardView.h"
#include "view/card/SceneObjectPool.h"

using namespace platform;
using Managers::UI::Dialogs::Style::StyleMode;
using State = CardView::ECardState;
using Touch = CardView::ETouchState;

namespace {

class CardViewTest : public ViewFixture {
protected:
    // A card from the pool on the root at (100, 300).
    std::shared_ptr<CardView> Card(PokerCard card = {false, ESuit::Heart, ERank::N7}, bool front = true) {
        auto view = CardHelper::CreateCard();
        // A non-fatal check, because gtest's ASSERT macros return without a value and cannot be
        // used in a function that returns one. Hence the explicit null return after it.
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        GRoot::Instance().AddChild(view);
        view->SetXY(100, 300);
        view->Init(card, front);
        return view;
    }
    // A missing controller gives a text that matches no page, so the comparison fails with a
    // readable message instead of dereferencing null.
    static std::string Page(CardView& view, const char* controller) {
        auto* c = view.GetController(controller);
        return c ? c->SelectedPage() : "(none)";
    }
    // Null when the view has no child of that name; callers that use the result directly rely on
    // the child being there.
    static std::shared_ptr<GLoader> Loader(CardView& view, const char* name) {
        return view.GetChild(name) ? view.GetChild(name)->As<GLoader>() : nullptr;
    }
};

// A touch becomes a drag at 10 px from its start; up to there it is a tap.
TEST_F(CardViewTest, ATouchMovedNinePixelsIsATapAndOneMovedTenIsADrag) {
    struct Case {
        float dx, dy;
        State during, after;
    };
    const Case cases[] = {
        {9, 0, State::Idle, State::Clicked},
        {0, 9.9f, State::Idle, State::Clicked},
        {10, 0, State::Dragging, State::Dragged},
        {6, 8, State::Dragging, State::Dragged},  // 10 px on the diagonal
    };
    // Each case takes a card and gives it back at the end, so no card from an earlier case lies at
    // the same place and takes the touch.
    for (const Case& c : cases) {
        auto view = Card();
        ASSERT_NE(view, nullptr);
        const Vec2 start = CentreOf(*view);
        Press(start.x, start.y);
        Step();
        // A press alone decides nothing: the card waits until either the distance or the release
        // settles whether this is a tap or a drag.
        EXPECT_EQ(view->TouchState(), Touch::Wait);
        Drag(start.x + c.dx, start.y + c.dy);
        Step();
        EXPECT_EQ(view->CardState, c.during) << c.dx << "," << c.dy;
        Release(start.x + c.dx, start.y + c.dy);
        Step();
        EXPECT_EQ(view->CardState, c.after) << c.dx << "," << c.dy;
        EXPECT_EQ(view->TouchState(), Touch::Idle);
        EXPECT_EQ(view->StartPos, start);
        // The end point is checked for drags only; for a tap this test leaves it open.
        if (c.after == State::Dragged) {
            EXPECT_EQ(view->EndPos, (Vec2{start.x + c.dx, start.y + c.dy}));
        }
        CardHelper::ReleaseCard(view);
    }
}

// The card keeps the touch it began: the drag follows the finger off the card, a point back
// within 10 px of the start leaves the last drag point alone, and the end comes to the card.
TEST_F(CardViewTest, ADragIsCapturedAndIgnoresPointsNearItsStart) {
    auto view = Card();
    const Vec2 start = CentreOf(*view);
    Press(start.x, start.y);
    // Press and move arrive without a step between them, and the one step below must handle both
    // in order.
    Drag(900, 1700);
    Step();
    EXPECT_EQ(view->CardState, State::Dragging);
    EXPECT_EQ(view->MovePos, (Vec2{900, 1700}));
    // 3 px from the start is under the 10 px limit, so MovePos keeps (900, 1700), yet the drag
    // itself goes on.
    Drag(start.x + 3, start.y);
    Step();
    EXPECT_EQ(view->MovePos, (Vec2{900, 1700}));
    EXPECT_EQ(view->TouchState(), Touch::Dragging);
    Release(start.x + 3, start.y);
    Step();
    // The limit only decides whether a drag begins. Once begun, it ends as a drag even when
    // released 3 px from its start, and EndPos takes that point although MovePos ignored it.
    EXPECT_EQ(view->CardState, State::Dragged);
    EXPECT_EQ(view->EndPos, (Vec2{start.x + 3, start.y}));
}

// A finger that lands beside a card and slides over it neither taps nor drags the card.
TEST_F(CardViewTest, ATouchBegunElsewhereDoesNotReachTheCard) {
    auto view = Card();
    const Vec2 centre = CentreOf(*view);
    // 400 px from the centre has to lie beyond the card's edge, or the touch would begin on the
    // card.
    Press(centre.x + 400, centre.y);
    Step();
    Drag(centre.x, centre.y);
    Step();
    Release(centre.x, centre.y);
    Step();
    EXPECT_EQ(view->CardState, State::Idle);
    EXPECT_EQ(view->TouchState(), Touch::Idle);
}

// A view released mid-touch and lent again starts idle; the rest of that touch reaches nobody.
TEST_F(CardViewTest, AViewLentAgainStartsIdleAndGetsNoPhantomClick) {
    auto view = Card();
    auto* light = view->GetChild("icon_light").get();
    // Read before the hint stretches the light, so these are the values the light must return to
    // after the card has been lent again.
    const float lightY = light->Y(), lightHeight = light->Height();
    view->ShowCardHint(300, 4);
    const Vec2 centre = CentreOf(*view);

    // A drag in progress, then the card goes back to the pool.
    Press(centre.x, centre.y);
    Drag(centre.x + 40, centre.y);
    Step();
    ASSERT_EQ(view->CardState, State::Dragging);
    view->RemoveFromParent();
    CardHelper::ReleaseCard(view);
    EXPECT_FALSE(view->Visible());
    EXPECT_FALSE(view->Touchable());
    // A capture left behind would keep sending the finger's moves to a card that is back in the
    // pool.
    EXPECT_FALSE(GRoot::Instance().IsCapturing(view.get()));

    // Lent again (first in, first out: the same object) and put under the finger.
    auto again = Card({false, ESuit::Club, ERank::King});
    // Fatal, because with a different object the checks below would say nothing about left-over
    // state.
    ASSERT_EQ(again, view);
    EXPECT_EQ(again->CardState, State::Idle);
    EXPECT_EQ(again->TouchState(), Touch::Idle);
    EXPECT_EQ(again->StartPos, again->MovePos);
    // 60 px from the old start is well past the 10 px limit, so a touch still tied to the card
    // would show up as a drag here, and the release as its end.
    Drag(centre.x + 60, centre.y);
    Release(centre.x, centre.y);
    Step();
    EXPECT_EQ(again->CardState, State::Idle) << "the old touch made no drag or click";
    EXPECT_EQ(again->GetPokerCard(), (PokerCard{false, ESuit::Club, ERank::King}));
    // Unlit, with the light's recorded geometry.
    EXPECT_EQ(Page(*again, "IsShowLight"), "False");
    EXPECT_FLOAT_EQ(light->Y(), lightY);
    EXPECT_FLOAT_EQ(light->Height(), lightHeight);

    // Its next touch is an ordinary tap (the handlers are hooked once).
    TapAt(centre);
    EXPECT_EQ(again->CardState, State::Clicked);
}

TEST_F(CardViewTest, FaceAndBackFollowTheStyle) {
    struct Case {
        StyleMode style;
        PokerCard card;
        std::string face, back;
    };
    const Case cases[] = {
        {StyleMode::Base,
         {false, ESuit::Spade, ERank::Ace},
         "ui://Common/FrontSpade1_##",
         "ui://Common/Game_ImgP_CardBack"},
        {StyleMode::Night,
         {false, ESuit::Heart, ERank::King},
         "ui://Common/FrontHeart_Night_13",
         "ui://Common/Game_ImgP_CardBack_night"},
        {StyleMode::Eye,
         {false, ESuit::Diamond, ERank::N6},
         "ui://Common/FrontDiamond_huyan_6",
         "ui://Common/Game_ImgP_CardBack_huyan"},
        {StyleMode::None,
         {false, ESuit::Club, ERank::N10},
         "ui://Common/FrontClub10_##",
         "ui://Common/Game_ImgP_CardBack"},
    };
    for (const Case& c : cases) {
        // Set before the card is made, since the loaders are checked right after Init with no
        // later style change.
        settings.CardStyle = static_cast<int>(c.style);
        auto view = Card(c.card);
        EXPECT_EQ(Loader(*view, "icon_front")->Url(), c.face);
        EXPECT_EQ(Loader(*view, "icon_bg")->Url(), c.back);
        CardHelper::ReleaseCard(view);
    }
    // The URL checks only compare text; a name that no package holds would show up as a logged
    // error instead.
    EXPECT_TRUE(NoErrors()) << "every URL names an item of the packages";
}

TEST_F(CardViewTest, FrontAndBackShowOneLoaderEach) {
    auto view = Card({false, ESuit::Heart, ERank::Queen}, false);
    EXPECT_EQ(Page(*view, "IsShowFont"), "False");
    EXPECT_FALSE(view->GetChild("icon_front")->Visible());
    EXPECT_TRUE(view->GetChild("icon_bg")->Visible());
    // Turning the card by SetFront takes effect at once: no step is needed, unlike the flip
    // animation.
    view->SetFront(true);
    EXPECT_EQ(Page(*view, "IsShowFont"), "True");
    EXPECT_TRUE(view->GetChild("icon_front")->Visible());
    EXPECT_FALSE(view->GetChild("icon_bg")->Visible());
}

TEST_F(CardViewTest, FlipsTurnTheCardAndCallBackAtTheirEnd) {
    auto view = Card({false, ESuit::Heart, ERank::Queen}, false);
    int up = 0, down = 0;
    view->PlayFlipTans(true, [&] { ++up; });
    EXPECT_EQ(Page(*view, "IsShowFont"), "False") << "turns up at mid-flip";
    // Three steps fall inside the flip, where the back is already narrowed but the card has not
    // yet finished turning.
    Step(3);
    EXPECT_LT(view->GetChild("icon_bg")->ScaleX(), 1.0f);
    Advance(0.3f);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(Page(*view, "IsShowFont"), "True");
    // The face has to end at full width, or a card that was flipped would stay squeezed.
    EXPECT_FLOAT_EQ(view->GetChild("icon_front")->ScaleX(), 1.0f);

    view->PlayFlipTans(false, [&] { ++down; });
    Advance(0.3f);
    EXPECT_EQ(down, 1);
    EXPECT_EQ(Page(*view, "IsShowFont"), "False");

    // A flip stopped early ends at its end state and never calls back.
    view->PlayFlipTans(true, [&] { ++up; });
    Step(2);
    // Stopped two steps in. The time that follows would be enough for a whole flip, so up staying
    // at 1 proves the callback was dropped and not just delayed.
    view->StopFlipAni();
    Advance(0.3f);
    EXPECT_EQ(up, 1);
    EXPECT_FLOAT_EQ(view->GetChild("icon_bg")->ScaleX(), 1.0f);
}

TEST_F(CardViewTest, AShakeStartedDuringAShakeCompletesTheFirstOne) {
    auto view = Card();
    int first = 0, second = 0;
    view->PlayShakeTans([&] { ++first; });
    Step(5);
    // The first callback must run inside this call, as no step passes before the check. Whoever
    // started the first shake is thus told of its end before the second one begins to count.
    view->PlayShakeTans([&] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    Advance(0.5f);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(view->GetChild("icon_front")->X(), 0.0f) << "the shake ends where it began";
}

TEST_F(CardViewTest, ClearStopsTheShakeWithItsCallbackAndTheFlipWithout) {
    auto view = Card({false, ESuit::Spade, ERank::N2}, false);
    int shakes = 0, flips = 0;
    view->PlayShakeTans([&] { ++shakes; });
    view->PlayFlipTans(true, [&] { ++flips; });
    view->CardState = State::Clicked;
    // Both animations are still at their start. The shake's callback is checked straight after
    // this call, while the flip's gets another half second in which it must stay silent.
    view->Clear();
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(view->CardState, State::Idle);
    Advance(0.5f);
    EXPECT_EQ(flips, 0);
}

TEST_F(CardViewTest, AShortHighlightLightsTheCardForHalfASecond) {
    auto view = Card();
    EXPECT_FALSE(view->GetChild("icon_light")->Visible());
    view->ShortHighlight();
    EXPECT_EQ(Page(*view, "IsShowLight"), "True");
    EXPECT_TRUE(view->GetChild("icon_light")->Visible());
    // 0.45 s is still lit and 0.55 s in total is dark, which brackets the half second without
    // depending on the exact frame.
    Advance(0.45f);
    EXPECT_EQ(Page(*view, "IsShowLight"), "True");
    Advance(0.1f);
    EXPECT_EQ(Page(*view, "IsShowLight"), "False");
}

TEST_F(CardViewTest, TheHintLightStretchesOverARunAndReturnsToItsSize) {
    auto view = Card();
    auto light = view->GetChild("icon_light");
    const float y = light->Y(), height = light->Height();
    view->ShowCardHint(200, 3);
    // The first argument is added to the light's height when the count is above 1, while its top
    // stays put, so the light grows downwards over the run.
    EXPECT_FLOAT_EQ(light->Height(), height + 200);
    EXPECT_FLOAT_EQ(light->Y(), y);
    EXPECT_EQ(Page(*view, "IsShowLight"), "True");
    // With a count of 1 the extra 200 is ignored and the recorded height comes back, so successive
    // hints do not add up.
    view->ShowCardHint(200, 1);
    EXPECT_FLOAT_EQ(light->Height(), height);
    view->ShowCardHint(200, 2);
    view->HideCardHint();
    EXPECT_FLOAT_EQ(light->Height(), height);
    EXPECT_EQ(Page(*view, "IsShowLight"), "False");
    view->ShowCardHint(150, 2);
    // Without arguments the light goes back to a single card's height, even straight after a
    // stretched hint that was never hidden.
    view->ShowCardHint();
    EXPECT_FLOAT_EQ(light->Height(), height);
    EXPECT_EQ(Page(*view, "IsShowLight"), "True");
}

}  // namespace
