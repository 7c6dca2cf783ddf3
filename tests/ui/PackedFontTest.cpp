#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PackedUiFixture.h"
#include "platform/engine/FileIO.h"
#include "platform/gui/FontManager.h"
#include "platform/gui/TextLayout.h"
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

// Every text of the language table, in every language, is drawn in each of the game's fonts with
// no missing glyph (the fallback font giving what a font lacks).
TEST_F(PackedFontTest, EveryTextOfTheLanguageTableHasItsGlyphs) {
    Managers::UI::UIManager::Init();
    auto table = platform::ReadFile(KLONDIKE_SOURCE_DIR "/assets/config/language_config.json");
    ASSERT_TRUE(table);
    const auto rows = nlohmann::json::parse(*table);
    ASSERT_FALSE(rows.empty());
    for (const char* font : {"Normal", "CAI", "IBMPLEXSERIF-BOLD", "NTAILUB", "SF-PRO-DISPLAY-SEMIBOLD_0"}) {
        for (const auto& row : rows) {
            for (const auto& [language, text] : row.items()) {
                if (language == "textKey") continue;
                platform::TextRun run;
                run.text = text.get<std::string>();
                const auto layout = platform::TextLayout::Build({run}, {font, 30}, 0);
                EXPECT_TRUE(layout.MissingGlyphs().empty())
                    << font << ", " << row.value("textKey", "") << ", " << language << ": " << run.text;
            }
        }
    }
}

}  // namespace
