#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/condition/ConditionEnum.h"
#include "core/data/DateTime.h"
#include "core/data/JourneyData.h"
#include "core/timer/STimer.h"
#include "core/utils/Multicast.h"
#include "journey/IJourneyDialogs.h"
#include "journey/config/JourneyActivityRecorder.h"
#include "journey/config/JourneyCollectionItemRecorder.h"
#include "journey/config/JourneyLevelRecorder.h"
#include "platform/json/JsonRecord.h"

namespace Modules::Journey {

// The Journey meta-game: its three tables, the saved progress (bound to the save manager's "journey"
// record), the activity current by the local wall clock, the parameters of the next level, the
// record of a won level and its piece, the unlock markers the map replays, and the countdown to the
// next activity change. Main thread only.
class JourneyManager {
public:
    // In the table's order, which is the order of the activities' start times.
    using ActivityMap = platform::OrderedMap<int, Config::Recorder::JourneyActivityRecorder>;
    using LevelMap = std::map<int, Config::Recorder::JourneyLevelRecorder>;
    using CollectionItemMap = std::map<int, Config::Recorder::JourneyCollectionItemRecorder>;

    // Tracking names: pages, windows and buttons of the Journey.
    static inline const std::string journeyMainUIName = "journey_mainpage";
    static inline const std::string journeyPlayUIName = "journey_playpage";
    static inline const std::string journeyActivityFinishUIName = "journey_welldone";
    static inline const std::string journeyCollectionUIName = "journey_collection";
    static inline const std::string journeyConditionCompleteUIName = "journey_winpage";
    static inline const std::string journeyActivityTipUIName = "journey_open";
    static inline const std::string journeyCollectionItemUnlockTipUIName = "journey_picunlock";
    static inline const std::string journeyCollectionItemTipUIName = "journey_picshow";
    static inline const std::string journeyActivityTipUILaterButton = "journey_later";
    static inline const std::string journeyActivityTipUIStartButton = "journey_start";
    static inline const std::string mainPanelJourneyButton = "main_journey";
    static inline const std::string journeyActivityFinishUIGetButton = "journey_done_get";
    static inline const std::string journeyActivityFinishUICollectButton = "journey_done_collect";
    static inline const std::string journeyActivityFinishUIBackButton = "journey_done_close";
    static inline const std::string journeyMainUIBackButton = "journey_back";
    static inline const std::string journeyMainUICollectionButton = "journey_collection";
    static inline const std::string journeyMainUIStartButton = "journey_bottomlevel";
    static inline const std::string journeyMainUILevelStartButton = "journey_currentlevel";
    static inline const std::string journeyMainUICollectionItemButton = "journey_piccheck";
    static inline const std::string journeyCollectionUIBackButton = "journey_collection_back";
    static inline const std::string journeyCollectionUIItemButton = "journey_collection_piccheck";
    static inline const std::string journeyCollectionItemTipUIOkButton = "journey_collection_picok";
    static inline const std::string journeyCollectionItemUnlockTipUIOkButton = "journey_picunlock_ok";
    static inline const std::string journey_sorry_newgame = "journey_sorry_newgame";
    static inline const std::string journey_sorry_goback = "journey_sorry_goback";

    // The table asset keys.
    static constexpr std::string_view ActivityTableKey = "JourneyActivityRecorder";
    static constexpr std::string_view CollectionItemTableKey = "JourneyCollectionItemRecorder";
    static constexpr std::string_view LevelTableKey = "JourneyLevelRecorder";

    static constexpr double NoRemainTime = std::numeric_limits<double>::max();

    // UI package of every Journey screen.
    static inline const std::string uiPackageName = "Journey";
    // The saved record in use: the save manager's, for the whole run.
    static Config::Data::JourneyData& journeyData;
    // The Journey timer, ticked every frame; the map keeps its refresh on it.
    static inline ::Utils::STimer timer;
    static inline ActivityMap journeyActivityRecorderMap;
    static inline CollectionItemMap journeyCollectionItemRecorderMap;
    static inline LevelMap journeyLevelRecorderMap;
    // The player is in the Journey (map open or a Journey hand from it): the countdown pauses.
    static inline bool inJourney = false;
    // Debug: every level is started with the goal ReceivingCard "1".
    static inline bool easyMode = false;
    // The Journey is on: the A/B switch, and tables that passed their checks.
    static inline bool enableJourney = true;
    // The screens the manager opens; registered by the composition root.
    static inline IJourneyDialogs* dialogs = nullptr;
    // Fired at the end of every activity check.
    static inline ::Utils::Multicast<> journeyActivityChangeCallback;
    // Fired whenever an unlock marker is cleared.
    static inline ::Utils::Multicast<> collectionUnlockAnimationFinishCallback;

    // Loading: the A/B switch, then the tables (checked), the record and the first activity check.
    static void AbTest();
    static void Init();
    // Reads the three tables from their texts and checks them; false (and logged) when one is
    // missing, does not read or breaks a rule the manager relies on. The maps then stay empty.
    static bool LoadTables(const std::optional<std::string>& activityText, const std::optional<std::string>& itemText,
                           const std::optional<std::string>& levelText);
    // Takes up the saved record: a level number outside its activity is brought back into 1..N+1,
    // so it never addresses another activity's levels.
    static void InitData();
    // Per frame: the Journey timer and, outside the Journey, the countdown to the next activity event.
    static void Update();

    // Chooses the current activity by the wall clock; true when it is new to the player (its tip
    // has not been shown).
    static bool CheckActivity();
    static void SetHaveShowActivityTip();
    static bool CheckCurrentActivityIsFinish();
    static void EnterJourney();
    static void ExitJourney(const std::function<void()>& startClickCallback);

    // The current activity's row and progress; null when there is none.
    static const Config::Recorder::JourneyActivityRecorder* CurrentActivity();
    static Config::Data::JourneyActivityData* CurrentProgress();

    // The parameters of the current activity's next level; false when there is none. Remembers the
    // level for Complete.
    static bool GetLevelParam(std::string& seedId, ConditionEnum& conditionEnum, std::string& conditionValue,
                              int& playNumber);
    // Records the win of the level the last GetLevelParam handed out, once: nothing when it was
    // recorded already or its activity is no longer current.
    static void Complete();
    static void CheckByLevelComplete();
    static bool CheckGetCollectionByLevelComplete();
    static bool CheckActivityFinishByLevelComplete();

    static void ClearUnlockCollectionInfo();
    static void ClearUnlockLevelInfo();
    // When the piece was granted; now when it has not been.
    static DateTime GetCollectionItemUnlockTime(int id);
    // The level number of the current activity's first level from `level` on whose win grants a
    // piece; -1 when there is none.
    static int GetNextCollectionLevel(int level);

    // Tracking.
    static int GetCurrentGameType();
    static int GetCurrentGameTypeActivityId();
    static int GetCurrentLevelId();
    static int GetCollectionIdByLevel(int level);

    // The time left until `endUtcMs` as the map shows it: "{d}d {h}h" from one day on, "{h}h {m}m"
    // from one hour on, else "{m}m {s}s"; "0m 0s" once it has passed.
    static std::string RemainTimeText(std::int64_t nowUtcMs, std::int64_t endUtcMs);

    // Debug panel.
    static void SetCurrentActivityLevel(int level);
    static void ClearCurrentActivity();
    static void ClearAllActivity();

    static void ResetForTests();

private:
    // The level GetLevelParam handed out and Complete has not recorded yet.
    struct PendingLevel {
        int activityId = 0;
        int levelNumber = 0;
    };
    static inline std::optional<PendingLevel> pendingLevel;
    // Level starts asked for since the application started.
    static inline int journeyPlayNumber = 0;

    static void Save();
};

}  // namespace Modules::Journey
