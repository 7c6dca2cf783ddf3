#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <hb.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "platform/gui/FontManager.h"
#include "platform/gui/TextLayout.h"

using namespace platform;

namespace {

// The layout of one run of text in a font of the fixture, at 40 design units.
TextLayout Lay(const std::string& text, float wrapWidth = 0, const std::string& font = "Sans") {
    TextRun run;
    run.text = text;
    return TextLayout::Build({run}, {font, 40}, wrapWidth);
}

// The pieces of a line from left to right.
std::vector<std::string> Texts(const TextLayout::Line& line) {
    std::vector<std::string> texts;
    for (const auto& piece : line.pieces) texts.push_back(piece.text);
    return texts;
}

std::string Utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// "الشتاء" and the contextual forms of its letters from left to right, as they stand on screen:
// hamza (isolated, its own glyph), final alef, medial teh, medial sheen, initial lam, alef.
const std::u32string kWord = U"\u0627\u0644\u0634\u062A\u0627\u0621";
const std::u32string kWordOnScreen = U"\u0621\uFE8E\uFE98\uFEB8\uFEDF\u0627";

// DejaVu Sans as HarfBuzz reads it.
class HarfBuzzSans {
public:
    HarfBuzzSans()
        : blob_(hb_blob_create_from_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")),
          face_(hb_face_create(blob_, 0)),
          font_(hb_font_create(face_)) {}
    ~HarfBuzzSans() {
        hb_font_destroy(font_);
        hb_face_destroy(face_);
        hb_blob_destroy(blob_);
    }
    HarfBuzzSans(const HarfBuzzSans&) = delete;
    HarfBuzzSans& operator=(const HarfBuzzSans&) = delete;

    // The glyphs of the shaped text, in HarfBuzz's output order (left to right).
    std::vector<hb_codepoint_t> Shape(const std::u32string& text, hb_direction_t direction, hb_script_t script) {
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                            -1);
        hb_buffer_set_direction(buffer, direction);
        hb_buffer_set_script(buffer, script);
        hb_shape(font_, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        std::vector<hb_codepoint_t> glyphs;
        for (unsigned i = 0; i < count; ++i) glyphs.push_back(info[i].codepoint);
        hb_buffer_destroy(buffer);
        return glyphs;
    }
    // The glyphs the font maps the characters to.
    std::vector<hb_codepoint_t> Nominal(const std::u32string& text) {
        std::vector<hb_codepoint_t> glyphs;
        for (char32_t c : text) {
            hb_codepoint_t glyph = 0;
            hb_font_get_nominal_glyph(font_, c, &glyph);
            glyphs.push_back(glyph);
        }
        return glyphs;
    }

private:
    hb_blob_t* blob_;
    hb_face_t* face_;
    hb_font_t* font_;
};

class TextLayoutTest : public WidgetFixture {
protected:
    bool Logged(LogType type, const std::string& text) const {
        return std::any_of(logs.begin(), logs.end(), [&](const auto& line) {
            return line.type == type && line.text.find(text) != std::string::npos;
        });
    }

    // The text's glyphs drawn by the font as they come, without shaping.
    static std::shared_ptr<Bitmap> Unshaped(const std::string& text) {
        TTF_Font* face = FontManager::Face(FontManager::Resolve("Sans"), 40);
        TTF_SetFontDirection(face, TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(face, "Zzzz");
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255});
        if (!rendered) return nullptr;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        auto bitmap = Bitmap::Create(argb->w, argb->h);
        for (int y = 0; y < argb->h; ++y)
            for (int x = 0; x < argb->w; ++x) {
                const uint32_t pixel =
                    reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch)[x];
                bitmap->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(pixel >> 24)});
            }
        SDL_FreeSurface(argb);
        return bitmap;
    }
};

TEST_F(TextLayoutTest, AnArabicWordIsDrawnJoinedFromRightToLeftAsHarfBuzzShapesIt) {
    // HarfBuzz shapes the word into its contextual forms, last letter first.
    HarfBuzzSans harfBuzz;
    ASSERT_EQ(harfBuzz.Shape(kWord, HB_DIRECTION_RTL, HB_SCRIPT_ARABIC), harfBuzz.Nominal(kWordOnScreen));

    const TextLayout layout = Lay(Utf8(kWord));
    ASSERT_EQ(layout.Lines().size(), 1u);
    const auto& line = layout.Lines()[0];
    ASSERT_EQ(line.pieces.size(), 1u);
    EXPECT_EQ(line.pieces[0].level, 1);
    EXPECT_TRUE(layout.MissingGlyphs().empty());

    // The layout draws those glyphs at their advances: the same pixels as the forms drawn unshaped.
    const auto expected = Unshaped(Utf8(kWordOnScreen));
    ASSERT_NE(expected, nullptr);
    EXPECT_FLOAT_EQ(line.width, static_cast<float>(expected->Width()));
    Vec2 origin;
    const auto drawn = layout.Render(1, {"Sans", 40, {255, 255, 255, 255}}, false, &origin);
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->Width(), expected->Width());
    ASSERT_EQ(drawn->Height(), expected->Height());
    int differing = 0;
    for (int y = 0; y < drawn->Height(); ++y)
        for (int x = 0; x < drawn->Width(); ++x)
            differing += std::abs(drawn->PixelAt(x, y).a - expected->PixelAt(x, y).a) > 2;
    EXPECT_EQ(differing, 0);
}

TEST_F(TextLayoutTest, AMixedLineKeepsItsRunsInBidirectionalOrder) {
    const struct {
        const char* text;
        std::vector<std::string> leftToRight;
        std::vector<int> levels;
    } cases[] = {
        // An Arabic paragraph: its words run from right to left, the number and the Latin word
        // within it from left to right.
        {"الشوط 12 من Journey", {"Journey", " من ", "12", "الشوط "}, {2, 1, 2, 1}},
        {"المستوى 3: درب الشتاء", {": درب الشتاء", "3", "المستوى "}, {1, 2, 1}},
        // A Latin paragraph holds an Arabic name in its place, the name itself right to left.
        {"Level 12: درب الشتاء ok", {"Level 12: ", "درب الشتاء", " ok"}, {0, 1, 0}},
        {"Plain text", {"Plain text"}, {0}},
    };
    for (const auto& c : cases) {
        const TextLayout layout = Lay(c.text);
        ASSERT_EQ(layout.Lines().size(), 1u) << c.text;
        const auto& line = layout.Lines()[0];
        EXPECT_EQ(Texts(line), c.leftToRight) << c.text;
        std::vector<int> levels;
        float x = 0;
        for (const auto& piece : line.pieces) {
            levels.push_back(piece.level);
            EXPECT_FLOAT_EQ(piece.x, x) << c.text << ": pieces follow each other from the left";
            x += piece.width;
        }
        EXPECT_EQ(levels, c.levels) << c.text;
    }
}

TEST_F(TextLayoutTest, ArabicLinesBreakInReadingOrder) {
    const std::string text = "درب الشتاء طويل وبارد جدا";
    const float oneLine = Lay(text).Width();
    const TextLayout wrapped = Lay(text, oneLine * 0.6f);
    ASSERT_EQ(wrapped.Lines().size(), 2u);
    // The first line holds the first words, each line one run drawn right to left.
    std::string first, second;
    for (const auto& piece : wrapped.Lines()[0].pieces) first += piece.text;
    for (const auto& piece : wrapped.Lines()[1].pieces) second += piece.text;
    EXPECT_EQ(first.rfind("درب الشتاء", 0), 0u) << first;
    EXPECT_EQ(first + " " + second, text);
}

TEST_F(TextLayoutTest, CharactersNoFontHasComeFromTheFallbackFontOrAreReported) {
    const std::string text = "语言=en 牌局不能为空！";
    {
        const TextLayout layout = Lay(text);
        EXPECT_TRUE(layout.MissingGlyphs().empty());
        const auto names = FontManager::FontNames();
        std::vector<std::string> fonts;
        for (const auto& piece : layout.Lines().at(0).pieces) fonts.push_back(names.at(piece.font) + ":" + piece.text);
        EXPECT_EQ(fonts, (std::vector<std::string>{"wqy-microhei:语言", "Sans:=en ", "wqy-microhei:牌局不能为空！"}));
        EXPECT_FALSE(FontManager::HasFont("wqy-microhei")) << "the fallback takes no name of the registry";
    }

    // Without a fallback font, the characters are drawn as boxes of the text's font and reported.
    FontManager::ResetForTests();
    ASSERT_TRUE(FontManager::RegisterFontFile("Sans", std::string(kFontDir) + "DejaVuSans.ttf"));
    FontManager::SetFallbackFontFile("/nowhere/none.ttc");
    const TextLayout layout = Lay(text);
    EXPECT_EQ(layout.MissingGlyphs(), U"语言牌局不能为空！");
    EXPECT_TRUE(Logged(LogType::Warning, "No fallback font at /nowhere/none.ttc"));
    for (const auto& piece : layout.Lines().at(0).pieces) EXPECT_EQ(piece.font, 0);
}

}  // namespace
