/*
 * Opens the debug panel from the play page and checks its entries, its number parsing and the
 * dealing of hands fetched from a URL. The fixture turns debug mode on before the game starts,
 * then finds entries by their titles, scrolls to them, types into them and taps them. JSON
 * builders at the top make whole-deck deals, which local servers hand out or the parser gets
 * directly, some of them broken on purpose. Refused input must show a toast and leave the hand and
 * the counts alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/BaseMaster.h"
#include "core/data/GameDataManager.h"
#include "game/deal/GameUIConst.h"
#include "journey/JourneyManager.h"
#include "platform/engine/App.h"
#include "platform/engine/Routine.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GGraph.h"
#include "platform/gui/GList.h"
#include "platform/gui/GLoader.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/GTextInput.h"
#include "support/LoopbackServer.h"
#include "support/Screenshot.h"
#include "support/SilentServer.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/dialogs/EvaluateDialog.h"
#include "ui/dialogs/PrivacyDialog.h"
#include "ui/dialogs/debug/RemoteMapHelper.h"
#include "ui/dialogs/debug/TestDialog.h"
#include "ui/utils/tips/Toast.h"

namespace {

using Managers::UI::Dialogs::EvaluateDialog;
using Managers::UI::Dialogs::PrivacyDialog;
using Managers::UI::Utils::Tips::Toast;
using Utils::DebugTool::RemoteMapHelper;
using Utils::DebugTool::TestDialog;

// A deal of every card once, by code: the tableau column c holds c - 1 face-down cards under one
// face-up card, the stock the rest. Without "tu3" that card goes to the stock instead.
std::string DealJson(bool withT3up = true) {
    // Each call of list takes the next codes from this shared counter, so the order of the calls
    // fixes the deal: t1 is empty, tu1 is [0], t2 is [1], tu2 is [2], and so on to t7 with 21 to
    // 26 and tu7 with 27. The tests for the loopback deal and for duplicates rely on these
    // numbers.
    int code = 0;
    auto list = [&code](int count) {
        std::string text = "[";
        for (int i = 0; i < count; ++i) text += (i ? "," : "") + std::to_string(code++);
        return text + "]";
    };
    std::string json = "{";
    for (int column = 1; column <= 7; ++column) {
        json += "\"t" + std::to_string(column) + "\":" + list(column - 1) + ",";
        // Skipping tu3 takes no code for it, so the later piles start one code earlier and the
        // deck stays complete.
        if (column != 3 || withT3up) json += "\"tu" + std::to_string(column) + "\":" + list(1) + ",";
    }
    // Whatever is left goes to the stock: 28 to 51, 24 cards, for the full deal, or 27 to 51, 25
    // cards, without tu3.
    return json + "\"s\":" + list(52 - code) + "}";
}

// The 52 cards as JSON piles: foundation f<n> holds `foundations[n - 1]` as given (the record's order,
// top card first), the stock the cards no foundation holds.
std::string FoundationsJson(const std::vector<std::vector<int>>& foundations) {
    // Marks the codes a foundation has taken. They index this vector directly, so callers must
    // pass only 0 to 51; a code given twice is written twice but marked once.
    std::vector<bool> used(52);
    std::string json = "{";
    for (std::size_t pile = 0; pile < foundations.size(); ++pile) {
        json += "\"f" + std::to_string(pile + 1) + "\":[";
        for (std::size_t i = 0; i < foundations[pile].size(); ++i) {
            json += (i ? "," : "") + std::to_string(foundations[pile][i]);
            used[static_cast<std::size_t>(foundations[pile][i])] = true;
        }
        json += "],";
    }
    json += "\"s\":[";
    bool first = true;
    // Goes through the codes in ascending order. With all 52 on the foundations nothing is added
    // and the stock is an empty list.
    for (int code = 0; code < 52; ++code) {
        if (used[static_cast<std::size_t>(code)]) continue;
        json += (first ? "" : ",") + std::to_string(code);
        first = false;
    }
    return json + "]}";
}

// The codes of one suit from the Ace up to `top`, top card first (code = (rank - 1) * 4 + suit).
std::vector<int> SuitUpTo(int suit, int top) {
    std::vector<int> codes;
    // SuitUpTo(0, 3) gives 8, 4, 0, and SuitUpTo(2, 1) gives just the Ace, 2. A top of 0 would
    // give an empty list.
    for (int rank = top; rank >= 1; --rank) codes.push_back((rank - 1) * 4 + suit);
    return codes;
}

// The debug panel of a game started with --debug, opened from the play page.
class TestDialogTest : public DialogFixture {
protected:
    void SetUp() override {
        // Set before the start, so that the play page is built with the flag already on; OpenPanel
        // needs its debug button.
        BaseMaster::IsDebug = true;
        ASSERT_NO_FATAL_FAILURE(StartAt(1080, 1920));
    }
    // The speed entries change this global, which outlives the fixture, so the value is put back
    // for the tests that follow.
    void TearDown() override { GameUIConst::MOVE_TIME_LONG = 0.36f; }

    // Uses EXPECT with an early return, since gtest's ASSERT macros work only in functions
    // returning void. A null result therefore has to be checked by the caller.
    std::shared_ptr<TestDialog> OpenPanel() {
        auto page = GameStart::Page();
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        auto button = page->GetChild("Button_TestDialog");
        EXPECT_TRUE(button && button->Visible()) << "the play page shows the debug button";
        if (!button) return nullptr;
        TapOn(button);
        Wait(0.5f);
        return Showing<TestDialog>();
    }
    static std::shared_ptr<platform::GList> List(const TestDialog& panel) {
        return panel.contentPane()->FindChild<platform::GList>("list");
    }
    // The titles of the entries, in order.
    static std::vector<std::string> Titles(const TestDialog& panel) {
        std::vector<std::string> titles;
        // A label row gives its own title, and an input row that of its inner button "btn". A
        // child that is neither adds nothing.
        for (const auto& item : List(panel)->Children()) {
            if (auto label = std::dynamic_pointer_cast<platform::GLabel>(item))
                titles.push_back(label->Title());
            else if (auto input = std::dynamic_pointer_cast<platform::GComponent>(item))
                titles.push_back(input->FindChild<platform::GButton>("btn")->Title());
        }
        return titles;
    }
    // The entry with the title; for an input, its button, after typing the text into it.
    static std::shared_ptr<platform::GObject> Entry(const TestDialog& panel, const std::string& title,
                                                    std::optional<std::string> text = std::nullopt) {
        // The first row with the title wins. The inner button is returned for an input because
        // tapping the row itself could land on its text field.
        for (const auto& item : List(panel)->Children()) {
            if (auto label = std::dynamic_pointer_cast<platform::GLabel>(item); label && label->Title() == title)
                return item;
            auto input = std::dynamic_pointer_cast<platform::GComponent>(item);
            auto button = input ? input->GetChild("btn") : nullptr;
            if (auto titled = std::dynamic_pointer_cast<platform::GButton>(button);
                titled && titled->Title() == title) {
                if (text) input->FindChild<platform::GTextInput>("n2")->SetText(*text);
                return button;
            }
        }
        // A wrong title fails the test here by name, and TapEntry then returns without tapping.
        ADD_FAILURE() << "no entry " << title;
        return nullptr;
    }
    // Scrolls the entry into view and taps it.
    static void TapEntry(const TestDialog& panel, const std::string& title,
                         std::optional<std::string> text = std::nullopt) {
        auto entry = Entry(panel, title, std::move(text));
        if (!entry) return;
        auto list = List(panel);
        // The list knows only its direct children. A label entry is one of them, but an input's
        // button sits inside its row, so the row is what has to be looked up and scrolled to.
        auto item = entry->Parent() == list.get()
                        ? entry
                        : std::static_pointer_cast<platform::GObject>(entry->Parent()->shared_from_this());
        // Scrolling takes an item index, so the child index is converted first.
        list->ScrollToView(list->ChildIndexToItemIndex(list->GetChildIndex(item.get())));
        GameStart::Step();
        TapOn(entry);
    }
    static std::vector<std::string> ToastTexts() {
        std::vector<std::string> texts;
        for (const auto& toast : Toast::bigTipsList()) texts.push_back(toast->Title());
        return texts;
    }
    // Steps until a toast starting with the text shows; false after the bound.
    static bool WaitForToast(const std::string& prefix, int frameBound = 600) {
        // rfind with position 0 can match only at the start, so this is a prefix test. Failure
        // toasts can thus be awaited without knowing the reason that follows the prefix.
        return GameStart::StepUntil(
                   [&prefix] {
                       for (const auto& text : ToastTexts())
                           if (text.rfind(prefix, 0) == 0) return true;
                       return false;
                   },
                   frameBound) >= 0;
    }
};

TEST_F(TestDialogTest, ThePanelOpensFromThePlayPageWithEveryEntryOnceEachTime) {
    auto panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const auto first = Titles(*panel);
    ASSERT_EQ(first.size(), 32u);
    // The first two titles carry varying text, a version and a seed, so only their beginnings are
    // compared.
    EXPECT_EQ(first[0].rfind("GameVersion:", 0), 0u) << first[0];
    EXPECT_EQ(first[1].rfind("当前模式Torvel,当前种子:", 0), 0u) << "a dealt hand has a seed: " << first[1];
    EXPECT_EQ(first[31], "失败");
    EXPECT_NE(Screenshot::Shoot("debug-panel.png"), nullptr);

    TapControl(*panel, "btnClose");
    Wait(0.5f);
    EXPECT_FALSE(TestDialog::isShowing());
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // The whole list is compared, the seed in the second title included, so the hand must also be
    // the same one as before.
    EXPECT_EQ(Titles(*panel), first) << "rebuilt, not appended to";
}

// The panel hides the table under it, and in landscape its rows take the wider list: an input's
// field runs to the row's right end.
class TestDialogLandscapeTest : public TestDialogTest {
protected:
    // Only the start size differs from the base class; the inherited TearDown still restores the
    // animation time.
    void SetUp() override {
        BaseMaster::IsDebug = true;
        ASSERT_NO_FATAL_FAILURE(StartAt(1920, 1080));
    }
};

TEST_F(TestDialogLandscapeTest, ThePanelIsOpaqueAndItsRowsStretch) {
    auto panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    auto background = panel->contentPane()->FindChild<platform::GGraph>("bg");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->FillColor().a, 255) << "the table does not show through";
    const auto list = List(*panel);
    EXPECT_GT(list->Width(), 1800);
    // Counted so that the field checks cannot pass merely because no row had a field.
    int inputs = 0;
    for (const auto& item : list->Children()) {
        EXPECT_NEAR(item->Width(), list->Width(), 1) << "a row is as wide as the list";
        auto row = std::dynamic_pointer_cast<platform::GComponent>(item);
        auto field = row ? row->GetChild("n2") : nullptr;
        // Rows without a text field are checked for their width only.
        if (!field) continue;
        ++inputs;
        auto back = row->GetChild("inputBg");
        EXPECT_NEAR(back->X() + back->Width(), row->Width(), 1);
        // The field ends 20 units before the row's right edge, while its background above runs all
        // the way to it.
        EXPECT_NEAR(field->X() + field->Width(), row->Width() - 20, 1);
    }
    EXPECT_EQ(inputs, 6);
    EXPECT_NE(Screenshot::Shoot("debug-panel-landscape.png"), nullptr);
}

TEST_F(TestDialogTest, EntriesReachWhatTheyName) {
    auto panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // Tapped twice to show that the slowdown builds up: 0.36 * 10 * 10 = 36. The restoring entry
    // has to undo both steps in one tap.
    TapEntry(*panel, "移动动画放慢10倍");
    TapEntry(*panel, "移动动画放慢10倍");
    EXPECT_FLOAT_EQ(GameUIConst::MOVE_TIME_LONG, 36.0f);
    TapEntry(*panel, "恢复动画速度");
    EXPECT_FLOAT_EQ(GameUIConst::MOVE_TIME_LONG, 0.36f);

    // The switch starts as easy mode is and flips it.
    Modules::Journey::JourneyManager::easyMode = false;
    TapEntry(*panel, "开启简单模式");
    EXPECT_TRUE(Modules::Journey::JourneyManager::easyMode);

    TapEntry(*panel, "评分引导");
    Wait(0.5f);
    EXPECT_FALSE(TestDialog::isShowing()) << "the entry closes the panel";
    EXPECT_TRUE(EvaluateDialog::isShowing());
    EXPECT_NE(Screenshot::Shoot("debug-rating.png"), nullptr);
    for (const auto& error : start.Errors()) ADD_FAILURE() << error;
}

// Numbers typed into the panel: whole numbers in range are taken, anything else only shows a toast.
TEST(TestDialogParseTest, NumbersAreTakenOnlyWholeAndInRange) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Both limits are included (0 and 100 are taken, 101 and -1 are not) and blanks around the
    // number are allowed. Text after the digits refuses the whole input, and twenty nines, too
    // large for an int, must be refused rather than wrap around.
    for (const Case& c :
         {Case{"12", 12}, Case{" 7 ", 7}, Case{"0", 0}, Case{"100", 100}, Case{"101", std::nullopt},
          Case{"-1", std::nullopt}, Case{"", std::nullopt}, Case{"1.5", std::nullopt}, Case{"12abc", std::nullopt},
          Case{"99999999999999999999", std::nullopt}, Case{"abc", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TestDialog::ParseInt(c.text, 0, 100), c.value);
    }
    EXPECT_EQ(TestDialog::ParseFloat("2.5", 0.1f, 100), 2.5f);
    // "0" lies below the minimum of 0.1 and "1e9" above the maximum of 100. "nan" needs care in a
    // range check, because every ordered comparison with it is false.
    for (const char* bad : {"0", "nan", "inf", "1e9", "fast", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(TestDialog::ParseFloat(bad, 0.1f, 100), std::nullopt);
    }
}

TEST_F(TestDialogTest, ABadNumberShowsAToastAndChangesNothing) {
    auto panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const int before = GameDataManager::Instance().GetNewGameCount();
    TapEntry(*panel, "NewGame新局", "lots");
    EXPECT_EQ(GameDataManager::Instance().GetNewGameCount(), before);
    EXPECT_TRUE(TestDialog::isShowing()) << "the panel stays for the text to be put right";
    ASSERT_FALSE(ToastTexts().empty());
    // The same entry with a good number shows that it does work, so the unchanged count above came
    // from the text being refused.
    TapEntry(*panel, "NewGame新局", "9");
    EXPECT_EQ(GameDataManager::Instance().GetNewGameCount(), 9);
}

// Every text on screen with the panel open (its entries, a toast and the language button over the
// page among them) is drawn with no missing glyph.
TEST_F(TestDialogTest, EveryTextOfThePanelHasItsGlyphs) {
    auto panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // The refused text is only a way to get a toast on screen, so that its glyphs are checked as
    // well.
    TapEntry(*panel, "NewGame新局", "lots");
    ASSERT_FALSE(ToastTexts().empty());
    std::vector<std::string> missing;
    int texts = 0;
    // A std::function rather than auto, because the lambda calls itself by name.
    std::function<void(const platform::GObject&)> visit = [&](const platform::GObject& object) {
        if (auto field = dynamic_cast<const platform::GTextField*>(&object)) {
            ++texts;
            if (!field->Layout().MissingGlyphs().empty()) missing.push_back(field->Text());
        }
        // A loader's component is followed through the loader, apart from the children that the
        // component branch below walks.
        if (auto loader = dynamic_cast<const platform::GLoader*>(&object); loader && loader->Component())
            visit(*loader->Component());
        if (auto component = dynamic_cast<const platform::GComponent*>(&object))
            for (const auto& child : component->Children()) visit(*child);
    };
    visit(platform::GRoot::Instance());
    // Guards against a walk that ends early and finds nothing missing because it saw hardly any
    // text.
    EXPECT_GT(texts, 40) << "the walk reaches the panel's entries";
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(TestDialogTest, ARemoteDealFromALoopbackServerIsDealt) {
    LoopbackServer server({{"/deal.json", HttpResponse("200 OK", DealJson())}});
    auto panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    TapEntry(*panel, "加载远程牌局", server.Url("/deal.json"));
    ASSERT_TRUE(WaitForToast("下载成功...")) << ::testing::PrintToString(ToastTexts());
    // The toast only tells that the download succeeded; the dealing has to finish before the hand
    // is saved and compared.
    ASSERT_GE(start.StepUntilSettled(), 0);
    InGameSaveData record;
    Game().Save(record);
    EXPECT_EQ(record.SeedId, RemoteMapHelper::SeedId);
    // These are the codes DealJson gives out: 0 is the very first, the seventh column hides 21 to
    // 26, and 27 lies face up on it.
    EXPECT_EQ(record.T1up, std::vector<int>{0});
    EXPECT_EQ(record.T7, (std::vector<int>{21, 22, 23, 24, 25, 26}));
    EXPECT_EQ(record.T7up, std::vector<int>{27});
}

TEST_F(TestDialogTest, ABrokenRemoteAnswerKeepsTheHand) {
    const std::string deal = DealJson();
    std::string duplicate = deal;
    // The first "[0]" in the text is the tu1 pile. With [1] in its place, card 1 is there twice
    // (t2 holds it too) and card 0 is gone, while the total stays 52.
    duplicate.replace(duplicate.find("[0]"), 3, "[1]");
    // Five answers fail in different ways: an error status, text that is no JSON, a card given
    // twice, a full deck that is already won, and a body one byte over the size limit. The file
    // URL in the loop below is a sixth case, which never goes to this server.
    LoopbackServer server(
        {{"/missing", HttpResponse("404 Not Found", "")},
         {"/text", HttpResponse("200 OK", "no deal here")},
         {"/duplicate", HttpResponse("200 OK", duplicate)},
         {"/won", HttpResponse("200 OK", FoundationsJson({SuitUpTo(0, 13), SuitUpTo(1, 13), SuitUpTo(2, 13),
                                                         SuitUpTo(3, 13)}))},
         {"/large", HttpResponse("200 OK", std::string(RemoteMapHelper::MaxResponseBytes + 1, ' '))}});
    const int wins = GameDataManager::Instance().GetWinGameCount();
    for (const std::string& url : {server.Url("/missing"), server.Url("/text"), server.Url("/duplicate"),
                                   server.Url("/won"), server.Url("/large"), std::string("file:///etc/hostname")}) {
        SCOPED_TRACE(url);
        // Taken anew in each round, before the panel opens, as the state the refused deal has to
        // leave alone.
        const std::string board = Board();
        auto panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        TapEntry(*panel, "加载远程牌局", url);
        EXPECT_TRUE(WaitForToast("下载远程游戏失败\n")) << ::testing::PrintToString(ToastTexts());
        // Lets time pass after the toast, so that a deal or a win arriving late would still be
        // noticed.
        Wait(2);
        EXPECT_EQ(Board(), board);
        EXPECT_EQ(State(), EGameState::Idle);
        EXPECT_EQ(GameDataManager::Instance().GetWinGameCount(), wins) << "no win counted";
    }
}

// Quitting ends the routines; one still waiting for a deal from a server that never answers gives up
// the fetch at once instead of waiting out its ten-second timeout.
TEST_F(TestDialogTest, QuittingWhileARemoteDealIsFetchedDoesNotWaitForTheAnswer) {
    SilentServer server;
    auto panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    TapEntry(*panel, "加载远程牌局", server.Url("/deal.json"));
    // Makes sure the fetch is really under way; stopping the routines before the request went out
    // would not test the waiting.
    ASSERT_TRUE(server.WaitForRequests(1));
    const auto began = std::chrono::steady_clock::now();
    platform::Routines::Instance().StopAll();
    const auto took = std::chrono::steady_clock::now() - began;
    // Half the ten-second timeout: far more than an immediate stop needs, yet short enough to
    // catch one that waits.
    EXPECT_LT(took, std::chrono::seconds(5)) << "waited for the fetch's timeout";
    // The server must also see the connection close, so the request is really dropped and not left
    // running unobserved.
    EXPECT_TRUE(server.WaitForHangUps(1));
}

TEST(RemoteMapHelperTest, PilesAreTakenOnlyAsTheWholeDeckOnce) {
    struct Case {
        const char* name;
        std::string json;
        bool taken;
    };
    std::string deal = DealJson();
    // Works on a copy of the good deal and changes the first match only. The text to replace must
    // occur in it, since std::string::replace throws when find returns npos.
    auto replaced = [&deal](const std::string& from, const std::string& to) {
        std::string text = deal;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Each refused case breaks one rule. By the formula for codes, 4 is the two of suit 0, so {4}
    // lacks its Ace and {0, 4} has the Ace on top; 5 is the two of suit 1, so {5, 0} mixes suits;
    // 8 is the three of suit 0, so {8, 0} skips the two. Empty foundations, a lone Ace and suits
    // built part of the way are fine.
    for (const Case& c :
         {Case{"whole deck", deal, true}, Case{"no face-up list for column 3", DealJson(false), true},
          Case{"a card twice", replaced("[0]", "[1]"), false}, Case{"a code past 51", replaced("[0]", "[52]"), false},
          Case{"a negative code", replaced("[0]", "[-1]"), false},
          Case{"a card missing", replaced("\"tu1\":[0],", ""), false},
          Case{"a pile that is no list", replaced("[0]", "0"), false},
          Case{"a code that is no number", replaced("[0]", "[\"0\"]"), false}, Case{"not JSON", "{\"t1\":", false},
          Case{"a list, not an object", "[1,2,3]", false},
          Case{"foundations started, each one suit from its Ace",
               FoundationsJson({SuitUpTo(0, 3), {}, SuitUpTo(2, 1), SuitUpTo(3, 12)}), true},
          Case{"every card on the foundations, a won board", FoundationsJson({SuitUpTo(0, 13), SuitUpTo(1, 13),
                                                                              SuitUpTo(2, 13), SuitUpTo(3, 13)}),
               false},
          Case{"all 52 cards on one foundation", FoundationsJson({[] {
                   std::vector<int> all;
                   // Descending, so the Aces end up at the bottom. The deck is complete, and what
                   // is wrong is four suits sharing one pile.
                   for (int code = 51; code >= 0; --code) all.push_back(code);
                   return all;
               }()}),
               false},
          Case{"a foundation without its Ace", FoundationsJson({{4}}), false},
          Case{"a foundation of two suits", FoundationsJson({{5, 0}}), false},
          Case{"a foundation given bottom first", FoundationsJson({{0, 4}}), false},
          Case{"a foundation skipping a rank", FoundationsJson({{8, 0}}), false}}) {
        SCOPED_TRACE(c.name);
        // New for each case, so that cards from an earlier case cannot make a refused one look
        // complete. The parser reaches it through the pointer in param.
        InGameSaveData record;
        GameStartParam param{WinCondition{}, &record, EGameMode::Classic};
        std::string reason;
        EXPECT_EQ(RemoteMapHelper::TryParseJson(c.json, param, reason), c.taken) << reason;
        // Ties the record to the result: a refusal must not leave a full deck behind in it, even
        // where the JSON held all 52 cards, as the won board does.
        EXPECT_EQ(record.HasFullDeck(), c.taken);
        if (!c.taken) {
            // A refusal has to come with a reason.
            EXPECT_FALSE(reason.empty());
        }
    }
    // A missing face-up list leaves its pile empty.
    InGameSaveData record;
    GameStartParam param{WinCondition{}, &record, EGameMode::Classic};
    std::string reason;
    ASSERT_TRUE(RemoteMapHelper::TryParseJson(DealJson(false), param, reason));
    EXPECT_TRUE(record.T3up.empty());
}

TEST_F(TestDialogTest, DenyInThePrivacyDialogQuitsOnTheNextFrame) {
    auto panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    TapEntry(*panel, "隐私弹窗");
    Wait(0.5f);
    auto privacy = Showing<PrivacyDialog>();
    ASSERT_NE(privacy, nullptr);
    EXPECT_NE(Screenshot::Shoot("debug-privacy.png"), nullptr);
    auto deny = privacy->contentPane()->GetChild("Button_Deny");
    ASSERT_NE(deny, nullptr);
    TapOn(deny);
    EXPECT_FALSE(privacy->isOpen()) << "closed by the click";
    EXPECT_FALSE(platform::App::Instance().QuitRequested()) << "not from inside the click";
    // The request to quit is expected one frame after the click, so the two checks above must run
    // before this step and the last one after it.
    GameStart::Step();
    EXPECT_TRUE(platform::App::Instance().QuitRequested());
}

}  // namespace
