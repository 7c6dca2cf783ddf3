#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/RoundTableData.h"
#include "game/deal/GameTableConfig.h"
#include "game/deal/PokerConst.h"

// A seed-table decoder: finds a row's seed text and decodes it into tableConfig. One tableConfig is
// refilled by every decode, so a decoded deal stays valid only until the same decoder decodes again.
class LoadRoundTableBase {
public:
    virtual ~LoadRoundTableBase() = default;

    // The Seed of the row whose TableId is `tableId`, storing the row's WinningRate; the built-in
    // default seed, with an empty WinningRate, when no row has that id.
    virtual std::string LoadJson(const std::string& tableId);
    // Clears tableConfig, finds the seed and decodes it. The cards are not checked.
    virtual GameTableConfig& LoadData(const std::string& tableId);
    // The built-in default deal, with an empty WinningRate.
    GameTableConfig& LoadDefault();
    void InitConfig(std::vector<RoundTableData> rows) { originDataList = std::move(rows); }

    GameTableConfig tableConfig;
    std::vector<RoundTableData> originDataList;

protected:
    static constexpr int TableauCount = 28;
    // The place of the `index`-th tableau card in column order (column 1's card, then column 2's two
    // cards bottom to top, ...).
    static CardPos ColumnOrderPos(int index);
    // The place of the `index`-th stock card, bottom first.
    static CardPos StockPos(int index) { return {PokerConst::DealAreaIndex, index}; }

    // A fixed valid deal in the decoder's format.
    virtual std::string_view DefaultSeed() const = 0;
    // Which of several rows with the same id counts.
    virtual bool TakesLastRow() const { return false; }
    // Appends the seed's cards to the cleared tableConfig and sets its channel.
    virtual void Decode(const std::string& tableId, std::string_view seed) = 0;
};
