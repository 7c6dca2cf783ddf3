/*
 * Walks through the dialogs by tapping and saves a picture of each stop, once in portrait and once
 * in landscape. The pictures are not compared with anything; the tests fail when a screen does not
 * open, a shot yields nothing or the start has recorded errors. Each test opens the settings first
 * and goes on from there, waiting after taps so that animations have moved on before the shot.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/CaseName.h"
#include "support/Screenshot.h"
#include "ui/dialogs/DialogStart.h"
#include "ui/dialogs/ResetDialog.h"
#include "ui/dialogs/guide/GuideDialog.h"
#include "ui/dialogs/settings/StatisticsInfoUI.h"
#include "ui/dialogs/settings/StatisticsPanel.h"
#include "ui/dialogs/settings/module/Setting_Exterior.h"
#include "ui/dialogs/settings/module/Setting_Information.h"
#include "ui/dialogs/style/StyleConfirmPanel.h"
#include "ui/dialogs/style/StylePanel.h"

namespace {

using namespace Managers::UI::Dialogs;

struct ScreenCase {
    const char* name;
    int width, height;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

// Every screen of the settings, the statistics, the styles and the guide, drawn headless into
// build/<preset>/screenshots/ for a look.
class PanelScreenshotTest : public DialogStart, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // DrawInfo is static and outlives a test, and the first test switches to the draw-three
    // statistics. It is reset here and in TearDown so that neither these tests nor later ones
    // inherit the choice.
    void SetUp() override {
        Settings::StatisticsPanel::DrawInfo = 1;
        ASSERT_NO_FATAL_FAILURE(Start(GetParam().width, GetParam().height));
    }
    void TearDown() override { Settings::StatisticsPanel::DrawInfo = 1; }
    // Appends the case name, so "settings" becomes "settings-portrait.png" and the two
    // orientations do not overwrite each other.
    std::string File(const std::string& what) const { return what + "-" + GetParam().name + ".png"; }
    void Close(const std::shared_ptr<platform::GObject>& back) {
        TapOn(back);
        Wait(0.6f);
    }
};

TEST_P(PanelScreenshotTest, SettingsStatisticsAndReset) {
    GameDataManager::Instance().AddStatistics(0, 1250, 96, 245);
    auto panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(Screenshot::Shoot(File("settings")), nullptr);
    // The button may lie outside the visible part of the list, so it is scrolled into view for the
    // second shot.
    Reveal(*panel->information->button_PrivacyPolicy);
    Wait(0.1f);
    ASSERT_NE(Screenshot::Shoot(File("settings-scrolled")), nullptr);

    TapOn(panel->exterior->button_Statistics);
    Wait(0.5f);
    ASSERT_NE(Screenshot::Shoot(File("statistics-draw1")), nullptr);
    TapOn(panel->stastisiticsPanel->button_Draw3);
    Wait(0.5f);
    ASSERT_NE(Screenshot::Shoot(File("statistics-draw3")), nullptr);
    // Only opens the confirmation for its picture; the reset itself is not confirmed.
    TapOn(panel->stastisiticsPanel->infoUIDraw3->button_Reset);
    Wait(0.5f);
    ASSERT_NE(Showing<ResetDialog>(), nullptr);
    ASSERT_NE(Screenshot::Shoot(File("statistics-reset")), nullptr);
    for (const auto& error : start.Errors()) ADD_FAILURE() << error;
}

TEST_P(PanelScreenshotTest, StylesPreviewedAndApplied) {
    struct Case {
        const char* name;
        // Pointer to the member holding the button that opens this style's preview.
        std::shared_ptr<platform::GButton> Style::StylePanel::*view;
    };
    const Case styles[] = {{"night", &Style::StylePanel::button_Night},
                           {"eye", &Style::StylePanel::button_Eye},
                           {"normal", &Style::StylePanel::button_Normal}};
    // A full round from the table and back for each style. The list is shot before the tap, so
    // "styles-from-night" shows it as it was before night was applied.
    for (const auto& style : styles) {
        SCOPED_TRACE(style.name);
        auto panel = OpenSettings();
        ASSERT_NE(panel, nullptr);
        TapOn(panel->exterior->button_Style);
        Wait(0.4f);
        auto list = Showing<Style::StylePanel>();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(Screenshot::Shoot(File(std::string("styles-from-") + style.name)), nullptr);
        TapOn((*list).*style.view);
        Wait(0.4f);
        auto preview = Showing<Style::StyleConfirmPanel>();
        ASSERT_NE(preview, nullptr);
        ASSERT_NE(Screenshot::Shoot(File(std::string("style-preview-") + style.name)), nullptr);
        TapOn(preview->button_Use);
        Wait(1.0f);
        // Use must close the whole stack of dialogs, otherwise the next shot would not show the
        // bare table and the next round would not start from it.
        ASSERT_FALSE(DialogManager::instance().hasAnyDialog());
        ASSERT_NE(Screenshot::Shoot(File(std::string("table-") + style.name)), nullptr);
    }
    for (const auto& error : start.Errors()) ADD_FAILURE() << error;
}

TEST_P(PanelScreenshotTest, GuideRightAndLeftHanded) {
    for (bool left : {false, true}) {
        // Set before the settings and the guide open, since the guide picks its layout and
        // demonstrations by hand.
        Settings().Lefthanded = left;
        auto panel = OpenSettings();
        ASSERT_NE(panel, nullptr);
        TapOn(panel->information->button_HowToPlay);
        Wait(0.4f);
        auto guide = Showing<Guide::GuideDialog>();
        ASSERT_NE(guide, nullptr);
        const std::string hand = left ? "left" : "right";
        for (int step = 1; step <= 7; ++step) {
            if (step > 1) TapOn(guide->button_Next);
            // Step 5 gets more time, so its picture catches a later moment of the demonstration.
            // Steps 4 and 6 are passed through without a shot.
            Wait(step == 5 ? 1.0f : 0.6f);
            if (step == 1 || step == 2 || step == 3 || step == 5 || step == 7) {
                ASSERT_NE(Screenshot::Shoot(File("guide-" + hand + "-step" + std::to_string(step))), nullptr);
            }
        }
        TapOn(guide->button_Play);
        Wait(0.4f);
        // Play has closed the guide and left the settings open; they must close too before the
        // next hand opens them again.
        Close(panel->button_Back);
    }
    for (const auto& error : start.Errors()) ADD_FAILURE() << error;
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelScreenshotTest,
                         ::testing::Values(ScreenCase{"portrait", 540, 960}, ScreenCase{"landscape", 960, 540}),
                         CaseName());

}  // namespace
