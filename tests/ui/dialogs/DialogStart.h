/*
 * Gives dialog tests a dealt game together with helpers to wait, tap controls, find an open dialog
 * and read save files. A test calls Start first, since the helpers act on the game it begins.
 * Waits are turned into whole frames at 60 to the second, so a delay in a test is a number of
 * steps.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/data/GameDataManager.h"
#include "core/data/SettingDataManger.h"
#include "game/control/ClassicGame.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GList.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/ScrollPane.h"
#include "support/GameStart.h"
#include "ui/dialogs/settings/SettingsPanel.h"
#include "ui/dialogs/settings/StatisticsPanel.h"
#include "ui/dialogs/settings/module/Setting_Exterior.h"
#include "ui/dialogs/settings/module/Setting_Information.h"
#include "ui/pages/PlayPageComs/ToolsArea.h"
#include "ui/utils/DialogManager.h"

// The game started headless and dealt; the dialogs are driven by pointer events on their
// controls, as a player would.
class DialogStart : public ::testing::Test {
protected:
    using DialogManager = Managers::UI::Utils::DialogManager;
    using SettingsPanel = Managers::UI::Dialogs::Settings::SettingsPanel;

    void Start(int width = 540, int height = 960) {
        start.Begin(width, height);
        ASSERT_GE(start.StepUntilDealt(), 0) << "not dealt";
        ASSERT_GE(start.StepUntilSettled(), 0);
    }

    // Rounds to the nearest frame, so 2.1 s gives 126. A plain cast would lose a frame whenever
    // the product fell just below a whole number.
    static void Wait(float seconds) { GameStart::Step(static_cast<int>(std::lround(seconds * 60))); }

    // Taps the middle of the control, first scrolling the list it sits in (if any) so that it shows.
    static void TapOn(const std::shared_ptr<platform::GObject>& control) {
        ASSERT_NE(control, nullptr);
        Reveal(*control);
        GameStart::Tap(GameStart::CentreOf(*control));
    }
    // Climbs through all the ancestors, so with nested lists the inner one is scrolled before the
    // outer one.
    static void Reveal(const platform::GObject& control) {
        for (platform::GObject* up = control.Parent(); up; up = up->Parent()) {
            auto* list = dynamic_cast<platform::GList*>(up);
            platform::ScrollPane* pane = list ? list->GetScrollPane() : nullptr;
            if (!pane) continue;
            const platform::Vec2 top = list->GlobalToLocal(control.LocalToGlobal({0, 0}));
            // The scroll position is added to turn a place in the visible area into one in the
            // list's content. A control 30 above the top edge, with the pane scrolled to 200, lies
            // at -30 + 200 = 170.
            pane->ScrollToView(top.x + pane->PosX(), top.y + pane->PosY(), control.Width(), control.Height());
            GameStart::Step();
        }
    }

    template <class T>
    static std::shared_ptr<T> Showing() {
        return DialogManager::instance().GetDialog<T>();
    }

    // The settings screen through the tool bar's button, its opening played out.
    std::shared_ptr<SettingsPanel> OpenSettings() {
        auto page = GameStart::Page();
        EXPECT_NE(page, nullptr);
        // Functions that return a value cannot use ASSERT macros, hence the separate return.
        if (!page) return nullptr;
        TapOn(page->gamePanelRef()->ToolsArea->button_Settings);
        Wait(0.5f);
        return Showing<SettingsPanel>();
    }

    static GlobalSaveData& Settings() { return *SettingDataManger::Instance().GlobalSaveData; }
    static bool Paused() { return GameStart::Game()->Machine().CurrentStateType() == EGameState::Pause; }

    // The save file's text.
    std::string SaveFile(const std::string& key) const {
        // A file that cannot be opened gives an empty string, not a failure.
        std::ifstream in(start.DataDirectory() / (key + ".dat"));
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    GameStart start;
};
