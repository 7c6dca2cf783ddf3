#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/data/SaveManager.h"
#include "journey/JourneyManager.h"
#include "platform/engine/Paths.h"
#include "platform/engine/WallClock.h"

namespace {

using Modules::Journey::JourneyManager;

std::string ReadAsset(const char* path) {
    std::ifstream in(std::string(KLONDIKE_SOURCE_DIR) + "/assets/journey/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped tables, read once, and a data directory of its own so the checks' saves stay there.
class ShippedJourney {
public:
    ShippedJourney() {
        std::string pattern = (std::filesystem::temp_directory_path() / "klondike-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dataDir_ = pattern;
        platform::Paths::SetDataDirectory(dataDir_);
        JourneyManager::ResetForTests();
        loaded = JourneyManager::LoadTables(ReadAsset("JourneyActivityRecorder.json"),
                                            ReadAsset("JourneyCollectionItemRecorder.json"),
                                            ReadAsset("JourneyLevelRecorder.json"));
        // The last activity of the tables: the walk passes every earlier one.
        platform::WallClock::SetNow(platform::WallClock::ParseIso8601("2030-12-15T12:00:00"));
    }
    ~ShippedJourney() {
        platform::WallClock::SetNow(std::nullopt);
        JourneyManager::ResetForTests();
        platform::Paths::SetDataDirectory({});
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    bool loaded = false;

private:
    std::filesystem::path dataDir_;
};

// One activity check: the walk over the activity table, the progress entry and the save of "journey".
void BM_CheckActivity(benchmark::State& state) {
    ShippedJourney journey;
    if (!journey.loaded) state.SkipWithError("the shipped tables did not load");
    for (auto _ : state) benchmark::DoNotOptimize(JourneyManager::CheckActivity());
}
BENCHMARK(BM_CheckActivity);

// The parameters of the current activity's next level, as the map's play action asks for them.
void BM_GetLevelParam(benchmark::State& state) {
    ShippedJourney journey;
    if (!journey.loaded) state.SkipWithError("the shipped tables did not load");
    JourneyManager::CheckActivity();
    JourneyManager::CurrentProgress()->currentLevel = 97;
    std::string seedId, value;
    ConditionEnum goal{};
    int playNumber = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(JourneyManager::GetLevelParam(seedId, goal, value, playNumber));
        benchmark::DoNotOptimize(seedId.data());
    }
}
BENCHMARK(BM_GetLevelParam);

}  // namespace
