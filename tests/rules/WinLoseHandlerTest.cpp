/*
 * Checks how a goal is parsed, when it is won, how its text reads, which cards light up for it,
 * and when a deal is dead. A goal is built from a type and a value split by semicolons, then
 * loaded into a handler. Wins and texts are judged from a BoardInfo taken from a loaded board,
 * lights from the result of a move or draw, and dead deals from the move list together with the
 * board. The goal texts also need the static condition table, which a fixture fills and clears
 * around each of its tests.
 */
#include <gtest/gtest.h>

#include "core/condition/ConditionManager.h"
#include "core/pool/ObjPool.h"
#include "rules/WinLoseHandler.h"
#include "support/BoardText.h"
#include "support/LogCapture.h"

namespace {

using BoardText::Card;
using Modules::Journey::Condition::ConditionManager;

// The info is taken once, after Load, so it describes the board as written in the text.
struct Board {
    explicit Board(std::string_view text) {
        solitaire.Load(BoardText::Record(text));
        solitaire.CreateBoardInfo(info);
    }
    Solitaire solitaire;
    BoardInfo info;
};

std::string FullFoundations() {
    std::string text;
    const char* suits = "SDCH";
    for (int pile = 0; pile < 4; ++pile) {
        text += "F" + std::to_string(pile) + ":";
        for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}) {
            text += std::string(" ") + rank + suits[pile];
        }
        text += "\n";
    }
    return text;
}

TEST(WinCondition, ParsesItsValueAndReadsMissingPartsAsZero) {
    // The value holds suit and rank pairs, and a suit may be a name or a number. In \"2;5;Club\"
    // below, 2 and 5 give 5D, then Club has no rank left and gets 0. Unknown names and text that
    // is no number also read as 0, while spaces around a number do no harm.
    const WinCondition queen(ConditionEnum::ShowCard, "Heart;12");
    ASSERT_EQ(queen.NeedCardList->size(), 1u);
    EXPECT_EQ(queen.NeedCardList->front(), Card("QH"));

    const WinCondition two(ConditionEnum::ReceivingTwoCard, "2;5;Club");
    ASSERT_EQ(two.NeedCardList->size(), 2u);
    EXPECT_EQ(two.NeedCardList->at(0), Card("5D")) << "a suit by number";
    EXPECT_EQ(two.NeedCardList->at(1).Suit, ESuit::Club);
    EXPECT_EQ(static_cast<int>(two.NeedCardList->at(1).Rank), 0) << "the missing rank reads as 0";

    const WinCondition byType(ConditionEnum::ShowCardByType, "Bogus");
    EXPECT_EQ(static_cast<int>(byType.ShowSuit), 0);
    EXPECT_EQ(byType.NeedNumber, 0);
    EXPECT_EQ(WinCondition(ConditionEnum::ReceivingCard, " 12 ").NeedNumber, 12);
    EXPECT_EQ(WinCondition(ConditionEnum::ReceivingCard, "x").NeedNumber, 0);
    EXPECT_TRUE(WinCondition(ConditionEnum::Win, "Heart;3").NeedCardList->empty());

    const WinCondition copy = queen;
    // Equality here means the same list object, so a change through one copy would show in the
    // other.
    EXPECT_EQ(copy.NeedCardList, queen.NeedCardList) << "copies share the card list";
}

TEST(WinLoseHandlerWin, ReachedGoalsTable) {
    struct Row {
        const char* name;
        WinCondition goal;
        std::string board;
        bool autoComplete;
        bool won;
    };
    const std::string noFaceDown = "T0: KS QH\nS: 2C\nW: 3D";
    // An empty goal is the default one and acts as Win. Shown cards are those on foundations, in
    // the waste, even under its top, and face up in columns: AH, 5H and 9H make three hearts, but
    // with 9H in the stock there are two. The Receiving rows keep 4C face down, which would fail a
    // Win goal, so their result comes from the goal itself. AS, 2S and AC up make 3, enough for 3
    // and short of 4.
    const Row rows[] = {
        {"Win with auto-complete: no face-down card left", {}, noFaceDown, true, true},
        {"Win without auto-complete needs all 52 up", {}, noFaceDown, false, false},
        {"Win without auto-complete, all up", {}, FullFoundations(), false, true},
        {"Win with a face-down card", {}, "T0: 4C | KS", true, false},
        {"WinInStep counts as Win", {ConditionEnum::WinInStep, ""}, noFaceDown, true, true},
        {"ShowCard in the waste", {ConditionEnum::ShowCard, "Heart;12"}, "W: QH 2C", true, true},
        {"ShowCard only in the stock", {ConditionEnum::ShowCard, "Heart;12"}, "T0: 3C | 9S\nS: QH", true, false},
        {"ShowCardByType three hearts shown",
         {ConditionEnum::ShowCardByType, "Heart;3"},
         "F0: AH\nT0: 5H\nW: 9H",
         true,
         true},
        {"ShowCardByType two hearts shown",
         {ConditionEnum::ShowCardByType, "Heart;3"},
         "F0: AH\nT0: 8C | 5H\nS: 9H",
         true,
         false},
        {"ReceivingOneCard up", {ConditionEnum::ReceivingOneCard, "Spade;2"}, "F3: AS 2S\nT0: 4C | 9D", true, true},
        {"ReceivingTwoCard one of two",
         {ConditionEnum::ReceivingTwoCard, "Spade;2;Club;1"},
         "F3: AS 2S\nT0: 4C | 9D",
         true,
         false},
        {"ReceivingTwoCard both",
         {ConditionEnum::ReceivingTwoCard, "Spade;2;Club;1"},
         "F3: AS 2S\nF0: AC\nT0: 4C | 9D",
         true,
         true},
        {"ReceivingCard count", {ConditionEnum::ReceivingCard, "3"}, "F3: AS 2S\nF0: AC\nT0: 4C | 9D", true, true},
        {"ReceivingCard short", {ConditionEnum::ReceivingCard, "4"}, "F3: AS 2S\nF0: AC\nT0: 4C | 9D", true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The setting is shared, so each row sets it rather than inherit the value of the row
        // before.
        DefaultSettings().AutoComplete = row.autoComplete;
        WinLoseHandler handler;
        handler.Load(row.goal);
        // The temporary Board lives until the full expression ends, so its info is valid during
        // the call.
        EXPECT_EQ(handler.IsWin(Board(row.board).info), row.won);
    }
}

class ConditionText : public ::testing::Test {
protected:
    // Without a language table a key reads as its own text, so these keys act as the templates.
    void SetUp() override {
        // No row serves ReceivingOneCard; the test of a missing row depends on that gap.
        ASSERT_TRUE(ConditionManager::LoadConditionRecorder(R"({
            "0": {"conditinoEnum": 0, "textLanguage": "win"},
            "1": {"conditinoEnum": 1, "textLanguage": "show {0}"},
            "2": {"conditinoEnum": 2, "textLanguage": "{0} of {1}, {2} so far"},
            "4": {"conditinoEnum": 4, "textLanguage": "{0} and {1}"},
            "5": {"conditinoEnum": 5, "textLanguage": "{1}/{0}"}
        })"));
    }
    // The table is static and would otherwise leak into tests outside this fixture.
    void TearDown() override { ConditionManager::conditionRecorderMap.clear(); }

    // Takes the handler by reference because it remembers the last count, which the next call is
    // compared with.
    static std::string Text(WinLoseHandler& handler, std::string_view board, bool& changed) {
        return handler.GetConditionValue(Board(board).info, changed);
    }

    // Built before SetUp runs, so it may also hold messages from loading the table; a test that
    // counts warnings clears it first.
    LogCapture warnings;
};

TEST_F(ConditionText, FillsEachGoalsTemplate) {
    struct Row {
        WinCondition goal;
        const char* text;
    };
    // Suits become picture tags and ranks their letters, 12 as Q and 1 as A, while a missing rank
    // stays 0. For ShowCardByType the places are the number needed, the suit and the number shown:
    // AC, 2C and the face-up 8C make 3. For ReceivingCard {0} is the need and {1} the cards up, so
    // \"{1}/{0}\" gives 2/10.
    const Row rows[] = {
        {{}, "win"},
        {{ConditionEnum::ShowCard, "Heart;12"}, "show <img src='ui://Main/Game_Img_Tip_Heart'/> Q"},
        {{ConditionEnum::ShowCardByType, "Club;5"}, "5 of <img src='ui://Main/Game_Img_Tip_Club'/>, 3 so far"},
        {{ConditionEnum::ReceivingTwoCard, "Spade;1;Diamond"},
         "<img src='ui://Main/Game_Img_Tip_Spade'/> A and <img src='ui://Main/Game_Img_Tip_Diamond'/> 0"},
        {{ConditionEnum::ReceivingCard, "10"}, "2/10"},
    };
    for (const auto& row : rows) {
        WinLoseHandler handler;
        handler.Load(row.goal);
        // Starts as true to prove that the call writes false rather than leaving the flag alone.
        bool changed = true;
        EXPECT_EQ(Text(handler, "F0: AC 2C\nT0: 5H | 8C", changed), row.text);
        EXPECT_FALSE(changed);
    }
}

TEST_F(ConditionText, ReceivingCardReportsOnlyADrop) {
    WinLoseHandler handler;
    handler.Load(WinCondition(ConditionEnum::ReceivingCard, "10"));
    bool changed = false;
    EXPECT_EQ(Text(handler, "F0: AC 2C", changed), "2/10");
    EXPECT_FALSE(changed) << "a rise is not a change by itself";
    // One card up after two is a drop, so the flag is set. The handler then remembers 1, and the
    // same board asked again reports no change.
    EXPECT_EQ(Text(handler, "F0: AC", changed), "1/10");
    EXPECT_TRUE(changed);
    EXPECT_EQ(Text(handler, "F0: AC", changed), "1/10");
    EXPECT_FALSE(changed);
}

TEST_F(ConditionText, MissingRowGivesAnEmptyTextAndOneWarning) {
    WinLoseHandler handler;
    handler.Load(WinCondition(ConditionEnum::ReceivingOneCard, "Heart;1"));
    warnings.Clear();
    bool changed = false;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Text(handler, "F0: AC", changed), "");
    EXPECT_EQ(warnings.Count(platform::LogType::Warning), 1u);
}

TEST(WinLoseHandlerLights, AfterMovesAndDraws) {
    struct Row {
        const char* name;
        WinCondition goal;
        const char* shownBefore;
        EMoveResultType result;
        EArea to;
        const char* mainCard;
        const char* upCard;
        const char* lights;
    };
    // Show goals look at the card turned up, and just when the result type says a flip took place:
    // 2H with a plain Move lights nothing. Receiving goals look at the moved card and need a
    // foundation as target. ReceivingTwoCard lights once per matching entry, so a goal that names
    // 5C twice gives 5C twice.
    const Row rows[] = {
        {"ShowCard turned up",
         {ConditionEnum::ShowCard, "Heart;12"},
         "",
         EMoveResultType::MoveAndFlipOn,
         EArea::Tableau,
         "5C",
         "QH",
         "QH"},
        {"ShowCard already shown",
         {ConditionEnum::ShowCard, "Heart;12"},
         "QH",
         EMoveResultType::MoveAndFlipOn,
         EArea::Tableau,
         "5C",
         "QH",
         ""},
        {"ShowCardByType turned up",
         {ConditionEnum::ShowCardByType, "Heart;3"},
         "",
         EMoveResultType::MoveAndFlipOn,
         EArea::Tableau,
         "5C",
         "2H",
         "2H"},
        {"ShowCardByType without a flip",
         {ConditionEnum::ShowCardByType, "Heart;3"},
         "",
         EMoveResultType::Move,
         EArea::Tableau,
         "5H",
         "2H",
         ""},
        {"ReceivingOneCard",
         {ConditionEnum::ReceivingOneCard, "Club;5"},
         "",
         EMoveResultType::Move,
         EArea::Fundamental,
         "5C",
         "",
         "5C"},
        {"ReceivingTwoCard",
         {ConditionEnum::ReceivingTwoCard, "Club;5;Club;5"},
         "",
         EMoveResultType::Move,
         EArea::Fundamental,
         "5C",
         "",
         "5C 5C"},
        {"ReceivingCard any card up",
         {ConditionEnum::ReceivingCard, "10"},
         "",
         EMoveResultType::Move,
         EArea::Fundamental,
         "9D",
         "",
         "9D"},
        {"ReceivingCard to a column",
         {ConditionEnum::ReceivingCard, "10"},
         "",
         EMoveResultType::Move,
         EArea::Tableau,
         "9D",
         "",
         ""},
        {"Win", {}, "", EMoveResultType::Move, EArea::Fundamental, "9D", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WinLoseHandler handler;
        handler.Load(row.goal);
        // Holds what was shown before the move; with the new card already in it, a show goal would
        // light nothing.
        CardSet shown;
        for (const auto& card : BoardText::Cards(row.shownBefore)) shown.Add(card);
        MoveRet ret;
        ret.Move = Move({EArea::Tableau, 0, 0}, {row.to, 1, 0});
        ret.Result.Type = row.result;
        ret.MainCard = Card(row.mainCard);
        if (*row.upCard != '\0') ret.UpCard = Card(row.upCard);
        // A leftover entry that must be gone afterwards, which proves that the list is replaced
        // and not added to.
        ret.LightCards.push_back(Card("KS"));
        handler.CheckLightByMoveCard(shown, ret);
        EXPECT_EQ(ret.LightCards, BoardText::Cards(row.lights));
    }

    WinLoseHandler show;
    show.Load(WinCondition(ConditionEnum::ShowCard, "Heart;12"));
    std::vector<PokerCard> lights;
    show.CheckLightByDrawCard({}, BoardText::Cards("QH QH 2C"), lights);
    EXPECT_EQ(lights, BoardText::Cards("QH")) << "the first match only";
    CardSet shownQueen;
    shownQueen.Add(Card("QH"));
    // Reuses the list that still holds QH, so an empty result also shows that it was cleared.
    show.CheckLightByDrawCard(shownQueen, BoardText::Cards("QH"), lights);
    EXPECT_TRUE(lights.empty()) << "drawn again after a recycle";

    WinLoseHandler byType;
    byType.Load(WinCondition(ConditionEnum::ShowCardByType, "Heart;3"));
    byType.CheckLightByDrawCard(shownQueen, BoardText::Cards("2H QH 5H 5C"), lights);
    EXPECT_EQ(lights, BoardText::Cards("2H 5H"));
}

// Asks a handler with the default goal, and hands it the full list of legal moves; a dead deal may
// still have some, so an empty list is not the test.
bool IsDead(std::string_view board) {
    const Board b(board);
    std::vector<Move> moves;
    b.solitaire.GetAllMoves(moves);
    WinLoseHandler handler;
    return handler.IsFail(moves, b.info, b.solitaire);
}

// Only a partial run (8H) can shift between columns, freeing no foundation card; the stock and waste cards
// fit nowhere. Each rescue adds one useful move of a kind.
constexpr const char* DeadBoard =
    "flipped\n"
    "F0: AS\n"
    "T0: 3C | 9S 8H\n"
    "T1: 4C | 9C\n"
    "T2: 5C | JS\n"
    "T3: 6C | QS\n"
    "T4: 2D | 10S\n"
    "T5: 3D | 5S\n"
    "T6: 4D | 2C\n"
    "S: 6H 3S\n"
    "W: 7H 2H\n";

TEST(WinLoseHandlerDeadDeal, BoardsTable) {
    struct Row {
        const char* name;
        std::string board;
        bool dead;
    };
    const auto with = [](const std::string& from, const std::string& to) {
        std::string board = DeadBoard;
        // The fragment must occur in DeadBoard exactly as written; otherwise find gives npos and
        // replace throws. The first match is the one replaced.
        board.replace(board.find(from), from.size(), to);
        return board;
    };
    // On the dead board 8H can go from 9S to 9C, but that uncovers 9S while the foundation waits
    // for 2S. The rescues: 4H from stock or waste fits on 5S, 2S goes up on AS, 7C moves to 8H and
    // turns 4C up, and 8H moving to 9C uncovers 2S. In the last row column 6 is empty, so KH can
    // come down into it.
    const Row rows[] = {
        {"only a pointless shift", DeadBoard, true},
        {"the stock not yet drawn through", with("flipped\n", ""), false},
        {"a stock card fits a column", with("S: 6H 3S", "S: 6H 4H"), false},
        {"column to foundation", with("T6: 4D | 2C", "T6: 4D | 2S"), false},
        {"waste to foundation", with("W: 7H 2H", "W: 7H 2S"), false},
        {"waste to column", with("W: 7H 2H", "W: 2H 4H"), false},
        {"a whole run that turns a card up", with("T1: 4C | 9C", "T1: 4C | 7C"), false},
        {"a partial run that frees a foundation card", with("T0: 3C | 9S 8H", "T0: 3C | 2S 8H"), false},
        {"a King on a foundation while a column is empty", with("T6: 4D | 2C", "F1: KH"), false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(IsDead(row.board), row.dead) << row.name << "\n" << row.board;
    }
}

}  // namespace
