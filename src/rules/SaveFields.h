#pragma once

#include <vector>

#include "core/data/InGameSaveData.h"

// The pile lists of the in-game record by index, so the board can walk them in loops.
namespace SaveFields {

std::vector<int>& Foundation(InGameSaveData& record, int pile);
const std::vector<int>& Foundation(const InGameSaveData& record, int pile);
std::vector<int>& FaceDown(InGameSaveData& record, int column);
const std::vector<int>& FaceDown(const InGameSaveData& record, int column);
std::vector<int>& FaceUp(InGameSaveData& record, int column);
const std::vector<int>& FaceUp(const InGameSaveData& record, int column);

}  // namespace SaveFields
