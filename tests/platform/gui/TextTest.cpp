/*
 * Follows text from its source to the screen: template variables are filled in, markup is split
 * into runs, runs are laid out as lines of pieces and images, and the layout is rendered into a
 * bitmap the field caches. The RichTextTest cases check the first two stages as plain functions,
 * while the TextTest cases use fields with the fixture's fonts and renderer. Variables set on a
 * field reach its layout at FlushVars. Tests that change UIConfig put it back, since its settings
 * are shared by the whole process.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/gui/GRichTextField.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/GTextInput.h"
#include "platform/gui/RichText.h"
#include "platform/gui/TextLayout.h"
#include "platform/gui/UIConfig.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

using TextTest = WidgetFixture;

// Builds an expected run to compare with the parser's. Without a colour the run has none of its
// own, which differs from having the field's colour written into it.
TextRun Text(std::string text, std::optional<Color> color = std::nullopt, std::string link = "") {
    TextRun run;
    run.text = std::move(text);
    run.color = color;
    run.link = std::move(link);
    return run;
}

// The address goes into image and text stays empty; the link is set when the image stands inside
// an anchor.
TextRun Image(std::string url, std::string link = "") {
    TextRun run;
    run.kind = TextRun::Kind::Image;
    run.image = std::move(url);
    run.link = std::move(link);
    return run;
}

// kGold is e8d778, the first colour of the two-colour tag below, whose second colour leaves no
// trace in the run.
constexpr Color kRed{255, 0, 0, 255}, kGold{0xe8, 0xd7, 0x78, 255};

TEST(RichTextTest, TemplatesTakeTheVariablesOrTheirDefaults) {
    const std::map<std::string, std::string> vars{{"0", "120"}, {"name", "Spring"}};
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Score {0}", "Score 120"},
        {"{name} ends in {left=3} days", "Spring ends in 3 days"},
        {"{missing}!", "!"},
        {"{0=7}", "120"},
        {"\\{0} and {}", "{0} and {}"},
        {"open {brace", "open {brace"},
        {"", ""},
    };
    // A variable wins over the default, so {0=7} gives 120, while {left=3} has no variable and
    // gives 3. A name with neither gives nothing. Empty braces and a brace never closed stay as
    // written, and a backslash keeps the braces that follow it and is itself dropped.
    for (const auto& c : cases) EXPECT_EQ(RichText::ApplyTemplate(c.text, vars), c.shown) << c.text;
}

TEST(RichTextTest, MarkupBecomesRunsOfImagesLinksAndColours) {
    const struct {
        const char* text;
        Markup markup;
        std::vector<TextRun> runs;
    } cases[] = {
        {"<img src='ui://Main/Game_Img_Tip_Spade'/> 5",
         Markup::Rich,
         {Image("ui://Main/Game_Img_Tip_Spade"), Text(" 5")}},
        {"<img src=\"ui://Main/Heart\">", Markup::Rich, {Image("ui://Main/Heart")}},
        {"Read <a href='link1'>the [color=#ff0000]terms[/color]</a>.",
         Markup::Rich,
         {Text("Read "), Text("the ", std::nullopt, "link1"), Text("terms", kRed, "link1"), Text(".")}},
        {"[color=#e8d778,#d4ae5c]2024[/color]", Markup::Color, {Text("2024", kGold)}},
        {"[color=#ff0000]a[color=#e8d778]b[/color]c[/color]d",
         Markup::Color,
         {Text("a", kRed), Text("b", kGold), Text("c", kRed), Text("d")}},
        {"<b>bold</b> [color=red]x[/color] 1 < 2", Markup::Rich, {Text("<b>bold</b> [color=red]x 1 < 2")}},
        {"<img src='ui://A/B'/>[color=#ff0000]x", Markup::Color, {Text("<img src='ui://A/B'/>"), Text("x", kRed)}},
        {"[color=#ff0000]x[/color]", Markup::None, {Text("[color=#ff0000]x[/color]")}},
        {"<a href=\"x\">", Markup::Rich, {}},
    };
    // Colours nest: after the inner [/color], "c" is red again, not uncoloured. A colour that is
    // not understood stays in the text while its closing tag is removed. Tags outside the chosen
    // markup stay as text, so Color keeps an img tag and None keeps everything. An anchor with
    // nothing in it leaves no run.
    for (const auto& c : cases) EXPECT_EQ(RichText::Parse(c.text, c.markup), c.runs) << c.text;
}

TEST_F(TextTest, TemplateVariablesShowWhenFlushed) {
    auto title = Make<GTextField>("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->ShownText(), "Score 0");
    const float width = title->Width();
    title->SetVar("0", "12345");
    // The shown text is put together when asked for and has the new value at once; the width comes
    // from the layout, which waits for FlushVars.
    EXPECT_EQ(title->ShownText(), "Score 12345");
    EXPECT_EQ(title->Width(), width) << "not laid out before FlushVars";
    title->FlushVars();
    EXPECT_GT(title->Width(), width);
    // Text() gives back the template, so later variables can still be filled in.
    EXPECT_EQ(title->Text(), "Score {0=0}");

    auto plain = std::make_shared<GTextField>();
    plain->SetText("{0} left");
    // A field that has had no variable set shows braces as they are. The first SetVar turns it
    // into a template.
    EXPECT_EQ(plain->ShownText(), "{0} left");
    plain->SetVar("0", "3").FlushVars();
    EXPECT_EQ(plain->ShownText(), "3 left");
}

TEST_F(TextTest, ALinkClickReachesItsHandler) {
    auto note = Stage(Make<GRichTextField>("Note"), 100, 200);
    note->SetText("Agree to the <a href='link2'>terms</a> and <a href=\"link1\"><img src='ui://Widgets/Dot'/></a>");
    std::vector<std::string> links;
    note->OnClickLink().Add([&](EventContext& context) { links.push_back(context.Data()); });
    int clicks = 0;
    note->OnClick().Add([&] { ++clicks; });

    const auto& line = note->Layout().Lines().at(0);
    // Piece 0 is the text before the link and piece 1 the link itself. The image is not among the
    // pieces but in the line's own list.
    const auto& terms = line.pieces.at(1);
    ASSERT_EQ(terms.text, "terms");
    ASSERT_EQ(line.images.size(), 1u);
    const float middle = 200 + line.height / 2;
    // Layout positions are relative to the field, so its place on the stage, 100 and 200, is
    // added.
    Tap(100 + line.x + terms.x + terms.width / 2, middle);
    Tap(100 + line.x + line.images[0].x + 12, middle);
    // The third tap hits plain text: it adds a click but no link. The two link taps count as
    // clicks as well, which makes three.
    Tap(100 + line.x + 5, middle);
    EXPECT_EQ(links, (std::vector<std::string>{"link2", "link1"}));
    EXPECT_EQ(clicks, 3);
}

TEST_F(TextTest, AutoSizeFitsTheTextAndAlignmentPlacesTheLines) {
    auto field = std::make_shared<GTextField>();
    field->SetTextFormat({"Sans", 30});
    field->SetText("one");
    const float one = field->Width();
    field->SetText("one two three");
    EXPECT_GT(field->Width(), one * 3);
    EXPECT_NEAR(field->Height(), field->TextHeight(), 0.01);
    // Taken while the text is still one line, as the measure for the wrapped height below.
    const float lineHeight = field->Height();

    field->SetAutoSize(AutoSizeType::Height);
    // Twice the width of "one" has no room for two words and the space between them, so each word
    // gets its own line.
    field->SetWidth(one * 2);
    EXPECT_EQ(field->Layout().Lines().size(), 3u) << "wrapped between words";
    EXPECT_NEAR(field->Height(), 3 * lineHeight, 0.01);

    field->SetAutoSize(AutoSizeType::None);
    // Without auto size the field keeps its 400, and the free space beside the line is what
    // alignment shares out: half of it on the left for centred text, the whole of it for
    // right-aligned text.
    field->SetSize(400, 50);
    field->SetText("centre");
    for (AlignType align : {AlignType::Left, AlignType::Center, AlignType::Right}) {
        field->SetAlign(align);
        EXPECT_EQ(field->Align(), align);
        const auto& line = field->Layout().Lines().at(0);
        const float expected = align == AlignType::Left     ? 0
                               : align == AlignType::Center ? (400 - line.width) / 2
                                                            : 400 - line.width;
        EXPECT_NEAR(line.x, expected, 0.01);
    }
    EXPECT_EQ(field->Size(), (Vec2{400, 50}));
}

TEST_F(TextTest, ACharacterTheFontLacksComesFromAnotherFont) {
    auto field = std::make_shared<GTextField>();
    field->SetTextFormat({"Mono", 30});
    field->SetText("A\u01C4B");  // the DZ digraph is in DejaVu Sans, not in its mono face
    const auto names = FontManager::FontNames();
    std::vector<std::string> fonts;
    for (const auto& piece : field->Layout().Lines().at(0).pieces)
        fonts.push_back(names.at(piece.font) + ":" + piece.text);
    EXPECT_EQ(fonts, (std::vector<std::string>{"Mono:A", "Sans:\u01C4", "Mono:B"}));

    // An unknown font name is the default font, and that failing, the first one registered.
    field->SetTextFormat({"Nowhere", 30});
    EXPECT_EQ(names.at(field->Layout().Lines().at(0).pieces.at(0).font), "Sans");
    UIConfig::defaultFont = "Serif";
    // Lays the field out again with the new default, as nothing on the field itself has changed.
    field->ApplyFormat();
    EXPECT_EQ(names.at(field->Layout().Lines().at(0).pieces.at(0).font), "Serif");
    // The setting is static and would otherwise choose the fonts of later tests.
    UIConfig::defaultFont.clear();
}

// The fonts come with the UI packages, after the first screens are built.
TEST_F(TextTest, ATextBuiltBeforeTheFontsIsDrawnOnceTheyComeWithoutAWarning) {
    // Drops the fonts the fixture registered, so the field is built and drawn with none at hand.
    FontManager::ResetForTests();
    LogCapture log;
    auto field = Stage(std::make_shared<GTextField>(), 100, 100);
    field->SetTextFormat({"Sans", 40});
    field->SetColor(kRed);
    field->SetText("Score");
    EXPECT_EQ(Count(*Draw(), 100, 100, 200, 60, kRed), 0);

    ASSERT_TRUE(FontManager::RegisterFontFile("Sans", std::string(kFontDir) + "DejaVuSans.ttf"));
    // Nothing is set on the field between the two draws, so it has to notice the new font by
    // itself.
    const auto shot = Draw();
    EXPECT_GT(field->Width(), 60);
    EXPECT_GT(Count(*shot, 100, 100, 200, 60, kRed), 100);
    EXPECT_EQ(log.Count(LogType::Warning), 0u);
}

TEST_F(TextTest, TextIsDrawnAgainOnlyWhenItChanges) {
    auto field = Stage(Make<GTextField>("Title"), 100, 100);
    Draw();
    // Holding the pointer lets later checks compare identity: the same object means the text was
    // not rendered again.
    auto first = field->CachedBitmap();
    ASSERT_NE(first, nullptr);
    Draw();
    // Neither setting the same text nor a variable that is not yet flushed may replace the bitmap.
    field->SetText(field->Text());
    field->SetVar("0", "9");
    Draw();
    EXPECT_EQ(field->CachedBitmap(), first);
    const size_t textures = renderer->CachedTextureCount();

    field->FlushVars();
    Draw();
    auto second = field->CachedBitmap();
    EXPECT_NE(second, first);
    field->SetColor({255, 0, 0, 255});
    Draw();
    EXPECT_NE(field->CachedBitmap(), second);
    // The test's own references would keep the old bitmaps alive. Once they are gone, Present can
    // release the textures made from them, and the count returns to what it was.
    first.reset();
    second.reset();
    renderer->Present();
    EXPECT_EQ(renderer->CachedTextureCount(), textures) << "the textures of old pixels are let go";
}

TEST_F(TextTest, RunsOfALineAreDrawnEdgeToEdgeAtEveryScale) {
    // A link followed by a full stop draws as wide as the same words in one run: placed by their
    // design widths scaled, the runs opened a gap before the stop ("Privacy Policy .") or overlapped.
    const std::vector<TextRun> runs = {Text("Read our "), Text("Privacy Policy", kRed, "link1"), Text(". OK?")};
    const std::vector<TextRun> plain = {Text("Read our Privacy Policy. OK?")};
    for (const char* font : {"Sans", "Bold"}) {
        for (const float size : {38.0f, 30.0f, 44.0f}) {
            for (const float scale : {0.5f, 0.75f, 1.0f, 1.5f}) {
                SCOPED_TRACE(std::string(font) + " " + std::to_string(size) + " at " + std::to_string(scale));
                const TextFormat format{font, size, {255, 255, 255, 255}};
                Vec2 origin{0, 0};
                const auto split = TextLayout::Build(runs, format, 0).Render(scale, format, false, &origin);
                const auto whole = TextLayout::Build(plain, format, 0).Render(scale, format, false, &origin);
                ASSERT_NE(split, nullptr);
                ASSERT_NE(whole, nullptr);
                // Bitmaps are whole pixels wide, so a difference of one is allowed; a gap at each
                // of the two joins would exceed it.
                EXPECT_NEAR(split->Width(), whole->Width(), 1);
            }
        }
    }
}

TEST_F(TextTest, TextDrawsLegiblyWithItsOutlineAndImages) {
    auto field = Stage(std::make_shared<GRichTextField>(), 100, 100);
    TextFormat format{"Bold", 60, {255, 255, 255, 255}};
    format.outline = 3;
    format.outlineColor = {255, 0, 0, 255};
    field->SetTextFormat(format);
    field->SetText("HI <img src='ui://Widgets/Star'/>");
    auto shot = Draw();
    const int w = static_cast<int>(field->Width()), h = static_cast<int>(field->Height());
    const int white = Count(*shot, 100, 100, w, h, {255, 255, 255, 255});
    // The outline reaches 3 units beyond the glyphs, so red is counted in an area 5 wider on each
    // side.
    const int red = Count(*shot, 95, 95, w + 10, h + 10, {255, 0, 0, 255});
    EXPECT_GT(white, 300) << "glyph strokes";
    EXPECT_GT(red, 100) << "outline";
    const auto& star = field->Layout().Lines().at(0).images.at(0);
    const auto& line = field->Layout().Lines().at(0);
    const int starX = 100 + static_cast<int>(line.x + star.x + 20);
    // The image stands on the baseline, so a point 20 above it and 20 in from its left edge falls
    // inside the star.
    const int starY = 100 + static_cast<int>(line.y + line.ascent - 20);
    EXPECT_TRUE(Near(shot->PixelAt(starX, starY), {0xff, 0xd0, 0x00, 255})) << "inline image on the baseline";

    UIConfig::enhancedTextOutline = true;
    // The setting is read when the format is applied, so changing it has to be followed by
    // ApplyFormat.
    field->ApplyFormat();
    shot = Draw();
    UIConfig::enhancedTextOutline = false;
    EXPECT_GT(Count(*shot, 95, 95, w + 10, h + 10, {255, 0, 0, 255}), red) << "eight directions cover more";
}

TEST_F(TextTest, AnInputTakesTheKeyboardWhileFocused) {
    auto entry = Stage(Make<GTextInput>("Entry"), 100, 300);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->PromptText(), "[color=#888888]Your name[/color]");
    EXPECT_EQ(entry->Layout().Lines().at(0).pieces.at(0).text, "Your name") << "the prompt shows while empty";
    int changes = 0;
    entry->OnChanged().Add([&] { ++changes; });

    // Queues the keys together and steps once, so they are handled in order within a single step.
    auto type = [&](std::vector<KeyEvent> keys) {
        for (auto& key : keys) Input::PushKey(std::move(key));
        Step();
    };
    type({{"ignored"}});
    EXPECT_EQ(entry->Text(), "");
    Tap(150, 320);
    EXPECT_TRUE(entry->Focused());
    EXPECT_TRUE(entry->Layout().Lines().at(0).pieces.empty()) << "no prompt while typing";
    // "Ann" and "é" give "Anné", and Backspace takes the whole two-byte letter. Two steps left put
    // the caret after "A", where "-" goes in, and End brings it back for "!". Three insertions,
    // the removal and the "!" are five changes; moving the caret counts for none.
    type({{"Ann"},
          {"é"},
          {"", EditKey::Backspace},
          {"", EditKey::Left},
          {"", EditKey::Left},
          {"-"},
          {"", EditKey::End},
          {"!"}});
    EXPECT_EQ(entry->Text(), "A-nn!");
    EXPECT_EQ(changes, 5);
    // Delete at the start removes "A". Return gives up the focus, so the "x" queued behind it in
    // the same step no longer arrives.
    type({{"", EditKey::Home}, {"", EditKey::Delete}, {"", EditKey::Return}, {"x"}});
    EXPECT_EQ(entry->Text(), "-nn!");
    EXPECT_FALSE(entry->Focused());

    Tap(150, 320);
    EXPECT_TRUE(entry->Focused());
    Tap(900, 1500);
    EXPECT_FALSE(entry->Focused()) << "a touch elsewhere takes the focus";
}

}  // namespace
