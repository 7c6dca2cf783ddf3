/*
 * Tests when the idle tip comes and how it reads. LoadTrigger starts the wait on input,
 * UpdateGuide runs once per frame and reports the frame in which the tip is due, and CheckGuide
 * turns a hint for the loaded board into text. The texts come from a language manager shared by
 * the whole process, so it is reset before and after each test to keep one test's texts out of the
 * next.
 */
#include "core/lang/LanguageMgr.h"
#include "game/control/GameFixture.h"
#include "game/tips/GuideHandler.h"
#include "support/CaseName.h"

namespace {

class GuideHandlerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LanguageMgr::Instance().ResetForTests();
    }
    void TearDown() override {
        LanguageMgr::Instance().ResetForTests();
        GameFixture::TearDown();
    }

    static void Texts(std::vector<std::pair<std::string, std::string>> keyAndText) {
        std::vector<LanguageRow> rows;
        for (auto& [key, text] : keyAndText) rows.push_back(LanguageRow{{{"textKey", key}, {"en", text}}});
        LanguageMgr::Instance().InitConfigDict(rows);
    }

    // The frames of `seconds` that fire the tip.
    int Fires(GuideHandler& guide, float seconds) {
        int fired = 0;
        // A second counts as 60 frames, so 4.9 gives 294 and a further 0.2 gives 12, which passes
        // the 300 of five seconds. Time has to advance before UpdateGuide looks at it.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            platform::Time::BeginFrame(FrameTime);
            fired += guide.UpdateGuide() ? 1 : 0;
        }
        return fired;
    }
};

TEST_F(GuideHandlerTest, ATipFollowsFiveSecondsAfterTheLastInputWhileThePlayerHasFewTaps) {
    GuideHandler guide;
    EXPECT_EQ(Fires(guide, 10), 0) << "not armed before the first input";
    guide.LoadTrigger();
    EXPECT_EQ(Fires(guide, 4.9f), 0);
    EXPECT_EQ(Fires(guide, 0.2f), 1);
    EXPECT_EQ(Fires(guide, 10), 0) << "once per input";

    // The second trigger restarts the wait: had the first 3 seconds been kept, the tip would come
    // 2 seconds into the next stretch.
    guide.LoadTrigger();
    EXPECT_EQ(Fires(guide, 3), 0);
    guide.LoadTrigger();
    EXPECT_EQ(Fires(guide, 4.9f), 0);
    EXPECT_EQ(Fires(guide, 0.2f), 1);

    // 3 taps are already too many: the trigger is given, but no tip follows.
    SaveManager::Instance().PlayerSaveData.PlayerClickCount = 3;
    guide.LoadTrigger();
    EXPECT_EQ(Fires(guide, 10), 0);
}

struct TipCase {
    const char* name;
    InGameSaveData board;
    std::optional<std::string> tip;
    bool countsHint;

    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const TipCase& c, std::ostream* out) { *out << c.name; }
};

// The record numbers columns from 1 and positions number them from 0, so col0 fills T1 and T1up.
InGameSaveData Board(std::vector<int> col0Down, std::vector<int> col0Up, std::vector<int> col1Up,
                     std::vector<int> stock, bool flipped = false) {
    InGameSaveData record;
    record.T1 = std::move(col0Down);
    record.T1up = std::move(col0Up);
    record.T2up = std::move(col1Up);
    record.S = std::move(stock);
    record.IsStockFlipAll = flipped;
    return record;
}

class GuideTipsTest : public GuideHandlerTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(GuideTipsTest, TheTipDescribesTheHint) {
    // No text is loaded for a stock tap, so that case ends without a tip while its hint is still
    // counted.
    Texts({{"PlayingTips", "{0} {1} onto {2} {3}"},
           {"PlayingEmptyRowTips", "{0} King to the empty column"},
           {"ReceivingTips", "{0} {1} home"}});
    const TipCase& c = GetParam();
    SolGameHandler handler;
    handler.Clear();
    handler.Load(c.board, {});
    GuideRet ret;
    ret.OnSpawn();
    handler.CheckGuide(ret);
    EXPECT_EQ(ret.GuideValue, c.tip);
    EXPECT_EQ(handler.GetHintTimes(), c.countsHint ? 1 : 0);
}

const std::string Url = "ui://Main/Game_Img_Tip_";

// The two lone Kings show what makes a hint: KD has 2C face down beneath it, so moving it turns a
// card up. In NothingToDo, KH has nothing beneath, and a shift to another empty column is no hint;
// the stock is empty too, so none is counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuideTipsTest,
    ::testing::Values(TipCase{"RedNineOnBlackTen", Board({}, {Code(9, ESuit::Heart)}, {Code(10, ESuit::Spade)}, {}),
                              Url + "Heart 9 onto " + Url + "Spade 10", true},
                      TipCase{"KingToEmptyColumn", Board({Code(2, ESuit::Club)}, {Code(13, ESuit::Diamond)}, {}, {}),
                              Url + "Diamond King to the empty column", true},
                      TipCase{"AceHome", Board({}, {Code(1, ESuit::Club)}, {}, {}), Url + "Club A home", true},
                      TipCase{"StockTapWithoutItsText",
                              Board({}, {Code(13, ESuit::Heart)}, {}, {Code(5, ESuit::Spade)}), std::nullopt, true},
                      TipCase{"NothingToDo", Board({}, {Code(13, ESuit::Heart)}, {}, {}, true), std::nullopt, false}),
    CaseName());

TEST_F(GuideHandlerTest, RankTextsAndPositions) {
    const std::pair<int, const char*> ranks[] = {{1, "A"}, {2, "2"}, {10, "10"}, {11, "J"}, {12, "Q"}, {13, "K"}};
    for (const auto& [number, text] : ranks) EXPECT_EQ(GuideHandler::GetValue(number), text);

    BoardInfo board;
    board.Waste = {PokerCard{false, ESuit::Club, ERank::N4}};
    board.TableauAreaFaceUp[2] = {PokerCard{false, ESuit::Heart, ERank::N9}, PokerCard{false, ESuit::Spade, ERank::N8}};
    board.Foundation[1] = {PokerCard{false, ESuit::Diamond, ERank::Ace}};
    EXPECT_EQ(GuideHandler::GetPokerCardByPosition(board, {EArea::Stock, 0, 0}), board.Waste[0]);
    EXPECT_EQ(GuideHandler::GetPokerCardByPosition(board, {EArea::Tableau, 2, 1}), board.TableauAreaFaceUp[2][1]);
    EXPECT_EQ(GuideHandler::GetPokerCardByPosition(board, {EArea::Fundamental, 1, 0}), board.Foundation[1][0]);
    const PokerCard none{};
    // A slot past the end gives the zero card and is not clamped to the last one, as GetCard of
    // Solitaire would do.
    EXPECT_EQ(GuideHandler::GetPokerCardByPosition(board, {EArea::Tableau, 2, 5}), none);
    EXPECT_EQ(GuideHandler::GetPokerCardByPosition(board, {EArea::Fundamental, 0, 0}), none);
    EXPECT_EQ(GuideHandler::GetTypeUrl(ESuit::Heart), "ui://Main/Game_Img_Tip_Heart");
}

}  // namespace
