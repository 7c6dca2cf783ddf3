/*
 * Builds a page with many widgets from a package file, fills it with content, draws it into an
 * image and judges that by counting pixels of known colours. SetUp registers the fonts before the
 * package is added, and the test saves the image before it examines it. The lower bounds leave
 * room for small differences in how glyphs are drawn, yet fail when a text is missing.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/gui/GList.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/GTextInput.h"
#include "platform/gui/UIConfig.h"

using namespace platform;

namespace {

// Every widget on one page, drawn headless at the design size into the build tree
// (gallery.png), with the game's five font names standing for DejaVu faces.
class GalleryTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        const std::pair<const char*, const char*> fonts[] = {
            {"Normal", "DejaVuSans.ttf"},
            {"CAI", "DejaVuSerif.ttf"},
            {"IBMPLEXSERIF-BOLD", "DejaVuSerif-Bold.ttf"},
            {"NTAILUB", "DejaVuSans-Bold.ttf"},
            {"SF-PRO-DISPLAY-SEMIBOLD_0", "DejaVuSans-Bold.ttf"},
        };
        for (auto [name, file] : fonts) ASSERT_TRUE(FontManager::RegisterFontFile(name, std::string(kFontDir) + file));
        auto text = ReadFile(std::string(KLONDIKE_SOURCE_DIR) + "/tests/platform/gui/GalleryPackage.json");
        ASSERT_TRUE(text);
        std::string error;
        ASSERT_NE(UIPackage::AddPackage(*text, nullptr, &error), nullptr) << error;
        // A static setting that would carry over into other tests, which is why TearDown switches
        // it off again.
        UIConfig::enhancedTextOutline = true;
    }
    void TearDown() override {
        UIConfig::enhancedTextOutline = false;
        WidgetFixture::TearDown();
    }
};

TEST_F(GalleryTest, EveryWidgetIsDrawnLegibly) {
    auto gallery = Stage(UIPackage::CreateObject("Gallery", "Gallery")->As<GComponent>(), 0, 0);
    // SetVar returns the field so calls can be chained; FlushVars then applies both values to the
    // text.
    gallery->FindChild<GTextField>("score")->SetVar("0", "1250").SetVar("1", "03:07").FlushVars();
    auto typed = gallery->FindChild<GTextInput>("typed");
    GRoot::Instance().SetFocus(typed);
    typed->HandleKey({"Ann"});

    auto list = gallery->FindChild<GList>("list");
    // Sets every part of the row from the index alone. A virtual list reuses its row objects, so
    // whatever is left unset would still show the values of an earlier row. Row 37, for example,
    // gets "level 226" and the heart.
    list->SetItemRenderer([](int index, const std::shared_ptr<GObject>& item) {
        auto row = item->As<GComponent>();
        row->GetChild("title")->SetText("Row " + std::to_string(index));
        row->GetChild("level")->SetText("level " + std::to_string(index * 6 + 4));
        row->GetChild("icon")->SetIcon(index % 2 ? "ui://Gallery/Heart" : "ui://Gallery/Spade");
    });
    list->SetVirtual();
    list->SetNumItems(120);
    list->ScrollToView(37, false, true);
    // Moves the view back by 40 from where ScrollToView left it, so the list is also drawn away
    // from that position.
    list->GetScrollPane()->SetPosY(list->GetScrollPane()->PosY() - 40);
    // Of the 120 items only those near the view have objects; without virtual mode there would be
    // 120 children.
    EXPECT_LE(list->NumChildren(), 7);

    auto tiles = gallery->FindChild<GList>("tiles");
    tiles->SetItemRenderer([](int index, const std::shared_ptr<GObject>& item) {
        item->As<GComponent>()->GetChild("title")->SetText(std::to_string(index + 1));
    });
    tiles->SetNumItems(8);
    gallery->FindChild<GComponent>("frosted")->SetFilter(BlurFilter{0.25f});
    Step();

    // Magenta serves as the backdrop, so any spot the page leaves uncovered stands out.
    auto shot = Draw({255, 0, 255, 255});
    ASSERT_NE(shot, nullptr);
    std::string error;
    // Saved before the pixel checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(shot->SavePng(KLONDIKE_BINARY_DIR "/gallery.png", &error)) << error;

    const Color ink{0x20, 0x20, 0x20, 255};
    EXPECT_GT(Count(*shot, 40, 120, 700, 270, ink), 4000) << "the five fonts' lines";
    EXPECT_GT(Count(*shot, 40, 400, 500, 120, {0xc0, 0x20, 0x60, 255}), 1000) << "outline";
    EXPECT_GT(Count(*shot, 40, 540, 1000, 130, {0x3b, 0x6f, 0xd8, 255}), 300) << "link in its colour";
    // The bar starts at x = 40. A point 100 to the right must be in the filled part and one 200 to
    // the right in the empty part, so the end of the fill is pinned between them.
    EXPECT_TRUE(Near(shot->PixelAt(40 + 100, 1090), {0x3b, 0x6f, 0xd8, 255})) << "bar at 30%";
    EXPECT_TRUE(Near(shot->PixelAt(40 + 200, 1090), {0xd8, 0xd8, 0xd8, 255})) << "bar past 30%";
    EXPECT_EQ(Count(*shot, 0, 0, 1080, 1920, {255, 0, 255, 255}, 0), 0) << "the page covers the screen";
}

}  // namespace
