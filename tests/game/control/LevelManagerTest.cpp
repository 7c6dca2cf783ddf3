/*
 * Tests how Penko deals are laid out, started, won, lost, replayed, resumed and repaired through
 * LevelManager, LevelMapHelper and DataChecker. The base fixture fills the deal tables with known
 * seed ids, and the tests work on the same singleton records that the managers read: they put a
 * state into them, make the call and compare the records, the log and ingame.dat. The
 * parameterized fixtures take a good hand, let a function from the case table damage it, and check
 * whether DataChecker deals anew, brings the value into range or drops just the undo list. Where a
 * test compares the file kept aside, it saves the record and reads the bytes before the check
 * runs, because the check moves ingame.dat away.
 */
#include <climits>

#include "Deals.h"
#include "GameFixture.h"
#include "core/data/JsonExt.h"
#include "game/control/DataChecker.h"
#include "game/control/LevelMapHelper.h"
#include "game/deal/MapLoader.h"
#include "platform/engine/FileIO.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"

namespace {

using SDK::Track::CoreExts::EGameEndSource;
using SDK::Track::CoreExts::EGameStartSource;

// Five guide deals and one adaptive row with its own seed id per column, all real Penko deals.
class LevelManagerTest : public GameFixture {
protected:
    // The base SetUp runs first, then the deal tables, the guide list and the adaptive row are
    // filled. Ids, shuffle numbers and winning rates are tied together, so a test can tell from
    // the piles which row was dealt.
    void SetUp() override {
        GameFixture::SetUp();
        std::vector<RoundTableData> penko;
        std::vector<TableGuideSeedConfig> guide;
        for (int i = 1; i <= 5; ++i) {
            const std::string id = "penko_g" + std::to_string(i);
            // For i = 3 this gives the id penko_g3, shuffle 3 and winning rate "0.3", the values
            // the layout test looks for.
            penko.push_back(PenkoRow(id, static_cast<unsigned>(i), "0." + std::to_string(i)));
            guide.push_back({i, id});
        }
        TableTorvelSeedConfig row;
        row.Id = 1;
        // Pointers to the row's string fields let one loop fill them. Index c gets the id
        // penko_c(c+3) and shuffle 100+c: Round6 is index 3, so it holds penko_c6 with shuffle
        // 103, and RoundFail is index 7 with penko_c10. Reordering this list would change which
        // deal the win and loss test expects.
        std::string* columns[] = {&row.Round3, &row.Round4, &row.Round5, &row.Round6,
                                  &row.Round7, &row.Round8, &row.Round9, &row.RoundFail};
        for (int c = 0; c < 8; ++c) {
            *columns[c] = "penko_c" + std::to_string(c + 3);
            penko.push_back(PenkoRow(*columns[c], static_cast<unsigned>(100 + c)));
        }
        MapLoader::InitConfig(penko, std::nullopt, std::nullopt);
        GuideSeedManager::Instance().guideSeedConfigs = guide;
        TorvelSeedPresenter::Instance().OnInit({row}, SaveManager::Instance().SeedData);
    }
    // MapLoader keeps its tables in static data that outlives the test, so they are initialized
    // again without the test rows before the base fixture is torn down.
    void TearDown() override {
        MapLoader::InitConfig(std::nullopt, std::nullopt, std::nullopt);
        GameFixture::TearDown();
    }

    // These are references to the singletons' own records, not copies. Writing saved.PlayState or
    // player.PlayCount changes the state the managers see on their next call.
    LevelManager& levels = LevelManager::Instance();
    GameDataManager& data = GameDataManager::Instance();
    InGameSaveData& saved = SaveManager::Instance().InGameSaveData;
    PlayerSaveData& player = SaveManager::Instance().PlayerSaveData;
};

// The record's piles in laying order: columns bottom to top, then the stock.
std::vector<int> LaidOut(const InGameSaveData& r) {
    std::vector<int> codes;
    // Waste and foundations are left out, so the result is the whole deck only for a fresh deal:
    // 28 codes from the columns and 24 from the stock. In each column the face-down cards come
    // before the face-up one, which makes the list comparable with ShuffledCodes.
    const std::vector<int>* piles[] = {&r.T1, &r.T1up, &r.T2, &r.T2up, &r.T3, &r.T3up, &r.T4, &r.T4up,
                                       &r.T5, &r.T5up, &r.T6, &r.T6up, &r.T7, &r.T7up, &r.S};
    for (const auto* pile : piles) codes.insert(codes.end(), pile->begin(), pile->end());
    return codes;
}

TEST_F(LevelManagerTest, ADealIsLaidOutTwentyEightOverTheColumnsAndTwentyFourInTheStock) {
    // A card left in the record beforehand: column 1 must have no face-down cards after the deal,
    // so the test fails if the old pile is not cleared.
    saved.T1 = {7};
    LevelMapHelper::InnerCreateGame(std::string("penko_g3"), 4, saved);
    const std::vector<std::vector<int>*> faceDown{&saved.T1, &saved.T2, &saved.T3, &saved.T4,
                                                  &saved.T5, &saved.T6, &saved.T7};
    const std::vector<std::vector<int>*> faceUp{&saved.T1up, &saved.T2up, &saved.T3up, &saved.T4up,
                                                &saved.T5up, &saved.T6up, &saved.T7up};
    // Counted from 0, column c has c face-down cards and one face-up card. That is 0+1+...+6 = 21
    // face-down plus 7 face-up, 28 in all, which leaves 52-28 = 24 for the stock.
    for (std::size_t c = 0; c < 7; ++c) {
        EXPECT_EQ(faceDown[c]->size(), c) << "column " << c;
        EXPECT_EQ(faceUp[c]->size(), 1u) << "column " << c;
    }
    EXPECT_EQ(saved.S.size(), 24u);
    EXPECT_TRUE(saved.W.empty() && saved.F1.empty());
    EXPECT_EQ(LaidOut(saved), ShuffledCodes(3)) << "the last card is the top of the stock";
    EXPECT_EQ(saved.SeedId, "penko_g3");
    EXPECT_EQ(saved.WinningRate, "0.3");
    EXPECT_EQ(saved.DataChannel, 3);
    EXPECT_EQ(saved.CountOfDay, 4);
    EXPECT_EQ(saved.PlayState, EPlayState::NotStart);
}

// Covers ids without a row in the tables and an id whose row exists but whose card text cannot be
// read as a deal. Both ways must end in the same full fallback deal and a single error.
TEST_F(LevelManagerTest, ASeedIdThatCannotBeDealtDealsTheFallbackAndLogsIt) {
    for (const char* seedId : {"nothing123", "", "penko_broken"}) {
        if (std::string(seedId) == "penko_broken") {
            // Added just before its own turn, so the lookup succeeds and the failure comes from
            // the row's content.
            MapLoader::tablePenko.originDataList.push_back({"penko_broken", "abc,1;de,1", 1, ""});
        }
        // The errors pile up over the loop, so they are emptied to let the count of 1 below belong
        // to this seed id alone.
        dataDir.errors.clear();
        LevelMapHelper::CreateGame(std::string(seedId), 2, saved);
        EXPECT_EQ(saved.SeedId, "penko242") << seedId;
        EXPECT_TRUE(saved.HasFullDeck()) << seedId;
        ASSERT_EQ(dataDir.errors.size(), 1u) << seedId;
        const std::string expected =
            std::string("[CreateGame Fail] seedId:") + seedId + ", todayGameCount:2, errorInfo:";
        // rfind with position 0 can match at the start only, so this is a starts-with test. The
        // text after errorInfo: is left open because it depends on what went wrong.
        EXPECT_EQ(dataDir.errors[0].rfind(expected, 0), 0u) << dataDir.errors[0];
    }
}

// With all counts still at their starting values, CheckState deals guide row 1 and raises both the
// game count and the new-deal count to 1.
TEST_F(LevelManagerTest, ANewPlayerStartsOnTheFirstGuideDeal) {
    levels.CheckState();
    EXPECT_EQ(saved.SeedId, "penko_g1");
    EXPECT_TRUE(saved.IsGuide);
    EXPECT_EQ(saved.PlayState, EPlayState::NotStart);
    EXPECT_EQ(data.GetGameCount(), 1);
    EXPECT_EQ(data.GetNewGameCount(), 1);
    EXPECT_EQ(data.GetSeedId(), "penko_g1") << "the next seed id stays until the hand ends";
    EXPECT_EQ(LaidOut(saved), ShuffledCodes(1));
}

// The player file was lost (kept aside as unreadable) while the hand in play was not: the new
// player's first deal replaces the hand, which is kept aside first.
TEST_F(LevelManagerTest, ANewPlayerBesideAHandInPlayKeepsTheHandAside) {
    LevelMapHelper::CreateGame(std::string("penko_g4"), 1, saved);
    saved.PlayState = EPlayState::Playing;
    SaveManager::Instance().SaveInGameData();
    // The bytes are read before CheckState, since that call moves the hand aside. Comparing them
    // with ingame.dat.broken shows that the copy is the old hand and not the new deal.
    const auto file = platform::ReadFile(dataDir.Path() / "ingame.dat");
    LogCapture log;
    levels.CheckState();
    EXPECT_EQ(saved.SeedId, "penko_g1");
    EXPECT_EQ(platform::ReadFile(dataDir.Path() / "ingame.dat.broken"), file);
    EXPECT_EQ(log.Count(platform::LogType::Error), 1u);
}

// The counterpart of the case above: with no ingame.dat on disk there is no hand to keep aside, so
// neither an error nor a .broken file may appear.
TEST_F(LevelManagerTest, AFirstStartLogsNoError) {
    LogCapture log;
    levels.CheckState();
    EXPECT_EQ(saved.SeedId, "penko_g1");
    EXPECT_EQ(log.Count(platform::LogType::Error), 0u);
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "ingame.dat.broken"));
}

TEST_F(LevelManagerTest, StartUpResumesAPlayingHandAndDealsAfterAFinishedOne) {
    // Both counts start at 2, so a resumed hand must leave them at 2 and a new deal must make them
    // 3.
    player.PlayCount = player.NewGameCount = 2;
    data.SetSeedId(std::string("penko_g3"));
    LevelMapHelper::CreateGame(std::string("penko_g2"), 1, saved);
    saved.PlayState = EPlayState::Playing;
    // The game id tells a resumed hand from a new deal even where the seed ids are the same.
    const auto gameId = saved.GameId;
    levels.CheckState();
    EXPECT_EQ(saved.GameId, gameId);
    EXPECT_EQ(data.GetGameCount(), 2);

    // The next seed id was set to penko_g3 at the top and not used by the resume, so the deal
    // after a finished hand takes it.
    saved.PlayState = EPlayState::Finished;
    levels.CheckState();
    EXPECT_EQ(saved.SeedId, "penko_g3");
    EXPECT_EQ(data.GetGameCount(), 3);
    EXPECT_EQ(data.GetNewGameCount(), 3);
}

TEST_F(LevelManagerTest, AWinIsRecordedAndTheNextDealPicked) {
    // Five games played uses up the five guide rows, so the next pick comes from the adaptive row.
    player.PlayCount = player.NewGameCount = 5;
    Settings().DrawNumber = 3;
    GameInfoRet info;
    info.DrawMode = EDrawMode::Draw3;
    info.Score = 640;
    info.Move = 120;
    info.Time = 300;
    levels.OnClassicWin(info);

    // A reference into the statistics, so the checks further down see the later games too. Index 1
    // holds the draw-three figures and index 0 the draw-one figures, which must stay at zero here.
    const GameStatistics& draw3 = data.GetStatistics(1);
    EXPECT_EQ(draw3.WinCount, 1);
    EXPECT_EQ(draw3.GameCount, 1);
    EXPECT_EQ(draw3.HighestScore, 640);
    EXPECT_EQ(draw3.ShortestTime, 300);
    EXPECT_EQ(data.GetStatistics(0).GameCount, 0);
    EXPECT_EQ(player.BestScore, 640);
    EXPECT_EQ(player.BestMove, 120);
    EXPECT_EQ(data.GetWinGameCount(), 1);
    EXPECT_EQ(data.GetSeedId(), "penko_c6") << "the first game after the guide games";

    levels.StartClassicGame(EGameStartSource::NewGameAfterSuccess);
    EXPECT_EQ(saved.SeedId, "penko_c6");
    // penko_c6 is the column at index 3, hence shuffle 100+3.
    EXPECT_EQ(LaidOut(saved), ShuffledCodes(103));
    levels.OnClassicWin(info);
    EXPECT_EQ(data.GetSeedId(), "penko_c7") << "one up after a win";
    levels.StartClassicGame(EGameStartSource::NewGameAfterSuccess);
    // The hand lost here is penko_c7, and two columns down from it is penko_c5. Two wins and this
    // loss make three games, a streak of 0 and a longest streak of 2.
    levels.OnClassicLose(EGameEndSource::NewGame, true);
    EXPECT_EQ(data.GetSeedId(), "penko_c5") << "two down after a loss";
    EXPECT_EQ(draw3.GameCount, 3);
    EXPECT_EQ(draw3.WinStreak, 0);
    EXPECT_EQ(draw3.LongestWinStreak, 2);

    // Loaded from disk rather than from memory: the test never saves the player itself, so this
    // holds only if the manager does it when a game ends.
    const auto savedPlayer = JsonExt::SafeLoad(SaveManager::SaveKeyPlayer, PlayerSaveData{});
    EXPECT_EQ(savedPlayer.WinGameCount, 2);
    EXPECT_EQ(savedPlayer.SeedId, "penko_c5");
}

// The win of a hand is recorded once, however often its saved record comes back.
TEST_F(LevelManagerTest, AWonHandBroughtBackShowsItsWinAgainButCountsItOnce) {
    // With auto-complete off, the win comes from the drop below and not from the game finishing
    // the board by itself.
    Settings().AutoComplete = false;
    player.PlayCount = player.NewGameCount = 5;
    StartHandInIdle(OneMoveFromWin());
    // Moves the King of Hearts from the first column to foundation index 3, the pile saved as F4,
    // at position 12, which is the thirteenth card.
    Drop({EArea::Tableau, 0, 0}, {EArea::Fundamental, 3, 12});
    Frames(2);
    ASSERT_EQ(State(), EGameState::Success);
    // Runs on long enough for the success event to have been sent before it is counted.
    Frames(700);
    ASSERT_EQ(successEvents, 1);
    const auto seedId = data.GetSeedId();
    const auto distribute = SaveManager::Instance().SeedData.DistributeValue;
    // Reads the figures anew on each call, so a later call can be compared with afterWin to show
    // that nothing was counted again.
    const auto won = [&] {
        return std::vector<int>{data.GetWinGameCount(), data.GetStatistics(0).WinCount, data.GetStatistics(0).GameCount,
                                data.GetStatistics(0).WinStreak, player.BestScore};
    };
    const auto afterWin = won();
    EXPECT_EQ(afterWin[0], 1);

    // The Journey button and back: the won hand is saved Finished, then classic mode starts it again.
    levels.StartJourneyGame("penko_g4", ConditionEnum::ReceivingOneCard, "Heart;1");
    game().Start(levels.GetStartParam());
    FramesUntil(EGameState::Idle);
    levels.ChangeGameMode(EGameMode::Classic);
    // Attaches the same finished hand twice, because a guard that worked just once would pass a
    // single try. successEvents stood at 1 after the real win, so it must be 2 in the first round
    // and 3 in the second.
    for (int attach = 0; attach < 2; ++attach) {
        SCOPED_TRACE(attach);
        game().Start(levels.GetStartParam());
        FramesUntil(EGameState::Success, 10);
        EXPECT_EQ(State(), EGameState::Success) << "the won board is still noticed";
        Frames(700);
        EXPECT_EQ(successEvents, 2 + attach) << "the win is shown again";
        EXPECT_EQ(won(), afterWin);
        EXPECT_EQ(data.GetSeedId(), seedId) << "the difficulty stepped once";
        EXPECT_EQ(SaveManager::Instance().SeedData.DistributeValue, distribute);
        // The score, moves and time equal the stored bests by now; showing the win again must not
        // announce them as new records.
        EXPECT_FALSE(Hand().IsNewScoreRecord || Hand().IsNewMoveRecord || Hand().IsNewTimeRecord);
        const auto stored = JsonExt::SafeLoad(SaveManager::SaveKeyPlayer, PlayerSaveData{});
        EXPECT_EQ(stored.WinGameCount, 1);
    }

    // A won board saved before its win was recorded (Playing) is counted when it comes back.
    InGameSaveData wonBoard = OneMoveFromWin();
    // Taking the King out of the column and filling F4 up to 13 gives a board that is already won,
    // without any move being played. The win count goes from 1 to 2 on the first start and has to
    // stay at 2 on the second.
    wonBoard.T1up.clear();
    wonBoard.F4 = Foundation(ESuit::Heart, 13);
    StartHand(wonBoard);
    FramesUntil(EGameState::Success, 10);
    EXPECT_EQ(data.GetWinGameCount(), 2);
    game().Start(levels.GetStartParam());
    FramesUntil(EGameState::Success, 10);
    EXPECT_EQ(data.GetWinGameCount(), 2);
}

TEST_F(LevelManagerTest, AReplayDealsTheSameHandAgainAndCountsALoss) {
    levels.CheckState();
    const auto piles = LaidOut(saved);
    const auto gameId = saved.GameId;
    // A non-zero count makes the later check for 0 meaningful: a record that was dealt again but
    // not reset would still show 12.
    saved.Moves = 12;
    levels.ReloadCurrentGame();
    EXPECT_EQ(LaidOut(saved), piles);
    EXPECT_NE(saved.GameId, gameId);
    EXPECT_EQ(saved.Moves, 0);
    EXPECT_EQ(data.GetStatistics(0).GameCount, 1);
    // A replay counts as another game, 1 to 2, but not as a new deal. The new-deal count chooses
    // the guide row, so raising it here would skip a deal.
    EXPECT_EQ(data.GetGameCount(), 2);
    EXPECT_EQ(data.GetNewGameCount(), 1) << "no new deal";
    EXPECT_EQ(SaveManager::Instance().SeedData.DistributeValue, 0);
}

TEST_F(LevelManagerTest, AJourneyHandPlaysOnAFreshRecordAndLeavesTheClassicHandAlone) {
    levels.CheckState();
    StartHandInIdle(saved);
    const auto classicGameId = saved.GameId;

    levels.StartJourneyGame("penko_g4", ConditionEnum::ReceivingOneCard, "Heart;1");
    const GameStartParam param = levels.GetStartParam();
    EXPECT_EQ(param.EGameMode, EGameMode::Journey);
    EXPECT_EQ(param.winCondition.Type, ConditionEnum::ReceivingOneCard);
    // The Journey hand must live in a record of its own. If Data pointed at saved, starting it
    // would overwrite the classic hand; the test stops here because the checks below would then
    // mean nothing.
    ASSERT_NE(param.Data, &saved);
    EXPECT_EQ(param.Data->SeedId, "penko_g4");
    EXPECT_EQ(saved.GameId, classicGameId);
    EXPECT_EQ(JsonExt::SafeLoad(SaveManager::SaveKeyInGame, InGameSaveData{}).GameId, classicGameId)
        << "the classic hand was saved before the Journey hand";
    EXPECT_EQ(data.GetNewGameCount(), 1);
    EXPECT_EQ(data.GetGameCount(), 2);

    game().Start(param);
    FramesUntil(EGameState::Idle);
    // The file was written when the Journey hand started, so it is removed first. If TickSave
    // saved during Journey mode, the file would be back.
    std::filesystem::remove(dataDir.Path() / "ingame.dat");
    levels.TickSave();
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "ingame.dat")) << "a Journey hand is never saved";
    levels.OnJourneyLose(EGameEndSource::JourneyBack);
    EXPECT_EQ(data.GetStatistics(0).GameCount, 0);

    levels.ChangeGameMode(EGameMode::Classic);
    const GameStartParam back = levels.GetStartParam();
    EXPECT_EQ(back.Data, &saved);
    EXPECT_EQ(back.winCondition.Type, ConditionEnum::Win);
    // The same call now writes the file, which shows that its absence above came from the mode and
    // not from a tick that saves nothing.
    levels.TickSave();
    EXPECT_TRUE(std::filesystem::exists(dataDir.Path() / "ingame.dat"));
}

// One way to damage a good saved hand. breakIt is a plain function pointer, so the lambdas in the
// case table cannot capture anything.
struct BrokenRecord {
    const char* name;
    void (*breakIt)(InGameSaveData&);

    // googletest finds this by argument-dependent lookup and prints the case name in messages
    // instead of the struct's raw bytes.
    friend void PrintTo(const BrokenRecord& c, std::ostream* out) { *out << c.name; }
};

// WithParamInterface adds GetParam without a second ::testing::Test base; TestWithParam would
// bring one, next to the one from the fixture.
class DataCheckerTest : public LevelManagerTest, public ::testing::WithParamInterface<BrokenRecord> {};

TEST_P(DataCheckerTest, ABrokenSavedHandIsDealtAnew) {
    // Three different ids show where the new deal comes from: the damaged hand is penko_g5, the
    // stored next id is penko_g4, and a new-deal count of 1 leads to guide row 2, penko_g2.
    player.NewGameCount = 1;
    data.SetSeedId(std::string("penko_g4"));
    LevelMapHelper::CreateGame(std::string("penko_g5"), 1, saved);
    saved.PlayState = EPlayState::Playing;
    // The damage is done before the save, so ingame.dat holds the broken record and the file kept
    // aside can be compared with it byte for byte.
    GetParam().breakIt(saved);
    SaveManager::Instance().SaveInGameData();
    const auto file = platform::ReadFile(dataDir.Path() / "ingame.dat");
    LogCapture log;
    DataChecker::CheckData(saved);
    EXPECT_EQ(saved.SeedId, "penko_g2") << "a new deal from the new-deal count";
    EXPECT_TRUE(saved.HasFullDeck());
    EXPECT_EQ(saved.PlayState, EPlayState::NotStart);
    EXPECT_EQ(data.GetSeedId(), "penko_g4") << "the next seed id is kept";
    const auto errors = log.Of(platform::LogType::Error);
    ASSERT_EQ(errors.size(), 1u) << "the rebuild is reported";
    EXPECT_NE(errors[0].find("ingame.dat.broken"), std::string::npos) << errors[0];
    EXPECT_EQ(platform::ReadFile(dataDir.Path() / "ingame.dat.broken"), file) << "the hand is kept as it was saved";
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "ingame.dat")) << "until the next save";
}

// An untouched record has no full deck either, so it gets a deal, but with no file on disk nothing
// was lost and nothing is reported.
TEST_F(LevelManagerTest, AHandThatWasNeverSavedIsDealtWithoutAnError) {
    player.NewGameCount = 1;
    LogCapture log;
    DataChecker::CheckData(saved);
    EXPECT_TRUE(saved.HasFullDeck());
    EXPECT_EQ(log.Count(platform::LogType::Error), 0u);
}

// Valid codes are 0 to 51, each present once. CardMissing leaves 51 cards, while CardTwice still
// has 52 with one code repeated and another gone, so counting alone would not find it. The int
// limits and the pile of a million entries check that the deck test copes with extreme codes and
// sizes.
INSTANTIATE_TEST_SUITE_P(Cases, DataCheckerTest,
                         ::testing::Values(BrokenRecord{"NoSeedId", [](InGameSaveData& r) { r.SeedId.reset(); }},
                                           BrokenRecord{"EmptySeedId", [](InGameSaveData& r) { r.SeedId = ""; }},
                                           BrokenRecord{"CardMissing", [](InGameSaveData& r) { r.S.pop_back(); }},
                                           BrokenRecord{"CardTwice", [](InGameSaveData& r) { r.S[0] = r.S[1]; }},
                                           BrokenRecord{"CodeTooHigh",
                                                        [](InGameSaveData& r) {
                                                            // 52 is the first code past the deck. One card is
                                                            // taken from the stock in exchange, so the total
                                                            // stays 28+23+1 = 52 and the code itself is what
                                                            // must be rejected.
                                                            r.W.push_back(52);
                                                            r.S.pop_back();
                                                        }},
                                           BrokenRecord{"CodeNegative", [](InGameSaveData& r) { r.T7[0] = -1; }},
                                           BrokenRecord{"CodeAtIntMin", [](InGameSaveData& r) { r.T7[0] = INT_MIN; }},
                                           BrokenRecord{"CodeAtIntMax", [](InGameSaveData& r) { r.S[0] = INT_MAX; }},
                                           BrokenRecord{"PileOfAMillionEntries",
                                                        [](InGameSaveData& r) { r.W.assign(1000000, 7); }}),
                         CaseName());

TEST_F(LevelManagerTest, AnIntactSavedHandIsLeftAlone) {
    LevelMapHelper::CreateGame(std::string("penko_g5"), 1, saved);
    // Puts all 24 stock cards on the waste: no longer the dealt layout, but still a full deck,
    // which the check has to accept.
    std::swap(saved.S, saved.W);
    const auto gameId = saved.GameId;
    DataChecker::CheckData(saved);
    EXPECT_EQ(saved.GameId, gameId);
    EXPECT_EQ(saved.SeedId, "penko_g5");
}

// One saved value outside what play makes of it; the hand stays and the value is brought into range
// with one line naming the field.
struct OutOfRange {
    const char* name;
    void (*tamper)(InGameSaveData&);
    // The field name that must appear in the warning, so a correction reported under another name
    // fails the case.
    const char* field;
    // Reads the value back after the correction, to be compared with expected.
    int (*read)(const InGameSaveData&);
    int expected;

    friend void PrintTo(const OutOfRange& c, std::ostream* out) { *out << c.name; }
};

class SavedValueInRange : public LevelManagerTest, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(SavedValueInRange, IsBroughtIntoRangeOnceWithALineNamingIt) {
    LevelMapHelper::CreateGame(std::string("penko_g5"), 1, saved);
    saved.PlayState = EPlayState::Playing;
    // These values set the upper limits for the cases: hint and undo steps may not pass the 40
    // moves, and a combo may not be longer than the three undo entries.
    saved.Moves = 40;
    // The clock is in milliseconds while the saved hint, undo and tap times are in seconds. 90500
    // / 1000 gives 90, so a last undo time of 91 is brought down to 90.
    saved.Time = 90500;
    saved.UndoActions.assign(3, ActionRecord(true, 0, 1, 1));
    // Entry 1 is a move while 0 and 2 stay draws, because their scores have different ranges: the
    // cases expect -20 to 50 for a move and exactly 0 for a draw.
    saved.UndoActions[1] = ActionRecord(Move({EArea::Tableau, 0, 0}, {EArea::Tableau, 1, 1}), false, 1, 1, 25);
    // The undo list is not for this board; the ranges are what is under test.
    const auto gameId = saved.GameId;
    GetParam().tamper(saved);
    LogCapture log;
    DataChecker::BringIntoRange(saved);
    EXPECT_EQ(GetParam().read(saved), GetParam().expected);
    EXPECT_EQ(saved.GameId, gameId);
    const auto warnings = log.Of(platform::LogType::Warning);
    // Exactly one warning also means that correcting one value does not push another out of range.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(GetParam().field), std::string::npos) << warnings[0];
    // Empties the log so that the second pass is counted by itself; a corrected value must not be
    // corrected again on the next start.
    log.Clear();
    DataChecker::BringIntoRange(saved);
    EXPECT_EQ(log.Count(platform::LogType::Warning), 0u) << "in range once brought there";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedValueInRange,
    ::testing::Values(OutOfRange{"LastHintStepAtIntMin", [](InGameSaveData& r) { r.LastHintStep = INT_MIN; },
                                 "LastHintStep", [](const InGameSaveData& r) { return r.LastHintStep; }, 0},
                      OutOfRange{"LastHintStepAheadOfTheMoves", [](InGameSaveData& r) { r.LastHintStep = INT_MAX; },
                                 "LastHintStep", [](const InGameSaveData& r) { return r.LastHintStep; }, 40},
                      OutOfRange{"LastHintTimeAtIntMin", [](InGameSaveData& r) { r.LastHintTime = INT_MIN; },
                                 "LastHintTime", [](const InGameSaveData& r) { return r.LastHintTime; }, 0},
                      OutOfRange{"LastUndoTimeAheadOfTheClock", [](InGameSaveData& r) { r.LastUndoTime = 91; },
                                 "LastUndoTime", [](const InGameSaveData& r) { return r.LastUndoTime; }, 90},
                      OutOfRange{"LastUndoStepAtIntMin", [](InGameSaveData& r) { r.LastUndoStep = INT_MIN; },
                                 "LastUndoStep", [](const InGameSaveData& r) { return r.LastUndoStep; }, 0},
                      OutOfRange{"LastTapTimeAtIntMin", [](InGameSaveData& r) { r.LastTapTime = INT_MIN; },
                                 "LastTapTime", [](const InGameSaveData& r) { return r.LastTapTime; }, 0},
                      OutOfRange{"NegativeClock", [](InGameSaveData& r) { r.Time = -1; }, "Time",
                                 [](const InGameSaveData& r) { return r.Time; }, 0},
                      OutOfRange{"ComboLongerThanTheUndoList", [](InGameSaveData& r) { r.ComboCount = INT_MAX; },
                                 "ComboCount", [](const InGameSaveData& r) { return r.ComboCount; }, 3},
                      OutOfRange{"StreakAtIntMin", [](InGameSaveData& r) { r.StreakCount = INT_MIN; }, "StreakCount",
                                 [](const InGameSaveData& r) { return r.StreakCount; }, 0},
                      OutOfRange{"ReceiveTimesAtIntMin", [](InGameSaveData& r) { r.ReceiveTimes[12] = INT_MIN; },
                                 "ReceiveTimes", [](const InGameSaveData& r) { return r.ReceiveTimes[12]; }, 0},
                      OutOfRange{"ComboAddedAtIntMax", [](InGameSaveData& r) { r.UndoActions[2].ComboAdded = INT_MAX; },
                                 "ComboAdded", [](const InGameSaveData& r) { return r.UndoActions[2].ComboAdded; }, 1},
                      OutOfRange{"StreakAddedAtIntMin",
                                 [](InGameSaveData& r) { r.UndoActions[0].StreakAdded = INT_MIN; }, "StreakAdded",
                                 [](const InGameSaveData& r) { return r.UndoActions[0].StreakAdded; }, 0},
                      OutOfRange{"MoveScoreAtIntMin", [](InGameSaveData& r) { r.UndoActions[1].ScoreAdded = INT_MIN; },
                                 "ScoreAdded", [](const InGameSaveData& r) { return r.UndoActions[1].ScoreAdded; },
                                 -20},
                      OutOfRange{"MoveScoreAtIntMax", [](InGameSaveData& r) { r.UndoActions[1].ScoreAdded = INT_MAX; },
                                 "ScoreAdded", [](const InGameSaveData& r) { return r.UndoActions[1].ScoreAdded; }, 50},
                      OutOfRange{"DrawWithAScore", [](InGameSaveData& r) { r.UndoActions[2].ScoreAdded = -1; },
                                 "ScoreAdded", [](const InGameSaveData& r) { return r.UndoActions[2].ScoreAdded; }, 0},
                      OutOfRange{"NegativeMoveCount", [](InGameSaveData& r) { r.Moves = -1; }, "Moves",
                                 [](const InGameSaveData& r) { return r.Moves; }, 0}),
    CaseName());

// Values play makes, at their edges, are left as they are.
TEST_F(LevelManagerTest, SavedValuesInRangeAreLeftAlone) {
    LevelMapHelper::CreateGame(std::string("penko_g5"), 1, saved);
    // The steps equal the move count, so the limit is inclusive.
    saved.Moves = saved.LastHintStep = saved.LastUndoStep = INT_MAX;
    saved.Time = INT_MAX;
    // The largest clock, 2147483647 ms, is 2147483 whole seconds, and the saved times sit exactly
    // on that limit.
    saved.LastTapTime = saved.LastHintTime = saved.LastUndoTime = INT_MAX / 1000;
    // The total score has no lower limit in this check, unlike the score of a single undo entry.
    saved.Score = INT_MIN;
    const Move back({EArea::Fundamental, 0, 0}, {EArea::Tableau, 1, 1});
    // -20 is the lowest score a move may carry, and two entries allow the combo and streak of 2
    // set below.
    saved.UndoActions = {ActionRecord(back, false, 1, 0, -10), ActionRecord(back, false, 1, 0, -20)};
    saved.StreakCount = saved.ComboCount = 2;
    const InGameSaveData before = saved;
    LogCapture log;
    DataChecker::BringIntoRange(saved);
    EXPECT_EQ(log.Count(platform::LogType::Warning), 0u);
    // Comparing the whole record as text also catches a value that was changed without a warning.
    EXPECT_EQ(platform::JsonToText(saved), platform::JsonToText(before));
}

// A dealt hand after three draws, saved as the game saves it.
class UndoListCheck : public LevelManagerTest {
protected:
    // Deals into a local record, plays it in the real game and saves the result back, so the undo
    // list fits the board. The helper returns a value, and googletest's ASSERT macros need a void
    // function, so the size is checked with EXPECT.
    InGameSaveData PlayedHand() {
        InGameSaveData record;
        LevelMapHelper::CreateGame(std::string("penko_g5"), 1, record);
        StartHandInIdle(record);
        // Queues three draws, which the three frames below work off.
        for (int i = 0; i < 3; ++i) view->inputs.push_back({UserInputType::Draw, {EArea::Stock, 0, 0}, {}});
        Frames(3);
        game().Save(record);
        EXPECT_EQ(record.UndoActions.size(), 3u);
        return record;
    }
};

struct UndoTamper {
    const char* name;
    void (*tamper)(InGameSaveData&);
};

// Besides the moves below, the table damages the last draw. A count of 40 can never be on the
// waste, as the deal leaves 24 cards outside the columns; a recycle needs an empty waste, but
// three draws have just put cards there.
class UndoListDropped : public UndoListCheck, public ::testing::WithParamInterface<UndoTamper> {};

TEST_P(UndoListDropped, AListThatDoesNotReplayIsDroppedAndTheHandStays) {
    InGameSaveData record = PlayedHand();
    GetParam().tamper(record);
    // record stays as it was and serves as the reference, while the check works on saved.
    saved = record;
    LogCapture log;
    DataChecker::CheckData(saved);
    EXPECT_TRUE(saved.UndoActions.empty());
    EXPECT_EQ(saved.GameId, record.GameId);
    // Trying out the undo list must not touch the real piles: a check that undid steps in place
    // and stopped halfway would leave a different board.
    EXPECT_EQ(saved.S, record.S);
    EXPECT_EQ(saved.W, record.W);
    EXPECT_EQ(saved.T1up, record.T1up);
    EXPECT_TRUE(saved.HasFullDeck());
    const auto errors = log.Of(platform::LogType::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("undo list"), std::string::npos) << errors.back();
}

// The last entry is undone first; each names a step this board cannot take back.
INSTANTIATE_TEST_SUITE_P(
    Cases, UndoListDropped,
    ::testing::Values(
        UndoTamper{"MoveFromAnUnknownArea",
                   [](InGameSaveData& r) {
                       // The index of the last face-up card in column 7, 0 for a pile of one. The
                       // move's target is therefore a real card, and the unknown source area is
                       // the one thing wrong.
                       const int top = static_cast<int>(r.T7up.size()) - 1;
                       r.UndoActions.emplace_back(Move({static_cast<EArea>(7), 0, 0}, {EArea::Tableau, 6, top}), false,
                                                  0, 0, 0);
                   }},
        UndoTamper{
            "MoveFromAnEmptyFoundation",
            [](InGameSaveData& r) {
                // Draws alone put nothing on the foundations, so undoing this move would have to
                // take a card from an empty pile.
                r.UndoActions.emplace_back(Move({EArea::Tableau, 0, 0}, {EArea::Fundamental, 0, 0}), false, 0, 0, 0);
            }},
        UndoTamper{"EarlierEntryOfAnUnknownArea",
                   [](InGameSaveData& r) {
                       // Put at the front, this entry is undone last, after three good draws. A
                       // check that looked just at the newest entry would miss it.
                       r.UndoActions.insert(
                           r.UndoActions.begin(),
                           ActionRecord(Move({EArea::Tableau, 0, 0}, {static_cast<EArea>(-3), 0, 0}), false, 0, 0, 0));
                   }},
        UndoTamper{"DrawOfMoreCardsThanTheWasteHolds", [](InGameSaveData& r) { r.UndoActions.back().DrawCount = 40; }},
        UndoTamper{"NegativeDrawCount", [](InGameSaveData& r) { r.UndoActions.back().DrawCount = -2; }},
        UndoTamper{"RecycleWithCardsOnTheWaste", [](InGameSaveData& r) { r.UndoActions.back().IsDrawFlip = true; }},
        UndoTamper{"NoAction", [](InGameSaveData& r) { r.UndoActions.back() = ActionRecord{}; }},
        UndoTamper{"UnknownActionType",
                   [](InGameSaveData& r) { r.UndoActions.back().Type = static_cast<EActionType>(9); }}),
    CaseName());

TEST_F(UndoListCheck, TheStartUpCheckBringsSavedValuesIntoRangeAndKeepsTheHand) {
    saved = PlayedHand();
    // Two values are damaged in a hand that is otherwise good, which accounts for the two warnings
    // below. With the score back at 0 the list still replays, so all three entries stay.
    saved.LastHintStep = INT_MIN;
    saved.UndoActions.back().ScoreAdded = INT_MIN;
    SaveManager::Instance().SaveInGameData();
    const auto gameId = saved.GameId;
    LogCapture log;
    DataChecker::CheckData(saved);
    EXPECT_EQ(saved.GameId, gameId);
    EXPECT_EQ(saved.UndoActions.size(), 3u);
    EXPECT_EQ(saved.LastHintStep, 0);
    EXPECT_EQ(saved.UndoActions.back().ScoreAdded, 0) << "a draw scores nothing";
    EXPECT_EQ(log.Count(platform::LogType::Warning), 2u);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0u);
    EXPECT_TRUE(std::filesystem::exists(dataDir.Path() / "ingame.dat")) << "a hand that plays is not kept aside";
}

TEST_F(UndoListCheck, ListsAsTheGameRecordedThemAreKept) {
    InGameSaveData draws = PlayedHand();
    // The King of Hearts moved to an empty column: a move entry.
    Settings().AutoComplete = false;
    InGameSaveData move = OneMoveFromWin();
    // A missing or empty seed id counts as a broken hand and would be dealt anew, so the hand-made
    // board is given one.
    move.SeedId = "penko_test";
    StartHandInIdle(move);
    Drop({EArea::Tableau, 0, 0}, {EArea::Tableau, 1, 0});
    Frames(2);
    game().Save(move);
    ASSERT_EQ(move.UndoActions.size(), 1u);
    ASSERT_EQ(move.UndoActions[0].Type, EActionType::Move);
    // Both kinds of entry go through the check, and the log is created inside the loop so that an
    // error is tied to its own record.
    for (InGameSaveData* record : {&draws, &move}) {
        const auto actions = record->UndoActions.size();
        LogCapture log;
        DataChecker::CheckData(*record);
        EXPECT_EQ(record->UndoActions.size(), actions);
        EXPECT_EQ(log.Count(platform::LogType::Error), 0u);
    }
}

}  // namespace
