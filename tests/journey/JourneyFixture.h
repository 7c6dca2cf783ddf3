/*
 * Gives the Journey tests a known starting state: small tables held as JSON text, a wall clock the
 * test sets, and a manager and save data reset around the test. SetUp resets the manager, loads
 * the save data and then the tables; a test then moves the clock with CheckAt, which makes the
 * activity of that time current, and plays levels with WinNextLevel. The manager's state is
 * static, so TearDown has to undo what a test leaves behind.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/data/SaveManager.h"
#include "journey/JourneyManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/WallClock.h"
#include "support/TempDataDir.h"

// Three small activities of six levels: 2 (levels 1-6) in January 2026, 3 (7-12) in February, a
// gap in March, 4 (13-18) in April. Levels 3, 6, 9 and 12 grant the pieces 10 to 13.
namespace JourneyTables {

inline const std::string Activities = R"json({
  "2": {"startTime": "2026-01-01T00:00:00", "endTime": "2026-02-01T00:00:00", "levelRange": "(1,6)"},
  "3": {"startTime": "2026-02-01T00:00:00", "endTime": "2026-03-01T00:00:00", "levelRange": "(7,12)"},
  "4": {"startTime": "2026-04-01T00:00:00", "endTime": "2026-05-01T00:00:00", "levelRange": "(13,18)"}
})json";

// Level 9 gets piece 9 + 9 / 3 = 12 and the value "Heart;10"; levels past 12 get piece 0, which
// means no piece. A smaller count leaves the last rows out, so activity 4 lacks a level.
inline std::string Levels(int count = 18) {
    std::string text = "{";
    for (int g = 1; g <= count; ++g) {
        const int piece = g <= 12 && g % 3 == 0 ? 9 + g / 3 : 0;
        text += (g > 1 ? ",\"" : "\"") + std::to_string(g) + "\": {\"collectionId\": " + std::to_string(piece) +
                ", \"condition\": \"ShowCard\", \"conditionValue\": \"Heart;" + std::to_string(g % 13 + 1) +
                "\", \"seedId\": \"seed" + std::to_string(g) + "\"}";
    }
    return text + "}";
}

inline const std::string Items =
    R"json({"10": {"quality": 1}, "11": {"quality": 2}, "12": {}, "13": {"quality": 3}})json";

}  // namespace JourneyTables

class JourneyFixture : public ::testing::Test {
protected:
    using Manager = Modules::Journey::JourneyManager;

    void SetUp() override {
        Manager::ResetForTests();
        SaveManager::Instance().LoadData();
        ASSERT_TRUE(Manager::LoadTables(JourneyTables::Activities, JourneyTables::Items, JourneyTables::Levels()));
    }
    void TearDown() override {
        platform::WallClock::SetNow(std::nullopt);
        Manager::ResetForTests();
        SaveManager::Instance().JourneyData = {};
        platform::Time::ResetForTests();
    }

    // Milliseconds, not seconds; the text must be one that parses, since the optional is
    // dereferenced.
    static std::int64_t At(const char* localTime) { return *platform::WallClock::ParseIso8601(localTime); }
    static void SetNow(const char* localTime) { platform::WallClock::SetNow(At(localTime)); }
    // The clock at `localTime`, then an activity check.
    static bool CheckAt(const char* localTime) {
        SetNow(localTime);
        return Manager::CheckActivity();
    }
    // Hands out the next level and records its win.
    static void WinNextLevel() {
        std::string seedId, value;
        ConditionEnum goal{};
        int playNumber = 0;
        // A failed assertion here leaves this helper only; the calling test runs on.
        ASSERT_TRUE(Manager::GetLevelParam(seedId, goal, value, playNumber));
        Manager::Complete();
    }
    static Modules::Journey::Config::Data::JourneyData& Data() { return Manager::journeyData; }

    TempDataDir dataDir;
};
