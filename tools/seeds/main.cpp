// klondike-seeds --out DIR [--seed N] [--tries N] [--per-column N] [--dead N]
// Deals, grades and encodes the seed tables and writes "penko_config", "dunmere_config",
// "torvel_config" and "game_config" into DIR. The same options give the same files.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/GlobalSaveData.h"
#include "core/data/SettingDataManger.h"
#include "game/deal/MapLoader.h"
#include "platform/engine/Log.h"
#include "platform/json/TextFormat.h"
#include "seeds/DeadDealCheck.h"
#include "seeds/DealGrader.h"
#include "seeds/DealLayout.h"
#include "seeds/DealMaker.h"
#include "seeds/OstrinPlay.h"
#include "seeds/SeedTables.h"

namespace {

using namespace seedgen;

struct Options {
    std::string Out;
    std::uint32_t Seed = 5;
    int Tries = 100;
    int PerColumn = 50;
    int Dead = 25;
};

bool ReadNumber(std::string_view text, std::uint32_t& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string_view value = argv[i + 1];
        std::uint32_t number = 0;
        if (name == "--out")
            options.Out = value;
        else if (!ReadNumber(value, number))
            return false;
        else if (name == "--seed")
            options.Seed = number;
        else if (name == "--tries" && number > 0)
            options.Tries = static_cast<int>(number);
        else if (name == "--per-column" && number > 0)
            options.PerColumn = static_cast<int>(number);
        else if (name == "--dead" && number > 0)
            options.Dead = static_cast<int>(number);
        else
            return false;
    }
    return argc % 2 == 1 && !options.Out.empty();
}

// Tries alternate between drawing one and three cards.
int PlayOstrin(const Deal& deal, int tryIndex) {
    return OstrinPlay::Play(deal, tryIndex % 2 == 0 ? EDrawMode::Draw1 : EDrawMode::Draw3);
}

void GradeAll(std::vector<SeedEntry>& entries, int tries, const DealGrader::PlayDeal& play) {
    std::vector<Deal> deals;
    for (const auto& entry : entries) deals.push_back(entry.Cards);
    const auto grades = DealGrader::GradeDeals(deals, tries, play);
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].Score = grades[i];
}

// Every row decodes through the game's own decoders to the deal it was written from.
bool DecodesBack(const SeedTables& tables, const std::vector<SeedEntry>& entries) {
    MapLoader::InitConfig(tables.Penko, tables.Dunmere, tables.Torvel);
    for (const auto& entry : entries) {
        const GameTableConfig* config = MapLoader::LoadTableConfig(entry.TableId);
        const auto deal = config != nullptr ? DealLayout::FromConfig(*config) : std::nullopt;
        if (!deal || *deal != entry.Cards) {
            std::cerr << "klondike-seeds: " << entry.TableId << " does not decode to its deal\n";
            return false;
        }
    }
    return true;
}

// One line per column: its deals' spread of mean progress and their mean win rate.
void PrintSummary(const SeedTables& tables, const std::vector<SeedEntry>& entries) {
    std::map<std::string, Grade> grades;
    for (const auto& entry : entries) grades[entry.TableId] = entry.Score;
    using Column = std::string TableTorvelSeedConfig::*;
    const std::vector<std::pair<const char*, Column>> columns = {
        {"Round3", &TableTorvelSeedConfig::Round3}, {"Round4", &TableTorvelSeedConfig::Round4},
        {"Round5", &TableTorvelSeedConfig::Round5}, {"Round6", &TableTorvelSeedConfig::Round6},
        {"Round7", &TableTorvelSeedConfig::Round7}, {"Round8", &TableTorvelSeedConfig::Round8},
        {"Round9", &TableTorvelSeedConfig::Round9}, {"RoundFail", &TableTorvelSeedConfig::RoundFail}};
    for (const auto& [name, column] : columns) {
        int count = 0;
        double low = 52, high = 0, wins = 0;
        for (const auto& row : tables.GameConfig.TableTorvelSeed) {
            if ((row.*column).empty()) continue;
            const Grade& grade = grades[row.*column];
            ++count;
            low = std::min(low, grade.Progress);
            high = std::max(high, grade.Progress);
            wins += grade.WinRate;
        }
        std::cerr << platform::Format("{0}: {1} deals, progress {2:F1} to {3:F1}, win rate {4:F2}\n", name, count, low,
                                      high, count > 0 ? wins / count : 0.0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::cerr << "usage: klondike-seeds --out DIR [--seed N] [--tries N] [--per-column N] [--dead N]\n";
        return 2;
    }
    SeedRandom random(options.Seed);
    const int playableCount = 5 + 7 * options.PerColumn;
    std::vector<SeedEntry> playable;
    for (int i = 1; i <= playableCount; ++i) playable.push_back(SeedTables::Name(i, DealMaker::Shuffled(random)));
    std::vector<SeedEntry> dead;
    for (int i = 1; i <= options.Dead; ++i) {
        dead.push_back(SeedTables::Name(playableCount + i, DealMaker::Dead(random)));
        if (!DeadDealCheck::NoCardCanMove(dead.back().Cards)) {
            std::cerr << "klondike-seeds: " << dead.back().TableId << " is not dead\n";
            return 1;
        }
    }
    bool hasFallback = false;
    for (const auto& entry : playable) hasFallback |= entry.TableId == MapLoader::FallbackSeedId;
    if (!hasFallback) {
        std::cerr << "klondike-seeds: too few deals to name " << MapLoader::FallbackSeedId << "\n";
        return 1;
    }

    // The game's own log stays quiet but for errors: every hand warns that the tool has no goal texts.
    platform::Log::SetStderrSink(false);
    platform::Log::AddListener([](const std::string& text, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Error || type == platform::LogType::Exception) std::cerr << text << "\n";
    });
    // The auto-player plays under a new player's settings (quick moves on).
    GlobalSaveData settings;
    SettingDataManger::Instance().Init(settings);
    std::cerr << "grading " << playable.size() + dead.size() << " deals, " << options.Tries << " tries each\n";
    GradeAll(playable, options.Tries, PlayOstrin);
    GradeAll(dead, options.Tries, PlayOstrin);

    SeedTables tables;
    tables.Fill(playable, dead, options.PerColumn);
    std::vector<SeedEntry> all = playable;
    all.insert(all.end(), dead.begin(), dead.end());
    if (!DecodesBack(tables, all)) return 1;
    PrintSummary(tables, all);

    std::string error;
    if (!tables.Write(options.Out, error)) {
        std::cerr << "klondike-seeds: " << error << "\n";
        return 1;
    }
    return 0;
}
