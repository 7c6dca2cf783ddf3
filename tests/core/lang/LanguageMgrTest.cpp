/*
 * Checks how LanguageMgr turns keys into texts, settles on a current language and carries a
 * language change through to objects that are already built. Before each test the fixture loads
 * one small table into the shared manager, where a row is one text, its textKey cell names the key
 * or keys, and the other cells hold that text per language. Several tests then call
 * SetCurLanguageKey and read the same objects again, so the switch itself has to refresh them.
 * Gaps in the table are reported through the log, which the tests read with Count and Logged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/BaseMaster.h"
#include "core/lang/LanguageMgr.h"
#include "core/utils/OverlayUILayer.h"
#include "platform/gui/GLabel.h"
#include "platform/gui/GLoader.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/GTextInput.h"
#include "platform/gui/UIConfig.h"
#include "platform/gui/UIPackage.h"
#include "ui/UiFixture.h"

using platform::AlignType;

namespace {

class LanguageMgrTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The start-up font is in place before the table loads, because the font test expects this
        // name back after Arabic has replaced it.
        platform::UIConfig::defaultFont = "Sans";
        // The languageName row sets the supported languages and their order. The key cell "A#B"
        // gives one row two keys, so A and B both read "Ah" in German. The only_en row has no
        // German cell, which is what separates the look-ups with a fall-back from those without.
        // The last two rows carry no usable key and must not stop the rest from loading.
        manager.InitConfigDict(std::vector<LanguageRow>{
            Row({{"textKey", "languageName"},
                 {"en", "English"},
                 {"de", "Deutsch"},
                 {"ar", "العربية"},
                 {"pt", "Português"}}),
            Row({{"textKey", "textFont"}, {"en", ""}, {"ar", "Normal"}}),
            Row({{"textKey", "A#B"}, {"en", "Ay"}, {"de", "Ah"}, {"ar", "أ"}}),
            Row({{"textKey", "only_en"}, {"en", "English only"}}),
            Row({{"textKey", "Panel.title.text#Panel.badge"}, {"en", "Title"}, {"de", "Titel"}}),
            Row({{"textKey", "flag"}, {"en", "ui://Test/Red"}, {"de", "ui://Test/Photo"}}),
            Row({{"en", "a row without a key"}}),
            Row({{"textKey", "  "}, {"en", "a blank key"}}),
        });
    }
    void TearDown() override {
        // Both values are static and outlive the test object, so they would otherwise carry over
        // into tests that run later in the same process.
        BaseMaster::IsDebug = false;
        platform::UIConfig::defaultFont.clear();
        UiFixture::TearDown();
    }

    // The name is what a path key such as Panel.badge matches, while the text may itself be a key
    // such as A. A test picks the way of binding it wants through these two arguments.
    static std::shared_ptr<platform::GTextField> Field(const std::string& name, const std::string& text) {
        auto field = std::make_shared<platform::GTextField>();
        field->SetName(name);
        field->SetText(text);
        return field;
    }

    // One instance serves the whole process, so a table or language set by one test is still there
    // when the next begins. Tests that expect "en" at their start depend on the set-up to undo
    // that.
    LanguageMgr& manager = LanguageMgr::Instance();
};

}  // namespace

// The two look-ups differ when German lacks a text. For only_en, GetLanguageText gives the key
// back and logs a warning, while GetTextByKey falls back to "English only" and reports success.
TEST_F(LanguageMgrTest, LookUpsWithAndWithoutTheEnglishFallBack) {
    LanguageMgr::SetCurLanguageKey("de");
    struct Case {
        std::string key;
        std::string languageText;  // GetLanguageText
        bool found;                // GetTextByKey
        std::string text;
        int warnings;
    };
    const Case cases[] = {
        {"A", "Ah", true, "Ah", 0},
        {"B", "Ah", true, "Ah", 0},  // one row, two keys
        {"only_en", "only_en", true, "English only", 1},
        {"missing", "missing", false, "", 1},
        {"", "", false, "", 1},
        {"a blank key", "a blank key", false, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        logs.clear();
        EXPECT_EQ(manager.GetLanguageText(c.key), c.languageText);
        // Counted before GetTextByKey runs, so the expected number covers GetLanguageText alone.
        EXPECT_EQ(Count("_languageKey=de"), c.warnings);
        // The stale value shows that a failed look-up clears the output instead of leaving what
        // the caller had there.
        std::string text = "stale";
        EXPECT_EQ(manager.GetTextByKey(c.key, text), c.found);
        EXPECT_EQ(text, c.text);
    }
    // The log was last cleared before the final case, which used another key, so the message
    // checked next can come only from this call.
    manager.GetLanguageText("only_en");
    EXPECT_TRUE(Logged("no text in the language\uFF0Ckey=only_en\uFF0C_languageKey=de"));
}

TEST_F(LanguageMgrTest, DeviceCodesSelectSupportedLanguagesElseEnglish) {
    // Codes match whole and without regard to case: "DE" gives de, but "pt-BR" is not cut down to
    // pt and ends up as en, although pt is supported.
    const std::pair<std::string, std::string> cases[] = {{"DE", "de"}, {"de", "de"}, {"pt-BR", "en"}, {"pt", "pt"},
                                                         {"Ar", "ar"}, {"fr", "en"}, {"", "en"},      {"  ", "en"}};
    for (const auto& [device, language] : cases) EXPECT_EQ(manager.LanguageForDevice(device), language) << device;
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "en") << "the desktop bridge gives no device code";
    EXPECT_EQ(LanguageMgr::curLanguageName(), "English");
}

TEST_F(LanguageMgrTest, EnglishIsAlwaysSupported) {
    // With no table at all, English is still the one supported language, and a look-up gives its
    // key back.
    manager.InitConfigDict(std::nullopt);
    EXPECT_EQ(LanguageMgr::supportTypes(), (std::vector<std::pair<std::string, std::string>>{{"en", "English"}}));
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
    EXPECT_EQ(manager.GetLanguageText("A"), "A");
    EXPECT_TRUE(Logged("no language table"));

    // Here the languageName row leaves English out. It is added after the listed languages and
    // becomes the current one, and texts still come from the table's en column, so A reads "Ay"
    // rather than "Ah".
    manager.InitConfigDict(std::vector<LanguageRow>{Row({{"textKey", "languageName"}, {"de", "Deutsch"}}),
                                                    Row({{"textKey", "A"}, {"de", "Ah"}, {"en", "Ay"}})});
    EXPECT_EQ(LanguageMgr::supportTypes(),
              (std::vector<std::pair<std::string, std::string>>{{"de", "Deutsch"}, {"en", "English"}}));
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
    EXPECT_EQ(manager.GetLanguageText("A"), "Ay");
}

TEST_F(LanguageMgrTest, OnlySupportedLanguagesCanBeChosen) {
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
    // An unsupported key is refused with a log line and the language in force stays, so callers
    // need not check the key first.
    LanguageMgr::SetCurLanguageKey("xx");
    EXPECT_TRUE(Logged("GameLanguage This language is not supported: xx"));
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
    EXPECT_FALSE(LanguageMgr::IsRTLText());
    LanguageMgr::SetCurLanguageKey("ar");
    EXPECT_TRUE(LanguageMgr::IsRTLText());
    EXPECT_EQ(LanguageMgr::curLanguageName(), "العربية");
}

TEST_F(LanguageMgrTest, SetTextRightAlignsLeftAlignedFieldsInRightToLeftLanguages) {
    struct Case {
        std::string language;
        AlignType align;
        AlignType expected;
    };
    // Only the first case may change: left becomes right under Arabic. Centred text keeps its
    // alignment there, and left stays left under English, so both the language and the authored
    // alignment decide.
    for (const Case& c :
         {Case{"ar", AlignType::Left, AlignType::Right}, Case{"ar", AlignType::Center, AlignType::Center},
          Case{"en", AlignType::Left, AlignType::Left}}) {
        LanguageMgr::SetCurLanguageKey(c.language);
        auto field = Field("field", "");
        field->SetAlign(c.align);
        manager.SetText(*field, "A", false);
        EXPECT_EQ(field->Text(), c.language == "ar" ? "أ" : "Ay");
        EXPECT_EQ(field->Align(), c.expected) << c.language;
    }
    auto plain = Field("plain", "");
    manager.SetText(*plain, "missing", true);
    EXPECT_EQ(plain->Text(), "missing") << "a key without a text shows itself";
}

// The last argument of SetText decides whether the field is bound to its key. Both fields start as
// "Ay", and after the switch to German only the bound one becomes "Ah".
TEST_F(LanguageMgrTest, SetTextFollowsTheLanguageOnlyWhenAsked) {
    auto following = Field("following", "");
    auto fixed = Field("fixed", "");
    manager.SetText(*following, "A", true);
    manager.SetText(*fixed, "A", false);
    LanguageMgr::SetCurLanguageKey("de");
    EXPECT_EQ(following->Text(), "Ah");
    EXPECT_EQ(fixed->Text(), "Ay");
}

// Two ways of binding meet in one tree. A key such as Panel.title.text starts with the root's name
// and then follows child names, replacing whatever text was authored there. Other objects are
// bound because their own text, prompt or address is a key, as with hello, whose text is A.
TEST_F(LanguageMgrTest, ObserversKeepTheTreesTextsInTheCurrentLanguage) {
    auto panel = std::make_shared<platform::GComponent>();
    panel->SetName("Panel");
    auto title = std::make_shared<platform::GComponent>();
    title->SetName("title");
    title->AddChild(Field("text", "authored"));
    panel->AddChild(title);
    panel->AddChild(Field("badge", "authored"));
    panel->AddChild(Field("hello", "A"));
    panel->AddChild(Field("plain", "not a key"));
    auto input = std::make_shared<platform::GTextInput>();
    input->SetPromptText("only_en");
    panel->AddChild(input);
    auto flag = std::make_shared<platform::GLoader>();
    flag->SetUrl("flag");
    panel->AddChild(flag);

    manager.AddObserver(panel, false);
    // By the second call hello already shows "Ay", which is not a key. Adding the same tree again
    // must neither disturb the shown texts nor lose the keys, or the later switch to German would
    // leave hello unchanged.
    manager.AddObserver(panel, false);
    const auto text = [&](const std::string& path) { return panel->GetChildByPath(path)->Text(); };
    EXPECT_EQ(text("title.text"), "Title") << "a component key binds the child at its path";
    EXPECT_EQ(text("badge"), "Title");
    EXPECT_EQ(text("hello"), "Ay");
    EXPECT_EQ(text("plain"), "not a key");
    EXPECT_EQ(input->PromptText(), "English only");
    EXPECT_EQ(flag->Url(), "ui://Test/Red");

    LanguageMgr::SetCurLanguageKey("de");
    EXPECT_EQ(text("title.text"), "Titel");
    EXPECT_EQ(text("hello"), "Ah");
    EXPECT_EQ(input->PromptText(), "English only") << "no German text: no fall-back, the shown text stays";
    EXPECT_EQ(flag->Url(), "ui://Test/Photo");
}

TEST_F(LanguageMgrTest, WhatAPackageBuildsShowsItsKeysWithoutAnObserver) {
    std::string error;
    // The Button item has only_en as its title, but the ok instance overrides it with B, so "Ay"
    // below proves that the override is the key in use. Lone is a text item with no component
    // around it, which covers an object created on its own.
    ASSERT_NE(platform::UIPackage::AddPackage(R"({"name": "Keys", "id": "keys0001", "items": [
        {"id": "b", "name": "Button", "type": "button", "width": 200, "height": 80,
         "children": [{"name": "title", "type": "text", "text": "only_en"}]},
        {"id": "p", "name": "Panel", "type": "component", "width": 600, "height": 400, "children": [
          {"name": "hello", "type": "text", "text": "A"},
          {"name": "plain", "type": "text", "text": "not a key"},
          {"name": "ok", "item": "Button", "text": "B"},
          {"name": "input", "type": "input", "prompt": "A"}]},
        {"id": "t", "name": "Lone", "type": "text", "text": "B"}]})",
                                              Resolver(), &error),
              nullptr)
        << error;
    auto panel = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("Keys", "Panel"));
    ASSERT_NE(panel, nullptr);
    auto button = panel->FindChild<platform::GLabel>("ok");
    ASSERT_NE(button, nullptr);
    auto input = panel->FindChild<platform::GTextInput>("input");
    ASSERT_NE(input, nullptr);
    auto lone = platform::UIPackage::CreateObject("Keys", "Lone");
    ASSERT_NE(lone, nullptr);
    EXPECT_EQ(panel->GetChild("hello")->Text(), "Ay");
    EXPECT_EQ(panel->GetChild("plain")->Text(), "not a key");
    EXPECT_EQ(button->Text(), "Ay") << "the title the button keeps";
    // The button's own title and the text field inside it are read separately, since a refresh
    // could reach one and miss the other.
    EXPECT_EQ(button->GetTextField()->Text(), "Ay") << "the title it shows";
    EXPECT_EQ(input->PromptText(), "Ay");
    EXPECT_EQ(lone->Text(), "Ay");

    LanguageMgr::SetCurLanguageKey("de");
    EXPECT_EQ(panel->GetChild("hello")->Text(), "Ah");
    EXPECT_EQ(button->Text(), "Ah");
    EXPECT_EQ(button->GetTextField()->Text(), "Ah");
    EXPECT_EQ(input->PromptText(), "Ah");
    EXPECT_EQ(lone->Text(), "Ah");

    // Without a table, what a package builds shows its texts as authored.
    manager.InitConfigDict(std::nullopt);
    EXPECT_EQ(platform::UIPackage::CreateObject("Keys", "Lone")->Text(), "B");
}

TEST_F(LanguageMgrTest, ObserversHoldTheirObjectsWeakly) {
    auto panel = std::make_shared<platform::GComponent>();
    auto hello = Field("hello", "A");
    panel->AddChild(hello);
    manager.AddObserver(panel, true);
    const std::weak_ptr<platform::GObject> weakPanel = panel, weakHello = hello;
    // The panel also owns hello, so both pointers have to go before either object can expire.
    panel.reset();
    hello.reset();
    EXPECT_TRUE(weakPanel.expired());
    EXPECT_TRUE(weakHello.expired());
    // The switch now meets observers whose objects are gone, and a null object is added after it.
    // Nothing is asserted here: the test passes if both calls return normally.
    LanguageMgr::SetCurLanguageKey("de");
    manager.AddObserver(nullptr, false);
}

TEST_F(LanguageMgrTest, TheDefaultFontFollowsTheLanguage) {
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
    EXPECT_EQ(platform::UIConfig::defaultFont, "Sans") << "an empty cell keeps the start-up font";
    LanguageMgr::SetCurLanguageKey("ar");
    EXPECT_EQ(platform::UIConfig::defaultFont, "Normal");
    // The step from Arabic to German matters, because a missing cell must bring back "Sans" and
    // not leave "Normal" from the language before.
    LanguageMgr::SetCurLanguageKey("de");
    EXPECT_EQ(platform::UIConfig::defaultFont, "Sans") << "a missing cell too";
}

TEST_F(LanguageMgrTest, TheDebugButtonCyclesThroughTheLanguages) {
    // The flag is raised before the language is read and the overlay layer is fetched, and the
    // layer is then expected to hold the debug button and nothing else.
    BaseMaster::IsDebug = true;
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
    auto layer = Utils::OverlayUILayer::instance();
    ASSERT_EQ(layer->NumChildren(), 1);
    auto button = std::dynamic_pointer_cast<platform::GComponent>(layer->GetChildAt(0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->SortingOrder(), 10000);
    // This is 928 by 1868. With the size of 150 by 50 checked below, the button ends at 1078 and
    // 1918, 2 units short of 1080 and 1920.
    EXPECT_EQ(button->XY(), (platform::Vec2{1080 - 152, 1920 - 52}));
    EXPECT_EQ(button->GetChild("title")->Text(), "语言=en");
    // The label fills the button, so its centred text stands inside it.
    EXPECT_EQ(button->GetChild("title")->Size(), (platform::Vec2{150, 50}));

    std::vector<std::string> seen;
    // Four languages need four taps to come full circle from en. The order is that of the
    // languageName row, and the last tap shows the wrap from pt back to en.
    for (int i = 0; i < 4; ++i) {
        TapOn(*button);
        seen.push_back(LanguageMgr::curLanguageKey());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"de", "ar", "pt", "en"}));
    EXPECT_EQ(button->GetChild("title")->Text(), "语言=en");
}
