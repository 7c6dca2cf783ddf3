/*
 * Deals a hand in the running game, saves a picture of it, draws from the stock and plays up to
 * two moves, then saves a second picture, once in portrait and once in landscape. Points are taken
 * from the live view objects in design coordinates and turned into bitmap pixels, so the same
 * checks serve both screens. Each input is followed by stepping until the game has settled,
 * because the views and the log are read right after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "core/card/BoardPosition.h"
#include "game/control/ClassicGame.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/GTextField.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"
#include "support/CaseName.h"
#include "support/GameStart.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "ui/pages/GamePanelHub.h"
#include "ui/pages/PlayPageComs/ScoreInfoArea.h"
#include "view/GameView.h"
#include "view/area/FoundationView.h"
#include "view/area/StockView.h"
#include "view/area/TableauView.h"
#include "view/card/CardView.h"

namespace {

struct ScreenCase {
    const char* name;
    int width, height;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const ScreenCase& screen, std::ostream* os) { *os << screen.name; }

// The play page drawn by the software renderer after the deal and after a few moves, written as
// PNGs under the build tree's screenshots folder.
class ScreenshotTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    static platform::Color PixelAt(const platform::Bitmap& image, platform::Vec2 design) {
        const auto pixel = GameStart::ToScreen(design);
        return image.PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    // Adds up the differences of red, green and blue and ignores alpha: {200, 180, 160} against
    // {20, 90, 40} gives 180 + 90 + 120 = 390.
    static int Distance(platform::Color a, platform::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    // The pile the move went to holds the card view.
    static bool Holds(GameView& view, const BoardPosition& pile, const CardView& card) {
        // Cards are compared by address, so another view with the same face does not count. A
        // foundation is asked only for its GetCard result, while a tableau column is searched
        // whole, since a moved card may land with others on top of it.
        if (pile.Area == EArea::Fundamental) return view.GetFoundationView()->GetCard(pile.Index).get() == &card;
        if (pile.Area != EArea::Tableau) return false;
        const auto& column = view.GetTableauView()->GetFaceUpCards()[pile.Index];
        return std::any_of(column.begin(), column.end(), [&](const auto& other) { return other.get() == &card; });
    }
    // A quick move may carry the card on to a foundation.
    static bool OnAFoundation(GameView& view, const CardView& card) {
        for (int pile = 0; pile < FoundationView::Count; ++pile)
            if (view.GetFoundationView()->GetCard(pile).get() == &card) return true;
        return false;
    }
    // An entry must equal the whole line; a longer one that merely contains it does not match.
    static bool Logged(const LogCapture& log, const std::string& line) {
        const auto lines = log.Of(platform::LogType::Log);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // A failed assertion ends only this helper, so the test calls it inside
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void TapStock() {
        const auto stock = GameStart::StockPoint();
        ASSERT_TRUE(stock.has_value());
        GameStart::Tap(*stock);
        ASSERT_GE(start.StepUntilSettled(), 0) << "the draw never landed";
    }

    GameStart start;
};

TEST_P(ScreenshotTest, ThePlayPageAfterTheDealAndAfterMoves) {
    const auto& screen = GetParam();
    start.Begin(screen.width, screen.height);
    ASSERT_GE(start.StepUntilDealt(), 0) << "not dealt";
    ASSERT_GE(start.StepUntilSettled(), 0);
    ClassicGame& game = *GameStart::Game();
    GameView& view = *GameStart::View();
    auto page = GameStart::Page();
    ASSERT_NE(page, nullptr);

    const auto dealt = Shoot(std::string("play-") + screen.name + ".png");
    ASSERT_NE(dealt, nullptr);
    EXPECT_EQ(dealt->Width(), screen.width);
    EXPECT_EQ(dealt->Height(), screen.height);

    // A tableau card stands out from the bare table between the columns' ends and the tool bar.
    const auto tools = page->GetChild("ToolsArea");
    ASSERT_NE(tools, nullptr);
    float lowest = 0;
    // y grows downwards, so the largest value is the bottom edge of the lowest card. The bare
    // point lies midway between it and the tool bar: 900 and 1500 give 1200. The gap of more than
    // 40 asserted below keeps that point over 20 away from both.
    for (const auto& column : view.GetTableauView()->GetFaceUpCards())
        for (const auto& card : column) lowest = std::max(lowest, card->LocalToGlobal({0, card->Height()}).y);
    const float toolsTop = tools->LocalToGlobal({0, 0}).y;
    ASSERT_LT(lowest + 40, toolsTop);
    const platform::Vec2 bare{platform::GRoot::Instance().Width() / 2, (lowest + toolsTop) / 2};
    const auto& firstColumn = view.GetTableauView()->GetFaceUpCards()[0];
    ASSERT_FALSE(firstColumn.empty());
    const auto& card = *firstColumn.back();
    // A tenth of the width in from the left and halfway down: (20, 150) in the card's own space
    // for a card of 200 by 300.
    const platform::Vec2 cardEdge = card.LocalToGlobal({card.Width() * 0.1f, card.Height() * 0.5f});
    EXPECT_GT(Distance(PixelAt(*dealt, cardEdge), PixelAt(*dealt, bare)), 100)
        << "a card at (" << cardEdge.x << ", " << cardEdge.y << ") looks like the table";

    // A draw, then taps on cards the rules engine has a move for, each left to land.
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(TapStock());
    EXPECT_TRUE(Logged(log, "[Move]: Draw"));
    ASSERT_NE(view.GetStockView()->GetCard(), nullptr) << "the draw left no waste card";
    const platform::Vec2 wastePoint = GameStart::CentreOf(*view.GetStockView()->GetCard());
    int inputs = 1;
    // Only a landed tap raises moved, while draws and taps both raise inputs, which starts at 1
    // for the draw above. One more draw and two taps end the loop with inputs at 4; the limit of
    // 30 ends it when no moves turn up.
    for (int moved = 0; moved < 2 && inputs < 30;) {
        auto choice = GameStart::FindLegalTap();
        if (!choice) {
            ASSERT_NO_FATAL_FAILURE(TapStock());
            ++inputs;
            continue;
        }
        GameStart::Tap(choice->point);
        ASSERT_GE(start.StepUntilSettled(), 0) << "the move never landed";
        ++inputs;
        ++moved;
        EXPECT_TRUE(Logged(log, "[Move]: " + choice->move.ToString()));
        EXPECT_TRUE(Holds(view, choice->move.To, *choice->card) || OnAFoundation(view, *choice->card))
            << choice->move.ToString() << " did not land its card on the target pile";
    }
    start.Step(30);

    const auto after = Shoot(std::string("play-") + screen.name + "-moves.png");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Width(), screen.width);
    EXPECT_EQ(after->Height(), screen.height);
    // The same point is compared in both pictures: the first was taken before the draw, so a card
    // lying there now must change the colour.
    EXPECT_GT(Distance(PixelAt(*after, wastePoint), PixelAt(*dealt, wastePoint)), 30) << "no waste card drawn";

    // The moves counter shows the hand's count, which counts every input made and the quick moves.
    const int count = game.SolGameHandler().GetInGameData().Moves;
    EXPECT_GE(count, inputs);
    auto* panel = dynamic_cast<Managers::UI::Pages::PlayPageComs::GamePanelHub*>(game.Panel());
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->ScoreInfoArea, nullptr);
    ASSERT_NE(panel->ScoreInfoArea->text_Moves, nullptr);
    EXPECT_NE(panel->ScoreInfoArea->text_Moves->ShownText().find(std::to_string(count)), std::string::npos)
        << panel->ScoreInfoArea->text_Moves->ShownText();
    for (const auto& error : start.Errors()) ADD_FAILURE() << error;
}

// The case name is part of the picture file names, so names must differ or one run would overwrite
// the other's pictures.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotTest,
                         ::testing::Values(ScreenCase{"portrait", 540, 960}, ScreenCase{"landscape", 960, 540}),
                         CaseName());

}  // namespace
