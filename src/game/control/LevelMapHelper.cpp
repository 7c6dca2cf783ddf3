/*
 * Lays out a deal as the seven tableau columns and the stock of a record. The seed id is looked up
 * through MapLoader, and a failure on the way leads to a second deal from the fallback seed id.
 */
#include "game/control/LevelMapHelper.h"

#include <array>
#include <stdexcept>

#include "game/deal/MapLoader.h"
#include "platform/engine/Log.h"
#include "platform/json/TextFormat.h"

namespace {

// Columns of 1 to 7 cards: 1+2+3+4+5+6+7 = 28.
constexpr int TableauCardCount = 28;

}  // namespace

// The seed id is taken by value because callers may pass the record's own SeedId, which the reset
// overwrites.
void LevelMapHelper::CreateGame(std::optional<std::string> seedId, int todayGameCount, InGameSaveData& record) {
    try {
        InnerCreateGame(seedId, todayGameCount, record);
    } catch (const std::exception& e) {
        // The record then carries the fallback seed id. An exception from this second deal goes to
        // the caller.
        InnerCreateGame(std::string(MapLoader::FallbackSeedId), todayGameCount, record);
        platform::Log::Error("[CreateGame Fail] seedId:" + seedId.value_or(std::string()) + ", " +
                             platform::Format("todayGameCount:{0}, errorInfo:{1}", todayGameCount, e.what()));
    }
}

void LevelMapHelper::InnerCreateGame(const std::optional<std::string>& seedId, int todayGameCount,
                                     InGameSaveData& record) {
    const GameTableConfig* deal = MapLoader::LoadTableConfig(seedId);
    // Both checks stand before the reset, so a refused seed id leaves the record untouched.
    if (deal == nullptr) throw std::runtime_error("no deal for the seed id");
    if (deal->allCards.size() < TableauCardCount) throw std::runtime_error("the deal has fewer than 28 cards");

    record.Reset(seedId, deal->WinningRate, static_cast<int>(deal->DataChannel), todayGameCount);
    const std::array<std::vector<int>*, 7> faceDown{&record.T1, &record.T2, &record.T3, &record.T4,
                                                    &record.T5, &record.T6, &record.T7};
    const std::array<std::vector<int>*, 7> faceUp{&record.T1up, &record.T2up, &record.T3up, &record.T4up,
                                                  &record.T5up, &record.T6up, &record.T7up};
    // Column k (from 0) holds k face-down cards under one face-up card, bottom to top.
    std::size_t next = 0;
    for (std::size_t column = 0; column < faceDown.size(); ++column) {
        // Column 2, for example, takes deal cards 3 and 4 face down and card 5 face up.
        for (std::size_t i = 0; i < column; ++i) faceDown[column]->push_back(deal->allCards[next++].GetCode());
        faceUp[column]->push_back(deal->allCards[next++].GetCode());
    }
    // A deal of 52 cards leaves 24 for the stock, kept in deal order.
    for (; next < deal->allCards.size(); ++next) record.S.push_back(deal->allCards[next].GetCode());
}
