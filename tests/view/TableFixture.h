#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/GameDataManager.h"
#include "core/data/SaveManager.h"
#include "core/data/SettingDataManger.h"
#include "game/control/ClassicGame.h"
#include "game/control/Doubles.h"
#include "game/control/GameStateMachine.h"
#include "game/control/LevelManager.h"
#include "game/deal/GuideSeedManager.h"
#include "game/deal/TorvelSeedPresenter.h"
#include "game/ostrin/OstrinHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "support/BoardText.h"
#include "support/TempDataDir.h"
#include "view/ViewFixture.h"
#include "view/anim/AniNode.h"
#include "view/anim/AnimationManager.h"
#include "view/area/FoundationView.h"
#include "view/area/StockView.h"
#include "view/area/TableauView.h"
#include "view/card/CardBlockView.h"
#include "view/card/CardView.h"

// Ticks the running game in the engine's component step, as the root object does.
class GameTicker : public platform::Component {
public:
    explicit GameTicker(ClassicGame& game) : game_(game) {}
    void OnFrame() override { game_.Tick(); }

private:
    ClassicGame& game_;
};

// The real game panel from the Main package, set up as the play page sets it up, driving a real
// running game on fresh save files; the panels are a recording double. Touches are pointer events.
class TableFixture : public ViewFixture {
protected:
    static constexpr float CardWidth = 154;
    static constexpr float CardHeight = 231;

    void SetUp() override {
        ViewFixture::SetUp();
        auto& saves = SaveManager::Instance();
        saves.LoadData();
        GameDataManager::Instance().Init(saves.PlayerSaveData);
        SettingDataManger::Instance().Init(saves.GlobalSaveData);
        auto& global = saves.GlobalSaveData;
        // No follow-up moves, automatic hints or automatic win: each test plays exactly what it asks.
        global.QuickPlay = false;
        global.AutoHints = false;
        global.AutoComplete = false;
        global.GameOverPrompts = false;
        LevelManager::Instance().Init();

        classicGame = std::make_unique<ClassicGame>();
        classicGame->Init();
        ClassicGame::SetRunning(classicGame.get());
        view = MakeGamePanel();
        ASSERT_NE(view, nullptr);
        view->InitUI();
        view->InitUserInput();
        panel = std::make_shared<RecordingPanel>();
        game().OnEnter(view, panel);
        platform::Scene::Instance().CreateObject("GameTicker").AddComponent<GameTicker>(game());
    }

    void TearDown() override { ViewFixture::TearDown(); }

    ClassicGame& game() { return *classicGame; }
    EGameState State() { return game().Machine().CurrentStateType(); }
    const InGameData& HandData() { return game().SolGameHandler().GetInGameData(); }

    // Starts a hand of the board (BoardText format) and steps into Idle; a hand never played deals.
    void StartHand(std::string_view board, EPlayState state = EPlayState::Playing) {
        auto& saved = SaveManager::Instance().InGameSaveData;
        saved = BoardText::Record(board);
        saved.PlayState = state;
        saved.SeedId = "penko_test";
        game().Start(LevelManager::Instance().GetStartParam());
        for (int i = 0; i < 120 && State() != EGameState::Idle; ++i) Step();
        ASSERT_EQ(State(), EGameState::Idle);
    }
    // Lets every flight land and the columns settle.
    void Settle() { Advance(1.0f); }

    TableauView& Tableau() { return *view->GetTableauView(); }
    FoundationView& Foundations() { return *view->GetFoundationView(); }
    StockView& Stock() { return *view->GetStockView(); }
    AnimationManager& Animations() { return *view->GetAnimationManager(); }

    CardViewList FaceUp(int column) { return Tableau().GetFaceUpCards()[column]; }
    CardViewList FaceDown(int column) { return Tableau().GetFaceDownCards()[column]; }
    const CardViewList& FoundationPile(int index) { return Foundations().GetAllCardViews()[index]; }
    std::shared_ptr<CardView> TopOf(int column) {
        auto cards = FaceUp(column);
        return cards.empty() ? nullptr : cards.back();
    }

    static PokerCard CardOf(const std::shared_ptr<CardView>& view) { return view ? view->GetPokerCard() : PokerCard{}; }
    static platform::Vec2 TopLeft(const platform::GObject& object) { return object.LocalToGlobal({0, 0}); }
    // A point on the strip of a card that the next card of its column leaves uncovered.
    static platform::Vec2 VisiblePoint(const platform::GObject& card) {
        return card.LocalToGlobal({card.Width() / 2, 10});
    }

    // Drags the card so that its top-left corner ends at `corner`; the finger holds it at its strip.
    void DragCardTo(const platform::GObject& card, platform::Vec2 corner, int moves = 4) {
        const platform::Vec2 from = VisiblePoint(card);
        const platform::Vec2 start = TopLeft(card);
        DragFromTo(from, {from.x + corner.x - start.x, from.y + corner.y - start.y}, moves);
    }

    std::shared_ptr<platform::GComponent> AniCom() const {
        return std::dynamic_pointer_cast<platform::GComponent>(view->GetChild("AniCom"));
    }
    // Flight nodes on the animation layer that hold at least one card.
    int FlightsWithCards() const {
        int count = 0;
        for (const auto& child : AniCom()->Children()) {
            const auto node = std::dynamic_pointer_cast<AniNode>(child);
            if (node && node->NumChildren() > 0) ++count;
        }
        return count;
    }
    // Card views anywhere under the animation layer.
    int CardsOnAniLayer() const {
        int count = 0;
        for (const auto& child : AniCom()->Children()) {
            if (std::dynamic_pointer_cast<CardView>(child)) ++count;
            if (const auto node = std::dynamic_pointer_cast<AniNode>(child)) count += node->NumChildren();
        }
        return count;
    }
    int HandlesOf(EAniType type) const {
        int count = 0;
        for (const auto& handle : view->GetAnimationManager()->Handles()) count += handle.Type == type ? 1 : 0;
        return count;
    }

    TempDataDir dataDir;
    std::unique_ptr<ClassicGame> classicGame;
    std::shared_ptr<GameView> view;
    std::shared_ptr<RecordingPanel> panel;
};

inline void ExpectNear(platform::Vec2 actual, platform::Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.5f) << what;
}
