#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "Doubles.h"
#include "core/data/GameDataManager.h"
#include "core/data/SaveManager.h"
#include "core/data/SettingDataManger.h"
#include "core/event/EventBus.h"
#include "core/event/GameEvent.h"
#include "game/control/ClassicGame.h"
#include "game/control/LevelManager.h"
#include "game/deal/GuideSeedManager.h"
#include "game/deal/TorvelSeedPresenter.h"
#include "game/ostrin/OstrinHandler.h"
#include "platform/engine/Time.h"
#include "support/TempDataDir.h"

// Card codes of the save record.
inline int Code(int rank, ESuit suit) { return (rank - 1) * 4 + (static_cast<int>(suit) - 1); }

// A foundation pile of the record, top card first, holding Ace up to `top` of the suit.
inline std::vector<int> Foundation(ESuit suit, int top) {
    std::vector<int> pile;
    for (int rank = top; rank >= 1; --rank) pile.push_back(Code(rank, suit));
    return pile;
}

// The running game on fresh save files, entered with recording doubles of the view and the panels,
// driven one frame of 1/60 s at a time.
class GameFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    void SetUp() override {
        auto& saves = SaveManager::Instance();
        saves.LoadData();
        GameDataManager::Instance().Init(saves.PlayerSaveData);
        SettingDataManger::Instance().Init(saves.GlobalSaveData);
        LevelManager::Instance().Init();

        classicGame = std::make_unique<ClassicGame>();
        classicGame->Init();
        ClassicGame::SetRunning(classicGame.get());
        view = std::make_shared<RecordingGameView>();
        panel = std::make_shared<RecordingPanel>();
        game().OnEnter(view, panel);
        EventBus<GameEvent>::Register(gameEvents);
    }

    ClassicGame& game() { return *classicGame; }
    EGameState State() { return game().Machine().CurrentStateType(); }
    SolGameHandler& Hand() { return game().SolGameHandler(); }
    GlobalSaveData& Settings() { return SaveManager::Instance().GlobalSaveData; }

    void Frame(float frameTime = FrameTime) {
        platform::Time::BeginFrame(frameTime);
        game().Tick();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Frames until the state is reached, at most `limit`; the number of frames it took.
    int FramesUntil(EGameState state, int limit = 2000) {
        int frames = 0;
        while (State() != state && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    // Starts a hand on the saved in-game record, played on from a resumed hand unless `state` says
    // otherwise, and runs it into Idle.
    void StartHand(const InGameSaveData& record, WinCondition goal = {}, EPlayState state = EPlayState::Playing) {
        auto& saved = SaveManager::Instance().InGameSaveData;
        saved = record;
        saved.PlayState = state;
        if (!saved.SeedId) saved.SeedId = "penko_test";
        GameStartParam param = LevelManager::Instance().GetStartParam();
        param.winCondition = std::move(goal);
        game().Start(param);
    }
    void StartHandInIdle(const InGameSaveData& record, WinCondition goal = {}) {
        StartHand(record, std::move(goal));
        FramesUntil(EGameState::Idle);
        ASSERT_EQ(State(), EGameState::Idle);
    }

    void Drop(BoardPosition from, BoardPosition to) { view->inputs.push_back({UserInputType::Move, from, to}); }
    void Tap(BoardPosition from) { view->inputs.push_back({UserInputType::Click, from, {EArea::Stock, 0, 0}}); }

    TempDataDir dataDir;
    std::unique_ptr<ClassicGame> classicGame;
    std::shared_ptr<RecordingGameView> view;
    std::shared_ptr<RecordingPanel> panel;
    int successEvents = 0;
    int failedEvents = 0;
    EventBinding<GameEvent> gameEvents{
        [this](GameEvent e) { (e.MSG == EGameEvent::Success ? successEvents : failedEvents) += 1; }};
};

// All but the King of Hearts on the foundations, that King alone in column 0.
inline InGameSaveData OneMoveFromWin() {
    InGameSaveData record;
    record.F1 = Foundation(ESuit::Spade, 13);
    record.F2 = Foundation(ESuit::Diamond, 13);
    record.F3 = Foundation(ESuit::Club, 13);
    record.F4 = Foundation(ESuit::Heart, 12);
    record.T1up = {Code(13, ESuit::Heart)};
    return record;
}
