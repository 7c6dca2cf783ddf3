#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/condition/ConditionEnum.h"
#include "core/data/InGameSaveData.h"
#include "game/control/GameStartParam.h"
#include "rules/EGameMode.h"
#include "rules/GameInfoRet.h"
#include "rules/WinCondition.h"
#include "services/track/EGameEndSource.h"
#include "services/track/EGameStartSource.h"

// Decides which hand is played and keeps the books around it: classic deals from the player's next
// seed id, Journey hands on a fresh record that is never saved, replays and debug deals; wins and
// losses into the statistics; the start parameters of the running game.
class LevelManager {
public:
    static LevelManager& Instance();
    void ResetForTests();

    void Init();
    // Start-up: the first deal of a new player, a new deal after a finished hand, then the repair of
    // the saved hand.
    void CheckState();
    void PrepareForNewUser();

    void StartClassicGame(SDK::Track::CoreExts::EGameStartSource source);
    void StartJourneyGame(const std::string& seedId, ConditionEnum conditionEnum, const std::string& conditionValue);
    // Debug: deals the seed id, without counters or tracking.
    void StartClassicGameBySeedId(const std::string& seedId);
    // The same deal again, the abandoned hand recorded as lost.
    void ReloadCurrentGame();

    void OnClassicLose(SDK::Track::CoreExts::EGameEndSource source, bool reCreateMap);
    void OnJourneyLose(SDK::Track::CoreExts::EGameEndSource source);
    // Statistics, bests and the next seed id of a won classic hand.
    void OnClassicWin(const GameInfoRet& info);

    // Leaving classic play saves the classic hand first; coming back re-attaches it.
    void ChangeGameMode(EGameMode mode);
    // The classic hand into its record and its file; a Journey hand is never saved.
    void TickSave();

    GameStartParam GetStartParam();
    std::optional<std::string> GetSeedId() const { return LiveRecord().SeedId; }
    EGameMode GetGameMode() const { return _gameMode; }

private:
    InGameSaveData& LiveRecord() const;

    EGameMode _gameMode = EGameMode::Classic;
    WinCondition _winCondition;
    InGameSaveData* _realInGameSaveData = nullptr;
    // The record of the Journey hand in play.
    std::unique_ptr<InGameSaveData> _journeyInGameSaveData;
};
