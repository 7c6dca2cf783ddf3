#pragma once

#include <memory>
#include <string>

#include "game/control/ClassicGame.h"
#include "platform/engine/Component.h"

// The application's root object: start-up, the loading sequence, the per-frame services of the game
// once loading is over, and pause, resume and quit as system events.
class GameManager : public platform::Component {
public:
    static inline GameManager* Instance = nullptr;

    std::unique_ptr<::ClassicGame> ClassicGame;

    ~GameManager() override;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { Tick(); }
    void OnPause(bool paused) override;
    void OnQuit() override;

    platform::Routine StartRoutine();
    void Tick();
    // The game's part of the quit path, run before the UI tree and the engine go (a shutdown hook).
    static void Shutdown();

    bool IsReady() const { return _isReady; }

private:
    static void InstallTrackQueries();
    static void SetupEngine();
    static void SetupDebugConsole();
    static void SetupResManger();
    static void SetupDataManager();
    void SetupFunctionManager();

    bool _isReady = false;
};
