/*
 * Runs the Journey's dialogs inside a started game: the tests tap buttons, step frames, then check
 * which screens show, what they hold and which events were sent. They work on shared static data
 * of the manager, so progress is written before a screen opens and reset where a test loops over
 * several rounds. TakeEvents empties the event record, which is why it is called just before the
 * tap under test: the lists are compared whole, order included. Most dialogs are stepped for some
 * frames after opening or closing before they are checked. Two derived fixtures repeat parts of
 * this in other languages and on a landscape screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "JourneyScreenFixture.h"
#include "core/config/LanguageRow.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/GTextField.h"
#include "support/ShippedConfig.h"
#include "support/TextWords.h"
#include "ui/journey/JourneyActivityFinishUI.h"
#include "ui/journey/JourneyActivityTipUI.h"
#include "ui/journey/JourneyCollectionItemTipUI.h"
#include "ui/journey/JourneyCollectionUI.h"

namespace {

using namespace Modules::Journey::UI;

class JourneyDialogsTest : public JourneyScreenFixture {
protected:
    // Writes the pieces straight into the manager's data, in the given order and without looking
    // for duplicates. The 0 stands where the finished screen's test puts the global level. The
    // album test calls this before it opens the map; after Grant(3, {22, 23}) the album lists 23
    // before 22.
    static void Grant(int activityId, std::initializer_list<int> pieces) {
        auto& progress = Manager::journeyData.journeyActivityDataMap[activityId];
        for (int piece : pieces) progress.getCollectionItemDataList.push_back({piece, 0});
    }
    // The list need not hold an object for each of its items, so the item index is first turned
    // into a child index. A negative one, from a missing list or an item without an object, gives
    // null before the list is used. Scroll the item into view and step a frame before calling.
    static std::shared_ptr<platform::GComponent> EntryOf(JourneyCollectionUI& screen, int index) {
        auto list = screen.contentPane()->FindChild<platform::GList>("n31");
        const int child = list ? list->ItemIndexToChildIndex(index) : -1;
        return child < 0 ? nullptr : std::dynamic_pointer_cast<platform::GComponent>(list->GetChildAt(child));
    }
};

// Both rounds run in one game, so each resets the flag and drops older events first. Either answer
// has to close the tip and mark it as shown, but only the start button may open the map.
TEST_F(JourneyDialogsTest, TheNewActivityTipShowsOnceAndItsStartOpensTheMap) {
    for (const bool startIt : {false, true}) {
        SCOPED_TRACE(startIt ? "start" : "later");
        Progress().haveShowActivityTip = false;
        auto& tools = GameStart::Page()->gamePanelRef()->ToolsArea;
        TakeEvents();
        TapOn(tools->button_Journey);
        GameStart::Step(30);
        auto tip = Open<JourneyActivityTipUI>();
        ASSERT_NE(tip, nullptr);
        // The tip is a window over the main page, so a window_show is expected and no page_close.
        // The map must not have opened behind it yet.
        EXPECT_EQ(TakeEvents(), (Events{"button_click eb_key1=main_journey eb_key2=0",
                                        "window_show eb_key1=journey_open eb_key2=main_page"}));
        EXPECT_FALSE(MainUI::isShowing());
        auto name = std::dynamic_pointer_cast<platform::GTextField>(tip->contentPane()->GetChild("nameText"));
        EXPECT_FALSE(name->Text().empty());
        TapOn(tip->contentPane()->GetChild(startIt ? "n6" : "n8"));
        GameStart::Step(40);
        EXPECT_FALSE(JourneyActivityTipUI::isShowing());
        EXPECT_TRUE(Progress().haveShowActivityTip);
        EXPECT_EQ(MainUI::isShowing(), startIt);
        // The map is announced before the tip closes, so the tip's window_close already names
        // journey_mainpage. After the later button no page changes, and the same field names
        // main_page.
        const Events started = {"button_click eb_key1=journey_start",
                                "page_show eb_key1=journey_mainpage eb_key2=journey_open",
                                "window_close eb_key1=journey_open eb_key2=journey_mainpage"};
        const Events later = {"button_click eb_key1=journey_later",
                              "window_close eb_key1=journey_open eb_key2=main_page"};
        EXPECT_EQ(TakeEvents(), startIt ? started : later);
        if (startIt) Managers::UI::Utils::DialogManager::instance().CloseDialog<MainUI>();
    }
    // Each error that start has gathered becomes a failure of its own without ending the test. An
    // ASSERT that fails earlier returns from the test, and this loop is then not reached.
    for (const auto& e : start.Errors()) ADD_FAILURE() << e;
}

// The Journey on a device in another language than English.
class JourneyLanguageTest : public JourneyScreenFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // Replaces the inherited SetUp instead of adding to it, so the game starts once, directly in
    // the language of the parameter.
    void SetUp() override { Start(1080, 1920, GetParam()); }

    // The texts the language table holds in the language.
    static std::set<std::string> LanguageTexts(const std::string& language) {
        // Find gives null for a row without the language, and such a row adds nothing. Equal texts
        // of several rows merge, which does no harm because the test only asks whether a text is
        // in the table.
        std::set<std::string> texts;
        for (const auto& row : LoadShippedTable<std::vector<LanguageRow>>("language_config"))
            if (const std::string* text = row.Find(language)) texts.insert(*text);
        return texts;
    }
    // The shown texts of the fields in the component, by their names.
    static void ShownTexts(const platform::GComponent& component,
                           std::vector<std::pair<std::string, std::string>>& out) {
        // Walks the tree depth first. A text field is recorded and not entered, a nested component
        // is entered, and other objects add nothing. Visibility is not asked, so hidden fields are
        // listed too. Pairs in a vector keep fields of different components that share a name.
        for (const auto& child : component.Children()) {
            if (auto field = std::dynamic_pointer_cast<platform::GTextField>(child))
                out.emplace_back(child->Name(), field->ShownText());
            else if (auto nested = std::dynamic_pointer_cast<platform::GComponent>(child))
                ShownTexts(*nested, out);
        }
    }
};

// Compares the texts as wholes: one put together from a table text and a number would not be found
// in the set and would fail.
TEST_P(JourneyLanguageTest, TheNewActivityTipReadsEntirelyInTheLanguage) {
    Progress().haveShowActivityTip = false;
    TapOn(GameStart::Page()->gamePanelRef()->ToolsArea->button_Journey);
    GameStart::Step(30);
    auto tip = Open<JourneyActivityTipUI>();
    ASSERT_NE(tip, nullptr);
    const auto texts = LanguageTexts(GetParam());
    std::vector<std::pair<std::string, std::string>> shown;
    ShownTexts(*tip->contentPane(), shown);
    // Counts the texts really compared. Without it the test would pass when the fields are blank,
    // since texts without words are skipped.
    int read = 0;
    for (const auto& [name, text] : shown) {
        if (!TextWords::HasWords(text)) continue;
        ++read;
        EXPECT_TRUE(texts.contains(text))
            << name << " shows \"" << text << "\", not a text in \"" << GetParam() << "\"";
    }
    // Its title, the activity's name and description, and both buttons.
    EXPECT_GE(read, 5);
    for (const auto& e : start.Errors()) ADD_FAILURE() << e;
}

// The lambda makes the language the suffix of the test's name. GoogleTest accepts only letters,
// digits and underscores there, so a code with a hyphen would need another name.
INSTANTIATE_TEST_SUITE_P(Languages, JourneyLanguageTest, ::testing::Values("fr", "ar"),
                         [](const ::testing::TestParamInfo<std::string>& language) { return language.param; });

TEST_F(JourneyDialogsTest, TheCollectionGroupsActivitiesByYearNewestFirst) {
    Grant(3, {22, 23});
    Grant(5, {64});
    auto map = OpenMap();
    ASSERT_NE(map, nullptr);
    TakeEvents();
    TapOn(map->contentPane()->GetChild("n3"));
    GameStart::Step(30);
    auto screen = Open<JourneyCollectionUI>();
    ASSERT_NE(screen, nullptr);
    const std::string total = "3";  // the pieces granted above
    EXPECT_EQ(TakeEvents(), (Events{"button_click eb_key1=journey_collection eb_key2=" + total,
                                    "page_close eb_key1=journey_mainpage eb_key2=journey_collection",
                                    "page_show eb_key1=journey_collection eb_key2=journey_mainpage"}));
    // Every activity of 2026 has started by 27 December; none of 2027 has, and none holds pieces.
    EXPECT_EQ(screen->ShownActivityIds(), (std::vector<int>{5, 4, 3, 2}));
    // The expected parts of one entry, by its index in the list. The four activities belong to one
    // year, so only index 0 has the header. Index 2 is activity 3 with its two pieces; activities
    // 4 and 2, at the indexes 1 and 3, keep an entry but show neither a name nor paintings.
    struct Case {
        int index;
        bool header, name, separator;
        int paintings;
    };
    for (const Case& c : {Case{0, true, true, true, 1}, Case{1, false, false, false, 0}, Case{2, false, true, false, 2},
                          Case{3, false, false, false, 0}}) {
        SCOPED_TRACE(c.index);
        auto list = screen->contentPane()->FindChild<platform::GList>("n31");
        // Brings the entry to the top of the list; the frame after it lets the list build the
        // object that EntryOf looks for.
        list->ScrollToView(c.index, false, true);
        GameStart::Step();
        auto entry = EntryOf(*screen, c.index);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetChild("n17")->Visible(), c.header);
        EXPECT_EQ(entry->GetChild("n21")->Visible(), c.name);
        EXPECT_EQ(entry->GetChild("n29")->Visible(), c.separator);
        EXPECT_EQ(entry->FindChild<platform::GList>("n30")->NumItems(), c.paintings);
    }
    EXPECT_FALSE(screen->contentPane()->GetChild("emptyAlbum")->Visible()) << "pieces are shown";
    // Back and forth, then a painting: one display tip, over both blurred screens.
    auto list = screen->contentPane()->FindChild<platform::GList>("n31");
    // Scrolling away and back makes the list render its entries again. If that added a second tap
    // handler to a painting, the exact event list below would show a second click or window.
    list->ScrollToView(3);
    GameStart::Step();
    list->ScrollToView(2, false, true);
    GameStart::Step();
    // Looked up again after scrolling, because the list may show the entry in another object than
    // before.
    auto paintings = EntryOf(*screen, 2)->FindChild<platform::GList>("n30");
    auto painting = std::dynamic_pointer_cast<platform::GComponent>(paintings->GetChildAt(0));
    ASSERT_NE(painting, nullptr);
    TakeEvents();
    TapOn(painting->GetChild("frame"));
    GameStart::Step(20);
    auto tip = Open<JourneyCollectionItemTipUI>();
    ASSERT_NE(tip, nullptr);
    const std::string piece = "23";  // activity 3's first painting, the newest piece first
    EXPECT_EQ(TakeEvents(), (Events{"button_click eb_key1=journey_collection_piccheck eb_key2=" + piece,
                                    "window_show eb_key1=journey_picshow eb_key2=journey_collection"}));
    // The map stays open under the album although its page_close was sent, so the blur has to
    // reach both screens and leave both when the tip closes.
    EXPECT_TRUE(screen->contentPane()->Filter().has_value());
    EXPECT_TRUE(map->contentPane()->Filter().has_value());
    TapOn(tip->contentPane()->GetChild("n11"));
    GameStart::Step(30);
    EXPECT_FALSE(JourneyCollectionItemTipUI::isShowing());
    EXPECT_FALSE(screen->contentPane()->Filter().has_value());
    EXPECT_FALSE(map->contentPane()->Filter().has_value());
    TapOn(screen->contentPane()->GetChild("n6"));
    GameStart::Step(30);
    EXPECT_FALSE(JourneyCollectionUI::isShowing());
    EXPECT_TRUE(MainUI::isShowing());
    // Read once after two taps, so it also fixes their order: the tip's two events, then the
    // album's three. The total is still 3, as looking at a piece changes no count.
    EXPECT_EQ(TakeEvents(), (Events{"button_click eb_key1=journey_collection_picok eb_key2=" + piece,
                                    "window_close eb_key1=journey_picshow eb_key2=journey_collection",
                                    "button_click eb_key1=journey_collection_back eb_key2=" + total,
                                    "page_close eb_key1=journey_collection eb_key2=journey_mainpage",
                                    "page_show eb_key1=journey_mainpage eb_key2=journey_collection"}));
    for (const auto& e : start.Errors()) ADD_FAILURE() << e;
}

// Before the first piece the album holds only the year headers of the started activities: empty
// frames below them show what will fill it.
TEST_F(JourneyDialogsTest, AnAlbumWithoutPiecesShowsEmptyFrames) {
    auto map = OpenMap();
    ASSERT_NE(map, nullptr);
    auto screen = JourneyCollectionUI::OpenDialog();
    GameStart::Step(30);
    ASSERT_NE(screen, nullptr);
    // The list does have entries here, so what brings up the empty frames is the lack of pieces
    // and not an empty list.
    ASSERT_FALSE(screen->ShownActivityIds().empty());
    auto empty = screen->contentPane()->GetChild("emptyAlbum");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Visible());
    for (const auto& e : start.Errors()) ADD_FAILURE() << e;
}

TEST_F(JourneyDialogsTest, TheFinishedScreenListsTheActivitysPiecesAndLeadsOn) {
    // The get and back buttons both return to the map and differ only in their click event. The
    // collection button names the album as the next page, while the map stays open beneath it.
    const struct {
        const char* button;
        Events events;
    } cases[] = {
        {"getButton",
         {"button_click eb_key1=journey_done_get", "page_close eb_key1=journey_welldone eb_key2=journey_mainpage",
          "page_show eb_key1=journey_mainpage eb_key2=journey_welldone"}},
        {"backButton",
         {"button_click eb_key1=journey_done_close", "page_close eb_key1=journey_welldone eb_key2=journey_mainpage",
          "page_show eb_key1=journey_mainpage eb_key2=journey_welldone"}},
        {"collectionButton",
         {"button_click eb_key1=journey_done_collect", "page_close eb_key1=journey_welldone eb_key2=journey_collection",
          "page_show eb_key1=journey_collection eb_key2=journey_welldone"}},
    };
    for (const auto& c : cases) {
        const char* button = c.button;
        SCOPED_TRACE(button);
        // Level 121 is one past the last level, 120. The rounds share the progress, so the pieces
        // are cleared first; otherwise the second round would list 40 instead of 20.
        Progress().currentLevel = 121;
        Progress().getCollectionItemDataList.clear();
        // The levels 3, 9, 15 and so on up to 117 make (117 - 3) / 6 + 1 = 20 pieces, the number
        // expected in the list below.
        for (int level = 3; level <= 120; level += 6)
            Progress().getCollectionItemDataList.push_back({PieceOf(level), Global(level)});
        auto map = OpenMap();
        ASSERT_NE(map, nullptr);
        Manager::dialogs->OpenActivityFinish();
        GameStart::Step(20);
        auto finish = Open<JourneyActivityFinishUI>();
        ASSERT_NE(finish, nullptr);
        TakeEvents();
        EXPECT_EQ(finish->contentPane()->FindChild<platform::GList>("n60")->NumItems(), 20);
        TapOn(finish->contentPane()->GetChild(button));
        GameStart::Step(30);
        EXPECT_FALSE(JourneyActivityFinishUI::isShowing());
        EXPECT_TRUE(MainUI::isShowing());
        EXPECT_EQ(JourneyCollectionUI::isShowing(), std::string(button) == "collectionButton");
        EXPECT_EQ(TakeEvents(), c.events);
        // Comes after the events are compared, so those of the clean-up stay out of this round;
        // the next round drops them before its tap. Closing the map lets that round open it anew.
        Managers::UI::Utils::DialogManager::instance().CloseDialog<JourneyCollectionUI>();
        map->Close();
        GameStart::Step(30);
    }
    for (const auto& e : start.Errors()) ADD_FAILURE() << e;
}

// A box on the UI root: left, top, right, bottom.
std::array<float, 4> RootBox(const platform::GObject& object) {
    // Maps two opposite corners and sorts them, so left stays below right and top below bottom
    // even when an axis is mirrored on the way to the root.
    const platform::Vec2 a = object.LocalToGlobal({0, 0});
    const platform::Vec2 b = object.LocalToGlobal({object.Width(), object.Height()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

class JourneyLandscapeDialogsTest : public JourneyDialogsTest {
protected:
    // Takes the place of the inherited SetUp, so the screen is landscape from the start and not
    // turned later.
    void SetUp() override { Start(1920, 1080); }
};

// On a landscape screen the tip is whole on the screen, and the finished screen's buttons lie
// below its pictures, all inside the screen.
TEST_F(JourneyLandscapeDialogsTest, TheTipAndTheFinishedScreenFitTheScreen) {
    const auto& root = platform::GRoot::Instance();
    // Allows half a unit on each side, so that rounding in the layout does not count as being cut
    // off.
    const auto onScreen = [&](const std::array<float, 4>& box) {
        return box[0] >= -0.5f && box[1] >= -0.5f && box[2] <= root.Width() + 0.5f && box[3] <= root.Height() + 0.5f;
    };
    auto tip = JourneyActivityTipUI::OpenDialog();
    GameStart::Step(30);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(onScreen(RootBox(*tip->contentPane()))) << "the tip is not cut";
    tip->Close();
    GameStart::Step(30);

    auto finished = JourneyActivityFinishUI::OpenDialog();
    GameStart::Step(30);
    ASSERT_NE(finished, nullptr);
    const auto pictures = RootBox(*finished->contentPane()->GetChild("n60"));
    for (const char* button : {"getButton", "collectionButton"}) {
        const auto box = RootBox(*finished->contentPane()->GetChild(button));
        EXPECT_TRUE(onScreen(box)) << button;
        // The vertical axis grows downwards: a button is below the pictures when its top edge is
        // at or past their bottom edge.
        EXPECT_GE(box[1], pictures[3]) << button << " lies below the pictures";
    }
    for (const auto& e : start.Errors()) ADD_FAILURE() << e;
}

}  // namespace
