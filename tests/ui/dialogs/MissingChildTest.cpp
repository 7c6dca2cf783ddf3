/*
 * Checks that a settings screen built from a package lacking most of its children still opens,
 * logs the missing ones and can be closed. The test swaps the loaded package for a bare one before
 * opening the screen, then reads the captured log and taps the one button that is left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/gui/GRoot.h"
#include "platform/gui/UIPackage.h"
#include "support/LogCapture.h"
#include "ui/dialogs/DialogStart.h"

namespace {

// A settings package whose screen lost everything but its back button.
constexpr const char* kBareSettings = R"({
  "name": "Settings", "id": "stg00001",
  "items": [
    {"id": "b1", "name": "BackBg", "type": "image", "width": 150, "height": 100, "shape": {"fill": "#333333"}},
    {"id": "b2", "name": "BackButton", "type": "button", "width": 150, "height": 100,
     "children": [{"name": "bg", "item": "BackBg"}]},
    {"id": "b3", "name": "SettingsPanel", "type": "component", "width": 1080, "height": 1920,
     "children": [{"name": "Button_Back", "item": "BackButton", "x": 400, "y": 900}]}
  ]
})";

class MissingChildTest : public DialogStart {};

TEST_F(MissingChildTest, AScreenMissingItsChildrenReportsThemAndStillCloses) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto* settings = platform::UIPackage::GetByName("Settings");
    ASSERT_NE(settings, nullptr);
    // The bare package has the same name, so the loaded one goes first; both steps must come
    // before OpenSettings builds the screen.
    platform::UIPackage::RemovePackage(settings->Id());
    ASSERT_NE(platform::UIPackage::AddPackage(kBareSettings, nullptr), nullptr);

    LogCapture log;
    auto panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->stastisiticsPanel, nullptr);
    EXPECT_EQ(panel->exterior, nullptr);
    const auto errors = log.Of(platform::LogType::Error);
    // Each missing path must appear in the same error line as the address of the screen that lacks
    // it.
    for (const char* path : {"StastisiticsPanel", "ListView_Setting", "BannerTarget"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(path) != std::string::npos &&
                   line.find("ui://Settings/SettingsPanel") != std::string::npos;
        }));
    }
    EXPECT_TRUE(Paused());

    TapOn(panel->button_Back);
    Wait(0.6f);
    EXPECT_EQ(Showing<SettingsPanel>(), nullptr);
    EXPECT_FALSE(Paused()) << "closing still resumes the hand";
}

}  // namespace
