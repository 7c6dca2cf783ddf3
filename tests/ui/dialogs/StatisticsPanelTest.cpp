/*
 * Opens the statistics screen by taps and compares its texts with results fed to GameDataManager
 * beforehand. SetUp starts a game and records wins and a loss for both draw modes; OpenStatistics
 * then walks from the settings screen to the panel, keeping the settings screen in the panel field
 * so a test can go back through it. The tests look at three places: the figures on screen, the
 * manager's figures in memory, and the saved player file. DrawInfo is static and remembers the
 * chosen tab between openings, so it is put back to 1 around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data/GameDataManager.h"
#include "core/data/SaveManager.h"
#include "platform/gui/GTextField.h"
#include "platform/json/JsonRecord.h"
#include "ui/dialogs/DialogStart.h"
#include "ui/dialogs/ResetDialog.h"
#include "ui/dialogs/settings/StatisticsInfoUI.h"
#include "ui/dialogs/settings/StatisticsPanel.h"

namespace {

using namespace Managers::UI::Dialogs::Settings;
using Managers::UI::Dialogs::ResetDialog;

constexpr int kDraw1 = 0, kDraw3 = 1;

class StatisticsPanelTest : public DialogStart {
protected:
    void SetUp() override {
        StatisticsPanel::DrawInfo = 1;
        // A fatal failure inside Start only returns from Start, so the macro is needed to stop
        // SetUp as well, before any statistics are added.
        ASSERT_NO_FATAL_FAILURE(Start());
        auto& data = GameDataManager::Instance();
        // Draw 1: two wins and a loss; draw 3: one win.
        data.AddStatistics(kDraw1, 500, 120, 200);
        data.AddStatistics(kDraw1, 700, 100, 100);
        // The loss comes last on purpose: it ends the run of two wins, so the current streak reads
        // 0 while the longest stays 2.
        data.AddStatistics(kDraw1);
        data.AddStatistics(kDraw3, 900, 90, 3725);
    }
    void TearDown() override { StatisticsPanel::DrawInfo = 1; }

    // Returns null after a plain EXPECT because gtest's ASSERT macros need a void function;
    // callers have to check the result themselves.
    std::shared_ptr<StatisticsPanel> OpenStatistics() {
        panel = OpenSettings();
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        TapOn(panel->exterior->button_Statistics);
        Wait(0.4f);
        return panel->stastisiticsPanel;
    }
    // ValueLabels and values run in parallel, so the index of the label picks the text field. The
    // two placeholder results tell a missing field from a label that is not in the table.
    static std::string Value(const StatisticsInfoUI& info, const char* label) {
        for (size_t i = 0; i < StatisticsInfoUI::ValueLabels.size(); ++i)
            if (std::string(StatisticsInfoUI::ValueLabels[i]) == label)
                return info.values[i] ? info.values[i]->Text() : "<none>";
        return "<no label>";
    }
    // The draw-mode block of the player file as written.
    std::string SavedBlock(const char* name) const {
        platform::Json json = platform::Json::parse(SaveFile("player"), nullptr, false);
        return json.is_object() && json.contains(name) ? json[name].dump() : "<none>";
    }

    std::shared_ptr<SettingsPanel> panel;
};

TEST_F(StatisticsPanelTest, ShowsBothDrawModesAndKeepsTheChoiceAcrossOpenings) {
    auto statistics = OpenStatistics();
    ASSERT_NE(statistics, nullptr);
    ASSERT_TRUE(statistics->Visible());
    ASSERT_NE(statistics->infoUIDraw1, nullptr);
    ASSERT_NE(statistics->infoUIDraw3, nullptr);
    const auto& one = *statistics->infoUIDraw1;
    const auto& three = *statistics->infoUIDraw3;
    struct Row {
        const char* label;
        std::string draw1, draw3;
    };
    // Draw 1 averages cover the two wins only: score (500 + 700) / 2 = 600, time (200 + 100) / 2 =
    // 150 s = 02:30, moves (120 + 100) / 2 = 110. The draw 3 time of 3725 s reads 62:05, as
    // minutes run past 60 without an hours part.
    const Row rows[] = {
        {"Text_GamesCount", "3", "1"},
        {"Text_GamesWon", "2", "1"},
        {"Text_HighestScore", "700", "900"},
        {"Text_AverageScore", "600", "900"},
        {"Text_ShortestWinningTime", "01:40", "62:05"},
        {"Text_AverageWinningTime", "02:30", "62:05"},
        {"Text_FewestWinningMoves", "100", "90"},
        {"Text_AverageWinningMoves", "110", "90"},
        {"Text_CurrentWinningMoves", "0", "1"},
        {"Text_LongestWinningMoves", "2", "1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Value(one, row.label), row.draw1);
        EXPECT_EQ(Value(three, row.label), row.draw3);
    }

    // Draw 1 in view; the tab slides draw 3 in.
    const float draw1X = statistics->infoUIDraw1->X();
    EXPECT_FLOAT_EQ(draw1X, statistics->initX);
    TapOn(statistics->button_Draw3);
    Wait(0.5f);
    EXPECT_EQ(StatisticsPanel::DrawInfo, 3);
    EXPECT_FLOAT_EQ(statistics->infoUIDraw1->X(), statistics->initX - statistics->infoUIDraw1->Width());
    EXPECT_FLOAT_EQ(statistics->infoUIDraw3->X(), statistics->initX) << "draw 3 follows into view";

    TapOn(statistics->button_Back);
    Wait(0.3f);
    EXPECT_FALSE(statistics->Visible());
    TapOn(panel->button_Back);
    Wait(0.6f);
    auto again = OpenStatistics();
    ASSERT_NE(again, nullptr);
    // The first panel is still held by this test, so its address cannot be reused and comparing
    // pointers does prove a new object.
    EXPECT_NE(again, statistics) << "a fresh screen";
    EXPECT_EQ(again->tapController->SelectedPage(), "Draw3");
    // No tab was tapped this time: draw 1 starts out of view because the static DrawInfo still
    // holds 3.
    EXPECT_FLOAT_EQ(again->infoUIDraw1->X(), again->initX - again->listView->Width());
}

TEST_F(StatisticsPanelTest, ResetAsksFirstAndClearsOnlyItsDrawMode) {
    auto statistics = OpenStatistics();
    ASSERT_NE(statistics, nullptr);
    TapOn(statistics->button_Draw3);
    Wait(0.5f);
    // Taken before the reset, so that the text can be compared afterwards.
    const std::string draw1Saved = SavedBlock("Draw1");
    const auto& three = *statistics->infoUIDraw3;

    TapOn(three.button_Reset);
    Wait(0.3f);
    auto confirm = Showing<ResetDialog>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->drawNumber, 3);
    TapOn(confirm->FindContentChild<platform::GObject>("Button_Cancel"));
    Wait(0.3f);
    EXPECT_EQ(Showing<ResetDialog>(), nullptr);
    EXPECT_EQ(Value(three, "Text_GamesCount"), "1") << "cancel keeps the figures";

    TapOn(three.button_Reset);
    Wait(0.3f);
    confirm = Showing<ResetDialog>();
    ASSERT_NE(confirm, nullptr);
    TapOn(confirm->FindContentChild<platform::GObject>("Button_Reset"));
    Wait(0.3f);
    EXPECT_EQ(Showing<ResetDialog>(), nullptr);
    for (const char* label : StatisticsInfoUI::ValueLabels) {
        SCOPED_TRACE(label);
        // The labels with "Time" in them are formatted as minutes and seconds, so their zero looks
        // different from the plain counts.
        const std::string zero = std::string(label).find("Time") != std::string::npos ? "00:00" : "0";
        EXPECT_EQ(Value(three, label), zero);
    }
    EXPECT_EQ(Value(*statistics->infoUIDraw1, "Text_GamesCount"), "3");

    // On disk at once: draw 3 back to a new player's block, draw 1 byte for byte as before.
    GameStatistics fresh;
    // Expected text comes from the same writer as a reset GameStatistics, so the comparison does
    // not depend on a hand-written block.
    fresh.Reset();
    EXPECT_EQ(SavedBlock("Draw3"), platform::JsonWrite(fresh).dump());
    EXPECT_EQ(SavedBlock("Draw1"), draw1Saved);
    EXPECT_EQ(GameDataManager::Instance().GetStatistics(kDraw1).WinCount, 2);
}

TEST_F(StatisticsPanelTest, TheConfirmationsCloseButtonResetsNothing) {
    auto statistics = OpenStatistics();
    ASSERT_NE(statistics, nullptr);
    // Draw 1 is the page in view after SetUp, so its button can be tapped without changing the
    // tab.
    TapOn(statistics->infoUIDraw1->button_Reset);
    Wait(0.3f);
    auto confirm = Showing<ResetDialog>();
    ASSERT_NE(confirm, nullptr);
    TapOn(confirm->FindContentChild<platform::GObject>("WindowSmall.Button_Close"));
    Wait(0.3f);
    EXPECT_EQ(Showing<ResetDialog>(), nullptr);
    EXPECT_EQ(GameDataManager::Instance().GetStatistics(kDraw1).GameCount, 3);
    EXPECT_TRUE(Paused()) << "the settings screen is still over the hand";
}

}  // namespace
