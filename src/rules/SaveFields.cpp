/*
 * Turns a pile or column number into the matching list of an in-game record through constant
 * tables of member pointers. The accessors return references into the record passed in, so writes
 * through the non-const ones change that record.
 */
#include "rules/SaveFields.h"

namespace SaveFields {

namespace {

using PileField = std::vector<int> InGameSaveData::*;

// Position in the table is the mapping, here and below: index 0 is F1 and index 3 is F4.
constexpr PileField Foundations[] = {&InGameSaveData::F1, &InGameSaveData::F2, &InGameSaveData::F3,
                                     &InGameSaveData::F4};
constexpr PileField FaceDowns[] = {&InGameSaveData::T1, &InGameSaveData::T2, &InGameSaveData::T3, &InGameSaveData::T4,
                                   &InGameSaveData::T5, &InGameSaveData::T6, &InGameSaveData::T7};
constexpr PileField FaceUps[] = {&InGameSaveData::T1up, &InGameSaveData::T2up, &InGameSaveData::T3up,
                                 &InGameSaveData::T4up, &InGameSaveData::T5up, &InGameSaveData::T6up,
                                 &InGameSaveData::T7up};

}  // namespace

// The number goes straight into the table, so a pile must be 0 to 3 and a column 0 to 6.
std::vector<int>& Foundation(InGameSaveData& record, int pile) { return record.*Foundations[pile]; }
const std::vector<int>& Foundation(const InGameSaveData& record, int pile) { return record.*Foundations[pile]; }
std::vector<int>& FaceDown(InGameSaveData& record, int column) { return record.*FaceDowns[column]; }
const std::vector<int>& FaceDown(const InGameSaveData& record, int column) { return record.*FaceDowns[column]; }
std::vector<int>& FaceUp(InGameSaveData& record, int column) { return record.*FaceUps[column]; }
const std::vector<int>& FaceUp(const InGameSaveData& record, int column) { return record.*FaceUps[column]; }

}  // namespace SaveFields
