/*
 * Turns deals into the rows of three seed tables and the game configuration, and writes all four
 * as JSON text. Name fixes a deal's id and format from its number; later Fill hands out the places
 * in the guide list and the columns, and AddRow encodes each placed deal into the table of its
 * format. Write puts the filled members on disk. Fill appends to the seed tables and the guide
 * list, so it expects a fresh object and has to run before Write.
 */
#include "seeds/SeedTables.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/engine/FileIO.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/TextFormat.h"
#include "seeds/SeedEncoder.h"

namespace seedgen {
namespace {

constexpr int GuideDifficulty = 1;
constexpr int DeadDifficulty = 10;

// One record per line, in the layout of the other tables.
std::string RowText(const platform::Json& row) {
    std::string text = "{";
    for (auto item = row.begin(); item != row.end(); ++item) {
        if (item != row.begin()) text += ", ";
        // The key goes through dump as well, so it gets its quotes and escapes like a string
        // value.
        text += platform::Json(item.key()).dump() + ": " + item.value().dump();
    }
    return text + "}";
}

template <class Row>
std::string ListText(const std::vector<Row>& rows, const std::string& indent) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The comma follows every row but the last. An empty list comes out as the two brackets on
        // separate lines.
        text += indent + "  " + RowText(platform::JsonWrite(rows[i])) + (i + 1 < rows.size() ? ",\n" : "\n");
    }
    return text + indent + "]";
}

}  // namespace

SeedEntry SeedTables::Name(int number, const Deal& deal) {
    SeedEntry entry;
    entry.Number = number;
    entry.Cards = deal;
    const std::string digits = std::to_string(number);
    // Number 7 gives dunmere7 and 8 gives penko8. Both 9 and 12 leave remainder 0: the odd 9
    // becomes torvel9, the even 12 torvelspeed12.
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
    // Both Torvel formats share one table; the id and the encoded text keep them apart.
    switch (entry.Format) {
    case SeedFormat::Penko: Penko.push_back(std::move(row)); break;
    case SeedFormat::Dunmere: Dunmere.push_back(std::move(row)); break;
    case SeedFormat::Torvel:
    case SeedFormat::TorvelSpeed: Torvel.push_back(std::move(row)); break;
    }
}

void SeedTables::Fill(const std::vector<SeedEntry>& guide, const std::vector<std::vector<SeedEntry>>& columns,
                      const std::vector<SeedEntry>& dead) {
    // Points into the arguments, which stay unchanged during the call, so an entry is not copied
    // to be sorted.
    std::vector<std::pair<const SeedEntry*, int>> byNumber;
    for (std::size_t i = 0; i < guide.size(); ++i) {
        GameConfig.TableGuideSeed.push_back({static_cast<int>(i) + 1, guide[i].TableId});
        byNumber.emplace_back(&guide[i], GuideDifficulty);
    }
    using Column = std::string TableTorvelSeedConfig::*;
    constexpr std::array<Column, 7> cells = {&TableTorvelSeedConfig::Round3, &TableTorvelSeedConfig::Round4,
                                             &TableTorvelSeedConfig::Round5, &TableTorvelSeedConfig::Round6,
                                             &TableTorvelSeedConfig::Round7, &TableTorvelSeedConfig::Round8,
                                             &TableTorvelSeedConfig::Round9};
    // One row for each place in the longest list. With 50 deals a column and 25 dead ones there
    // are 50 rows, and RoundFail keeps its default from row 26 on.
    std::size_t rowCount = dead.size();
    for (const auto& column : columns) rowCount = std::max(rowCount, column.size());
    auto& rows = GameConfig.TableTorvelSeed;
    rows.resize(rowCount);
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r].Id = static_cast<int>(r) + 1;
    for (std::size_t c = 0; c < columns.size() && c < cells.size(); ++c) {
        for (std::size_t r = 0; r < columns[c].size(); ++r) {
            rows[r].*cells[c] = columns[c][r].TableId;
            // Column index 2 fills Round5, and its deals get difficulty 5.
            byNumber.emplace_back(&columns[c][r], static_cast<int>(c) + 3);
        }
    }
    for (std::size_t r = 0; r < dead.size(); ++r) {
        rows[r].RoundFail = dead[r].TableId;
        byNumber.emplace_back(&dead[r], DeadDifficulty);
    }
    // Entries were collected list by list. Numbers have to differ, since std::sort promises no
    // order between equal ones.
    std::sort(byNumber.begin(), byNumber.end(),
              [](const auto& a, const auto& b) { return a.first->Number < b.first->Number; });
    for (const auto& [entry, difficulty] : byNumber) AddRow(*entry, difficulty);
}

bool SeedTables::Write(const std::filesystem::path& folder, std::string& error) const {
    const std::array<std::pair<const char*, std::string>, 4> files = {{
        {"penko_config.json", ListText(Penko, "") + "\n"},
        {"dunmere_config.json", ListText(Dunmere, "") + "\n"},
        {"torvel_config.json", ListText(Torvel, "") + "\n"},
        {"game_config.json", "{\n  \"TableTorvelSeed\": " + ListText(GameConfig.TableTorvelSeed, "  ") +
                                 ",\n  \"TableGuideSeed\": " + ListText(GameConfig.TableGuideSeed, "  ") + "\n}\n"},
    }};
    // Stops at the first file that cannot be written, with the reason in error; the files before
    // it in the list are already on disk by then.
    for (const auto& [name, text] : files) {
        if (!platform::WriteFileAtomic(folder / name, text, &error)) return false;
    }
    return true;
}

}  // namespace seedgen
