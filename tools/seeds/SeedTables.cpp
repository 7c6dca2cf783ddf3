#include "seeds/SeedTables.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/engine/FileIO.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/TextFormat.h"
#include "seeds/SeedEncoder.h"

namespace seedgen {
namespace {

constexpr int GuideDifficulty = 1;
constexpr int DeadDifficulty = 10;
constexpr int GuideCount = 5;

// Easiest first: the higher mean progress, then the higher win rate; ties keep their order.
bool Easier(const SeedEntry& a, const SeedEntry& b) {
    if (a.Score.Progress != b.Score.Progress) return a.Score.Progress > b.Score.Progress;
    return a.Score.WinRate > b.Score.WinRate;
}

// One record per line, in the layout of the other tables.
std::string RowText(const platform::Json& row) {
    std::string text = "{";
    for (auto item = row.begin(); item != row.end(); ++item) {
        if (item != row.begin()) text += ", ";
        text += platform::Json(item.key()).dump() + ": " + item.value().dump();
    }
    return text + "}";
}

template <class Row>
std::string ListText(const std::vector<Row>& rows, const std::string& indent) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        text += indent + "  " + RowText(platform::JsonWrite(rows[i])) + (i + 1 < rows.size() ? ",\n" : "\n");
    }
    return text + indent + "]";
}

}  // namespace

SeedEntry SeedTables::Name(int number, const Deal& deal) {
    SeedEntry entry;
    entry.Cards = deal;
    const std::string digits = std::to_string(number);
    switch (number % 3) {
    case 1:
        entry.Format = SeedFormat::Dunmere;
        entry.TableId = "dunmere" + digits;
        break;
    case 2:
        entry.Format = SeedFormat::Penko;
        entry.TableId = "penko" + digits;
        break;
    default:
        entry.Format = number % 2 == 0 ? SeedFormat::TorvelSpeed : SeedFormat::Torvel;
        entry.TableId = (number % 2 == 0 ? "torvelspeed" : "torvel") + digits;
        break;
    }
    return entry;
}

void SeedTables::AddRow(const SeedEntry& entry, int difficulty) {
    RoundTableData row{entry.TableId, SeedEncoder::Encode(entry.Cards, entry.Format), difficulty,
                       platform::Format("{0:F2}", entry.Score.WinRate)};
    switch (entry.Format) {
    case SeedFormat::Penko: Penko.push_back(std::move(row)); break;
    case SeedFormat::Dunmere: Dunmere.push_back(std::move(row)); break;
    case SeedFormat::Torvel:
    case SeedFormat::TorvelSpeed: Torvel.push_back(std::move(row)); break;
    }
}

void SeedTables::Fill(const std::vector<SeedEntry>& playable, const std::vector<SeedEntry>& dead, int perColumn) {
    std::vector<SeedEntry> byEase = playable;
    std::stable_sort(byEase.begin(), byEase.end(), [](const SeedEntry& a, const SeedEntry& b) {
        return a.Score.WinRate != b.Score.WinRate ? a.Score.WinRate > b.Score.WinRate : Easier(a, b);
    });
    std::map<std::string, int> difficulty;
    for (int i = 0; i < GuideCount; ++i) {
        const std::string& id = byEase[static_cast<std::size_t>(i)].TableId;
        GameConfig.TableGuideSeed.push_back({i + 1, id});
        difficulty[id] = GuideDifficulty;
    }
    byEase.erase(byEase.begin(), byEase.begin() + GuideCount);
    std::stable_sort(byEase.begin(), byEase.end(), Easier);

    using Column = std::string TableTorvelSeedConfig::*;
    constexpr std::array<Column, 7> columns = {&TableTorvelSeedConfig::Round3, &TableTorvelSeedConfig::Round4,
                                               &TableTorvelSeedConfig::Round5, &TableTorvelSeedConfig::Round6,
                                               &TableTorvelSeedConfig::Round7, &TableTorvelSeedConfig::Round8,
                                               &TableTorvelSeedConfig::Round9};
    auto& rows = GameConfig.TableTorvelSeed;
    rows.resize(std::max(static_cast<std::size_t>(perColumn), dead.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r].Id = static_cast<int>(r) + 1;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (std::size_t r = 0; r < static_cast<std::size_t>(perColumn); ++r) {
            const std::string& id = byEase[c * static_cast<std::size_t>(perColumn) + r].TableId;
            rows[r].*columns[c] = id;
            difficulty[id] = static_cast<int>(c) + 3;
        }
    }
    for (std::size_t r = 0; r < dead.size(); ++r) rows[r].RoundFail = dead[r].TableId;

    // The seed tables list their rows in id order.
    for (const auto& entry : playable) AddRow(entry, difficulty[entry.TableId]);
    for (const auto& entry : dead) AddRow(entry, DeadDifficulty);
}

bool SeedTables::Write(const std::filesystem::path& folder, std::string& error) const {
    const std::array<std::pair<const char*, std::string>, 4> files = {{
        {"penko_config.json", ListText(Penko, "") + "\n"},
        {"dunmere_config.json", ListText(Dunmere, "") + "\n"},
        {"torvel_config.json", ListText(Torvel, "") + "\n"},
        {"game_config.json", "{\n  \"TableTorvelSeed\": " + ListText(GameConfig.TableTorvelSeed, "  ") +
                                 ",\n  \"TableGuideSeed\": " + ListText(GameConfig.TableGuideSeed, "  ") + "\n}\n"},
    }};
    for (const auto& [name, text] : files) {
        if (!platform::WriteFileAtomic(folder / name, text, &error)) return false;
    }
    return true;
}

}  // namespace seedgen
