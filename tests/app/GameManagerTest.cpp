/*
 * Checks the game manager's creation, its lifecycle events and its start routine by running the
 * application frame by frame. The fixture starts recording log lines and system events before the
 * manager exists, so a test can compare the whole sequence raised since its set-up.
 */
#include <gtest/gtest.h>

#include "app/GameManager.h"
#include "app/LoadingHandler.h"
#include "core/DeviceOrientationChecker.h"
#include "core/audio/SAudioManager.h"
#include "core/audio/SVibrationManager.h"
#include "core/bridge/MobileBase.h"
#include "core/event/EventBus.h"
#include "core/event/SysEvent.h"
#include "platform/engine/App.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "support/TempDataDir.h"

using namespace platform;

namespace {

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        MobileApp::MobileBase::Init(true);
        // Added after Init, so lines logged during Init stay out, and before any manager is
        // created, so its first line is caught.
        token =
            Log::AddListener([this](const std::string& text, const std::string&, LogType) { lines.push_back(text); });
        EventBus<SysEvent>::Register(binding);
    }
    void TearDown() override {
        // Both callbacks capture this fixture, so they are removed before its members are
        // destroyed.
        EventBus<SysEvent>::Deregister(binding);
        Log::RemoveListener(token);
    }
    GameManager& Create() { return Scene::Instance().CreateObject("GameManager").AddComponent<GameManager>(); }
    // Each step is a frame of a sixtieth of a second, so 60 steps make one second of game time.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) App::Instance().Frame(1.0f / 60.0f);
    }

    TempDataDir dataDir;
    std::vector<std::string> lines;
    std::vector<ESysEvent> events;
    EventBinding<SysEvent> binding{[this](SysEvent e) { events.push_back(e.MSG); }};
    int token = 0;
};

}  // namespace

TEST_F(GameManagerTest, CreationLogsAwakeFirstAndPublishesItselfLast) {
    auto& object = Scene::Instance().CreateObject("GameManager");
    auto& manager = object.AddComponent<GameManager>();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "GameManager#Awake");
    EXPECT_EQ(GameManager::Instance, &manager);
    EXPECT_EQ(manager.ClassicGame, nullptr);
}

TEST_F(GameManagerTest, AddsTheServiceComponentsToItsObject) {
    auto& manager = Create();
    EXPECT_NE(manager.Object().GetComponent<SAudioManager>(), nullptr);
    EXPECT_NE(manager.Object().GetComponent<SVibrationManager>(), nullptr);
    EXPECT_NE(manager.Object().GetComponent<Utils::DeviceOrientationChecker>(), nullptr);
}

TEST_F(GameManagerTest, PauseBeforeReadyRaisesNothingButQuitAlwaysRaisesExit) {
    auto& manager = Create();
    // No frame has run yet, so the start routine has not finished; the same two calls do raise
    // events once the manager is ready.
    manager.OnPause(true);
    manager.OnPause(false);
    EXPECT_TRUE(events.empty());
    manager.OnQuit();
    EXPECT_EQ(events, (std::vector<ESysEvent>{ESysEvent::Exit}));
}

TEST_F(GameManagerTest, TheStartRoutineRunsTheLoadingSequenceThenCreatesTheGame) {
    // A returning player: loading asks for no consent.
    Preferences::Instance().SetInt(LoadingHandler::AgreePrivacyCheck, 1);
    auto& manager = Create();
    // Creation alone does not complete the start; the loop below allows it 300 frames, which is 5
    // s.
    EXPECT_FALSE(manager.IsReady());
    // The configuration tables load one a frame, then the loading page's waits take 1.3 s.
    for (int frame = 0; frame < 300 && !manager.IsReady(); ++frame) Step();
    EXPECT_TRUE(manager.IsReady());
    EXPECT_NE(manager.ClassicGame, nullptr);

    manager.OnPause(true);
    manager.OnPause(false);
    manager.OnQuit();
    // The list holds everything since SetUp, so a system event raised during loading would fail
    // this too.
    EXPECT_EQ(events, (std::vector<ESysEvent>{ESysEvent::Background, ESysEvent::Foreground, ESysEvent::Exit}));
}
