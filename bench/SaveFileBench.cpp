#include <benchmark/benchmark.h>

#include <string>

#include "core/data/InGameSaveData.h"
#include "core/data/JsonExt.h"
#include "core/data/PlayerSaveData.h"
#include "core/data/SaveManager.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Preferences.h"
#include "support/TempDir.h"

namespace {

constexpr int kUnknownKeys = 1'000'000;

// One object of a million members no record knows: "k0":0, "k1":1, ... (16 MB).
std::string ObjectOfUnknownKeys() {
    std::string text = "{";
    for (int key = 0; key < kUnknownKeys; ++key) {
        text += (key == 0 ? "\"k" : ",\"k") + std::to_string(key) + "\":" + std::to_string(key);
    }
    return text + "}";
}

// A data directory whose file `name` is that object.
class HostileDataDir {
public:
    explicit HostileDataDir(const std::string& name) {
        platform::WriteFileAtomic(dir_ / name, ObjectOfUnknownKeys());
        platform::Paths::SetDataDirectory(dir_.Path());
    }
    ~HostileDataDir() { platform::Paths::SetDataDirectory({}); }
    HostileDataDir(const HostileDataDir&) = delete;
    HostileDataDir& operator=(const HostileDataDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return dir_ / name; }

private:
    TempDir dir_;
};

// The start reads the file as every save file is read: parsed, then the record's members looked up.
template <class Record>
void LoadSaveFile(benchmark::State& state, const char* key) {
    HostileDataDir dir(std::string(key) + ".dat");
    for (auto _ : state) {
        Record record = JsonExt::SafeLoad(key, Record{});
        benchmark::DoNotOptimize(record);
    }
}

void BM_LoadPlayerFileOfAMillionUnknownKeys(benchmark::State& state) {
    LoadSaveFile<PlayerSaveData>(state, SaveManager::SaveKeyPlayer);
}
BENCHMARK(BM_LoadPlayerFileOfAMillionUnknownKeys)->Unit(benchmark::kMillisecond);

// The record with the most members (58), each of them missing.
void BM_LoadInGameFileOfAMillionUnknownKeys(benchmark::State& state) {
    LoadSaveFile<InGameSaveData>(state, SaveManager::SaveKeyInGame);
}
BENCHMARK(BM_LoadInGameFileOfAMillionUnknownKeys)->Unit(benchmark::kMillisecond);

void BM_LoadPreferencesOfAMillionKeys(benchmark::State& state) {
    HostileDataDir dir(platform::Preferences::FileName);
    auto& prefs = platform::Preferences::Instance();
    for (auto _ : state) {
        prefs.Load(dir / platform::Preferences::FileName);
        benchmark::DoNotOptimize(prefs.HasKey("k1"));
    }
    prefs.ResetForTests();
}
BENCHMARK(BM_LoadPreferencesOfAMillionKeys)->Unit(benchmark::kMillisecond);

}  // namespace
