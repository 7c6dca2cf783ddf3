#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DeviceOrientationChecker.h"
#include "platform/engine/Component.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/gui/GRoot.h"
#include "support/Screenshot.h"
#include "view/GameView.h"
#include "view/ViewFixture.h"
#include "view/win/WinAnimationContainer.h"
#include "view/win/WinAnimationTemplateManager.h"

// Ticks the table view's animations and timer in the engine's component step, as the game does.
class ViewTicker : public platform::Component {
public:
    explicit ViewTicker(GameView& view) : view_(view) {}
    void OnFrame() override { view_.TickAnimation(); }

private:
    GameView& view_;
};

// The real game panel from the Main package, set up, with its win-animation container, the
// orientation checker of the screen and the view's timer ticking every frame.
class WinFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        WinAnimationTemplateManager::ResetForTests();
        platform::Random::SetSeed(7);
        Build(Orientation::Portrait);
    }
    void TearDown() override {
        container.reset();
        if (view) view->Dispose();
        view.reset();
        WinAnimationTemplateManager::ResetForTests();
        ViewFixture::TearDown();
    }

    // A fresh panel and checker for the orientation and handedness.
    void Build(Orientation orientation, bool leftHanded = false) {
        if (view) view->Dispose();
        platform::Scene::Instance().ResetForTests();
        view = MakeGamePanel(orientation, leftHanded);
        ASSERT_NE(view, nullptr);
        platform::Scene::Instance().CreateObject("Orientation").AddComponent<Utils::DeviceOrientationChecker>();
        view->InitUI();
        platform::Scene::Instance().CreateObject("ViewTicker").AddComponent<ViewTicker>(*view);
        container = view->FindChild<WinAnimationContainer>("WinAnimationContainer");
        ASSERT_NE(container, nullptr);
        container->SetVisible(true);
    }

    // Plays variant `index` and counts the callbacks.
    void Play(int index) {
        container->ShowWinAnimationWithTargetIndex(
            index, [this] { ++entered; }, [this] { ++exited; });
    }

    // Draws the UI root over the table's green into screenshots/<file> and compares it with its reference.
    static void Shoot(const std::string& file) { Screenshot::Shoot(file, {22, 92, 52, 255}); }

    std::shared_ptr<GameView> view;
    std::shared_ptr<WinAnimationContainer> container;
    int entered = 0;
    int exited = 0;
};
