/*
 * Runs timed activities made of levels, some of which carry a collection piece. Init loads three
 * tables that are accepted or refused together, mends saved progress and lets CheckActivity choose
 * the running activity by the wall clock; Update repeats that choice when its countdown ends.
 * GetLevelParam hands out the next level and remembers it, Complete records the win against that
 * memory, and CheckByLevelComplete must follow Complete because it reads the advanced level. Level
 * numbers count from 1 within an activity, while table rows use global ids.
 */
#include "journey/JourneyManager.h"

#include <algorithm>

#include "core/data/SaveManager.h"
#include "core/res/ResManager.h"
#include "core/res/TextAsset.h"
#include "game/control/LevelManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/WallClock.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/TextFormat.h"
#include "services/ab/GameAbManager.h"
#include "services/track/TrackGameCommon.h"
#include "core/assets/AssetMap.h"

namespace Modules::Journey {

using Config::Data::JourneyActivityData;
using Config::Data::JourneyCollectionItemData;
using SDK::Track::GameTrack::TrackGameCommon;

// A reference, not a copy: changes made here are changes to the save manager's record, and Save
// writes them out.
Config::Data::JourneyData& JourneyManager::journeyData = SaveManager::Instance().JourneyData;

namespace {

void LogError(const std::string& text) { platform::Log::Error("[JourneyManager] " + text); }

std::optional<std::string> LoadTableText(std::string_view key) {
    const auto* address = Gen::AssetMap::GetAddress(key);
    auto asset = address ? ResManager::Instance().Load<TextAsset>(address) : nullptr;
    if (!asset) return std::nullopt;
    return asset->Text;
}

template <class Map>
bool ReadTable(std::string_view key, const std::optional<std::string>& text, Map& rows) {
    if (!text) {
        LogError("Not Found Json File:" + std::string(key));
        return false;
    }
    std::string error;
    if (!platform::JsonFromText(*text, rows, &error, key)) {
        LogError(std::string(key) + ": " + error);
        return false;
    }
    return true;
}

// The first rule the tables break, as a log text; empty when they hold together.
std::string CheckTables(const JourneyManager::ActivityMap& activities, const JourneyManager::LevelMap& levels,
                        const JourneyManager::CollectionItemMap& items) {
    const Config::Recorder::JourneyActivityRecorder* previous = nullptr;
    int previousId = 0;
    for (const auto& [id, activity] : activities) {
        const int count = activity.LevelCount();
        // Level counts go in sixes: 6 and 12 pass, while 0, 5 and 8 are refused.
        if (count < 6 || count % 6 != 0) {
            return platform::Format("activity {0}: levelRange ({1},{2}) holds {3} levels, not a multiple of 6", id,
                                    activity.levelRange.x, activity.levelRange.y, count);
        }
        // CheckActivity stops at the first activity that has not ended, so starts must not fall in
        // map order; equal starts pass.
        if (previous && activity.startTime.UtcMs < previous->startTime.UtcMs) {
            return platform::Format("activity {0} starts before activity {1}", id, previousId);
        }
        for (int g = activity.levelRange.x; g <= activity.levelRange.y; ++g) {
            if (!levels.contains(g)) return platform::Format("activity {0}: no level row {1}", id, g);
        }
        previous = &activity;
        previousId = id;
    }
    for (const auto& [g, level] : levels) {
        if (level.collectionId != 0 && !items.contains(level.collectionId)) {
            return platform::Format("level {0}: no collection piece row {1}", g, level.collectionId);
        }
    }
    return {};
}

}  // namespace

// Call before Init: a failed load turns the switch off, and setting it afterwards could turn the
// Journey on over empty tables.
void JourneyManager::AbTest() { enableJourney = SDK::Ab::GameAbManager::Instance().OpenJourney(); }

void JourneyManager::Init() {
    if (!LoadTables(LoadTableText(ActivityTableKey), LoadTableText(CollectionItemTableKey),
                    LoadTableText(LevelTableKey))) {
        enableJourney = false;
    }
    InitData();
    CheckActivity();
}

bool JourneyManager::LoadTables(const std::optional<std::string>& activityText,
                                const std::optional<std::string>& itemText,
                                const std::optional<std::string>& levelText) {
    // The tables are read into locals and the live maps emptied first, so a failure leaves all
    // three empty and never a mix of old and new rows.
    ActivityMap activities;
    CollectionItemMap items;
    LevelMap levels;
    journeyActivityRecorderMap.clear();
    journeyCollectionItemRecorderMap.clear();
    journeyLevelRecorderMap.clear();
    if (!ReadTable(ActivityTableKey, activityText, activities) || !ReadTable(CollectionItemTableKey, itemText, items) ||
        !ReadTable(LevelTableKey, levelText, levels)) {
        LogError("the Journey is off: a table is missing or does not read");
        return false;
    }
    if (const std::string fault = CheckTables(activities, levels, items); !fault.empty()) {
        LogError(fault);
        LogError("the Journey is off: its tables do not hold together");
        return false;
    }
    journeyActivityRecorderMap = std::move(activities);
    journeyCollectionItemRecorderMap = std::move(items);
    journeyLevelRecorderMap = std::move(levels);
    return true;
}

void JourneyManager::InitData() {
    for (auto& [id, progress] : journeyData.journeyActivityDataMap) {
        const auto activity = journeyActivityRecorderMap.find(id);
        if (activity == journeyActivityRecorderMap.end()) continue;
        // One past the last level means finished: with 12 levels the value may run from 1 to 13.
        // This also brings saved progress back into range when an activity has become shorter.
        progress.currentLevel = std::clamp(progress.currentLevel, 1, activity->second.LevelCount() + 1);
    }
}

void JourneyManager::Update() {
    const float delta = platform::Time::DeltaTime();
    timer.Update(delta);
    // Inside the Journey the countdown stands still, so Update does not switch the activity during
    // play; ExitJourney works the time out anew from the wall clock.
    if (inJourney) return;
    if (journeyData.activityRemainTime > 0) {
        journeyData.activityRemainTime -= delta;
        if (journeyData.activityRemainTime <= 0) CheckActivity();
    }
}

// True asks the caller to show the tip: an activity is running and its tip has not been marked as
// shown.
bool JourneyManager::CheckActivity() {
    journeyData.currentActivityId = 0;
    if (!enableJourney) {
        journeyData.activityRemainTime = NoRemainTime;
        journeyActivityChangeCallback.Invoke();
        return false;
    }
    journeyData.journeyActivityDataMap.erase(1);
    const std::int64_t now = platform::WallClock::NowUtcMs();
    journeyData.activityRemainTime = NoRemainTime;
    // Ended activities are passed over. The first one still to start gives the seconds until it
    // opens and no current id; a running one gives the seconds until it ends. A start 90000 ms
    // away gives 90.0. An activity counts as running at its start instant but no longer at its end
    // instant.
    for (const auto& [id, activity] : journeyActivityRecorderMap) {
        if (now < activity.startTime.UtcMs) {
            journeyData.activityRemainTime = static_cast<double>(activity.startTime.UtcMs - now) / 1000.0;
            break;
        }
        if (now < activity.endTime.UtcMs) {
            journeyData.activityRemainTime = static_cast<double>(activity.endTime.UtcMs - now) / 1000.0;
            journeyData.currentActivityId = id;
            break;
        }
    }
    JourneyActivityData* progress = nullptr;
    // operator[] creates blank progress the first time an activity is current, so CurrentProgress
    // finds an entry from then on.
    if (journeyData.currentActivityId != 0)
        progress = &journeyData.journeyActivityDataMap[journeyData.currentActivityId];
    Save();
    journeyActivityChangeCallback.Invoke();
    return progress && !progress->haveShowActivityTip;
}

void JourneyManager::SetHaveShowActivityTip() {
    if (auto* progress = CurrentProgress()) {
        progress->haveShowActivityTip = true;
        Save();
    }
}

bool JourneyManager::CheckCurrentActivityIsFinish() {
    const auto* activity = CurrentActivity();
    const auto* progress = CurrentProgress();
    return activity && progress && progress->currentLevel > activity->LevelCount();
}

void JourneyManager::EnterJourney() { inJourney = true; }

void JourneyManager::ExitJourney(const std::function<void()>& startClickCallback) {
    inJourney = false;
    // Opening the tip does not mark it as shown here; until SetHaveShowActivityTip does, a later
    // exit offers it again.
    if (CheckActivity() && dialogs) dialogs->OpenActivityTip(startClickCallback);
}

const Config::Recorder::JourneyActivityRecorder* JourneyManager::CurrentActivity() {
    if (journeyData.currentActivityId == 0) return nullptr;
    const auto activity = journeyActivityRecorderMap.find(journeyData.currentActivityId);
    return activity == journeyActivityRecorderMap.end() ? nullptr : &activity->second;
}

Config::Data::JourneyActivityData* JourneyManager::CurrentProgress() {
    if (journeyData.currentActivityId == 0) return nullptr;
    const auto progress = journeyData.journeyActivityDataMap.find(journeyData.currentActivityId);
    return progress == journeyData.journeyActivityDataMap.end() ? nullptr : &progress->second;
}

bool JourneyManager::GetLevelParam(std::string& seedId, ConditionEnum& conditionEnum, std::string& conditionValue,
                                   int& playNumber) {
    // The outputs get plain defaults first, so a caller that receives false does not see values of
    // an earlier level. The play number advances even then.
    seedId.clear();
    conditionEnum = ConditionEnum::Win;
    conditionValue.clear();
    playNumber = journeyPlayNumber++;
    const auto* activity = CurrentActivity();
    const auto* progress = CurrentProgress();
    // A finished activity has no next level: the row after its last belongs to another activity.
    if (!activity || !progress || progress->currentLevel > activity->LevelCount()) return false;
    const auto level = journeyLevelRecorderMap.find(activity->GlobalLevelId(progress->currentLevel));
    if (level == journeyLevelRecorderMap.end()) return false;
    seedId = level->second.seedId;
    if (easyMode) {
        conditionEnum = ConditionEnum::ReceivingCard;
        conditionValue = "1";
    } else {
        conditionEnum = level->second.condition;
        conditionValue = level->second.conditionValue;
    }
    // Remembers what was handed out, since the activity or the level can change before the hand is
    // won.
    pendingLevel = PendingLevel{journeyData.currentActivityId, progress->currentLevel};
    return true;
}

void JourneyManager::Complete() {
    if (!pendingLevel) return;
    // Taken out before the checks, so a win counts at most once and a second call does nothing
    // until GetLevelParam hands out another level.
    const PendingLevel won = *pendingLevel;
    pendingLevel.reset();
    const auto* activity = CurrentActivity();
    auto* progress = CurrentProgress();
    if (won.activityId != journeyData.currentActivityId || !activity || !progress) {
        platform::Log::Warning(
            platform::Format("[JourneyManager] level {0} of activity {1} won after the activity ended: not recorded",
                             won.levelNumber, won.activityId));
        return;
    }
    // Moved meanwhile (the debug jump): the win no longer belongs to the next level.
    if (progress->currentLevel != won.levelNumber) return;
    // Winning level 12 of 12 moves currentLevel to 13, which means finished, and leaves
    // unlockLevel alone because there is no thirteenth level to unlock.
    const int next = ++progress->currentLevel;
    if (next <= activity->LevelCount()) journeyData.unlockLevel = next;
    const int g = activity->GlobalLevelId(won.levelNumber);
    const auto level = journeyLevelRecorderMap.find(g);
    if (level != journeyLevelRecorderMap.end() && level->second.collectionId != 0) {
        // The piece keeps the global id g, not the level number; SetCurrentActivityLevel compares
        // by it when it takes pieces back.
        progress->getCollectionItemDataList.push_back({level->second.collectionId, g, DateTime::Now()});
        journeyData.haveCollectionRemind = true;
        journeyData.unlockCollectionId = level->second.collectionId;
    }
    Save();
}

void JourneyManager::CheckByLevelComplete() {
    // A piece takes precedence: when the won level carries one, this call does not open the finish
    // screen, even after the last level.
    if (!CheckGetCollectionByLevelComplete()) CheckActivityFinishByLevelComplete();
}

bool JourneyManager::CheckGetCollectionByLevelComplete() {
    const auto* activity = CurrentActivity();
    const auto* progress = CurrentProgress();
    if (!activity || !progress) return false;
    // Complete has already moved currentLevel on, so the level just won is one lower: after a win
    // on level 6 it reads 7, and level 6's row is checked.
    const auto level = journeyLevelRecorderMap.find(activity->GlobalLevelId(progress->currentLevel - 1));
    return level != journeyLevelRecorderMap.end() && level->second.collectionId != 0;
}

bool JourneyManager::CheckActivityFinishByLevelComplete() {
    if (!CheckCurrentActivityIsFinish()) return false;
    TrackGameCommon::LoadPageClose(journeyMainUIName, journeyActivityFinishUIName);
    TrackGameCommon::LoadPageShow(journeyActivityFinishUIName, journeyMainUIName);
    if (dialogs) dialogs->OpenActivityFinish();
    return true;
}

void JourneyManager::ClearUnlockCollectionInfo() {
    // The guard makes the callback fire once per unlock; a repeated call finds 0 and stays silent.
    if (journeyData.unlockCollectionId == 0) return;
    journeyData.unlockCollectionId = 0;
    collectionUnlockAnimationFinishCallback.Invoke();
}

void JourneyManager::ClearUnlockLevelInfo() {
    if (journeyData.unlockLevel == 0) return;
    journeyData.unlockLevel = 0;
    collectionUnlockAnimationFinishCallback.Invoke();
}

DateTime JourneyManager::GetCollectionItemUnlockTime(int id) {
    for (const auto& [activityId, progress] : journeyData.journeyActivityDataMap) {
        for (const auto& item : progress.getCollectionItemDataList) {
            if (item.id == id) return item.unlockTime;
        }
    }
    return DateTime::Now();
}

int JourneyManager::GetNextCollectionLevel(int level) {
    const auto* activity = CurrentActivity();
    if (!activity) return -1;
    // The given level itself counts, and values below 1 start at level 1. In an activity of 12
    // with pieces on levels 3 and 6, 3 gives 3, 4 gives 6 and 7 gives -1.
    for (int g = activity->GlobalLevelId(std::max(level, 1)); g <= activity->levelRange.y; ++g) {
        const auto row = journeyLevelRecorderMap.find(g);
        if (row == journeyLevelRecorderMap.end()) return -1;
        if (row->second.collectionId != 0) return activity->LevelNumber(g);
    }
    return -1;
}

int JourneyManager::GetCurrentGameType() {
    return LevelManager::Instance().GetGameMode() == EGameMode::Journey ? 1 : 0;
}

int JourneyManager::GetCurrentGameTypeActivityId() {
    return GetCurrentGameType() == 1 ? journeyData.currentActivityId : 0;
}

int JourneyManager::GetCurrentLevelId() {
    const auto* progress = CurrentProgress();
    return progress ? progress->currentLevel : 0;
}

int JourneyManager::GetCollectionIdByLevel(int level) {
    const auto* activity = CurrentActivity();
    if (!activity) return 0;
    const auto row = journeyLevelRecorderMap.find(activity->GlobalLevelId(level));
    return row == journeyLevelRecorderMap.end() ? 0 : row->second.collectionId;
}

std::string JourneyManager::RemainTimeText(std::int64_t nowUtcMs, std::int64_t endUtcMs) {
    if (endUtcMs <= nowUtcMs) return "0m 0s";
    // Whole seconds, fractions dropped. 93784 seconds is one day with 7384 left over, which holds
    // 2 full hours: "1d 2h". 3725 seconds gives "1h 2m", and 59999 ms gives "0m 59s".
    const std::int64_t seconds = (endUtcMs - nowUtcMs) / 1000;
    constexpr std::int64_t Day = 86400, Hour = 3600, Minute = 60;
    if (seconds >= Day) return platform::Format("{0}d {1}h", seconds / Day, seconds % Day / Hour);
    if (seconds >= Hour) return platform::Format("{0}h {1}m", seconds / Hour, seconds % Hour / Minute);
    return platform::Format("{0}m {1}s", seconds / Minute, seconds % Minute);
}

void JourneyManager::SetCurrentActivityLevel(int level) {
    const auto* activity = CurrentActivity();
    auto* progress = CurrentProgress();
    if (!activity || !progress) return;
    level = std::clamp(level, 1, activity->LevelCount() + 1);
    progress->currentLevel = level;
    // Pieces from the new level upward are taken back. Popping from the end stops at the first
    // piece of an earlier level.
    auto& items = progress->getCollectionItemDataList;
    while (!items.empty() && items.back().level >= activity->GlobalLevelId(level)) items.pop_back();
    // Jumping to level 5 then grants the pieces of levels 1 to 4. Pieces already held are skipped
    // by id, so they keep their unlock time and are not doubled.
    for (int i = 1; i < level; ++i) {
        const int g = activity->GlobalLevelId(i);
        const auto row = journeyLevelRecorderMap.find(g);
        if (row == journeyLevelRecorderMap.end() || row->second.collectionId == 0) continue;
        const int id = row->second.collectionId;
        if (std::any_of(items.begin(), items.end(), [id](const auto& item) { return item.id == id; })) continue;
        items.push_back({id, g, DateTime::Now()});
        journeyData.haveCollectionRemind = true;
    }
    Save();
}

void JourneyManager::ClearCurrentActivity() {
    if (auto* progress = CurrentProgress()) {
        progress->Clear();
        Save();
    }
}

void JourneyManager::ClearAllActivity() {
    journeyData.journeyActivityDataMap.clear();
    CheckActivity();
    // Needed when the Journey is off: CheckActivity then returns before it saves, and the emptied
    // map would stay unsaved.
    Save();
}

void JourneyManager::Save() { SaveManager::Instance().SaveJourneyData(); }

void JourneyManager::ResetForTests() {
    // Assigns through the reference, so the save manager's live record is emptied; nothing is
    // written out here. The tables must be loaded again before levels can be handed out.
    journeyData = {};
    timer.Clear();
    journeyActivityRecorderMap.clear();
    journeyCollectionItemRecorderMap.clear();
    journeyLevelRecorderMap.clear();
    inJourney = false;
    easyMode = false;
    enableJourney = true;
    dialogs = nullptr;
    pendingLevel.reset();
    journeyPlayNumber = 0;
}

}  // namespace Modules::Journey
