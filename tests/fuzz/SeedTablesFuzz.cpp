// The three seed-table decoders: the first byte picks the table (and, for the Torvel table, whether
// the row's id asks for dealing order), the rest is the Seed of the row that the id names. Whatever
// the row holds, dealing that id gives a hand of every card once: the row's deal, or the fallback.
#include <string>
#include <vector>

#include "core/data/InGameSaveData.h"
#include "fuzz/FuzzSupport.h"
#include "game/control/LevelMapHelper.h"
#include "game/deal/MapLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string kIds[] = {"dunmere7", MapLoader::FallbackSeedId, "torvel7", "torvelspeed7"};
    const std::string& id = kIds[fuzz::Pick(data, size, std::size(kIds))];
    fuzz::DataDir::Fresh();

    const std::vector<RoundTableData> rows{{id, std::string(fuzz::Text(data, size)), 1, "50%"}};
    const std::vector<RoundTableData> none;
    if (id.starts_with("dunmere"))
        MapLoader::InitConfig(none, rows, none);
    else if (id.starts_with("penko"))
        MapLoader::InitConfig(rows, none, none);
    else
        MapLoader::InitConfig(none, none, rows);

    InGameSaveData record;
    LevelMapHelper::CreateGame(id, 1, record);
    if (!record.HasFullDeck()) fuzz::Fail("the dealt hand does not hold every card once");
    return 0;
}
