/*
 * Points the running game at one of two records: the saved classic one, or a Journey record owned
 * here. A start sets the mode, raises the counters, deals a seed id into the record and then
 * reports to tracking; the order matters, since the deal is given the raised counts. The classic
 * seed id is kept in the player data and replaced when a hand is won, or lost with a new map asked
 * for. GetStartParam hands the result of a start to the game.
 */
#include "game/control/LevelManager.h"

#include "core/data/GameDataManager.h"
#include "core/data/SaveManager.h"
#include "core/data/SettingDataManger.h"
#include "game/control/ClassicGame.h"
#include "game/control/DataChecker.h"
#include "game/control/LevelMapHelper.h"
#include "game/deal/MapManager.h"
#include "platform/engine/Log.h"
#include "services/track/CoreTracker.h"
#include "services/track/GameTrackPresenter.h"

using SDK::Track::CoreTracker;
using SDK::Track::CoreExts::EGameEndSource;
using SDK::Track::CoreExts::EGameStartSource;
using SDK::Track::GameTrack::GameTrackPresenter;

namespace {

ClassicGame* RunningGame() { return ClassicGame::Running(); }

InGameSaveData& SavedRecord() { return SaveManager::Instance().InGameSaveData; }

// The statistics block of the hand in play: 0 for draw-1, 1 for draw-3. The hand was dealt under the
// draw setting it started with; a switch just before a new deal (the New Game dialog's) is the next hand's.
int LostHandDrawMode() {
    const ClassicGame* game = RunningGame();
    // With no running hand, or one whose deal mode is not known, the current setting decides.
    if (game && game->DealtDrawMode()) return static_cast<int>(*game->DealtDrawMode());
    return SettingDataManger::Instance().DrawNum() == 1 ? 0 : 1;
}

void CheckGameEndTrack() {
    // Callers have already counted the new hand, so one is taken off to reach the hand before it:
    // with a game count of 5, 4 is passed.
    GameTrackPresenter::Instance().CheckSendTrack("gameend", GameDataManager::Instance().GetGameCount() - 1);
}

}  // namespace

LevelManager& LevelManager::Instance() {
    static LevelManager manager;
    return manager;
}

void LevelManager::ResetForTests() { *this = LevelManager(); }

InGameSaveData& LevelManager::LiveRecord() const {
    // Until Init sets the pointer, the saved classic record is used.
    return _realInGameSaveData != nullptr ? *_realInGameSaveData : SavedRecord();
}

void LevelManager::Init() {
    _gameMode = EGameMode::Classic;
    _winCondition = WinCondition();
    _realInGameSaveData = &SavedRecord();
    _journeyInGameSaveData.reset();
}

void LevelManager::CheckState() {
    if (GameDataManager::Instance().IsFirstGame()) {
        DataChecker::KeepHandInPlayAside(SavedRecord());
        PrepareForNewUser();
    }
    if (SavedRecord().PlayState == EPlayState::Finished) StartClassicGame(EGameStartSource::ColdStart);
    // Comes last, so it checks the record that will be played, whether loaded or just dealt.
    DataChecker::CheckData(LiveRecord());
}

void LevelManager::PrepareForNewUser() {
    auto& data = GameDataManager::Instance();
    // Set beforehand because StartClassicGame deals the stored id; the new-game count is read here
    // before that call raises it.
    data.SetSeedId(MapManager::Instance().CreateMap(data.GetNewGameCount()));
    StartClassicGame(EGameStartSource::ColdStart);
    SavedRecord().IsGuide = true;
}

void LevelManager::StartClassicGame(EGameStartSource source) {
    // ChangeGameMode overwrites _gameMode, but the tracking at the end has to know whether the
    // player came from a Journey hand.
    const EGameMode modeBefore = _gameMode;
    ChangeGameMode(EGameMode::Classic);
    auto& data = GameDataManager::Instance();
    data.AddGameCount();
    data.AddNewGameCount();
    data.AddTodayGameCount();

    std::optional<std::string> seedId = data.GetSeedId();
    // Dealing does not use up the seed id. It stays until another is stored, so starting again
    // without a win or a new map gives the same deal.
    if (!seedId || seedId->empty()) {
        seedId = MapManager::Instance().CreateMap(data.GetNewGameCount());
        data.SetSeedId(seedId);
    }
    LevelMapHelper::CreateGame(seedId, data.GetTodayGameCount(), SavedRecord());

    CoreTracker::GameStart(modeBefore == EGameMode::Journey ? EGameStartSource::JourneyNewGame : source, SavedRecord());
    CheckGameEndTrack();
}

void LevelManager::StartJourneyGame(const std::string& seedId, ConditionEnum conditionEnum,
                                    const std::string& conditionValue) {
    // Has to precede the new record and goal: leaving classic play saves the classic hand and
    // resets _winCondition.
    ChangeGameMode(EGameMode::Journey);
    auto& data = GameDataManager::Instance();
    data.AddGameCount();
    data.AddTodayGameCount();

    // Assigning frees the record of an earlier Journey hand, so a Data pointer that GetStartParam
    // gave out for it ends here.
    _journeyInGameSaveData = std::make_unique<InGameSaveData>();
    _realInGameSaveData = _journeyInGameSaveData.get();
    _winCondition = WinCondition(conditionEnum, conditionValue);
    LevelMapHelper::CreateGame(seedId, data.GetTodayGameCount(), *_realInGameSaveData);

    CoreTracker::GameStartJourney(EGameStartSource::Journey, *_realInGameSaveData);
    CheckGameEndTrack();
}

void LevelManager::StartClassicGameBySeedId(const std::string& seedId) {
    ChangeGameMode(EGameMode::Classic);
    auto& data = GameDataManager::Instance();
    // This also becomes the player's next seed id, so a later classic start deals it again unless
    // another is stored first.
    data.SetSeedId(seedId);
    LevelMapHelper::CreateGame(seedId, data.GetTodayGameCount(), SavedRecord());
}

void LevelManager::ReloadCurrentGame() {
    const bool journey = _gameMode == EGameMode::Journey;
    // The loss is booked before the deal below rewrites the record and before the game count
    // rises. Passing false keeps the player's next seed id.
    if (journey) {
        OnJourneyLose(EGameEndSource::JourneyReplay);
    } else {
        OnClassicLose(EGameEndSource::Replay, false);
    }

    auto& data = GameDataManager::Instance();
    InGameSaveData& record = LiveRecord();
    if (!record.SeedId || record.SeedId->empty()) {
        platform::Log::Error("SeedId is null when reload current game");
        record.SeedId = MapManager::Instance().CreateMap(data.GetNewGameCount());
        data.SetSeedId(record.SeedId);
    }
    data.AddGameCount();
    data.AddTodayGameCount();
    // CreateGame takes the id by value, so it can rewrite the very record the id came from.
    LevelMapHelper::CreateGame(record.SeedId, data.GetTodayGameCount(), record);

    if (journey) {
        CoreTracker::GameStartJourney(EGameStartSource::JourneyReplay, record);
    } else {
        CoreTracker::GameStart(EGameStartSource::Replay, record);
    }
    CheckGameEndTrack();
}

void LevelManager::OnClassicLose(EGameEndSource source, bool reCreateMap) {
    if (ClassicGame* game = RunningGame()) game->TrackFailed(source);
    auto& data = GameDataManager::Instance();
    data.AddStatistics(LostHandDrawMode());
    if (reCreateMap) data.SetSeedId(MapManager::Instance().RecreateMap(data.GetNewGameCount(), false));
}

void LevelManager::OnJourneyLose(EGameEndSource source) {
    // A lost Journey hand is only tracked; the classic statistics and the next seed id stay as
    // they are.
    if (ClassicGame* game = RunningGame()) game->TrackFailedJourney(source);
}

void LevelManager::OnClassicWin(const GameInfoRet& info) {
    auto& data = GameDataManager::Instance();
    data.UpdateBestMove(info.Move);
    data.UpdateBestScore(info.Score);
    data.UpdateBestTime(info.Time);
    // A win passes its score, moves and time along, while a loss gives the draw mode alone.
    data.AddStatistics(static_cast<int>(info.DrawMode), info.Score, info.Move, info.Time);
    data.AddWinGameCount();
    data.SetSeedId(MapManager::Instance().RecreateMap(data.GetNewGameCount(), true));
}

void LevelManager::ChangeGameMode(EGameMode mode) {
    if (mode == _gameMode) return;
    if (mode == EGameMode::Classic) {
        // The pointer moves back to the classic record before the Journey record is freed, so it
        // never refers to a dead object.
        _realInGameSaveData = &SavedRecord();
        _journeyInGameSaveData.reset();
        _winCondition = WinCondition();
    } else {
        // The running hand is still the classic one at this point, so its state goes into the
        // classic record. _realInGameSaveData stays on that record until StartJourneyGame attaches
        // the new one.
        if (ClassicGame* game = RunningGame()) game->Save(SavedRecord());
        SaveManager::Instance().SaveInGameData();
        _winCondition = WinCondition();
    }
    _gameMode = mode;
}

void LevelManager::TickSave() {
    if (_gameMode != EGameMode::Classic) return;
    if (ClassicGame* game = RunningGame()) game->Save(LiveRecord());
    SaveManager::Instance().SaveInGameData();
}

GameStartParam LevelManager::GetStartParam() {
    GameStartParam param;
    // A plain pointer without ownership; the goal and mode are copies.
    param.Data = &LiveRecord();
    param.winCondition = _winCondition;
    param.EGameMode = _gameMode;
    return param;
}
