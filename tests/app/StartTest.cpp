#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/gui/FontManager.h"
#include "platform/gui/GRoot.h"
#include "support/CaseName.h"
#include "support/GameStart.h"
#include "ui/pages/PlayPage.h"
#include "view/GameView.h"
#include "view/area/FoundationView.h"
#include "view/area/StockView.h"
#include "view/area/TableauView.h"
#include "view/card/CardView.h"

namespace {

struct ScreenSize {
    const char* name;
    int width, height;
};
void PrintTo(const ScreenSize& screen, std::ostream* os) { *os << screen.name; }

// The program's start on an empty data directory, headless, with the bundles this build packed:
// the root object runs the start routine, and the play page deals the first hand.
class StartTest : public ::testing::TestWithParam<ScreenSize> {
protected:
    // The card views of the dealt hand's areas: tableau columns, foundations, waste and the stock's count.
    static int DealtCards(GameView& view) {
        int cards = 0;
        auto& tableau = *view.GetTableauView();
        for (int column = 0; column < TableauView::ColumnCount; ++column)
            cards +=
                static_cast<int>(tableau.GetFaceUpCards()[column].size() + tableau.GetFaceDownCards()[column].size());
        for (const auto& pile : view.GetFoundationView()->GetAllCardViews()) cards += static_cast<int>(pile.size());
        cards += static_cast<int>(view.GetStockView()->GetWastesCardList().size());
        cards += view.GetStockView()->StockCount();
        return cards;
    }

    GameStart start;
};

TEST_P(StartTest, TheStartReachesThePlayPageWithADealtHand) {
    auto& manager = start.Begin(GetParam().width, GetParam().height);
    ASSERT_EQ(GameManager::Instance, &manager);

    // Seven frames of tables, then the deal animation; ten seconds is far more than either needs.
    const int frames = start.StepUntilDealt(600);
    ASSERT_GE(frames, 0) << "not dealt after 600 frames";

    auto page = GameStart::Page();
    ASSERT_NE(page, nullptr);
    auto* view = dynamic_cast<GameView*>(manager.ClassicGame->GameView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view, page->gameViewRef().get()) << "the game plays on the page's table";
    EXPECT_EQ(manager.ClassicGame->Panel(), page->gamePanelRef().get());
    EXPECT_EQ(DealtCards(*view), 52);
    EXPECT_EQ(view->GetStockView()->StockCount(), 24);

    // Every tableau card lies on the screen, inside the table and above the tool bar.
    auto& root = platform::GRoot::Instance();
    EXPECT_EQ(root.Width(), static_cast<float>(GetParam().width >= GetParam().height ? 1920 : 1080));
    const auto tools = page->GetChild("ToolsArea");
    ASSERT_NE(tools, nullptr);
    const float toolsTop = tools->LocalToGlobal({0, 0}).y;
    auto& tableau = *view->GetTableauView();
    int shown = 0;
    for (int column = 0; column < TableauView::ColumnCount; ++column) {
        for (const auto* list : {&tableau.GetFaceDownCards()[column], &tableau.GetFaceUpCards()[column]}) {
            for (const auto& card : *list) {
                ASSERT_NE(card, nullptr);
                EXPECT_TRUE(card->OnStage());
                const auto topLeft = card->LocalToGlobal({0, 0});
                const auto bottomRight = card->LocalToGlobal({card->Width(), card->Height()});
                EXPECT_GE(topLeft.x, 0);
                EXPECT_GE(topLeft.y, 0);
                EXPECT_LE(bottomRight.x, root.Width());
                EXPECT_LE(bottomRight.y, toolsTop);
                ++shown;
            }
        }
    }
    EXPECT_EQ(shown, 28);

    // The game's own fonts draw every text of the start: the CJK fallback font is not opened.
    EXPECT_EQ(platform::FontManager::FontNames().size(), 5u);

    // Every table the start reads is packed: nothing may fail.
    for (const auto& error : start.Errors()) ADD_FAILURE() << error;
}

INSTANTIATE_TEST_SUITE_P(Screens, StartTest,
                         ::testing::Values(ScreenSize{"Portrait", 540, 960}, ScreenSize{"Landscape", 1920, 1080}),
                         CaseName());

}  // namespace
