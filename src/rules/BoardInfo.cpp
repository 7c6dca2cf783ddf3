/*
 * Sets aside room in each list once and later empties the lists without giving that memory back,
 * so a reused board refills with few allocations.
 */
#include "rules/BoardInfo.h"

BoardInfo::BoardInfo() {
    for (auto& pile : Foundation) pile.reserve(13);
    Waste.reserve(28);
    Stock.reserve(28);
    for (auto& column : TableauAreaFaceUp) column.reserve(13);
    for (auto& column : TableauAreaFaceDown) column.reserve(6);
}

void BoardInfo::Clear() {
    ShowedCard.Clear();
    for (auto& pile : Foundation) pile.clear();
    Waste.clear();
    Stock.clear();
    for (auto& column : TableauAreaFaceUp) column.clear();
    for (auto& column : TableauAreaFaceDown) column.clear();
}
