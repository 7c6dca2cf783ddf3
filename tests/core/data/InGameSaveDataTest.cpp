/*
 * Checks the record of one running game: its JSON text, its reset to a fresh deal, its test for a
 * complete deck and the undo records nested in it. Piles reaches the twenty card lists through
 * pointers, and FullDeck builds on it to deal a complete deck that the reset and deck tests then
 * alter. Whole records are compared through their JSON text, so a difference in any written member
 * shows up without a comparison operator on the types. The parameterized suite changes a full deck
 * in one way per case and checks the answer of HasFullDeck.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/data/InGameSaveData.h"
#include "platform/json/JsonRecord.h"
#include "support/CaseName.h"
#include "support/TempDataDir.h"

namespace {

// The pointers lead into r itself, so they hold only while that record lives in the same place.
// The order is fixed: index 0 is F1, 4 is T1, 17 is T7up, 18 is S and 19 is W. FullDeck depends on
// there being exactly twenty entries.
std::vector<std::vector<int>*> Piles(InGameSaveData& r) {
    return {&r.F1, &r.F2,   &r.F3, &r.F4,   &r.T1, &r.T1up, &r.T2, &r.T2up, &r.T3, &r.T3up,
            &r.T4, &r.T4up, &r.T5, &r.T5up, &r.T6, &r.T6up, &r.T7, &r.T7up, &r.S,  &r.W};
}

// Deals the codes 0 to 51 once each, leaving no pile empty, so a check that skipped a pile would
// miss cards. The other members keep their defaults.
InGameSaveData FullDeck() {
    InGameSaveData record;
    const auto piles = Piles(record);
    // 7 and 20 share no factor, so any twenty codes in a row reach all twenty piles: code 0 goes
    // to F1, 1 to T2up (7), 2 to T6 (14), 3 to F2 (21 % 20 = 1). After 40 codes each pile holds
    // two, and the last twelve give twelve piles a third.
    for (int code = 0; code < 52; ++code) piles[static_cast<size_t>(code * 7 % 20)]->push_back(code);
    return record;
}

class InGameSaveDataTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so no two tests share this directory.
    TempDataDir dir;
};

// Vector equality checks names, order and count together, so adding, removing, renaming or moving
// a member of the record fails here until the list follows. PlayState comes before GameId, which
// is not alphabetical, so the JSON type has to keep insertion order.
TEST_F(InGameSaveDataTest, WritesItsFiftyEightMembersInDeclaredOrder) {
    const platform::Json json = platform::JsonWrite(InGameSaveData{});
    std::vector<std::string> names;
    for (const auto& [name, value] : json.items()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"PlayState",
                                               "GameId",
                                               "SeedId",
                                               "WinningRate",
                                               "DataChannel",
                                               "IsGuide",
                                               "CountOfDay",
                                               "EffectiveMove",
                                               "Moves",
                                               "StreakIneffectiveMoves",
                                               "Time",
                                               "HintTimes",
                                               "UndoTimes",
                                               "IsFailHasShow",
                                               "StockClickNumber",
                                               "Score",
                                               "InStreak",
                                               "StreakCount",
                                               "InCombo",
                                               "ComboCount",
                                               "InBadMoveStreak",
                                               "BadMoveStreakCount",
                                               "InFlip",
                                               "IsStockFlipAll",
                                               "ReceiveTimes",
                                               "LastTapTime",
                                               "ComboBreakCount",
                                               "F1",
                                               "F2",
                                               "F3",
                                               "F4",
                                               "T1",
                                               "T1up",
                                               "T2",
                                               "T2up",
                                               "T3",
                                               "T3up",
                                               "T4",
                                               "T4up",
                                               "T5",
                                               "T5up",
                                               "T6",
                                               "T6up",
                                               "T7",
                                               "T7up",
                                               "S",
                                               "W",
                                               "ComboList",
                                               "UndoActions",
                                               "LastHintStep",
                                               "LastHintTime",
                                               "LastUndoStep",
                                               "LastUndoTime",
                                               "DragCount",
                                               "ClickCount",
                                               "BadMoveCount",
                                               "DiffScore",
                                               "DiffMove"}));
    // An unset id is written as null and not left out, which is why its name still appears in the
    // list above.
    EXPECT_TRUE(json["GameId"].is_null());
}

// Reading replaces null by a usable value in three different ways: an ordinary list becomes empty,
// ReceiveTimes gets its full length, and a null element inside a list becomes 0.
TEST_F(InGameSaveDataTest, NullListsInTheFileComeBackEmptyAndNullTimesAsFiftyTwoZeros) {
    InGameSaveData record;
    ASSERT_TRUE(platform::JsonFromText(R"({"F1":null,"UndoActions":null,"ReceiveTimes":null,"S":[3,null]})", record));
    EXPECT_TRUE(record.F1.empty());
    EXPECT_TRUE(record.UndoActions.empty());
    // Unlike the other lists this one must not come back empty, because callers index into it
    // directly. It gets the same 52 zeros that a new record has.
    EXPECT_EQ(record.ReceiveTimes, std::vector<int>(52, 0));
    // The null keeps its place, so [3,null] stays two entries long and later entries would not
    // shift.
    EXPECT_EQ(record.S, (std::vector<int>{3, 0}));
}

// Dirties flags, counters, lists and piles first, so a member that Reset left behind would show in
// the text comparison at the end.
TEST_F(InGameSaveDataTest, ResetMakesAFreshDealWithANewId) {
    InGameSaveData record = FullDeck();
    record.PlayState = EPlayState::Finished;
    record.IsGuide = record.InStreak = record.IsStockFlipAll = true;
    record.Score = record.Time = record.ComboBreakCount = record.DiffMove = record.LastUndoTime = 7;
    record.ReceiveTimes = {1, 2};
    record.ComboList = {4};
    record.UndoActions = {ActionRecord(false, 1, 0, 0)};

    // The same arguments are passed twice on purpose: the two ids must differ although nothing
    // else does, so the id cannot be derived from the arguments.
    record.Reset("seed-3", "72%", 1, 6);
    const auto first = record.GameId;
    record.Reset("seed-3", "72%", 1, 6);

    // Stops the test before the dereferences below if either id is unset.
    ASSERT_TRUE(first && record.GameId);
    // MatchesRegex has to match the whole string, so this demands exactly 32 lower-case hex
    // digits, with no dashes or braces.
    EXPECT_THAT(*first, ::testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(*record.GameId, ::testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(*first, *record.GameId);

    // The id cannot be predicted, so it is copied over. Everything not set here must equal the
    // default of a new record, including the twenty piles that FullDeck had filled.
    InGameSaveData expected;
    expected.GameId = record.GameId;
    expected.SeedId = "seed-3";
    expected.WinningRate = "72%";
    expected.DataChannel = 1;
    expected.CountOfDay = 6;
    EXPECT_EQ(platform::JsonToText(record), platform::JsonToText(expected));
}

// One change to a full deck and the answer expected afterwards. The change is a plain function
// pointer, which works because the lambdas below capture nothing.
struct DeckCase {
    const char* name;
    void (*change)(InGameSaveData&);
    bool full;
};
// GoogleTest finds this through the argument's type and uses it in failure messages; without it
// the struct would be printed as raw bytes.
void PrintTo(const DeckCase& c, std::ostream* os) { *os << c.name; }

class HasFullDeckTest : public InGameSaveDataTest, public ::testing::WithParamInterface<DeckCase> {};

// Each case starts from its own full deck, so the cases do not depend on one another.
TEST_P(HasFullDeckTest, AcceptsOnlyEachCodeOnce) {
    InGameSaveData record = FullDeck();
    GetParam().change(record);
    EXPECT_EQ(record.HasFullDeck(), GetParam().full);
}

// Each failing case isolates one rule. OneMissing and ExtraCard break the count (51 and 53 cards),
// while the duplicate and range cases keep 52 cards, so counting alone would accept them.
// ExtraCard adds a second 12 while all 52 codes are still present.
INSTANTIATE_TEST_SUITE_P(Piles, HasFullDeckTest,
                         ::testing::Values(DeckCase{"FullDeck", [](InGameSaveData&) {}, true},
                                           DeckCase{"Empty", [](InGameSaveData& r) { r = InGameSaveData{}; }, false},
                                           DeckCase{"OneMissing",
                                                    [](InGameSaveData& r) {
                                                        // Searches all piles, so the case does not depend on
                                                        // where FullDeck put code 51 (357 % 20 = 17, which
                                                        // is T7up).
                                                        for (auto* p : Piles(r)) std::erase(*p, 51);
                                                    },
                                                    false},
                                           DeckCase{"DuplicateInPlaceOfAnother",
                                                    [](InGameSaveData& r) {
                                                        // Still 52 cards, all in range, but 50 now occurs
                                                        // twice and 51 not at all. The two copies lie in
                                                        // different piles, T4 and T7up, so duplicates have
                                                        // to be sought across piles and not within one.
                                                        for (auto* p : Piles(r))
                                                            std::replace(p->begin(), p->end(), 51, 50);
                                                    },
                                                    false},
                                           DeckCase{"ExtraCard", [](InGameSaveData& r) { r.W.push_back(12); }, false},
                                           DeckCase{"CodeAboveRange",
                                                    [](InGameSaveData& r) {
                                                        // 52 cards, all different, with one just past the
                                                        // highest code, so only a range check can reject the
                                                        // deck.
                                                        for (auto* p : Piles(r))
                                                            std::replace(p->begin(), p->end(), 51, 52);
                                                    },
                                                    false},
                                           DeckCase{"NegativeCode",
                                                    [](InGameSaveData& r) {
                                                        // The same at the low end. -52 leaves remainder 0
                                                        // when divided by 52, so a check that reduced codes
                                                        // that way would take it for the missing 0.
                                                        for (auto* p : Piles(r))
                                                            std::replace(p->begin(), p->end(), 0, -52);
                                                    },
                                                    false}),
                         CaseName());

// Pins the exact text of both kinds of undo record. SelfMove follows from the two ends of the
// move: false here where they differ, true for the draw record below, whose ends are both all
// zero.
TEST_F(InGameSaveDataTest, UndoRecordsAreWrittenWithTheMoveAndReadIgnoringItsDerivedFlag) {
    // The arguments after the move come out as IsMoveFlip, ComboAdded, StreakAdded and ScoreAdded.
    // The negative score shows that the sign is kept.
    const ActionRecord move(::Move({EArea::Tableau, 2, 1}, {EArea::Fundamental, 3, 0}), true, 1, 2, -15);
    // The adjacent literals join into one string without a break, so spacing and member order have
    // to match exactly.
    const char* const text =
        R"({"Type":1,"Move":{"From":{"Area":1,"Index":2,"Sort":1},"To":{"Area":2,"Index":3,"Sort":0},)"
        R"("SelfMove":false},"DrawCount":-1,"IsDrawFlip":false,"IsMoveFlip":true,"ComboAdded":1,"StreakAdded":2,)"
        R"("ScoreAdded":-15})";
    EXPECT_EQ(platform::JsonToText(move), text);

    // Starts from a default record and writes it out again, so a value that was not read would
    // differ in the text. The SelfMove member in the input must not make the read fail.
    ActionRecord read;
    ASSERT_TRUE(platform::JsonFromText(text, read));
    EXPECT_EQ(platform::JsonToText(read), text);

    // The constructor without a move gives Type 2 and DrawCount 0, where the move record has Type
    // 1 and DrawCount -1, and its first argument comes out as IsDrawFlip.
    EXPECT_EQ(platform::JsonToText(ActionRecord(true, 0, 0, 0)),
              R"({"Type":2,"Move":{"From":{"Area":0,"Index":0,"Sort":0},"To":{"Area":0,"Index":0,"Sort":0},)"
              R"("SelfMove":true},"DrawCount":0,"IsDrawFlip":true,"IsMoveFlip":false,"ComboAdded":0,"StreakAdded":0,)"
              R"("ScoreAdded":0})");
}

}  // namespace
