/*
 * Builds widgets from the test package, drives them with simulated touches or setters, and reads
 * the result either from their child objects or from the pixels of a headless drawing. Stage puts
 * a widget on the shared root, where touches and Draw can reach it; the label and progress bar
 * tests read properties alone and leave their widgets off it. Draw clears to black first, so a
 * hidden part of a green strip reads as black. The last test feeds faulty package texts to the
 * loader and matches the path named in the error.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GGraph.h"
#include "platform/gui/GImage.h"
#include "platform/gui/GLabel.h"
#include "platform/gui/GLoader.h"
#include "platform/gui/GProgressBar.h"
#include "platform/gui/GTextField.h"

using namespace platform;

namespace {

using WidgetTest = WidgetFixture;

// A program class over a label item, as a tip is: it sets its title when it is built.
class Tip : public GLabel {
protected:
    // Title() already returns the title child's text here, so the "Tag" item's "authored" becomes
    // "built as authored".
    void OnConstruct() override { SetTitle("built as " + Title()); }
};

TEST_F(WidgetTest, AButtonShowsItsTitleAndIconAndIsPressedWhileTouched) {
    auto button = Stage(Make<GButton>("Button"), 100, 100);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Title(), "OK");
    EXPECT_EQ(button->GetTextField()->Text(), "OK");
    EXPECT_EQ(button->GetChild("icon")->As<GLoader>()->Url(), "ui://Widgets/Star");
    // One setter has to keep three views in step: the title child's text, Title() and Text().
    button->SetTitle("Replay");
    EXPECT_EQ(button->GetTextField()->Text(), "Replay");
    EXPECT_EQ(button->Text(), "Replay");

    int clicks = 0;
    button->OnClick().Add([&] { ++clicks; });
    Controller* state = button->GetController("button");
    auto bg = button->GetChild("bg");
    Press(150, 150);
    Step();
    EXPECT_TRUE(button->Pressed());
    EXPECT_EQ(state->SelectedPage(), "down");
    EXPECT_EQ(bg->Alpha(), 0.5f);
    Release(150, 150);
    Step();
    EXPECT_EQ(state->SelectedPage(), "up");
    EXPECT_EQ(bg->Alpha(), 1.0f);
    EXPECT_EQ(clicks, 1);

    // Released outside: up again, and no click.
    Press(150, 150);
    // The finger leaves the button before it lifts, so the count stays at the 1 from the first
    // tap.
    Drag(900, 900);
    Release(900, 900);
    Step();
    EXPECT_EQ(state->SelectedPage(), "up");
    EXPECT_EQ(clicks, 1);

    // Its own other controllers are the program's.
    button->GetController("tint")->SetSelectedPage("Gold");
    EXPECT_TRUE(button->GetChild("gold")->Visible());
}

// Grayed, a button with a "disabled" page shows it, pressed or not, and still clicks; one without keeps
// its up and down.
TEST_F(WidgetTest, AGrayedButtonShowsItsDisabledPageAndStillClicks) {
    auto button = Stage(Make<GButton>("DimmingButton"), 100, 100);
    ASSERT_NE(button, nullptr);
    Controller* state = button->GetController("button");
    auto bg = button->GetChild("bg");
    int clicks = 0;
    button->OnClick().Add([&] { ++clicks; });

    // The page changes inside SetGrayed itself: it is read back with no Step in between.
    button->SetGrayed(true);
    EXPECT_EQ(state->SelectedPage(), "disabled");
    EXPECT_EQ(bg->Alpha(), 0.3f);
    Press(150, 150);
    Step();
    EXPECT_EQ(state->SelectedPage(), "disabled") << "no pressed look while grayed";
    Release(150, 150);
    Step();
    EXPECT_EQ(state->SelectedPage(), "disabled");
    EXPECT_EQ(clicks, 1);

    button->SetGrayed(false);
    EXPECT_EQ(state->SelectedPage(), "up");
    EXPECT_EQ(bg->Alpha(), 1.0f);

    // This item has no "disabled" page, so graying must leave its controller on "up".
    auto plain = Stage(Make<GButton>("Button"), 500, 500);
    ASSERT_NE(plain, nullptr);
    plain->SetGrayed(true);
    EXPECT_EQ(plain->GetController("button")->SelectedPage(), "up");
}

TEST_F(WidgetTest, ALabelPassesTitleAndIconToItsChildren) {
    auto tag = Make<GLabel>("Tag");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->Title(), "authored") << "the title child's text when the item gives no title";
    tag->SetText("changed");
    tag->SetIcon("ui://Widgets/Dot");
    EXPECT_EQ(tag->GetChild("title")->Text(), "changed");
    EXPECT_EQ(tag->GetChild("icon")->Icon(), "ui://Widgets/Dot");
    EXPECT_EQ(tag->Icon(), "ui://Widgets/Dot");

    auto tip = UIPackage::CreateObjectFromURL<Tip>("ui://Widgets/Tag");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetChild("title")->Text(), "built as authored") << "the title is bound before OnConstruct";
}

TEST_F(WidgetTest, AProgressBarShowsItsShareOfTheRange) {
    auto bar = Make<GProgressBar>("Bar");
    ASSERT_NE(bar, nullptr);
    auto fill = bar->GetChild("bar");
    // Before any setter runs the fill has its authored share: 200 of the full 400, which is half.
    EXPECT_EQ(fill->Width(), 200);
    // The fill's width is (value - min) / (max - min) of the full 400, so 3 in 2..6 gives 1/4, or
    // 100. A value past either end is held to it: 15 in 0..10 gives 400 and -1 gives 0. The empty
    // range 3..3 gives 0 instead of dividing by zero.
    const struct {
        float min, max, value, width;
    } cases[] = {
        {0, 10, 0, 0}, {0, 10, 10, 400}, {0, 5, 2, 160}, {2, 6, 3, 100}, {0, 10, 15, 400}, {0, 10, -1, 0}, {3, 3, 3, 0},
    };
    for (const auto& c : cases) {
        bar->SetMin(c.min);
        bar->SetMax(c.max);
        bar->SetValue(c.value);
        EXPECT_FLOAT_EQ(fill->Width(), c.width) << c.min << ".." << c.max << " at " << c.value;
    }
    // The last case left the empty range 3..3, so a real range has to be set again before the
    // resize can show.
    bar->SetMin(0);
    bar->SetMax(10);
    bar->SetSize(600, 30);
    bar->SetValue(10);
    EXPECT_FLOAT_EQ(fill->Width(), 600) << "the full length follows the bar";

    // Here the "bar" child is an image with a fill amount, so the value goes into FillAmount and
    // the width is left alone.
    auto image = Make<GProgressBar>("FillBar");
    EXPECT_FLOAT_EQ(image->GetChild("bar")->As<GImage>()->FillAmount(), 0.25f);
    image->SetValue(80);
    EXPECT_FLOAT_EQ(image->GetChild("bar")->As<GImage>()->FillAmount(), 0.8f);
    EXPECT_EQ(image->GetChild("bar")->Width(), 200) << "a filled image keeps its size";
}

TEST_F(WidgetTest, AnImageShowsOnlyItsFillAmountFromTheOrigin) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        Vec2 shown, hidden;  // points of the 200x100 strip at (100, 100)
    };
    // The strip covers x 100 to 300 and y 100 to 200. A fill of 0.3 shows 60 pixels across or 30
    // down, counted from the origin: Left shows x 100 to 160, Right 240 to 300, Top y 100 to 130
    // and Bottom 170 to 200. Each shown point lies 10 pixels in from its origin's side, and each
    // hidden point lies beyond the filled part.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {110, 150}, {190, 150}},
        {FillMethod::Horizontal, FillOrigin::Right, {290, 150}, {210, 150}},
        {FillMethod::Vertical, FillOrigin::Top, {200, 110}, {200, 160}},
        {FillMethod::Vertical, FillOrigin::Bottom, {200, 190}, {200, 140}},
    };
    // One strip serves all four cases, so this also checks that a new method and origin replace
    // the previous ones.
    auto strip = Stage(Make<GImage>("Strip"), 100, 100);
    for (const Case& c : cases) {
        strip->SetFillMethod(c.method);
        strip->SetFillOrigin(c.origin);
        strip->SetFillAmount(0.3f);
        auto shot = Draw();
        EXPECT_TRUE(Near(shot->PixelAt(int(c.shown.x), int(c.shown.y)), {0, 255, 0, 255}))
            << int(c.method) << int(c.origin);
        EXPECT_TRUE(Near(shot->PixelAt(int(c.hidden.x), int(c.hidden.y)), {0, 0, 0, 255}))
            << int(c.method) << int(c.origin);
    }
    // Zero must leave no green anywhere in the strip's rectangle, not even a thin line at the
    // origin.
    strip->SetFillAmount(0);
    EXPECT_EQ(Count(*Draw(), 100, 100, 200, 100, {0, 255, 0, 255}), 0);
    // Amounts above 1 are clamped when set, as the getter shows.
    strip->SetFillAmount(2);
    EXPECT_EQ(strip->FillAmount(), 1);
}

TEST_F(WidgetTest, ABlurredComponentIsDrawnSmoothed) {
    // Black fills the panel and white, added later, covers its left half. With the panel at x 100
    // the edge between them falls at x 300.
    auto panel = std::make_shared<GComponent>();
    panel->SetSize(400, 400);
    auto black = std::make_shared<GGraph>();
    black->DrawRect(400, 400, 0, {}, {0, 0, 0, 255});
    panel->AddChild(black);
    auto white = std::make_shared<GGraph>();
    white->DrawRect(200, 400, 0, {}, {255, 255, 255, 255});
    panel->AddChild(white);
    Stage(panel, 100, 100);

    auto sharp = Draw();
    EXPECT_TRUE(Near(sharp->PixelAt(298, 300), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(sharp->PixelAt(302, 300), {0, 0, 0, 255}));

    panel->SetFilter(BlurFilter{0.25f});
    ASSERT_TRUE(panel->Filter());
    EXPECT_EQ(panel->Filter()->blurSize, 0.25f);
    auto blurred = Draw();
    // Across the edge the blur ramps down evenly over a good many pixels, with no step that would
    // show as the edge of a block.
    int between = 0, largestStep = 0;
    // The picture is gray, so red alone stands for the brightness. The 40 columns are centred on
    // the edge at x 300, and each is compared with its right neighbour.
    for (int x = 280; x < 320; ++x) {
        const Color c = blurred->PixelAt(x, 300);
        between += c.r > 30 && c.r < 225;
        largestStep = std::max(largestStep, std::abs(c.r - blurred->PixelAt(x + 1, 300).r));
    }
    EXPECT_GE(between, 12) << "the edge is spread over its blur";
    // A sharp edge would be one step of 255. With at most 25 a pixel, a full change from white to
    // black takes at least 11 pixels.
    EXPECT_LE(largestStep, 25);
    // These points lie 150 pixels from the edge and 50 inside the panel's sides, so the blur must
    // not have reached them.
    EXPECT_TRUE(Near(blurred->PixelAt(150, 300), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(blurred->PixelAt(450, 300), {0, 0, 0, 255}));

    // An empty filter takes the blur off again: the pixel just right of the edge is back to plain
    // black.
    panel->SetFilter(std::nullopt);
    EXPECT_TRUE(Near(Draw()->PixelAt(302, 300), {0, 0, 0, 255}));
}

TEST_F(WidgetTest, FaultyWidgetDescriptionsAreRefused) {
    // Each text carries one fault, paired with the path the error must name. The fourth uses
    // "left", an origin that goes with horizontal fills, together with a vertical one.
    const struct {
        const char* items;
        const char* fault;
    } cases[] = {
        {R"([{"id": "a", "name": "x", "type": "text", "autoSize": "grow"}])", "items[0].autoSize"},
        {R"([{"id": "a", "name": "x", "type": "text", "fontSize": 0}])", "items[0].fontSize"},
        {R"([{"id": "a", "name": "x", "type": "component", "children": [{"type": "button"}]}])", "children[0].type"},
        {R"([{"id": "a", "name": "x", "type": "component", "children": [
             {"item": "y", "fillMethod": "vertical", "fillOrigin": "left"}]}])",
         "children[0].fillOrigin"},
        {R"([{"id": "a", "name": "x", "type": "list", "layout": "grid"}])", "items[0].layout"},
        {R"([{"id": "a", "name": "x", "type": "list", "items": [{"item": "y", "relations": [{"types": ["Width"]}]}]}])",
         "items[0].items[0].relations"},
        {R"([{"id": "a", "name": "x", "type": "progressbar", "max": "ten"}])", "items[0].max"},
    };
    for (const auto& c : cases) {
        std::string error;
        const std::string description = std::string(R"({"name": "P", "id": "abcd1234", "items": )") + c.items + "}";
        EXPECT_EQ(UIPackage::AddPackage(description, nullptr, &error), nullptr) << c.items;
        // The path is searched for inside the message, so the wording around it may change without
        // breaking the test.
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

}  // namespace
