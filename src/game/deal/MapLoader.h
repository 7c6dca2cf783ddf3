#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/RoundTableData.h"
#include "game/deal/GameTableConfig.h"
#include "game/deal/LoadTableDunmere.h"
#include "game/deal/LoadTablePenko.h"
#include "game/deal/LoadTableTorvel.h"

// Turns a seed id into its decoded deal. An id names its source by containing the source's word
// ("dunmere", then "penko", then "torvel", case-sensitive) and its row by equalling the row's TableId.
class MapLoader {
public:
    // The deal dealt when a seed id cannot be.
    static constexpr const char* FallbackSeedId = "penko242";

    // The three seed tables; an absent one is an empty table.
    static void InitConfig(const std::optional<std::vector<RoundTableData>>& penko,
                           const std::optional<std::vector<RoundTableData>>& dunmere,
                           const std::optional<std::vector<RoundTableData>>& torvel);

    // The decoded deal, valid until its decoder decodes again; null for an empty id, an id of no
    // known source, or a deal that is not 52 different valid cards. A known source without the row
    // gives that decoder's built-in deal. The fallback id always gives a deal: a broken row of it is
    // replaced by the Penko decoder's built-in deal.
    static const GameTableConfig* LoadTableConfig(const std::optional<std::string>& seedId);

    static inline LoadTableDunmere tableDunmere;
    static inline LoadTablePenko tablePenko;
    static inline LoadTableTorvel tableTorvel;

private:
    static LoadRoundTableBase* DecoderFor(const std::string& seedId);
};
