#include <gtest/gtest.h>

#include "PackedUiFixture.h"
#include "platform/gui/FontManager.h"
#include "ui/UIManager.h"

namespace {

using PackedFontTest = PackedUiFixture;

// The loading sequence's UI step registers the five fonts from the packed font bundle.
TEST_F(PackedFontTest, TheUiStepRegistersTheFiveFontsFromTheFontBundle) {
    Managers::UI::UIManager::Init();
    for (const char* name : {"Normal", "CAI", "IBMPLEXSERIF-BOLD", "NTAILUB", "SF-PRO-DISPLAY-SEMIBOLD_0"})
        EXPECT_TRUE(platform::FontManager::HasFont(name)) << name;
    EXPECT_FALSE(platform::FontManager::HasFont("Sans"));
    EXPECT_TRUE(NoErrors());
}

}  // namespace
