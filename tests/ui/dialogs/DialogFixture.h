#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/data/SaveManager.h"
#include "game/control/ClassicGame.h"
#include "game/control/LevelManager.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GTextField.h"
#include "support/BoardText.h"
#include "support/GameStart.h"
#include "ui/pages/GamePanelHub.h"
#include "ui/pages/PlayPageComs/ToolsArea.h"
#include "ui/utils/Dialog.h"
#include "ui/utils/DialogManager.h"

// The program started headless with its first hand dealt, for driving the game-flow dialogs through
// the UI root as a player would.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartAt(1080, 1920)); }

    void StartAt(int width, int height) {
        start.Begin(width, height);
        ASSERT_GE(start.StepUntilDealt(), 0) << "not dealt";
        ASSERT_GE(start.StepUntilSettled(), 0);
    }

    static ClassicGame& Game() { return *GameStart::Game(); }
    static EGameState State() { return Game().Machine().CurrentStateType(); }
    template <class T>
    static std::shared_ptr<T> Showing() {
        return Managers::UI::Utils::DialogManager::instance().GetDialog<T>();
    }

    static void Wait(float seconds) { GameStart::Step(static_cast<int>(seconds * 60 + 0.5f)); }
    // Taps the centre of the object through the UI root.
    static void TapOn(const std::shared_ptr<platform::GObject>& object) {
        ASSERT_NE(object, nullptr);
        GameStart::Tap(GameStart::CentreOf(*object));
    }
    // Taps the dialog's control at the dotted path of its content.
    static void TapControl(const Managers::UI::Utils::Dialog& dialog, std::string_view path) {
        ASSERT_NE(dialog.contentPane(), nullptr);
        auto control = dialog.contentPane()->GetChildByPath(path);
        ASSERT_NE(control, nullptr) << path;
        TapOn(control);
    }
    // Taps a button of the play page's tool bar.
    static void TapTool(std::shared_ptr<platform::GButton> Managers::UI::Pages::PlayPageComs::ToolsArea::*button) {
        auto page = GameStart::Page();
        ASSERT_NE(page, nullptr);
        const auto& tools = page->gamePanelRef()->ToolsArea;
        ASSERT_NE(tools, nullptr);
        TapOn((*tools).*button);
    }
    static std::string TextAt(const Managers::UI::Utils::Dialog& dialog, std::string_view path) {
        auto field = dialog.contentPane() ? dialog.contentPane()->FindChild<platform::GTextField>(path) : nullptr;
        return field ? field->ShownText() : "<no text " + std::string(path) + ">";
    }

    // The hand as the rules engine holds it, in board text.
    static std::string Board() {
        InGameSaveData record;
        Game().Save(record);
        return BoardText::Describe(record);
    }
    // Replaces the hand in play by the board and deals it as the saved hand.
    void PlayBoard(std::string_view board, int streakIneffectiveMoves = 0) {
        auto& saved = SaveManager::Instance().InGameSaveData;
        const auto seed = saved.SeedId;
        saved = BoardText::Record(board);
        saved.SeedId = seed;
        saved.StreakIneffectiveMoves = streakIneffectiveMoves;
        saved.PlayState = EPlayState::Playing;
        Game().Start(LevelManager::Instance().GetStartParam());
        ASSERT_GE(start.StepUntilSettled(), 0) << "the board was not dealt";
    }

    // A save file as written to the data directory.
    nlohmann::json SaveFile(const std::string& key) const {
        std::ifstream in(start.DataDirectory() / (key + ".dat"));
        if (!in) return nlohmann::json();
        return nlohmann::json::parse(in, nullptr, false);
    }

    GameStart start;
};
