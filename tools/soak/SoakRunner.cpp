/*
 * Runs the game without a window on a fixed frame clock and judges each hand by what the game, its
 * panel and its files say. Setup brings up the managers and deals the first hand; Run then repeats
 * the same cycle of playing a hand, copying its end state, starting the next one and checking
 * files and counters. The order matters, because starting the next hand is also what gets an unwon
 * hand written and what moves the expected counters on. Failures gather in one list per hand that
 * is passed to each check, while the win and loss flags are set by game events.
 */
#include "SoakRunner.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>

#include "core/config/GameConfig.h"
#include "core/config/RoundTableData.h"
#include "core/data/GameDataManager.h"
#include "core/data/SaveManager.h"
#include "core/data/SettingDataManger.h"
#include "core/event/EventBus.h"
#include "game/control/ClassicGame.h"
#include "game/control/DataChecker.h"
#include "game/control/LevelManager.h"
#include "game/deal/GuideSeedManager.h"
#include "game/deal/MapLoader.h"
#include "game/deal/TorvelSeedPresenter.h"
#include "game/ostrin/OstrinHandler.h"
#include "rules/PoolLease.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/json/JsonRecord.h"

using SDK::Track::CoreExts::EGameEndSource;
using SDK::Track::CoreExts::EGameStartSource;

namespace {

// Each loop pass advances the game's clock by this fixed step, however long the pass really takes.
// 20000 frames are thus about 333 seconds of game time.
constexpr float FrameTime = 1.0f / 60.0f;
// As fast as the debug panel's speed control goes: one input every frame.
constexpr float AutoPlayerTimeScale = 1000.0f;
// Compared with the hand's own move counter in Idle frames: at 2000 moves the hand still goes on,
// at 2001 it ends as TooLong.
constexpr int MoveLimit = 2000;
// A hand that has not ended after this many frames is stuck.
constexpr int FrameLimit = 20000;

// A check that fails on every move is reported once per hand.
void Fail(std::vector<std::string>& failures, std::string failure) {
    // Whole texts are compared, so a deck fault found "dealt" and one found "after a move" both
    // stay in the list.
    if (std::find(failures.begin(), failures.end(), failure) == failures.end()) failures.push_back(std::move(failure));
}

// A file that can't be read and a text that doesn't parse give the same empty result; the caller
// picks the fallback.
template <class T>
std::optional<T> ReadTable(const char* name) {
    const auto text = platform::ReadFile(std::filesystem::path(KLONDIKE_CONFIG_DIR) / (std::string(name) + ".json"));
    T table{};
    if (!text || !platform::JsonFromText(*text, table)) return std::nullopt;
    return table;
}

// A save file that exists must read back as its record.
template <class T>
std::optional<T> ReadSaved(const char* key, std::vector<std::string>& failures) {
    const auto path = platform::Paths::DataDirectory() / (std::string(key) + ".dat");
    // A file that isn't there adds no failure here, so the caller decides whether it had to exist.
    // An unreadable one is reported here and also returns nothing, so for the hand and player
    // files CheckFiles adds its own message as well.
    if (!std::filesystem::exists(path)) return std::nullopt;
    const auto text = platform::ReadFile(path);
    T record{};
    std::string error;
    if (!text || !platform::JsonFromText(*text, record, &error)) {
        Fail(failures, std::string("unreadable ") + key + ": " + error);
        return std::nullopt;
    }
    return record;
}

const char* ResultText(int result) {
    // Indexed by the number of the Result value, so the texts must stay in the order of that enum
    // and a new result needs its text at the same place.
    static const char* const texts[] = {"won", "dead", "stopped", "too-long", "stuck"};
    return texts[result];
}

int DrawNum() { return SettingDataManger::Instance().DrawNum(); }
// Index into the per-mode counters and statistics: draw 1 is 0, draw 3 is 1.
int DrawMode() { return DrawNum() == 1 ? 0 : 1; }

}  // namespace

SoakRunner::SoakRunner(Options options)
    : _options(std::move(options)),
      _events([this](GameEvent e) { (e.MSG == EGameEvent::Success ? _success : _failed) = true; }) {}

SoakRunner::~SoakRunner() {
    // The event binding and the log listener both hold `this`, and the running-game pointer refers
    // to the object _classicGame owns, so all three are withdrawn before the members are
    // destroyed.
    EventBus<GameEvent>::Deregister(_events);
    platform::Log::RemoveListener(_logToken);
    ClassicGame::SetRunning(nullptr);
}

void SoakRunner::Setup() {
    std::filesystem::create_directories(_options.dataDir);
    // Set before the save manager starts, since ReadSaved later looks for the save files in this
    // same directory.
    platform::Paths::SetDataDirectory(_options.dataDir);
    platform::Log::SetStderrSink(false);
    // With the stderr sink off, errors are collected here; Run prints their number and the first
    // one, but they don't make a hand fail.
    _logToken = platform::Log::AddListener([this](const std::string& text, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Error || type == platform::LogType::Exception) _errors.push_back(text);
    });
    // StartNextHand takes its settings from this generator, so the seed has a say in which draw
    // modes follow.
    platform::Random::SetSeed(_options.seed);
    EventBus<GameEvent>::Register(_events);

    // What the loading sequence does before the play page opens.
    auto& saves = SaveManager::Instance();
    saves.Init();
    GameDataManager::Instance().Init(saves.PlayerSaveData);
    SettingDataManger::Instance().Init(saves.GlobalSaveData);
    MapLoader::InitConfig(ReadTable<std::vector<RoundTableData>>("penko_config"),
                          ReadTable<std::vector<RoundTableData>>("dunmere_config"),
                          ReadTable<std::vector<RoundTableData>>("torvel_config"));
    // Without a readable table the run goes on with a default-constructed config.
    const auto gameConfig = ReadTable<GameConfig>("game_config").value_or(GameConfig{});
    GuideSeedManager::Instance().guideSeedConfigs = gameConfig.TableGuideSeed;
    TorvelSeedPresenter::Instance().OnInit(gameConfig.TableTorvelSeed, saves.SeedData);
    LevelManager::Instance().Init();
    LevelManager::Instance().CheckState();

    // The root object's running game and the play page handing over its view and panels.
    _classicGame = std::make_unique<ClassicGame>();
    _classicGame->Init();
    ClassicGame::SetRunning(_classicGame.get());
    _view = std::make_shared<SoakView>();
    _panel = std::make_shared<SoakPanel>();
    _classicGame->OnEnter(_view, _panel);

    const auto& player = saves.PlayerSaveData;
    auto& data = GameDataManager::Instance();
    // The data directory may hold saves from earlier runs, so the expected counters start from the
    // loaded values and not from zero. With 40 draw-1 games on file, one more draw-1 hand must
    // give 41.
    for (int mode = 0; mode < 2; ++mode) {
        _expected.games[mode] = data.GetStatistics(mode).GameCount;
        _expected.wins[mode] = data.GetStatistics(mode).WinCount;
    }
    _expected.winGameCount = player.WinGameCount;
    _expected.playCount = player.PlayCount;
    // Run expects a dealt hand at the top of its loop: the first comes from here, each later one
    // from StartNextHand. The hand dealt after the last round is never played.
    _classicGame->Start(LevelManager::Instance().GetStartParam());
}

int SoakRunner::Run() {
    Setup();
    int passed = 0;
    int failed = 0;
    const auto began = std::chrono::steady_clock::now();
    for (int hand = 1; hand <= _options.hands; ++hand) {
        std::vector<std::string> failures;
        const std::string seedId = LevelManager::Instance().GetSeedId().value_or("-");
        // Read before the hand is played, because StartNextHand may change the setting before the
        // line is printed.
        const int drawNum = DrawNum();
        CheckDeck(failures, "dealt");
        const Result result = PlayHand(failures);
        const GameInfoRet info = _classicGame->GetGameInfo();
        InGameSaveData ended;
        // Copied now, since StartNextHand deals the next hand into the same game object.
        // CheckFiles later compares the file with this copy.
        _classicGame->Save(ended);
        // The id comes from the save manager's live record, and has to be read before the next
        // hand starts.
        ended.GameId = SaveManager::Instance().InGameSaveData.GameId;
        // Fails in both directions: a win not marked Finished, and a dead, stopped, overlong or
        // stuck hand that is.
        if ((result == Result::Won) != (ended.PlayState == EPlayState::Finished)) {
            Fail(failures, result == Result::Won ? "the won hand is not saved as Finished"
                                                 : "the unfinished hand is saved as Finished");
        }
        // Must come before both checks: it triggers the save of an unwon hand and adds this hand
        // to the expected counters. The file must still hold the ended hand although the next one
        // is already dealt.
        StartNextHand(result);
        CheckFiles(ended, failures);
        CheckStatistics(failures);

        std::cout << "hand " << hand << " seed " << seedId << " draw " << drawNum << ' '
                  << ResultText(static_cast<int>(result)) << " moves " << info.Move << " score " << info.Score
                  << " seconds " << info.Time;
        for (const auto& failure : failures) std::cout << " FAIL: " << failure;
        std::cout << '\n';
        (failures.empty() ? passed : failed) += 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    // Timing goes to stderr, apart from the hand lines and totals on stdout.
    std::cerr << _options.hands << " hands in " << seconds << " s: " << _options.hands / seconds << " hands/s; "
              << _errors.size() << " error lines logged" << (_errors.empty() ? "" : ", the first: " + _errors.front())
              << std::endl;
    return failed;
}

SoakRunner::Result SoakRunner::PlayHand(std::vector<std::string>& failures) {
    ClassicGame& game = *_classicGame;
    auto& handler = game.SolGameHandler();
    // The flags keep their values from the hand before; a leftover _success would end this one on
    // its first frame.
    _success = _failed = false;
    bool switchedOn = false;
    int lastMoves = handler.GetInGameData().Moves;
    for (int frame = 0; frame < FrameLimit; ++frame) {
        platform::Time::BeginFrame(FrameTime);
        game.Tick();
        const EGameState state = game.Machine().CurrentStateType();
        // The deck is checked in whatever state the move count changes, the panel's figures only
        // if the machine is in Idle at that frame.
        if (const int moves = handler.GetInGameData().Moves; moves != lastMoves) {
            lastMoves = moves;
            CheckDeck(failures, "after a move");
            if (state == EGameState::Idle && (_panel->move != moves || _panel->score != handler.GetScore())) {
                Fail(failures, "the panel shows other figures than the hand's");
            }
        }
        // Tested before the Idle filter, so a win or loss ends the hand in any state. A win takes
        // precedence if both flags are set.
        if (_success) return Result::Won;
        if (_failed) return Result::Dead;
        if (state != EGameState::Idle) continue;
        // As the debug panel switches it on; entering Idle has switched it off.
        if (!switchedOn) {
            OstrinHandler::enable = true;
            OstrinHandler::timeScale = AutoPlayerTimeScale;
            switchedOn = true;
            continue;
        }
        // A player taps the auto-complete button as soon as it shows.
        if (_panel->BtnAutoComplete->Visible()) {
            // Handled before the test of the auto-player's switch, so a hand that offers
            // auto-complete is finished even when the auto-player is already off.
            game.AutoBtnClickToWin();
            continue;
        }
        // It is switched on once per hand, so finding it off in a later Idle frame means play
        // stopped without a win or a loss being raised.
        if (!OstrinHandler::enable) return Result::Stopped;
        if (lastMoves > MoveLimit) return Result::TooLong;
    }
    // Stuck is the one result that is a failure in itself; Dead, Stopped and TooLong hands pass
    // when their checks do.
    Fail(failures, "the hand did not end");
    return Result::Stuck;
}

void SoakRunner::StartNextHand(Result result) {
    auto& levels = LevelManager::Instance();
    // Taken before the settings change below, so the hand counts for the mode it was played in. A
    // dead draw-3 hand raises games[1] and playCount by one and leaves the wins alone.
    const int mode = DrawMode();
    ++_expected.games[mode];
    ++_expected.playCount;
    if (result == Result::Won) {
        ++_expected.wins[mode];
        ++_expected.winGameCount;
    }
    // A won hand was saved by the win itself; any other reaches its file at a system event between hands.
    if (result != Result::Won) levels.TickSave();

    // Stays NewGame for stopped, overlong and stuck hands, which are given up below as if the
    // player had asked for a new game.
    EGameStartSource source = EGameStartSource::NewGame;
    if (result == Result::Won) {
        source = EGameStartSource::NewGameAfterSuccess;
    } else if (result == Result::Dead) {
        levels.OnClassicLose(EGameEndSource::GameOver, true);
        source = EGameStartSource::NewGameAfterFailure;
    } else {
        levels.OnClassicLose(EGameEndSource::NewGame, true);
    }
    // The next hand's settings, as the new-game dialog and the settings panel would choose them.
    auto& settings = SettingDataManger::Instance();
    // A coin toss: 0 gives draw 1, otherwise draw 3. Both settings are chosen before
    // StartClassicGame, so that they are in place when the next hand starts.
    settings.DrawNum(platform::Random::Range(0, 2) == 0 ? 1 : 3);
    settings.AutoComplete(platform::Random::Range(0, 2) == 0);
    levels.StartClassicGame(source);
    _classicGame->Start(levels.GetStartParam());
}

void SoakRunner::CheckDeck(std::vector<std::string>& failures, const char* when) const {
    PooledObj<StartRet> shown;
    _classicGame->SolGameHandler().GetStartRet(*shown);
    const BoardInfo& board = shown->BoardInfo;
    CardSet cards;
    int count = 0;
    bool distinct = true;
    const auto add = [&](const std::vector<PokerCard>& pile) {
        for (const auto& card : pile) {
            // Add stands on the left so that it runs for every card; the other way round, the
            // first repeat would stop further cards from entering the set.
            distinct = cards.Add(card) && distinct;
            ++count;
        }
    };
    for (const auto& pile : board.Foundation) add(pile);
    for (const auto& pile : board.TableauAreaFaceUp) add(pile);
    for (const auto& pile : board.TableauAreaFaceDown) add(pile);
    add(board.Waste);
    add(board.Stock);
    // Both tests are needed: a lost card leaves 51 distinct cards, which only the count catches,
    // while a card replaced by a copy of another keeps the count at 52.
    if (!distinct || count != CardSet::CardCount) Fail(failures, std::string("not 52 different cards ") + when);
}

void SoakRunner::CheckFiles(const InGameSaveData& ended, std::vector<std::string>& failures) const {
    const auto& saves = SaveManager::Instance();
    if (const auto ingame = ReadSaved<InGameSaveData>(SaveManager::SaveKeyInGame, failures)) {
        if (!ingame->HasFullDeck()) Fail(failures, "the saved hand is not 52 different cards");
        if (!DataChecker::UndoListReplays(*ingame)) Fail(failures, "the saved undo list does not replay");
        // Identity, state, move count and undo length are compared; the piles themselves are
        // covered by the two checks above.
        if (ingame->GameId != ended.GameId || ingame->PlayState != ended.PlayState || ingame->Moves != ended.Moves ||
            ingame->UndoActions.size() != ended.UndoActions.size()) {
            Fail(failures, "the saved hand is not the hand that ended");
        }
    } else {
        Fail(failures, "no saved hand");
    }
    if (const auto player = ReadSaved<PlayerSaveData>(SaveManager::SaveKeyPlayer, failures)) {
        const auto& live = saves.PlayerSaveData;
        // With -1 for a missing record, a mode without statistics differs from one with zero
        // games, and two missing records match.
        const auto games = [](const std::optional<GameStatistics>& stats) { return stats ? stats->GameCount : -1; };
        if (player->PlayCount != live.PlayCount || player->WinGameCount != live.WinGameCount ||
            player->SeedId != live.SeedId || games(player->Draw1) != games(live.Draw1) ||
            games(player->Draw3) != games(live.Draw3)) {
            Fail(failures, "the player file differs from the player record");
        }
    } else {
        Fail(failures, "no player file");
    }
    // There is no else branch: a seed file that doesn't exist is accepted.
    if (const auto seed = ReadSaved<TorvelSeedTriggerData>(SaveManager::SaveKeySeed, failures)) {
        if (seed->DistributeValue != saves.SeedData.DistributeValue || seed->IsReverse != saves.SeedData.IsReverse) {
            Fail(failures, "the seed file differs from the pick state");
        }
    }
}

void SoakRunner::CheckStatistics(std::vector<std::string>& failures) const {
    auto& data = GameDataManager::Instance();
    for (int mode = 0; mode < 2; ++mode) {
        const GameStatistics& stats = data.GetStatistics(mode);
        // Both modes are compared after each hand, so a draw-3 hand booked under draw 1 shows up
        // twice, as one game too many there and one too few here.
        if (stats.GameCount != _expected.games[mode] || stats.WinCount != _expected.wins[mode]) {
            Fail(failures, "draw " + std::to_string(mode == 0 ? 1 : 3) + " statistics " +
                               std::to_string(stats.WinCount) + "/" + std::to_string(stats.GameCount) + ", expected " +
                               std::to_string(_expected.wins[mode]) + "/" + std::to_string(_expected.games[mode]));
        }
    }
    // The totals are counted apart from the per-mode figures, so they are compared on their own.
    if (data.GetWinGameCount() != _expected.winGameCount) Fail(failures, "win count differs from the results");
    if (data.GetGameCount() != _expected.playCount) Fail(failures, "game count differs from the hands started");
}
