#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/event/EventBus.h"
#include "core/event/SettingEvent.h"
#include "game/deal/PokerConst.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GGraph.h"
#include "platform/gui/GLoader.h"
#include "platform/gui/GRoot.h"
#include "support/RecordingBridge.h"
#include "view/area/FoundationView.h"
#include "view/win/ActorFigure.h"
#include "view/win/UIAnimationShape.h"
#include "view/win/WinAnimationPokerItem.h"
#include "view/win/WinFixture.h"

namespace {

using platform::Vec2;
using platform::Vec3;

class WinAnimationContainerTest : public WinFixture {
protected:
    // The draws of the random source answer `value` from now on.
    static void DrawAlways(uint32_t value) {
        platform::Random::SetGenerator([value] { return value; });
    }
    void TearDown() override {
        platform::Random::SetGenerator({});
        WinFixture::TearDown();
    }
    bool ShowsFigure() const { return container->GraphActor()->Visible() && container->ActorObject() != nullptr; }
    bool ShowsCards() const { return container->EmptyContainer()->Visible() && container->AnimationShape() != nullptr; }
    const ActorDance& Dance() const { return container->ActorObject()->GetComponent<ActorFigure>()->Dance(); }
};

// Draw k of 0..32: below 30 figure k + 1, else a card animation with a template drawn from 2..4.
TEST_F(WinAnimationContainerTest, TheVariantDrawMapsEachNumberToItsKind) {
    struct Case {
        uint32_t draw;
        int actorIndex;     // -1: a card animation
        int templateIndex;  // for a card animation
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{29, 29, 0}, Case{30, -1, 2}, Case{31, -1, 3},
                         Case{32, -1, 4}, Case{33 + 12, 12, 0}}) {
        SCOPED_TRACE(c.draw);
        Build(Orientation::Portrait);
        entered = exited = 0;
        DrawAlways(c.draw);
        container->ShowWinAnimation([this] { ++entered; }, [this] { ++exited; });
        if (c.actorIndex >= 0) {
            ASSERT_TRUE(ShowsFigure());
            EXPECT_EQ(container->ActorIndex(), c.actorIndex);
            EXPECT_EQ(Dance().Name, "ActorAction" + std::to_string(c.actorIndex + 1));
            EXPECT_FALSE(container->EmptyContainer()->Visible());
        } else {
            ASSERT_TRUE(ShowsCards());
            EXPECT_EQ(container->CurIndex(), c.templateIndex);
            EXPECT_EQ(container->WinAniObject()->Name(), "WinAnimation_" + std::to_string(c.templateIndex + 1));
            EXPECT_FALSE(container->GraphActor()->Visible());
            for (const auto& card : container->CardItems()) EXPECT_TRUE(card->Visible());
        }
        EXPECT_EQ(entered, 1);
        EXPECT_EQ(exited, 0);
    }
}

// With a seeded source, every figure and every card template comes up, figures far more often.
TEST_F(WinAnimationContainerTest, ASeededDrawPicksEveryFigureAndEveryCardShape) {
    std::set<int> figures, shapes;
    int figureDraws = 0;
    for (int i = 0; i < 400; ++i) {
        container->ShowWinAnimation({}, {});
        if (container->GraphActor()->Visible()) {
            figures.insert(container->ActorIndex());
            ++figureDraws;
        } else {
            shapes.insert(container->CurIndex());
        }
        Step();
    }
    EXPECT_EQ(figures.size(), 30u);
    EXPECT_EQ(shapes, (std::set<int>{2, 3, 4}));
    EXPECT_GT(figureDraws, 300) << "30 in 33";
}

// During the first second the buttons take no tap; after it either one ends the animation at once,
// and the end is reported once although the 3 s timer still fires.
TEST_F(WinAnimationContainerTest, ASkipInsideTheFirstSecondDoesNothing) {
    for (const char* button : {"Button_AnimationSkip", "Button_TapToSkip"}) {
        SCOPED_TRACE(button);
        Build(Orientation::Portrait);
        auto& bridge = RecordingBridge::Install();
        entered = exited = 0;
        Play(6);
        const auto skip = container->FindChild<platform::GButton>(button);
        ASSERT_NE(skip, nullptr);
        float now = 0;
        for (float at : {0.1f, 0.5f, 0.9f}) {
            Advance(at - now);
            TapOn(*skip);
            now = at + 1.0f / 60;
        }
        EXPECT_EQ(exited, 0);
        EXPECT_FALSE(container->IsEnoughSkip());
        EXPECT_TRUE(ShowsFigure());
        EXPECT_FALSE(container->ButtonTapToSkip()->Visible()) << "the tap-to-skip hint waits for the second";
        EXPECT_EQ(bridge.InterfaceEvents(), std::vector<std::string>{});

        Advance(1.1f - now);
        EXPECT_TRUE(container->IsEnoughSkip());
        EXPECT_TRUE(container->ButtonTapToSkip()->Visible());
        TapOn(*skip);
        EXPECT_EQ(exited, 1);
        // Sent without a value; as a "main_" id it carries the game type.
        EXPECT_EQ(bridge.InterfaceEvents(),
                  std::vector<std::string>{"button_click eb_key1=main_result_tap_to_spik eb_key2=0"});
        EXPECT_EQ(container->ActorObject(), nullptr) << "the figure is destroyed";
        EXPECT_FALSE(container->GraphActor()->Visible());
        EXPECT_FALSE(container->ButtonAnimationSkip()->Visible());
        EXPECT_FALSE(container->ButtonTapToSkip()->Visible());

        Advance(2.0f);
        EXPECT_EQ(exited, 1) << "the 3 s timer finds no exit left to report";
        EXPECT_EQ(entered, 1);
    }
}

// The Skip button keeps off the stock, the waste and the foundations, whose slots stay on the table
// while a figure dances, in every layout of the table.
TEST_F(WinAnimationContainerTest, TheSkipButtonLiesOffTheStockAndTheFoundations) {
    const auto globalBox = [](const platform::GObject& object) {
        const Vec2 a = object.LocalToGlobal({0, 0}), b = object.LocalToGlobal({object.Width(), object.Height()});
        return std::array{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    const auto overlap = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
        return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
    };
    for (Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        for (bool leftHanded : {false, true}) {
            SCOPED_TRACE(std::string(orientation == Orientation::Portrait ? "portrait" : "landscape") +
                         (leftHanded ? ", left-handed" : ", right-handed"));
            Build(orientation, leftHanded);
            Play(6);
            const auto skip = container->ButtonAnimationSkip();
            ASSERT_NE(skip, nullptr);
            const auto box = globalBox(*skip);
            const auto& root = platform::GRoot::Instance();
            EXPECT_TRUE(box[0] >= 0 && box[1] >= 0 && box[2] <= root.Width() && box[3] <= root.Height())
                << "on the screen";
            for (const char* area : {"DealArea", "ReceivingArea"}) {
                const auto object = view->FindChild<platform::GObject>(area);
                ASSERT_NE(object, nullptr) << area;
                EXPECT_FALSE(overlap(box, globalBox(*object))) << "Skip lies over " << area;
            }
        }
    }
}

// Without a skip the end comes 3 s after the start, at 60 frames a second.
TEST_F(WinAnimationContainerTest, TheEndComesThreeSecondsAfterTheStart) {
    for (int variant : {0, 17, 30, 32}) {
        SCOPED_TRACE(variant);
        Build(Orientation::Portrait);
        entered = exited = 0;
        if (variant >= 30) DrawAlways(static_cast<uint32_t>(variant - 30));
        Play(variant);
        platform::Random::SetGenerator({});
        int frames = 0;
        while (exited == 0 && frames < 400) {
            Step();
            ++frames;
        }
        EXPECT_GE(frames, 180);
        EXPECT_LE(frames, 181) << "within the timer's frame";
        EXPECT_EQ(entered, 1);
        EXPECT_FALSE(container->GraphActor()->Visible());
        EXPECT_FALSE(container->RenderingHolder()->Visible());
        for (const auto& card : container->CardItems()) EXPECT_FALSE(card->Visible());
        if (auto* shape = container->AnimationShape()) {
            EXPECT_FALSE(shape->IsPlaying());
        }
    }
}

// Figures 1 and 2 drift sideways at 20 and 15 units of speed (200 and 150 design units a second).
TEST_F(WinAnimationContainerTest, TheFirstTwoFiguresDriftSideways) {
    struct Case {
        int figure;
        float perSecond;
    };
    for (const Case c : {Case{0, 200}, Case{1, 150}, Case{2, 0}, Case{25, 0}}) {
        SCOPED_TRACE(c.figure);
        Build(Orientation::Portrait);
        Play(c.figure);
        const float start = container->ActorObject()->GetTransform().localPosition.x;
        Advance(1.0f);
        EXPECT_NEAR(container->ActorObject()->GetTransform().localPosition.x - start, c.perSecond, 1.0f);
    }
}

// In landscape the figure stands at an absolute 90 and the cards run at half size; turning back
// gives the figure its own scale and position again.
TEST_F(WinAnimationContainerTest, LandscapeScalesTheFigureTo90AndTheCardsToHalf) {
    Build(Orientation::Landscape);
    Play(4);
    Advance(0.5f);
    auto& transform = container->ActorObject()->GetTransform();
    EXPECT_EQ(transform.localScale, (Vec3{90, 90, 90}));
    const ActorDance& dance = Dance();
    EXPECT_NE(dance.Scale, 90.0f) << "the figure's own scale differs";

    SetOrientation(Orientation::Portrait);
    SelectLayout(*view, Orientation::Portrait, false);
    Step();
    container->DeviceOrientationCallback();
    EXPECT_EQ(transform.localScale, (Vec3{dance.Scale, dance.Scale, dance.Scale}));
    EXPECT_EQ(transform.localPosition, (Vec3{dance.Position.x, dance.Position.y, 0}));
    EXPECT_EQ(container->EmptyContainer()->Scale(), (Vec2{1, 1}));

    SetOrientation(Orientation::Landscape);
    SelectLayout(*view, Orientation::Landscape, false);
    Step();
    container->DeviceOrientationCallback();
    EXPECT_EQ(transform.localScale, (Vec3{90, 90, 90}));
    EXPECT_EQ(container->EmptyContainer()->Scale(), (Vec2{0.5f, 0.5f}));
}

// The cards leave from the foundations of the layout in use, in either orientation, converted into
// the (scaled) card holder's coordinates.
TEST_F(WinAnimationContainerTest, TheCardsStartOnTheFoundationsOnScreen) {
    for (Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        SCOPED_TRACE(orientation == Orientation::Portrait ? "portrait" : "landscape");
        Build(orientation);
        Play(31);
        ASSERT_EQ(container->CardItems().size(), 52u);
        for (const auto& card : container->CardItems()) {
            const int suit = static_cast<int>(card->PokerData()->Type) - 1;
            const Vec2 slot = view->GetFoundationView()->GetCardGlobalPos(suit);
            const Vec2 at = card->LocalToGlobal({0, 0});
            EXPECT_NEAR(at.x, slot.x, 0.5f) << card->Name();
            EXPECT_NEAR(at.y, slot.y, 0.5f) << card->Name();
        }
    }
}

// A new card style reaches the flying cards at once.
TEST_F(WinAnimationContainerTest, AStyleChangeDuringTheRunSwapsTheFaces) {
    Play(30);
    Advance(1.2f);
    const auto& cards = container->CardItems();
    ASSERT_EQ(cards.size(), 52u);
    const std::string before = cards[0]->LoaderPoker()->Url();
    settings.CardStyle = 2;
    EventBus<SettingEvent>::Raise(SettingEvent::CardStyle());
    EXPECT_NE(cards[0]->LoaderPoker()->Url(), before);
    for (const auto& card : cards) {
        const auto& data = *card->PokerData();
        EXPECT_EQ(card->LoaderPoker()->Url(), PokerConst::GetPokerUrl(data.Type, data.Number)) << card->Name();
    }
    EXPECT_EQ(cards[0]->LoaderPoker()->Url(), "ui://Common/FrontSpade_Night_1");
}

// A container never set up shows nothing and reports nothing; its skip and orientation calls do nothing.
TEST_F(WinAnimationContainerTest, AContainerNotSetUpStaysQuiet) {
    auto bare = std::make_shared<WinAnimationContainer>();
    bare->ShowWinAnimation([this] { ++entered; }, [this] { ++exited; });
    bare->OnTapToSkipClick();
    bare->DeviceOrientationCallback();
    Advance(3.5f);
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(exited, 0);
    EXPECT_EQ(bare->ActorObject(), nullptr);
}

}  // namespace
