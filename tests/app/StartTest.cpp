#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/audio/SAudioManager.h"
#include "core/base/BaseMaster.h"
#include "core/config/ConfigManager.h"
#include "core/lang/LanguageMgr.h"
#include "core/res/ResManager.h"
#include "core/session/SessionRecord.h"
#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "game/control/LevelManager.h"
#include "game/deal/GuideSeedManager.h"
#include "game/deal/TorvelSeedPresenter.h"
#include "platform/engine/App.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/gui/FontManager.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/UIPackage.h"
#include "platform/gui/UIRuntime.h"
#include "platform/tween/TweenManager.h"
#include "support/TempDataDir.h"
#include "ui/pages/PlayPage.h"
#include "ui/utils/DialogManager.h"
#include "view/GameView.h"
#include "view/area/FoundationView.h"
#include "view/area/StockView.h"
#include "view/area/TableauView.h"
#include "view/card/CardHelper.h"
#include "view/card/CardView.h"
#include "view/card/SceneObjectPool.h"

namespace {

struct ScreenSize {
    const char* name;
    int width, height;
};

// The program's start on an empty data directory, headless, with the bundles this build packed:
// the root object runs the start routine, and the play page deals the first hand.
class StartTest : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        Reset();
        platform::Preferences::Instance().Load(dataDir.Path() / platform::Preferences::FileName);
        platform::Paths::SetStreamingDirectory(KLONDIKE_BINARY_DIR "/streaming");
        platform::Paths::SetResourceDirectory(KLONDIKE_BINARY_DIR "/resources");
        platform::Screen::SetSize(GetParam().width, GetParam().height);
        platform::UIRuntime::Install();
        token = platform::Log::AddListener([this](const std::string& text, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error || type == platform::LogType::Exception) errors.push_back(text);
        });
    }
    void TearDown() override {
        platform::Log::RemoveListener(token);
        Reset();
        platform::Paths::SetStreamingDirectory({});
        platform::Paths::SetResourceDirectory({});
        platform::Screen::SetSize(1080, 1920);
    }

    // Everything the start touches back to its state before a start.
    static void Reset() {
        platform::Scene::Instance().ResetForTests();
        platform::Routines::Instance().ResetForTests();
        platform::App::Instance().ResetForTests();
        platform::Time::ResetForTests();
        platform::Input::ResetForTests();
        platform::UIRuntime::ResetForTests();
        platform::TweenManager::Instance().ResetForTests();
        platform::UIPackage::RemoveAllPackages();
        platform::FontManager::ResetForTests();
        platform::Audio::ResetForTests();
        platform::Preferences::Instance().ResetForTests();
        SessionRecord::ResetForTests();
        ResManager::Instance().ResetForTests();
        ConfigManager::Instance().ResetForTests();
        LanguageMgr::Instance().ResetForTests();
        LevelManager::Instance().ResetForTests();
        TorvelSeedPresenter::Instance().ResetForTests();
        GuideSeedManager::Instance().ResetForTests();
        Managers::UI::Utils::DialogManager::instance().ResetForTests();
        SceneObjectPool::ResetForTests();
        CardHelper::ResetForTests();
        SAudioManager::ResetForTests();
        Utils::TW::ClearAllTween();
        Utils::GObjectTweenTarget::ResetForTests();
        Managers::UI::Pages::PlayPage::needRefreshAb = true;
        GameManager::Instance = nullptr;
        BaseMaster::IsDebug = false;
    }

    static std::shared_ptr<Managers::UI::Pages::PlayPage> FindPage() {
        for (const auto& child : platform::GRoot::Instance().Children())
            if (auto page = std::dynamic_pointer_cast<Managers::UI::Pages::PlayPage>(child)) return page;
        return nullptr;
    }

    // The card views of the dealt hand's areas: tableau columns, foundations, waste and the stock's count.
    static int DealtCards(GameView& view) {
        int cards = 0;
        auto& tableau = *view.GetTableauView();
        for (int column = 0; column < TableauView::ColumnCount; ++column)
            cards += static_cast<int>(tableau.GetFaceUpCards()[column].size() + tableau.GetFaceDownCards()[column].size());
        for (const auto& pile : view.GetFoundationView()->GetAllCardViews()) cards += static_cast<int>(pile.size());
        cards += static_cast<int>(view.GetStockView()->GetWastesCardList().size());
        cards += view.GetStockView()->StockCount();
        return cards;
    }

    TempDataDir dataDir;
    std::vector<std::string> errors;
    int token = 0;
};

TEST_P(StartTest, TheStartReachesThePlayPageWithADealtHand) {
    auto& manager = platform::Scene::Instance().CreateObject("GameManager").AddComponent<GameManager>();
    ASSERT_EQ(GameManager::Instance, &manager);

    // Seven frames of tables, then the deal animation; ten seconds is far more than either needs.
    constexpr int kFrameBound = 600;
    int frames = 0;
    bool dealt = false;
    while (frames < kFrameBound && !dealt) {
        platform::App::Instance().Frame(1.0f / 60.0f);
        ++frames;
        ClassicGame* game = manager.ClassicGame.get();
        dealt = manager.IsReady() && game && game->IsReady() && game->GameView() &&
                game->Machine().CurrentStateType() == EGameState::Idle && game->GameView()->IsNewGameAniComplete();
    }
    ASSERT_TRUE(dealt) << "not dealt after " << frames << " frames";

    auto page = FindPage();
    ASSERT_NE(page, nullptr);
    GameView* view = manager.ClassicGame->GameView();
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

    // The configuration bundle does not yet carry the challenge table; nothing else may fail.
    for (const auto& error : errors)
        EXPECT_NE(error.find("ConditionRecorder"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Screens, StartTest,
                         ::testing::Values(ScreenSize{"Portrait", 540, 960}, ScreenSize{"Landscape", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
