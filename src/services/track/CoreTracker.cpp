/*
 * Turns the results of a hand into analytics events, each sent at once through Track512Commit with
 * the game id and a count of the day as its two main values and the rest as text pairs. The public
 * methods settle what differs between a classic and a Journey hand, or between a tap and a drag,
 * and mostly leave the pairs to shared helpers. Figures of the hand come from the caller, while
 * settings, activity and level are asked for at the moment of sending. The calls must therefore
 * come before any of these changes, or the event carries the new value.
 */
#include "services/track/CoreTracker.h"

#include <optional>
#include <string>

#include "core/data/GameDataManager.h"
#include "core/data/SettingDataManger.h"
#include "rules/MoveHelper.h"
#include "platform/json/TextFormat.h"
#include "services/analytics/MobileAnalytics.h"
#include "services/track/TrackQueries.h"

namespace SDK::Track {

namespace {

using MobileApp::Analytics::MobileAnalytics;
using Pairs = MobileAnalytics::Pairs;

std::string Text(int value) { return std::to_string(value); }

// Enums land here and are sent as their number; a plain int prefers the overload above. Other
// number types would land here too and be cast to int, losing a fraction or whatever does not fit.
template <class E>
std::string Text(E value) {
    return std::to_string(static_cast<int>(value));
}

const TrackQueries& Queries() { return TrackQueries::Instance(); }

// The draw setting as tracked: 1 for draw-1, 3 for draw-3.
std::string DrawType() { return SettingDataManger::Instance().DrawNum() == 1 ? "1" : "3"; }
std::string QuickPlay() { return SettingDataManger::Instance().OpenQuickMove() ? "1" : "2"; }

// A 0 is sent as "x", any other value as its digits.
std::string FilteringNum() {
    const int value = TrackQueries::Ask(Queries().DistributeValue);
    return value == 0 ? "x" : Text(value);
}

int ActivityId() { return TrackQueries::Ask(Queries().CurrentActivityId); }
// Without an activity the level query is not asked and the level is 0.
int LevelId(int activityId) { return activityId != 0 ? TrackQueries::Ask(Queries().CurrentLevelId) : 0; }

// The game type is the activity id of a Journey hand and 0 for a classic one. The draw type is
// passed in because the first classic hand does not send the setting.
void TrackStart(CoreExts::EGameStartSource source, const InGameSaveData& record, std::string drawType, int gameType,
                int levelId) {
    MobileAnalytics::Track512Commit("game_start", record.GameId, Text(record.CountOfDay),
                                    Pairs{{"deal_id", record.SeedId},
                                          {"prewinning_rate", record.WinningRate},
                                          {"draw_type", std::move(drawType)},
                                          {"quick_play", QuickPlay()},
                                          {"filtering_num", FilteringNum()},
                                          {"source", Text(source)},
                                          {"game_type", Text(gameType)},
                                          {"level_id", Text(levelId)}});
}

// The second main value is today's game count from GameDataManager, not the record's CountOfDay
// that game_start sends; "tu_id" is the total game count.
void GuideGameStart(CoreExts::EGameStartSource source, const InGameSaveData& record, int gameCount) {
    MobileAnalytics::Track512Commit("tu_game_start", record.GameId,
                                    Text(GameDataManager::Instance().GetTodayGameCount()),
                                    Pairs{{"deal_id", record.SeedId},
                                          {"tu_id", Text(gameCount)},
                                          {"draw_type", DrawType()},
                                          {"quick_play", QuickPlay()},
                                          {"source", Text(source)}});
}

// Shared by taps, drags and stock draws, so that their events keep the same pairs; only the event
// name and the step type tell them apart.
void TrackStep(const char* name, const std::optional<std::string>& gameId, int countOfDay, int step, int stepType,
               int interval) {
    MobileAnalytics::Track512Commit(
        name, gameId, Text(countOfDay),
        Pairs{
            {"step", Text(step)}, {"step_type", Text(stepType)}, {"draw_type", DrawType()}, {"time", Text(interval)}});
}

// Combos of 3, 1 and 2 give "3,1,2"; an empty list gives an empty text.
std::string JoinCombos(const std::vector<int>& comboList) {
    std::string joined;
    for (std::size_t i = 0; i < comboList.size(); ++i) {
        if (i > 0) joined += ',';
        joined += Text(comboList[i]);
    }
    return joined;
}

void TrackEnd(const InGameData& data, int score, int hintCount, int undoCount, int preEffectiveMoves, int preMoves,
              int preTime, int preScore, const std::vector<int>& comboList, int comboBreakCount,
              CoreExts::EGameEndSource source, int gameType, int levelId, int picUnlock) {
    // A hand may end before its first move, so zero moves give a rate of 0 instead of a division
    // by zero. The casts keep the fraction: 3 of 4 moves are sent as "0.75", where integers would
    // give 0.
    const float pressRate = data.Moves > 0 ? static_cast<float>(data.DiffMove) / static_cast<float>(data.Moves) : 0.0f;
    // The finish time is cut to whole seconds, 65999 ms being sent as 65, while preTime goes out
    // as given, without that division. "initial_combo" is the first entry of the combo list, or
    // "0" when there was no combo.
    MobileAnalytics::Track512Commit("game_end", data.GameId, Text(data.CountOfDay),
                                    Pairs{{"efficiently_step", Text(data.EffectiveMoves)},
                                          {"moved_step", Text(data.Moves)},
                                          {"finish_time", Text(data.TimeMs / 1000)},
                                          {"finish_score", Text(score)},
                                          {"hint_numbers", Text(hintCount)},
                                          {"undo_numbers", Text(undoCount)},
                                          {"pre_auto_efficiently_step", Text(preEffectiveMoves)},
                                          {"pre_auto_moved_step", Text(preMoves)},
                                          {"pre_auto_finish_time", Text(preTime)},
                                          {"pre_auto_finish_score", Text(preScore)},
                                          {"drag_move", Text(data.DragCount)},
                                          {"click_move", Text(data.ClickCount)},
                                          {"lnvalid_click_numbers", Text(data.BadMoveCount)},
                                          {"combo_end", Text(comboBreakCount)},
                                          {"combo_list", JoinCombos(comboList)},
                                          {"initial_combo", comboList.empty() ? "0" : Text(comboList.front())},
                                          {"end_type", Text(source)},
                                          {"deal_diffculty_score", Text(data.DiffScore)},
                                          {"press_rate", platform::Format("{0:F2}", pressRate)},
                                          {"game_type", Text(gameType)},
                                          {"level_id", Text(levelId)},
                                          {"if_picunlock", Text(picUnlock)}});
}

}  // namespace

void CoreTracker::GameStart(CoreExts::EGameStartSource source, const InGameSaveData& record) {
    const int gameCount = GameDataManager::Instance().GetGameCount();
    // The very first game sends draw type "0" whatever the setting is. The two zeros are the game
    // type and level of a classic hand.
    TrackStart(source, record, gameCount == 1 ? "0" : DrawType(), 0, 0);
    // The first five games send a second start event after the usual one: game 5 sends both, game
    // 6 only game_start.
    if (gameCount <= 5) GuideGameStart(source, record, gameCount);
}

void CoreTracker::GameStartJourney(CoreExts::EGameStartSource source, const InGameSaveData& record) {
    // The id is read once and serves both as the game type and as the test for asking the level,
    // so the two always agree.
    const int activityId = ActivityId();
    TrackStart(source, record, DrawType(), activityId, LevelId(activityId));
}

void CoreTracker::Click(const MoveRet& moveRet) {
    TrackStep("tap_end", moveRet.GameId, moveRet.CountOfDay, moveRet.MoveCount,
              static_cast<int>(MoveHelper::MoveCode(moveRet)), moveRet.MoveInterval);
}

void CoreTracker::Click(const DrawRet& drawRet) {
    // A draw has no move code and sends step type 0 under the same event name as a tap on a card.
    TrackStep("tap_end", drawRet.GameId, drawRet.CountOfDay, drawRet.Moves, 0, drawRet.MoveInterval);
}

void CoreTracker::Drag(const MoveRet& moveRet) {
    TrackStep("drag_end", moveRet.GameId, moveRet.CountOfDay, moveRet.MoveCount,
              static_cast<int>(MoveHelper::MoveCode(moveRet)), moveRet.MoveInterval);
}

// The seed that game_start sends as "deal_id" goes under the Chinese key here and in Undo, so
// matching these events with a start by deal needs both names. The two methods build their pairs
// separately: a change to a common key has to be made in each.
void CoreTracker::Hint(const HintRet& hintRet) {
    MobileAnalytics::Track512Commit("tap_hint", hintRet.GameId, Text(hintRet.CountOfDay),
                                    Pairs{{"moved_step", Text(hintRet.MoveCount)},
                                          {"cost_time", Text(hintRet.Time)},
                                          {"score", Text(hintRet.Score)},
                                          {"prewinning_rate", hintRet.PrewinningRate},
                                          {"当前牌面记录", hintRet.SeedId},
                                          {"last_hint_step", Text(hintRet.LastHintStep)},
                                          {"last_hint_time", Text(hintRet.LastHintTime)}});
}

void CoreTracker::Undo(const UndoRet& undoRet) {
    MobileAnalytics::Track512Commit("tap_undo", undoRet.GameId, Text(undoRet.CountOfDay),
                                    Pairs{{"moved_step", Text(undoRet.MoveCount)},
                                          {"cost_time", Text(undoRet.Time)},
                                          {"score", Text(undoRet.Score)},
                                          {"prewinning_rate", undoRet.PrewinningRate},
                                          {"当前牌面记录", undoRet.SeedId},
                                          {"last_undo_step", Text(undoRet.LastUndoStep)},
                                          {"last_undo_time", Text(undoRet.LastUndoTime)}});
}

void CoreTracker::GameEnd(const InGameData& data, int score, int hintCount, int undoCount, int preEffectiveMoves,
                          int preMoves, int preTime, int preScore, const std::vector<int>& comboList,
                          int comboBreakCount, CoreExts::EGameEndSource source) {
    // The closing zeros are game type, level and picture unlock, which a classic hand does not
    // have.
    TrackEnd(data, score, hintCount, undoCount, preEffectiveMoves, preMoves, preTime, preScore, comboList,
             comboBreakCount, source, 0, 0, 0);
}

void CoreTracker::GameEndJourney(const InGameData& data, int score, int hintCount, int undoCount, int preEffectiveMoves,
                                 int preMoves, int preTime, int preScore, const std::vector<int>& comboList,
                                 int comboBreakCount, CoreExts::EGameEndSource source) {
    const int activityId = ActivityId();
    const int levelId = LevelId(activityId);
    const auto& collectionIdByLevel = Queries().CollectionIdByLevel;
    // Only an end with the source Journey (6) asks for the collection id of the level; a replay
    // (7) or going back (8) sends 0, as does a hand without an activity. The query itself is
    // tested last, because it may not be set. What is sent is the id it returns, not a yes or no.
    const int picUnlock = source == CoreExts::EGameEndSource::Journey && activityId != 0 && collectionIdByLevel
                              ? collectionIdByLevel(levelId)
                              : 0;
    TrackEnd(data, score, hintCount, undoCount, preEffectiveMoves, preMoves, preTime, preScore, comboList,
             comboBreakCount, source, activityId, levelId, picUnlock);
}

}  // namespace SDK::Track
