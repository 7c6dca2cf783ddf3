/*
 * Opens the Journey's map at chosen levels and checks its list of segments, its header, its layout
 * in both orientations and its animations. The list runs from the end at index 0 down to the start
 * at index 20, so a smaller scroll position means a higher level. Progress, and for a fresh win
 * the pending unlock values, are written to the manager before the map opens. The animation tests
 * then open it with OpenMap(1) and step frame by frame until the manager's values return to 0.
 * Positions are compared as boxes on the UI root, and one test reads pixels of a screenshot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "JourneyScreenFixture.h"
#include "support/Screenshot.h"
#include "game/control/LevelManager.h"
#include "platform/engine/Screen.h"
#include "platform/gui/GImage.h"
#include "platform/gui/GProgressBar.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/GTextField.h"
#include "ui/journey/JourneyCollectionItemTipUI.h"
#include "ui/journey/JourneyCollectionItemUnlockTipUI.h"
#include "ui/journey/JourneyCollectionUI.h"

namespace {

using Modules::Journey::UI::JourneyCollectionItemTipUI;
using Modules::Journey::UI::JourneyCollectionItemUnlockTipUI;
using Modules::Journey::UI::JourneyCollectionUI;

class JourneyMapTest : public JourneyScreenFixture {
protected:
    static float ScrollPos(MainUI& map) { return map.ScrollView()->GetScrollPane()->PosY(); }
    // The fill of one line in a segment. An item without a segment gives -1, which no expected
    // fill equals, so the comparison fails instead of the test crashing.
    static float Fill(MainUI& map, int index, int line) {
        auto* segment = map.SegmentOf(ItemOf(map, index).get());
        return segment ? segment->Lines().at(line)->FillAmount() : -1;
    }
    static std::shared_ptr<platform::GObject> ChildOf(MainUI& map, const char* path) {
        return map.contentPane()->GetChildByPath(path);
    }
    // Records the win of level `level - 1` as the manager leaves it for the map.
    static void Won(int level, bool withPiece) {
        // A level other than 0 in unlockLevel makes the map grow its line to that level on
        // opening, and unlockCollectionId makes it fly the piece first; both are 0 again when
        // done. The piece belongs to the level just won, so with withPiece, level - 1 has to be
        // one that grants a piece: Won(10, true) grants that of level 9.
        Progress().currentLevel = level;
        Manager::journeyData.unlockLevel = level;
        if (!withPiece) return;
        Manager::journeyData.unlockCollectionId = PieceOf(level - 1);
        Progress().getCollectionItemDataList.push_back({PieceOf(level - 1), Global(level - 1)});
    }
};

TEST_F(JourneyMapTest, TheListCoversTheActivityAndScrollsToTheCurrentLevel) {
    struct Case {
        int level;
        const char* where;
    };
    // Kept across the rounds, so the order of the cases matters: level 4 has to be measured before
    // level 7 is compared with it.
    float posAt4 = -1, posAtStart = -1;
    for (const Case& c :
         {Case{1, "start"}, Case{4, "first middle"}, Case{7, "upper half"}, Case{117, "end"}, Case{121, "finished"}}) {
        SCOPED_TRACE(c.where);
        Progress().currentLevel = c.level;
        auto map = OpenMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->ShowNodeNumber(), 21);
        // Each segment between the ends holds six levels: 4 to 9 lie at index 19, 10 to 15 at 18,
        // and 112 to 117 at 1. That leaves 118 to 120 for index 0 and 1 to 3 for index 20.
        EXPECT_EQ(map->IndexOfLevel(4), 19);
        EXPECT_EQ(map->IndexOfLevel(117), 1);
        auto button = std::dynamic_pointer_cast<platform::GComponent>(ChildOf(*map, "startButton"));
        // The levels end at 120, so at 121 the button is hidden, yet its title is still expected
        // to read "Level 121".
        EXPECT_EQ(button->Visible(), c.level <= 120);
        EXPECT_EQ(button->FindChild<platform::GTextField>("title")->ShownText(), "Level " + std::to_string(c.level));
        const float pos = ScrollPos(*map);
        if (c.level == 1) posAtStart = pos;
        if (c.level == 4) posAt4 = pos;
        if (c.level == 1) {
            EXPECT_GT(pos, 0) << "the start segment is at the bottom";
        } else if (c.level == 7) {
            // Levels 4 and 7 share the segment at index 19, but 7 lies in its upper half, so the
            // list stands UpperHalfScroll further up, which is a smaller position.
            EXPECT_FLOAT_EQ(pos, posAt4 - MainUI::UpperHalfScroll);
        } else if (c.level >= 117) {
            EXPECT_FLOAT_EQ(pos, 0);
        }
        if (c.level == 121) {
            auto end = ItemOf(*map, 0);
            ASSERT_NE(end, nullptr);
            for (int node = 0; node < 3; ++node) EXPECT_EQ(StateOf(*end, node), "done");
            EXPECT_FLOAT_EQ(Fill(*map, 0, 1), 1);
            EXPECT_FLOAT_EQ(Fill(*map, 0, 2), 0.5f);
        }
        map->Close();
        GameStart::Step(30);
    }
    EXPECT_GT(posAtStart, posAt4);
    for (const auto& e : start.Errors()) ADD_FAILURE() << e;
}

TEST_F(JourneyMapTest, TheStartButtonAndTheCurrentNodeDealTheLevel) {
    for (const bool byNode : {false, true}) {
        SCOPED_TRACE(byNode ? "node" : "start button");
        // Puts the mode back for each round; otherwise the second round would find Journey left
        // over from the first, and the check of the mode would prove nothing.
        LevelManager::Instance().ChangeGameMode(EGameMode::Classic);
        Progress().currentLevel = 5;
        TakeEvents();
        auto map = OpenMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(TakeEvents(), (Events{"button_click eb_key1=main_journey eb_key2=0",
                                        "page_close eb_key1=main_page eb_key2=journey_mainpage",
                                        "page_show eb_key1=journey_mainpage eb_key2=main_page"}));
        // Index 19 begins with level 4, so at level 5 its nodes 0, 1 and 2 are the levels 4, 5 and
        // 6: won, current and locked.
        auto segment = ItemOf(*map, 19);
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(StateOf(*segment, 0), "done");
        EXPECT_EQ(StateOf(*segment, 1), "now");
        EXPECT_EQ(StateOf(*segment, 2), "lock");
        // Taps on won and locked levels do nothing.
        TapOn(segment->GetChild("node0"));
        TapOn(segment->GetChild("node2"));
        ASSERT_TRUE(MainUI::isShowing());
        EXPECT_EQ(TakeEvents(), Events{}) << "won and locked levels send nothing";
        TapOn(byNode ? segment->GetChild("node1") : ChildOf(*map, "startButton"));
        EXPECT_FALSE(MainUI::isShowing());
        EXPECT_EQ(TakeEvents(), (Events{byNode ? "button_click eb_key1=journey_currentlevel"
                                               : "button_click eb_key1=journey_bottomlevel",
                                        "page_close eb_key1=journey_mainpage eb_key2=journey_playpage",
                                        "page_show eb_key1=journey_playpage eb_key2=journey_mainpage"}));
        EXPECT_EQ(LevelManager::Instance().GetGameMode(), EGameMode::Journey);
        // Compared as an optional, so a missing seed fails as well as a wrong one.
        EXPECT_EQ(LevelManager::Instance().GetSeedId(),
                  std::optional<std::string>(Manager::journeyLevelRecorderMap.at(Global(5)).seedId));
        // Lets the dealt level come to rest before the next round opens the map. A negative result
        // means that it did not settle.
        ASSERT_GE(start.StepUntilSettled(), 0);
    }
    for (const auto& e : start.Errors()) ADD_FAILURE() << e;
}

TEST_F(JourneyMapTest, TheHeaderShowsTheNextPieceAndTheProgressTowardIt) {
    struct Case {
        int level;
        bool shown;
        // The bar runs from the last piece's level to the next one's and counts won levels. At
        // level 7 the pieces around it are at 3 and 9: max is 9 - 3 = 6 and value is 7 - 1 - 3 =
        // 3. At level 10 the piece of 9 is won and the count starts again at 0.
        float max, value;
    };
    // Pieces at the levels 3, 9, 15, ...; none after the last level.
    for (const Case& c : {Case{1, false, 0, 0}, Case{2, true, 3, 1}, Case{7, true, 6, 3}, Case{9, true, 6, 5},
                          Case{10, true, 6, 0}, Case{121, false, 0, 0}}) {
        SCOPED_TRACE(c.level);
        Progress().currentLevel = c.level;
        auto map = OpenMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->HeaderBadge().Object()->Visible(), c.shown);
        EXPECT_EQ(map->ProgressBar()->Visible(), c.shown);
        EXPECT_EQ(ChildOf(*map, "nextLabel")->Visible(), c.shown) << "the caption goes with its badge";
        if (c.shown) {
            EXPECT_FLOAT_EQ(map->ProgressBar()->Max(), c.max);
            EXPECT_FLOAT_EQ(map->ProgressBar()->Value(), c.value);
        }
        // Closed and stepped away so that the next case opens a map that reads the new level.
        map->Close();
        GameStart::Step(30);
    }
}

// A box on the UI root: left, top, right, bottom.
std::array<float, 4> RootBox(const platform::GObject& object) {
    // Turns two opposite corners into root coordinates and sorts them, so boxes of objects with
    // different parents can be compared directly.
    const platform::Vec2 a = object.LocalToGlobal({0, 0});
    const platform::Vec2 b = object.LocalToGlobal({object.Width(), object.Height()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
// Half a unit of slack on each side absorbs rounding in the layout.
bool Inside(const std::array<float, 4>& inner, const std::array<float, 4>& outer) {
    return inner[0] >= outer[0] - 0.5f && inner[1] >= outer[1] - 0.5f && inner[2] <= outer[2] + 0.5f &&
           inner[3] <= outer[3] + 0.5f;
}
// The comparisons are strict, so boxes that only touch along an edge do not overlap.
bool Overlap(const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

// In both orientations the path takes the whole height between the header and the screen's bottom
// edge (in portrait, the start button's footer), and at level 1 the start flag is whole in view,
// off the start button; the album's caption sits under its icon, inside the button.
void ExpectTheMapUsesTheScreen(Modules::Journey::UI::JourneyMainUI& map, bool portrait) {
    // Expects a map opened at level 1, since the start segment has to be in view for its flag to
    // be measured. A failed ASSERT in here leaves only this function; the calling test goes on.
    const auto& root = platform::GRoot::Instance();
    const auto list = RootBox(*map.ScrollView());
    const auto header = RootBox(*map.contentPane()->GetChild("header"));
    EXPECT_NEAR(list[1], header[3], 0.5f) << "the path begins under the header";
    const auto footer = map.contentPane()->GetChild("footer");
    // Landscape may do without a footer, so it is read only for portrait, after this check has
    // made sure that it exists.
    ASSERT_TRUE(footer || !portrait) << "portrait keeps a footer for the start button";
    const float bottom = portrait ? RootBox(*footer)[1] : root.Height();
    EXPECT_NEAR(list[3], bottom, 0.5f) << "the path reaches down to the bottom";
    EXPECT_NEAR(list[0], (root.Width() - map.ScrollView()->Width()) / 2, 0.5f) << "centred";

    auto start = map.contentPane()->GetChild("startButton");
    // The start segment is the last item, 21 - 1 = 20. Its item index has to be turned into a
    // child index, as the list need not hold an object for each item.
    auto flag = map.ScrollView()->GetChildAt(map.ScrollView()->ItemIndexToChildIndex(map.ShowNodeNumber() - 1));
    ASSERT_NE(flag, nullptr);
    auto flagText = std::dynamic_pointer_cast<platform::GComponent>(flag)->GetChild("flagText");
    EXPECT_TRUE(Inside(RootBox(*flagText), list)) << "START is not cut";
    EXPECT_FALSE(Overlap(RootBox(*flagText), RootBox(*start))) << "START is not under the start button";

    auto album = std::dynamic_pointer_cast<platform::GComponent>(map.contentPane()->GetChild("n3"));
    const auto button = RootBox(*album), icon = RootBox(*album->GetChild("icon"));
    const auto caption = RootBox(*album->GetChild("title"));
    EXPECT_TRUE(Inside(caption, button) && Inside(icon, button));
    EXPECT_LE(icon[3], caption[1]) << "the caption lies below the icon";
}

TEST_F(JourneyMapTest, ThePathFillsThePortraitScreen) {
    Progress().currentLevel = 1;
    auto map = OpenMap();
    ASSERT_NE(map, nullptr);
    ExpectTheMapUsesTheScreen(*map, true);
}

// Turned while it is open, the map lays itself out as one opened in the new orientation.
TEST_F(JourneyMapTest, TurningTheScreenLaysTheMapOutAnew) {
    Progress().currentLevel = 1;
    auto map = OpenMap();
    ASSERT_NE(map, nullptr);
    // The map stays open through both turns, and the few frames after each let the new size reach
    // the layout.
    platform::Screen::SetSize(1920, 1080);
    GameStart::Step(5);
    // Without this check a turn that never arrived would show up only as confusing layout failures
    // below.
    ASSERT_EQ(platform::GRoot::Instance().Width(), 1920);
    ExpectTheMapUsesTheScreen(*map, false);
    platform::Screen::SetSize(1080, 1920);
    GameStart::Step(5);
    ExpectTheMapUsesTheScreen(*map, true);
}

class JourneyLandscapeMapTest : public JourneyMapTest {
protected:
    // Starts the game in landscape in place of the inherited SetUp, so the map's first layout is
    // already the wide one.
    void SetUp() override { Start(1920, 1080); }
};

TEST_F(JourneyLandscapeMapTest, ThePathTakesTheHeightBelowTheHeader) {
    Progress().currentLevel = 1;
    auto map = OpenMap();
    ASSERT_NE(map, nullptr);
    ExpectTheMapUsesTheScreen(*map, false);
    // Guards against a path that sits correctly under the header but is squeezed: on a root 1080
    // high it has to be taller than 864.
    EXPECT_GT(map->ScrollView()->Height(), 0.8f * platform::GRoot::Instance().Height());
}

// Where two segments meet, their filled lines join into one gold line, edge to edge.
TEST_F(JourneyMapTest, TheGoldLineRunsUnbrokenFromSegmentToSegment) {
    Progress().currentLevel = 60;
    auto map = OpenMap();
    ASSERT_NE(map, nullptr);
    // Level 60 lies in the segment of 58 to 63 and level 57 in that of 52 to 57, so the two are
    // neighbours, with the join just below level 58. With 60 as the current level the line is
    // filled on both sides of it.
    const int upper = map->IndexOfLevel(60), lower = map->IndexOfLevel(57);
    ASSERT_EQ(lower, upper + 1);
    // The join 400 units below the path's top edge.
    map->ScrollView()->ScrollToView(lower);
    auto* pane = map->ScrollView()->GetScrollPane();
    // A smaller position moves the content down, which brings the end of the upper segment into
    // view above the join.
    pane->SetPosY(pane->PosY() - 400);
    GameStart::Step(30);
    auto top = ItemOf(*map, upper), bottom = ItemOf(*map, lower);
    ASSERT_TRUE(top && bottom);
    // Only the left and right edges of this line are used, to choose the columns for the samples;
    // the height comes from the join itself.
    auto line = std::dynamic_pointer_cast<platform::GComponent>(bottom)->GetChild("line4");
    const auto box = RootBox(*line);
    const float join = RootBox(*bottom)[1];
    ASSERT_NEAR(RootBox(*top)[3], join, 0.5f);
    // The margin of 20 is wider than the 12 units sampled on either side, so the samples stay
    // within the visible list.
    ASSERT_GT(join, RootBox(*map->ScrollView())[1] + 20);
    ASSERT_LT(join, RootBox(*map->ScrollView())[3] - 20) << "the join is in view";
    const auto shot = Screenshot::Shoot("journey-map-join.png");
    ASSERT_NE(shot, nullptr);
    // Screenshot pixels per root unit, since the picture may have another size than the UI root.
    const float scale = shot->Width() / platform::GRoot::Instance().Width();
    int gaps = 0;
    // Samples three columns, 3 units inside each edge and in the middle, over 25 rows around the
    // join. A pixel that is not strong in red and green and weaker in blue counts as a gap, so
    // even a seam one row high is noticed.
    for (float x : {box[0] + 3, (box[0] + box[2]) / 2, box[2] - 3}) {
        for (float y = join - 12; y <= join + 12; y += 1) {
            const auto c = shot->PixelAt(static_cast<int>(x * scale), static_cast<int>(y * scale));
            gaps += !(c.r > 200 && c.g > 150 && c.b < 140);
        }
    }
    EXPECT_EQ(gaps, 0) << "the line is gold across the join";
}

TEST_F(JourneyMapTest, TheCountdownTicksEverySecondAndStopsAtZero) {
    auto map = OpenMap();
    ASSERT_NE(map, nullptr);
    auto text = std::dynamic_pointer_cast<platform::GTextField>(ChildOf(*map, "n30"));
    const auto end = Manager::CurrentActivity()->endTime.UtcMs;
    EXPECT_EQ(text->Text(), Manager::RemainTimeText(platform::WallClock::NowUtcMs(), end));
    // Sets the clock 59 minutes and 5.5 seconds before the end. The 61 frames are a little over a
    // second at 60 a second, enough for one tick.
    platform::WallClock::SetNow(end - (59 * 60 + 5) * 1000 - 500);
    GameStart::Step(61);
    // Searching backwards from position 0 can only match at the very beginning, so this asks
    // whether the text starts with "59m " and leaves the seconds open.
    EXPECT_EQ(text->Text().rfind("59m ", 0), 0u) << text->Text();
    // One second past the end the text has to stay at zero instead of turning negative, and the
    // map stays open.
    platform::WallClock::SetNow(end + 1000);
    GameStart::Step(61);
    EXPECT_EQ(text->Text(), "0m 0s");
    EXPECT_TRUE(MainUI::isShowing());
}

// The line grows once per opening, whatever renders the list meanwhile.
TEST_F(JourneyMapTest, AReachedLevelGrowsItsLineOnceThenTurnsCurrent) {
    Won(6, false);
    auto map = OpenMap(1);
    ASSERT_NE(map, nullptr);
    // The list takes no touches while the line grows, and level 6, node 2 of its segment, still
    // looks locked.
    EXPECT_FALSE(map->ScrollView()->Touchable());
    auto segment = ItemOf(*map, 19);
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(StateOf(*segment, 2), "lock");
    int frames = 0;
    // The list is rendered again in each frame. If that restarted the growth, the count would run
    // past the expected number; the limit of 120 ends the loop when the growth never finishes.
    for (; frames < 120 && Manager::journeyData.unlockLevel != 0; ++frames) {
        map->ScrollView()->RefreshVirtualList();
        GameStart::Step();
    }
    const int expected = static_cast<int>(MainUI::levelAnimationTime * 60);
    EXPECT_NEAR(frames, expected, 4);
    EXPECT_TRUE(map->ScrollView()->Touchable());
    EXPECT_EQ(StateOf(*segment, 2), "now");
    EXPECT_FLOAT_EQ(Fill(*map, 19, 1), 1);
    EXPECT_FLOAT_EQ(Fill(*map, 19, 2), 0.5f);
    for (const auto& e : start.Errors()) ADD_FAILURE() << e;
}

TEST_F(JourneyMapTest, AGrantedPieceFliesOnceOpensItsTipAndThenTheLineGrows) {
    Won(10, true);
    auto map = OpenMap(1);
    ASSERT_NE(map, nullptr);
    int tips = 0;
    std::shared_ptr<JourneyCollectionItemUnlockTipUI> tip;
    // Waits for the tip, rendering the list in each frame as well; the loop ends as soon as the
    // tip is open or after 180 frames.
    for (int i = 0; i < 180 && !tip; ++i) {
        map->ScrollView()->RefreshVirtualList();
        GameStart::Step();
        if ((tip = Open<JourneyCollectionItemUnlockTipUI>())) ++tips;
    }
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tips, 1);
    // The order is flight, tip, line: unlockLevel keeps its 10 until the tip has been closed, and
    // only then does the line grow.
    EXPECT_EQ(Manager::journeyData.unlockLevel, 10) << "the line waits for the tip";
    ASSERT_TRUE(map->contentPane()->Filter().has_value()) << "the map is blurred under the tip";
    GameStart::Step(30);
    TapOn(tip->contentPane()->GetChild("n11"));
    GameStart::Step(30);
    EXPECT_FALSE(map->contentPane()->Filter().has_value());
    EXPECT_EQ(Manager::journeyData.unlockCollectionId, 0);
    GameStart::Step(60);
    EXPECT_EQ(Manager::journeyData.unlockLevel, 0);
    EXPECT_FALSE(JourneyCollectionItemUnlockTipUI::isShowing());
    // Level 10 is the first one at index 18, so the line has crossed from the segment at 19 into
    // the next.
    auto next = ItemOf(*map, 18);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(StateOf(*next, 0), "now");
    for (const auto& e : start.Errors()) ADD_FAILURE() << e;
}

TEST_F(JourneyMapTest, LeavingTheMapDuringTheFlightDropsTheBadgeAndTheTip) {
    Won(10, true);
    auto map = OpenMap(1);
    ASSERT_NE(map, nullptr);
    auto* segment = map->SegmentOf(ItemOf(*map, 19).get());
    ASSERT_NE(segment, nullptr);
    // Holding the badge here keeps the object reachable after the map has closed, so that its
    // disposal can be checked.
    auto badge = segment->Badge().Object();
    // During the flight the badge hangs on the UI root instead of its segment. The loop waits for
    // that moment, so that the map is left in the middle of the flight.
    for (int i = 0; i < 120 && badge->Parent() != &platform::GRoot::Instance(); ++i) GameStart::Step();
    ASSERT_EQ(badge->Parent(), &platform::GRoot::Instance()) << "the badge flies over the screen";
    TakeEvents();
    TapOn(ChildOf(*map, "backButton"));
    GameStart::Step(60);
    EXPECT_FALSE(MainUI::isShowing());
    EXPECT_EQ(TakeEvents(),
              (Events{"button_click eb_key1=journey_back", "page_close eb_key1=journey_mainpage eb_key2=main_page",
                      "page_show eb_key1=main_page eb_key2=journey_mainpage"}));
    // The 60 frames since the tap give a tip still due from the flight time to appear. Both
    // pending values are cleared too, although neither the tip nor the line was played to its end.
    EXPECT_FALSE(JourneyCollectionItemUnlockTipUI::isShowing());
    EXPECT_TRUE(badge->IsDisposed());
    EXPECT_EQ(Manager::journeyData.unlockCollectionId, 0);
    EXPECT_EQ(Manager::journeyData.unlockLevel, 0);
}

TEST_F(JourneyMapTest, AWonPiecesBadgeOpensItsTipALockedOneDoesNothing) {
    Progress().currentLevel = 15;
    // Replaces the whole list. With level 15 still to be won, the segment at index 18 shows a
    // locked piece, while the one at 19 has the piece of level 9.
    Progress().getCollectionItemDataList = {{PieceOf(3), Global(3)}, {PieceOf(9), Global(9)}};
    auto map = OpenMap();
    ASSERT_NE(map, nullptr);
    // The segment of the levels 10 to 15 at the top of the view, the top of the one below it after.
    map->ScrollView()->ScrollToView(18, false, true);
    GameStart::Step();
    auto locked = ItemOf(*map, 18);
    auto won = ItemOf(*map, 19);
    ASSERT_TRUE(locked && won);
    TapOn(locked->GetChild("n32"));
    GameStart::Step(10);
    EXPECT_FALSE(JourneyCollectionItemTipUI::isShowing());
    // Drops the events up to here, so the list below holds only what the tap on the won badge
    // sends.
    TakeEvents();
    TapOn(won->GetChild("n32"));
    GameStart::Step(20);
    auto tip = Open<JourneyCollectionItemTipUI>();
    ASSERT_NE(tip, nullptr);
    const std::string piece = std::to_string(PieceOf(9));
    // Opened from the map, the tip sends journey_piccheck and names journey_mainpage, not the
    // album's values; its closing button sends the same click event in both places.
    EXPECT_EQ(TakeEvents(), (Events{"button_click eb_key1=journey_piccheck eb_key2=" + piece,
                                    "window_show eb_key1=journey_picshow eb_key2=journey_mainpage"}));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::GTextField>(tip->contentPane()->GetChild("n10"))->Text(),
              "2026/12/27");
    TapOn(tip->contentPane()->GetChild("n11"));
    GameStart::Step(30);
    EXPECT_FALSE(JourneyCollectionItemTipUI::isShowing());
    EXPECT_TRUE(MainUI::isShowing());
    EXPECT_EQ(TakeEvents(), (Events{"button_click eb_key1=journey_collection_picok eb_key2=" + piece,
                                    "window_close eb_key1=journey_picshow eb_key2=journey_mainpage"}));
    for (const auto& e : start.Errors()) ADD_FAILURE() << e;
}

TEST_F(JourneyMapTest, TheHeaderBadgeScrollsToTheNextPiece) {
    Progress().currentLevel = 100;
    auto map = OpenMap();
    ASSERT_NE(map, nullptr);
    // Starts from the top of the list, since the map opens near level 100 and the tap might
    // otherwise have nothing to scroll.
    map->ScrollView()->GetScrollPane()->ScrollTop();
    GameStart::Step();
    const float before = ScrollPos(*map);
    TapOn(map->HeaderBadge().Object());
    GameStart::Step(60);
    // The next piece is at level 105, in the segment of the levels 100 to 105, far below the top.
    auto target = ItemOf(*map, map->IndexOfLevel(105));
    ASSERT_NE(target, nullptr);
    EXPECT_NE(ScrollPos(*map), before);
    // Enough that part of the segment is on the screen: its top above the lower edge and its
    // bottom below the upper one.
    const float top = target->LocalToGlobal({0, 0}).y;
    EXPECT_LT(top, platform::GRoot::Instance().Height());
    EXPECT_GT(top + target->Height(), 0);
}

}  // namespace
