/*
 * Checks that three seed text formats, one of them readable in two card orders, decode into the
 * same kind of deal, and that the loader picks the right decoder and refuses broken decks. Tests
 * fill the loader's static tables, load by id through MapLoader::LoadTableConfig and compare the
 * cards as text. A few call a table's LoadData directly, which skips the full-deck check and so
 * shows what short or malformed text turns into. The fixture empties the tables around each test
 * and collects logged errors.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/deal/MapLoader.h"
#include "platform/engine/Log.h"
#include "support/CaseName.h"

namespace {

// One deal in the four forms. Its cards in laying order, as rank and suit.
constexpr const char* kPenko = "r,1;VL,1;MWi,1;ItFJ,1;yONTa,1;eDmlpA,1;sHbSoKk,1;qncxQzUjBvGfdwERgYZCXuhP,0";
// Torvel text is a run of two-character pairs, suit before rank, with the tableau listed column by
// column.
constexpr const char* kTorvel =
    "45193q3k1029394736304q1211172125342k2q433146382216423j2j4441234j144k18203249372624403515271q1k331j482813";
// The same deal with the tableau listed row by row across the columns; the 24 stock pairs at the
// end are identical to those above.
constexpr const char* kTorvelSpeed =
    "45193k394q25463q10471234382936112k2230172q16214342313j2j4441234j144k18203249372624403515271q1k331j482813";
// Numbers from 1 to 52, read from the back: the last 28 fill the tableau row by row, and the first
// 24 are the stock with its top card in front.
constexpr const char* kDunmere =
    "29,8,21,37,42,39,38,7,31,44,23,4,6,46,22,41,10,34,26,30,24,3,14,17,11,50,40,15,16,1,32,12,33,49,2,13,27,45,9,"
    "47,43,28,20,36,51,19,5,25,48,52,35,18";
// The expected cards, column by column with 1 to 7 cards each, then the 24 stock cards from bottom
// to top.
constexpr const char* kCards =
    "5H 9S QD KD TS 9C 9D 7H 6D TD QH 2S AS 7S AC 5C 4D KC QC 3H AD 6H 8D 2C 6S 2H JD JC 4H AH 3C JH 4S KH 8S TC 2D "
    "9H 7D 6C 4C TH 5D 5S 7C QS KS 3D JS 8H 8C 3S";

// Out-of-range ranks and suits print as "?" instead of indexing past the arrays, so malformed
// cards can be compared as text too.
std::string CardText(const PokerInfo& card) {
    static const char* ranks[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"};
    static const char* suits[] = {"?", "S", "D", "C", "H"};
    const int type = static_cast<int>(card.Type);
    const std::string rank = card.Number >= 0 && card.Number <= 13 ? ranks[card.Number] : "?";
    return rank + (type >= 0 && type <= 4 ? suits[type] : "?");
}

// Each card takes two characters and a single space separates them, so card n starts at offset 3 *
// n. The tableau and stock comparison relies on this.
std::string Describe(const GameTableConfig& config) {
    std::string text;
    for (const auto& card : config.allCards) text += (text.empty() ? "" : " ") + CardText(card);
    return text;
}

std::vector<std::size_t> FaceUpIndexes(const GameTableConfig& config) {
    std::vector<std::size_t> indexes;
    for (std::size_t i = 0; i < config.allCards.size(); ++i) {
        if (config.allCards[i].IsFlip) indexes.push_back(i);
    }
    return indexes;
}

// Gives each row a winning rate built from its own id. The decoders' built-in deal has an empty
// rate, so a test can tell a decoded row from that fallback even when the cards are equal.
std::vector<RoundTableData> Rows(std::vector<std::pair<std::string, std::string>> rows) {
    std::vector<RoundTableData> table;
    for (auto& [id, seed] : rows) table.push_back({id, seed, 0, "rate of " + id});
    return table;
}

class DecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables are static in MapLoader and would otherwise carry rows over from an earlier
        // test. Loading with them empty falls back to the built-in deals.
        Tables({}, {}, {});
        token_ =
            platform::Log::AddListener([this](const std::string& text, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Error) errors.push_back(text);
            });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is destroyed.
        platform::Log::RemoveListener(token_);
        Tables({}, {}, {});
    }

    // The argument order is penko, dunmere, torvel, unlike the order in which the texts are listed
    // above; all three share one row type, so a swap would still compile.
    static void Tables(std::vector<RoundTableData> penko, std::vector<RoundTableData> dunmere,
                       std::vector<RoundTableData> torvel) {
        MapLoader::InitConfig(penko, dunmere, torvel);
    }

    std::vector<std::string> errors;

private:
    int token_ = 0;
};

struct FormatCase {
    const char* name;
    const char* id;
    const char* seed;
    DataChannel channel;
};

class CrossFormat : public DecoderTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(CrossFormat, EveryFormDecodesToTheSameDealWithEachColumnsTopFaceUp) {
    const FormatCase& c = GetParam();
    // The row goes into every table: only the routed one may answer. The decoders' built-in deal is
    // this deal too, so the winning rate shows that the row itself was decoded.
    Tables(Rows({{c.id, c.seed}}), Rows({{c.id, c.seed}}), Rows({{c.id, c.seed}}));
    const GameTableConfig* config = MapLoader::LoadTableConfig(std::string(c.id));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->WinningRate, "rate of " + std::string(c.id));
    EXPECT_EQ(Describe(*config), kCards);
    // Column c holds c + 1 cards, so its top card is at index (c + 1)(c + 2) / 2 - 1; for column 3
    // that is 9.
    EXPECT_EQ(FaceUpIndexes(*config), (std::vector<std::size_t>{0, 2, 5, 9, 14, 20, 27}));
    EXPECT_EQ(config->DataChannel, c.channel);
    for (std::size_t i = 0; i < config->allCards.size(); ++i) {
        const CardPos pos = config->allCards[i].LocalPos;
        if (i < 28) {
            // Column c starts at index c(c + 1) / 2. Card 12 falls in column 4, which starts at
            // 10, so its row is 2. From card 28 on the stock counts as column 7, with rows
            // starting again at 0.
            const int column = i < 1 ? 0 : i < 3 ? 1 : i < 6 ? 2 : i < 10 ? 3 : i < 15 ? 4 : i < 21 ? 5 : 6;
            EXPECT_EQ(pos, (CardPos{column, static_cast<int>(i) - column * (column + 1) / 2})) << i;
        } else {
            EXPECT_EQ(pos, (CardPos{7, static_cast<int>(i) - 28})) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, CrossFormat,
                         ::testing::Values(FormatCase{"Penko", "penko1", kPenko, DataChannel::Penko},
                                           FormatCase{"Torvel", "torvel1", kTorvel, DataChannel::Torvel},
                                           FormatCase{"TorvelSpeed", "torvelspeed1", kTorvelSpeed, DataChannel::Torvel},
                                           FormatCase{"Dunmere", "dunmere1", kDunmere, DataChannel::None}),
                         CaseName());

// A missing row is not an error for the caller: the decoder answers with its own deal. A row that
// exists but holds a broken deal gives none, as the BrokenDeal cases show.
TEST_F(DecoderTest, AMissingRowGivesTheDecodersBuiltInDealWithNoWinningRate) {
    for (const char* id : {"penko9", "torvel9", "dunmere9"}) {
        SCOPED_TRACE(id);
        const GameTableConfig* config = MapLoader::LoadTableConfig(std::string(id));
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(Describe(*config), kCards);
        EXPECT_EQ(config->WinningRate, "");
    }
    // A "speed" id reads the same built-in text in dealing order: still a full deck.
    const GameTableConfig* speed = MapLoader::LoadTableConfig(std::string("torvelspeed9"));
    ASSERT_NE(speed, nullptr);
    EXPECT_NE(Describe(*speed), kCards);
}

// Both ids hold the same text, so the word "speed" in the id is what switches the reading order.
// Only the tableau depends on it.
TEST_F(DecoderTest, TheSameTorvelTextInDealingOrderGivesAnotherTableauAndTheSameStock) {
    Tables({}, {}, Rows({{"torvel5", kTorvel}, {"torvelspeed5", kTorvel}}));
    const std::string columns = Describe(*MapLoader::LoadTableConfig(std::string("torvel5")));
    const std::string rows = Describe(*MapLoader::LoadTableConfig(std::string("torvelspeed5")));
    // 28 tableau cards at three characters each put the first stock card at offset 84.
    const std::size_t stockStart = 28 * 3;
    EXPECT_NE(columns.substr(0, stockStart), rows.substr(0, stockStart));
    EXPECT_EQ(columns.substr(stockStart), rows.substr(stockStart));
}

TEST_F(DecoderTest, ADunmereSeedStartsWithTheFirstCardDrawnAndEndsWithColumnOnesCard) {
    Tables({}, Rows({{"dunmere2", "1,14,27,40"}}), {});
    // LoadTableConfig would refuse a deal of four cards, so the table is asked directly.
    const auto& cards = MapLoader::tableDunmere.LoadData("dunmere2").allCards;
    ASSERT_EQ(cards.size(), 4u);
    // Too short for a tableau: the four numbers are the stock, the first on top.
    EXPECT_EQ(CardText(cards[3]), "AC");
    EXPECT_EQ(CardText(cards[0]), "AD");
    const GameTableConfig* full = MapLoader::LoadTableConfig(std::string("dunmere9"));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(CardText(full->allCards.back()), "3S");   // 29, the first number
    EXPECT_EQ(CardText(full->allCards.front()), "5H");  // 18, the last number
}

struct RouteCase {
    const char* name;
    std::optional<std::string> id;
    std::optional<DataChannel> channel;  // nothing: no deal
};

// The tables stay empty here, so the channel comes from the decoders' built-in deals and depends
// on the id alone.
class Routing : public DecoderTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Routing, TheIdsSourceWordPicksTheDecoder) {
    const RouteCase& c = GetParam();
    const GameTableConfig* config = MapLoader::LoadTableConfig(c.id);
    if (!c.channel) {
        EXPECT_EQ(config, nullptr);
        return;
    }
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->DataChannel, *c.channel);
}

// The source word may stand anywhere in the id and is matched by case. When an id holds two words,
// dunmere wins over penko and penko over torvel, whichever comes first in the text. Dunmere deals
// report DataChannel::None, so None still means a deal was found, while a null result means no
// decoder matched.
INSTANTIATE_TEST_SUITE_P(Ids, Routing,
                         ::testing::Values(RouteCase{"Fallback", "penko242", DataChannel::Penko},
                                           RouteCase{"Torvel", "torvel3", DataChannel::Torvel},
                                           RouteCase{"TorvelSpeed", "torvelspeed3", DataChannel::Torvel},
                                           RouteCase{"DunmereReportsNone", "dunmere1", DataChannel::None},
                                           RouteCase{"DunmereBeforeTorvel", "torvel_dunmere", DataChannel::None},
                                           RouteCase{"DunmereBeforePenko", "penkodunmere", DataChannel::None},
                                           RouteCase{"PenkoBeforeTorvel", "torvelpenko", DataChannel::Penko},
                                           RouteCase{"CaseSensitive", "Penko1", std::nullopt},
                                           RouteCase{"UnknownSource", "castrel1", std::nullopt},
                                           RouteCase{"Empty", "", std::nullopt},
                                           RouteCase{"Absent", std::nullopt, std::nullopt}),
                         CaseName());

// The rows of each pair hold the same cards, so only the winning rate reveals which one was used.
TEST_F(DecoderTest, OfRepeatedIdsPenkoTakesTheLastRowTheOthersTheFirst) {
    Tables({{"penko7", kPenko, 0, "first"}, {"penko7", kPenko, 0, "last"}},
           {{"dunmere7", kDunmere, 0, "first"}, {"dunmere7", kDunmere, 0, "last"}},
           {{"torvel7", kTorvel, 0, "first"}, {"torvel7", kTorvel, 0, "last"}});
    EXPECT_EQ(MapLoader::LoadTableConfig(std::string("penko7"))->WinningRate, "last");
    EXPECT_EQ(MapLoader::LoadTableConfig(std::string("dunmere7"))->WinningRate, "first");
    EXPECT_EQ(MapLoader::LoadTableConfig(std::string("torvel7"))->WinningRate, "first");
}

// Malformed input still yields cards here, because LoadData does not check the deck; rejection
// happens later, in LoadTableConfig.
TEST_F(DecoderTest, MalformedCharactersReadAsClubsAndTheNormalisedRank) {
    Tables({{"penko1", "?a,1", 0, ""}}, {{"dunmere1", "abc,60, 5 ,-1", 0, ""}}, {{"torvel1", "x54x9", 0, ""}});
    // The unknown letter becomes a ten of clubs, which looks like a valid card, so only the
    // duplicate check can catch it in a full deal.
    EXPECT_EQ(Describe(MapLoader::tablePenko.LoadData("penko1")), "TC AC");
    // Stock entries come out bottom first: -1, 5, 60, then "abc" read as 0.
    EXPECT_EQ(Describe(MapLoader::tableDunmere.LoadData("dunmere1")), "?C 5C 8C KC");
    // The odd last character is no pair.
    EXPECT_EQ(Describe(MapLoader::tableTorvel.LoadData("torvel1")), "5C ?H");
}

struct BrokenCase {
    const char* name;
    const char* id;
    std::string seed;
};

class BrokenDeal : public DecoderTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenDeal, ADealThatIsNotFiftyTwoDifferentCardsIsNoDeal) {
    const BrokenCase& c = GetParam();
    Tables(Rows({{c.id, c.seed}}), Rows({{c.id, c.seed}}), Rows({{c.id, c.seed}}));
    EXPECT_EQ(MapLoader::LoadTableConfig(std::string(c.id)), nullptr);
}

// Overwrites as many characters as it inserts, so the length and the later positions stay the same
// and a case breaks just the card it aims at.
std::string Replace(std::string text, std::size_t at, std::string_view by) { return text.replace(at, by.size(), by); }

// Each case breaks the deck in one way. Cutting Torvel text to 50 characters leaves 25 cards, and
// the extra pair makes 53. Writing 18 over Dunmere's leading 29 repeats its last number, so one
// card appears twice and another is lost. The last case has a row with empty text, which is
// refused instead of being treated as a missing row.
INSTANTIATE_TEST_SUITE_P(Seeds, BrokenDeal,
                         ::testing::Values(BrokenCase{"TorvelShort", "torvel1", std::string(kTorvel).substr(0, 50)},
                                           BrokenCase{"TorvelTwice", "torvel1", Replace(kTorvel, 2, "45")},
                                           BrokenCase{"TorvelExtraPair", "torvel1", std::string(kTorvel) + "11"},
                                           BrokenCase{"TorvelBadRank", "torvel1", Replace(kTorvel, 1, "x")},
                                           BrokenCase{"DunmereShort", "dunmere1", "1,2,3"},
                                           BrokenCase{"DunmereTwice", "dunmere1", Replace(kDunmere, 0, "18")},
                                           BrokenCase{"PenkoTwice", "penko1", Replace(kPenko, 0, "V")},
                                           BrokenCase{"PenkoUnknownLetter", "penko1", Replace(kPenko, 0, "?")},
                                           BrokenCase{"PenkoNinthGroup", "penko1", std::string(kPenko) + ";a"},
                                           BrokenCase{"Empty", "penko1", ""}),
                         CaseName());

// FallbackSeedId is the exception to the refusal of broken deals: its row holds Torvel text that
// Penko can't turn into a full deck, yet the built-in deal comes back. The empty rate shows that
// nothing of the row was kept, and one error is logged.
TEST_F(DecoderTest, TheFallbackIdAlwaysGivesADeal) {
    Tables({{"penko242", std::string(kTorvel).substr(0, 40), 0, "0.5"}}, {}, {});
    const GameTableConfig* broken = MapLoader::LoadTableConfig(std::string(MapLoader::FallbackSeedId));
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(Describe(*broken), kCards);
    EXPECT_EQ(broken->WinningRate, "");
    EXPECT_EQ(broken->DataChannel, DataChannel::Penko);
    EXPECT_EQ(errors.size(), 1u);

    // Passes no tables at all, instead of empty ones. The fallback id must still give a deal, and
    // the error count checked at the end shows that this adds no error.
    MapLoader::InitConfig(std::nullopt, std::nullopt, std::nullopt);
    const GameTableConfig* absent = MapLoader::LoadTableConfig(std::string(MapLoader::FallbackSeedId));
    ASSERT_NE(absent, nullptr);
    EXPECT_EQ(Describe(*absent), kCards);

    // A sound row is dealt as it stands.
    const std::string reversedStock = "r,1;VL,1;MWi,1;ItFJ,1;yONTa,1;eDmlpA,1;sHbSoKk,1;PhuXCZYgREwdfGvBjUzQxcnq,0";
    Tables({{"penko242", reversedStock, 0, "0.5"}}, {}, {});
    const GameTableConfig* sound = MapLoader::LoadTableConfig(std::string(MapLoader::FallbackSeedId));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(CardText(sound->allCards.back()), "4H");  // q
    EXPECT_EQ(sound->WinningRate, "0.5");
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
