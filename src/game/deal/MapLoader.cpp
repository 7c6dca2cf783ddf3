/*
 * Routes a seed id to one of three decoders and lets only a full deck through. InitConfig must
 * fill the tables before ids can find their rows; until then a known source yields its built-in
 * deal. The returned pointer refers to the decoder's own tableConfig.
 */
#include "game/deal/MapLoader.h"

#include "platform/engine/Log.h"

void MapLoader::InitConfig(const std::optional<std::vector<RoundTableData>>& penko,
                           const std::optional<std::vector<RoundTableData>>& dunmere,
                           const std::optional<std::vector<RoundTableData>>& torvel) {
    tablePenko.InitConfig(penko.value_or(std::vector<RoundTableData>{}));
    tableDunmere.InitConfig(dunmere.value_or(std::vector<RoundTableData>{}));
    tableTorvel.InitConfig(torvel.value_or(std::vector<RoundTableData>{}));
}

LoadRoundTableBase* MapLoader::DecoderFor(const std::string& seedId) {
    // The order matters for an id containing two source words: the first match wins.
    if (seedId.find("dunmere") != std::string::npos) return &tableDunmere;
    if (seedId.find("penko") != std::string::npos) return &tablePenko;
    if (seedId.find("torvel") != std::string::npos) return &tableTorvel;
    return nullptr;
}

const GameTableConfig* MapLoader::LoadTableConfig(const std::optional<std::string>& seedId) {
    if (!seedId || seedId->empty()) return nullptr;
    LoadRoundTableBase* decoder = DecoderFor(*seedId);
    if (decoder == nullptr) return nullptr;
    const GameTableConfig& deal = decoder->LoadData(*seedId);
    if (deal.IsFullDeck()) return &deal;
    // Other ids report failure so the caller can choose another deal; the fallback id has nothing
    // behind it but the built-in one.
    if (*seedId != FallbackSeedId) return nullptr;
    platform::Log::Error(std::string("[MapLoader] broken row ") + FallbackSeedId + ", the built-in deal is dealt");
    // This refills the same tableConfig that deal refers to, so the broken cards are gone
    // afterwards.
    return &tablePenko.LoadDefault();
}
