/*
 * The tests play short hands on small boards and follow the game through its Start, Idle, Failure
 * and Success states. Each one starts a hand from a save record, queues inputs in the view double
 * and runs frames of 1/60 s, so waiting times are checked as frame counts. Results are read from
 * the doubles' logs, the hand's own data, the save records and the counted game events. View,
 * panels and counters last for a whole test, so when a test starts several hands its counts add up
 * over them.
 */
#include "GameFixture.h"
#include "core/bridge/MobileConst.h"
#include "core/data/JsonExt.h"
#include "platform/json/JsonRecord.h"
#include "support/CaseName.h"
#include "support/RecordingBridge.h"

namespace {

// Positions are written {area, pile, card}, each counted from 0: {F, 3, 0} is the fourth
// foundation, F4 in the record, and {T, 1, 1} is the place behind the first card of column 1.
constexpr EArea S = EArea::Stock;
constexpr EArea T = EArea::Tableau;
constexpr EArea F = EArea::Fundamental;

class GameStatesTest : public GameFixture {};

// --- Start ---

struct StartCase {
    EPlayState playState;
    bool dealAnimationDone;
    int framesToIdle;  // the countdown's frames, then the frame that carries out the request
    const char* viewInit;

    // GoogleTest finds this function by its name and uses it to describe the parameter when a case
    // fails.
    friend void PrintTo(const StartCase& c, std::ostream* out) {
        *out << static_cast<int>(c.playState) << (c.dealAnimationDone ? " deal done" : " deal running");
    }
};

class StartStateTest : public GameFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartStateTest, BecomesPlayableWhenTheDealEndsOrHalfASecondAfterIt) {
    const StartCase& c = GetParam();
    view->newGameAniComplete = c.dealAnimationDone;
    StartHand(OneMoveFromWin(), {}, c.playState);
    // Checked before any frame has run: clearing and setting up the view is done inside Start
    // itself.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"Clear", c.viewInit}));
    EXPECT_EQ(panel->calls, std::vector<std::string>{"Init"});
    // FramesUntil gives back its limit of 2000 when the state is not reached, so a matching count
    // also proves that Idle came.
    EXPECT_EQ(FramesUntil(EGameState::Idle), c.framesToIdle);
}

// Half a second is 30 frames, and the request is carried out one frame later: 31. With the deal
// already done, one frame notices it and the next carries it out: 2. A resumed hand takes 2 as
// well, although its animation flag is still false, because it has no deal to wait for.
INSTANTIATE_TEST_SUITE_P(Cases, StartStateTest,
                         ::testing::Values(StartCase{EPlayState::NotStart, false, 31, "Init+deal"},
                                           StartCase{EPlayState::NotStart, true, 2, "Init+deal"},
                                           StartCase{EPlayState::Playing, false, 2, "Init"}));

TEST_F(GameStatesTest, TheRatingPromptComesOnceWhenTheSixthGameLeavesStart) {
    // Installed before the first hand, so that the reports of all the hands below are seen.
    RecordingBridge& bridge = RecordingBridge::Install();
    // Each entry: how often the player was asked and how often "rateus_request" was sent, so far.
    auto prompts = [&] {
        // Counted anew from all reports on each call, so the pair is a running total and not the
        // change since the last check.
        std::size_t requests = 0;
        for (const auto& report : bridge.Reports()) {
            auto event = platform::Json::parse(report);
            if (event["eventName"] == "rateus_request") {
                EXPECT_EQ(event["eb_key1"], "1");
                EXPECT_EQ(event["eb_key2"], "2");
                ++requests;
            }
        }
        return std::pair{bridge.Texts("On", MobileApp::MobileConst::AndroidInAppRate()).size(), requests};
    };
    using Prompts = std::pair<std::size_t, std::size_t>;

    // A reference to the live record: setting PlayCount here changes what the game reads when the
    // next hand starts.
    auto& player = SaveManager::Instance().PlayerSaveData;
    player.PlayCount = 5;
    StartHandInIdle(OneMoveFromWin());
    EXPECT_EQ(Settings().ShowEvaluateCount, 0);
    EXPECT_EQ(prompts(), Prompts(0, 0));

    player.PlayCount = 6;
    StartHandInIdle(OneMoveFromWin());
    EXPECT_EQ(Settings().ShowEvaluateCount, 1);
    EXPECT_EQ(prompts(), Prompts(1, 1));
    StartHandInIdle(OneMoveFromWin());  // the same count again, already asked
    // The check at the end covers two starts: the one above with the count at 1, and the next with
    // it at 2. Neither may ask again.
    Settings().ShowEvaluateCount = 2;
    StartHandInIdle(OneMoveFromWin());
    EXPECT_EQ(Settings().ShowEvaluateCount, 2);
    EXPECT_EQ(prompts(), Prompts(1, 1)) << "once in the player's lifetime";
}

// --- Idle ---

// Column 0: the Ace of Hearts over a face-down card; column 1: the King of Spades over another; the
// Two of Hearts waits in the stock.
InGameSaveData SmallBoard() {
    // T1 and T2 hold the face-down cards, T1up and T2up the face-up ones. The Ace can go to a
    // foundation at once; the Two can follow only after it has been drawn.
    InGameSaveData record;
    record.T1 = {Code(5, ESuit::Club)};
    record.T1up = {Code(1, ESuit::Heart)};
    record.T2 = {Code(12, ESuit::Diamond)};
    record.T2up = {Code(13, ESuit::Spade)};
    record.S = {Code(2, ESuit::Heart)};
    return record;
}

TEST_F(GameStatesTest, ATapWithTapToMoveOffIsDroppedAndLeavesTheNewHandsClockStill) {
    // The setting is switched again in the middle of the hand below, so it has to be read for each
    // tap and not just at the start.
    Settings().TapToMove = false;
    StartHand(SmallBoard(), {}, EPlayState::NotStart);
    FramesUntil(EGameState::Idle);
    Tap({T, 0, 0});
    Frames(60);
    // The two entries are "Clear" and "Init+deal" from the start of the hand.
    EXPECT_EQ(view->calls.size(), 2u) << "no move, no refusal";
    EXPECT_EQ(Hand().GetInGameData().TimeMs, 0);
    EXPECT_EQ(Hand().GetInGameData().ClickCount, 0);
    EXPECT_EQ(GameDataManager::Instance().GetPlayerClickCount(), 0);

    Settings().TapToMove = true;
    Tap({T, 0, 0});
    Frames(60);
    // The Two of Hearts is still in the stock, so no follow-up move adds a second call.
    EXPECT_EQ(view->Count("DoMoveRet"), 1);
    EXPECT_EQ(Hand().GetInGameData().ClickCount, 1);
    EXPECT_EQ(GameDataManager::Instance().GetPlayerClickCount(), 1);
    // Sixty frames make 1000 ms. The bound leaves room for one frame that is not counted, since 59
    // frames make about 983 ms.
    EXPECT_GE(Hand().GetInGameData().TimeMs, 980) << "the first accepted input starts the clock";
    EXPECT_EQ(panel->time, Hand().GetInGameData().TimeMs / 1000);
}

TEST_F(GameStatesTest, ADropOnNoPileFliesBackAndCountsADrag) {
    StartHandInIdle(SmallBoard());
    // Input of type None stands for a drag let go over no pile; the target position has no meaning
    // here.
    view->inputs.push_back({UserInputType::None, {T, 1, 0}, {S, 0, 0}});
    Frame();
    EXPECT_EQ(view->Count("BadMove"), 1);
    EXPECT_EQ(Hand().GetInGameData().DragCount, 1);
    EXPECT_EQ(Hand().GetInGameData().BadMoveCount, 1);
    EXPECT_EQ(Hand().GetInGameData().Moves, 0);
}

// A refused move's record never got the hand's id, so its event leaves "eb_key1" out; a played one carries it.
TEST_F(GameStatesTest, OnlyPlayedTapsAndDragsAreTrackedWithTheHandsId) {
    // Column 0: the Five of Clubs, which nothing takes, over a face-down card; column 1: the Ace of Hearts.
    InGameSaveData record;
    record.T1 = {Code(13, ESuit::Diamond)};
    record.T1up = {Code(5, ESuit::Club)};
    record.T2up = {Code(1, ESuit::Heart)};
    record.S = {Code(2, ESuit::Heart)};
    // Gives the hand a known id, which the event of the played tap must carry.
    record.GameId = "g1";
    struct Case {
        const char* name;
        UserInput input;
        const char* event;
        bool played;
    };
    // The refused drop puts the Five of Clubs on the Ace of Hearts, where it does not fit. The
    // played tap sends that Ace to a foundation.
    const Case cases[] = {
        {"refused tap", {UserInputType::Click, {T, 0, 0}, {S, 0, 0}}, "tap_end", false},
        {"drop on no pile", {UserInputType::None, {T, 0, 0}, {S, 0, 0}}, "drag_end", false},
        {"refused drop", {UserInputType::Move, {T, 0, 0}, {T, 1, 0}}, "drag_end", false},
        {"played tap", {UserInputType::Click, {T, 1, 0}, {S, 0, 0}}, "tap_end", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bridge for each case keeps the reports apart; otherwise the second "drag_end" case
        // would also find the event of the first.
        RecordingBridge& bridge = RecordingBridge::Install();
        StartHandInIdle(record);
        // The view is shared by all cases, so only the difference from this count belongs to the
        // current one.
        const int playedBefore = view->Count("DoMoveRet");
        view->inputs.push_back(c.input);
        Frame();
        ASSERT_EQ(view->Count("DoMoveRet") - playedBefore, c.played ? 1 : 0);
        std::vector<platform::Json> steps;
        for (const auto& report : bridge.Reports()) {
            auto event = platform::Json::parse(report);
            if (event["eventName"] == c.event) steps.push_back(std::move(event));
        }
        // Must stop the test on failure, because the next line reads the first element.
        ASSERT_EQ(steps.size(), 1u);
        const platform::Json& event = steps[0];
        if (c.played) {
            // The fallback "none" turns a missing key into a failed comparison.
            EXPECT_EQ(event.value("eb_key1", "none"), "g1");
        } else {
            EXPECT_FALSE(event.contains("eb_key1")) << event.dump();
        }
        EXPECT_TRUE(event.contains("eb_key2")) << "the count of the day comes with every move";
    }
}

TEST_F(GameStatesTest, PlayedMovesReachTheViewAndThePanelsAndTheFollowUpMoveWaitsForFlights) {
    StartHandInIdle(SmallBoard());
    // Two inputs are queued but each frame polls one: the draw is played in the first frame, the
    // Ace in the second.
    view->inputs.push_back({UserInputType::Draw, {S, 0, 0}, {S, 0, 0}});
    Drop({T, 0, 0}, {F, 0, 0});
    Frame();
    EXPECT_EQ(view->Count("DoDrawRet"), 1);
    // Set before the Ace is played, so its flight seems to last until the test clears the flag.
    view->hasMoveAni = true;
    Frame();
    EXPECT_EQ(view->Count("DoMoveRet"), 1) << "the Ace; the Two waits for the flight";
    // The draw counts as a move too: draw and Ace make 2, and the Two makes 3 below.
    EXPECT_EQ(panel->move, 2);
    EXPECT_TRUE(panel->hasUndo);
    view->hasMoveAni = false;
    Frame();
    EXPECT_EQ(view->Count("DoMoveRet"), 2) << "the follow-up move of the Two from the waste";
    EXPECT_EQ(panel->move, 3);
    EXPECT_EQ(panel->score, Hand().GetScore());
}

// --- Failure ---

// A lone King of Spades shuffled between empty columns: nothing useful can ever be done.
InGameSaveData DeadBoard() {
    InGameSaveData record;
    record.T1up = {Code(13, ESuit::Spade)};
    record.IsStockFlipAll = true;
    return record;
}

TEST_F(GameStatesTest, TheDeadDealPromptComesAfterFifteenSecondsOfIneffectiveMovesOncePerHand) {
    Settings().AutoComplete = false;
    StartHandInIdle(DeadBoard());
    const auto shuffleKing = [&](int times) {
        for (int i = 0; i < times; ++i) {
            // Even steps go from column 0 to column 1, odd steps back. Five steps from the
            // starting board leave the King in column 1.
            Drop({T, i % 2, 0}, {T, 1 - i % 2, 0});
            Frame();
        }
    };
    shuffleKing(5);
    ASSERT_EQ(Hand().GetInGameData().StreakIneffectiveMoves, 5);
    // The limit of 1200 frames is 20 seconds, enough for the 15 seconds of waiting (900 frames). A
    // result below the limit means that Failure was reached.
    EXPECT_LT(FramesUntil(EGameState::Failure, 20 * 60), 20 * 60);
    EXPECT_EQ(failedEvents, 1);

    game().BackToIdleState();
    EXPECT_EQ(State(), EGameState::Idle);
    shuffleKing(5);
    // Again 20 seconds, longer than the wait that brought the first prompt.
    Frames(20 * 60);
    EXPECT_EQ(State(), EGameState::Idle) << "the prompt is shown once per hand";
    EXPECT_EQ(failedEvents, 1);
}

TEST_F(GameStatesTest, TheHintButtonWithoutAHintEntersFailureWhateverThePromptSetting) {
    Settings().AutoComplete = false;
    Settings().GameOverPrompts = false;
    StartHandInIdle(DeadBoard());
    game().ShowHint();
    // No frame has run since ShowHint, so the button changes the state directly.
    EXPECT_EQ(State(), EGameState::Failure);
    EXPECT_EQ(failedEvents, 1);
    Frames(3);
    EXPECT_EQ(State(), EGameState::Failure);

    StartHandInIdle(SmallBoard());
    game().ShowHint();
    // The view has logged both hands, so a count of 1 also shows that the dead board sent it no
    // hint.
    EXPECT_EQ(view->Count("ShowHint"), 1);
    EXPECT_EQ(State(), EGameState::Idle);
}

// --- Success ---

struct SuccessCase {
    const char* name;
    WinCondition goal;
    // The test counts frames from 1, so -1 never matches and the animation flag stays false.
    int animationEndsAfter;  // frames in Success; -1 never
    int framesToEvent;
    bool autoComplete;

    // Without it GoogleTest would print the raw bytes of the struct when a case fails.
    friend void PrintTo(const SuccessCase& c, std::ostream* out) { *out << c.name; }
};

class SuccessStateTest : public GameFixture, public ::testing::WithParamInterface<SuccessCase> {};

TEST_P(SuccessStateTest, TheSuccessEventIsRaisedOnce) {
    const SuccessCase& c = GetParam();
    Settings().AutoComplete = false;
    StartHandInIdle(OneMoveFromWin(), c.goal);
    // The King of Hearts goes onto F4, which holds Ace to Queen. This completes the classic win
    // and also meets the goal "Heart;13".
    Drop({T, 0, 0}, {F, 3, 0});
    Frames(2);
    ASSERT_EQ(State(), EGameState::Success);
    EXPECT_EQ(view->Count("PlayAutoComplete"), c.autoComplete ? 1 : 0);
    // For another goal no end animation is played, so the panel's log still ends with the "Init"
    // of the hand.
    EXPECT_EQ(panel->calls.back(), c.autoComplete ? "PlayGameOverAni" : "Init");

    int frames = 0;
    while (successEvents == 0 && frames < 1000) {
        ++frames;
        // Set before the frame runs, so the game sees the end of the animation in that same frame:
        // ending after 30 gives the event at 30.
        if (frames == c.animationEndsAfter) view->winAniComplete = true;
        Frame();
    }
    EXPECT_EQ(frames, c.framesToEvent);
    // More than the 600 frames of the ten-second limit, so an event raised at the animation's end
    // must not be followed by another from the time limit.
    Frames(700);
    EXPECT_EQ(successEvents, 1);
    EXPECT_EQ(State(), EGameState::Success);
}

// Ten seconds are 600 frames. For the other goal 1.2 seconds are 72 frames and the event is
// expected in the next one, 73; its animation is reported complete from frame 1, which must not
// shorten the wait.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuccessStateTest,
    ::testing::Values(
        SuccessCase{"WinAtTheAnimationsEnd", {}, 30, 30, true}, SuccessCase{"WinAfterTenSeconds", {}, -1, 600, true},
        SuccessCase{"OtherGoalAfterOnePointTwoSeconds", {ConditionEnum::ReceivingOneCard, "Heart;13"}, 1, 73, false}),
    CaseName());

TEST_F(GameStatesTest, TheWinAnimationHidesThePanelsUntilTheNextHand) {
    Settings().AutoComplete = false;
    StartHandInIdle(OneMoveFromWin());
    Drop({T, 0, 0}, {F, 3, 0});
    Frames(2);
    // The two animation flags are raised one after the other because they have separate effects:
    // the first only blocks touches, the second hides the panels.
    view->playingWinAni = true;
    Frame();
    EXPECT_FALSE(panel->touchable);
    EXPECT_TRUE(panel->visible);
    view->inWinActorAni = true;
    Frame();
    EXPECT_FALSE(panel->visible);
    EXPECT_EQ(view->Count("OnEnterWinAni"), 1);
    // The flag is still up in these frames, so OnEnterWinAni must come from the change and not
    // from the flag being set.
    Frames(3);
    EXPECT_EQ(view->Count("OnEnterWinAni"), 1);

    // No frame runs after this start, and the double's animation flags are still true: Start
    // itself has to give the panels back.
    StartHand(OneMoveFromWin());
    EXPECT_TRUE(panel->touchable);
    EXPECT_TRUE(panel->visible);
    EXPECT_EQ(view->Count("OnExitWinAni"), 1);
}

TEST_F(GameStatesTest, AClassicWinIsCountedAndSavedFinishedAtOnce) {
    Settings().AutoComplete = false;
    StartHandInIdle(OneMoveFromWin());
    Drop({T, 0, 0}, {F, 3, 0});
    Frames(2);
    ASSERT_EQ(State(), EGameState::Success);

    auto& data = GameDataManager::Instance();
    EXPECT_EQ(data.GetWinGameCount(), 1);
    EXPECT_EQ(data.GetStatistics(0).WinCount, 1);
    // Read back from the save file, with an empty record as fallback. That one has PlayState
    // NotStart and no cards, so the values below can only come from the file.
    const auto saved = JsonExt::SafeLoad(SaveManager::SaveKeyInGame, InGameSaveData{});
    EXPECT_EQ(saved.PlayState, EPlayState::Finished) << "a crash now cannot bring the won hand back";
    EXPECT_EQ(saved.F4.size(), 13u);
}

TEST_F(GameStatesTest, InSuccessOnlyANewHandLeavesAndTheWinIsCountedOnce) {
    Settings().AutoComplete = false;
    StartHandInIdle(OneMoveFromWin());
    Drop({T, 0, 0}, {F, 3, 0});
    Frames(2);
    ASSERT_EQ(State(), EGameState::Success);
    // Noted before the calls below, to show that a refused Undo or auto-complete leaves the move
    // count alone.
    const int moves = Hand().GetInGameData().Moves;

    game().PauseGame();
    game().ResumeGame();
    game().BackToIdleState();
    game().AutoBtnClickToWin();
    game().Undo();
    game().ShowHint();
    EXPECT_EQ(State(), EGameState::Success);
    EXPECT_EQ(view->Count("Undo"), 0);
    EXPECT_EQ(Hand().GetInGameData().Moves, moves);
    // Runs past the ten-second limit, so the success event has been raised by the time it is
    // counted.
    Frames(700);
    EXPECT_EQ(successEvents, 1);
    EXPECT_EQ(failedEvents, 0);
    EXPECT_EQ(GameDataManager::Instance().GetWinGameCount(), 1);

    StartHandInIdle(OneMoveFromWin());
    EXPECT_EQ(State(), EGameState::Idle);
}

TEST_F(GameStatesTest, NewBestFlagsNeedAnEarlierWin) {
    Settings().AutoComplete = false;
    const auto win = [&] {
        StartHandInIdle(OneMoveFromWin());
        Drop({T, 0, 0}, {F, 3, 0});
        Frames(2);
    };
    win();
    // The save data is new for each test, so this first win has no earlier result to beat.
    EXPECT_FALSE(Hand().IsNewScoreRecord || Hand().IsNewMoveRecord || Hand().IsNewTimeRecord);
    auto& player = SaveManager::Instance().PlayerSaveData;
    // Values that the next win is sure to beat: a score above 0, fewer than 50 moves and less than
    // one second.
    player.BestScore = 0;
    player.BestMove = 50;
    player.BestTime = 1;
    win();
    EXPECT_TRUE(Hand().IsNewScoreRecord);
    EXPECT_TRUE(Hand().IsNewMoveRecord);
    EXPECT_TRUE(Hand().IsNewTimeRecord) << "0 seconds beats 1";
}

// --- The auto-complete button ---

// Column 0 holds the Queen of Hearts over the face-down Jack; the Kings of Spades and Hearts stand
// alone in columns 1 and 2; everything else is on the foundations.
InGameSaveData OneFlipFromClassicWin() {
    InGameSaveData record;
    record.F1 = Foundation(ESuit::Spade, 12);
    record.F2 = Foundation(ESuit::Diamond, 13);
    record.F3 = Foundation(ESuit::Club, 13);
    record.F4 = Foundation(ESuit::Heart, 10);
    record.T1 = {Code(11, ESuit::Heart)};
    record.T1up = {Code(12, ESuit::Heart)};
    record.T2up = {Code(13, ESuit::Spade)};
    record.T3up = {Code(13, ESuit::Heart)};
    return record;
}

TEST_F(GameStatesTest, TheAutoCompleteButtonOffersOnlyAWonBoardAndFollowsUndo) {
    Settings().AutoComplete = false;
    StartHandInIdle(OneFlipFromClassicWin());
    EXPECT_FALSE(panel->AutoBtnVisible());
    // The red Queen goes onto the black King in column 1. This uncovers the Jack, the last
    // face-down card.
    Drop({T, 0, 0}, {T, 1, 1});
    Frame();
    EXPECT_TRUE(panel->AutoBtnVisible()) << "the Jack turned up";

    game().Undo();
    EXPECT_EQ(view->Count("Undo"), 1);
    EXPECT_FALSE(panel->AutoBtnVisible()) << "the Jack is face down again";
    // The button is hidden now, but the call can still be made; it must not win a board with a
    // face-down card.
    game().AutoBtnClickToWin();
    Frames(2);
    EXPECT_EQ(State(), EGameState::Idle);
    EXPECT_EQ(GameDataManager::Instance().GetWinGameCount(), 0);

    Drop({T, 0, 0}, {T, 1, 1});
    Frame();
    game().AutoBtnClickToWin();
    EXPECT_EQ(State(), EGameState::Success);
    // The Hearts pile ends at 10 and takes Jack, Queen and King; the Spades pile ends at the Queen
    // and takes its King.
    EXPECT_EQ(view->autoCompleteMoves, 4) << "the Jack, the Queen and both Kings";
    EXPECT_EQ(GameDataManager::Instance().GetWinGameCount(), 1);
}

// --- Saving ---

TEST_F(GameStatesTest, SaveStoresPlayingUntilTheWinAndNothingWhileThePageIsClosed) {
    Settings().AutoComplete = false;
    StartHandInIdle(OneMoveFromWin());
    InGameSaveData record;
    game().Save(record);
    EXPECT_EQ(record.PlayState, EPlayState::Playing);
    game().PauseGame();
    game().Save(record);
    EXPECT_EQ(record.PlayState, EPlayState::Playing);

    game().ResumeGame();
    Drop({T, 0, 0}, {F, 3, 0});
    Frames(3);
    game().Save(record);
    EXPECT_EQ(record.PlayState, EPlayState::Finished);

    game().OnLeave();
    InGameSaveData untouched;
    game().Save(untouched);
    // The values of a new record: after OnLeave, Save must not write to the record it is given.
    EXPECT_EQ(untouched.PlayState, EPlayState::NotStart);
    EXPECT_TRUE(untouched.F4.empty());
    // Nothing is checked after this call; the test only needs a tick after leaving to return
    // normally.
    game().Tick();
}

}  // namespace
