/*
 * Keeps four stacks of cards that grow from the Ace upwards, and converts them to and from the
 * saved record and the board snapshot. In memory the top is the last element, while the record has
 * it first, so Load and Save both walk in reverse.
 */
#include "rules/FoundationArea.h"

#include "rules/CardRules.h"
#include "rules/SaveFields.h"

FoundationArea::FoundationArea() {
    for (auto& pile : _area) pile.reserve(13);
}

bool FoundationArea::CanPushAt(int index, const PokerCard& card) const {
    const auto& pile = GetArea(index);
    if (pile.empty()) return card.Rank == ERank::Ace;
    return CardRules::FollowsOnFoundation(pile.back(), card);
}

bool FoundationArea::CanPush(const PokerCard& card) const {
    for (int i = 0; i < PileCount; ++i) {
        if (CanPushAt(i, card)) return true;
    }
    return false;
}

int FoundationArea::GetCount() const {
    int count = 0;
    for (const auto& pile : _area) count += static_cast<int>(pile.size());
    return count;
}

// The record lists each pile top card first.
void FoundationArea::Load(const InGameSaveData& record) {
    // Appends without clearing, so the piles must be empty beforehand. A record pile of Three,
    // Two, Ace is read backwards and pushed as Ace, Two, Three, which leaves the Three on top.
    for (int i = 0; i < PileCount; ++i) {
        const auto& codes = SaveFields::Foundation(record, i);
        for (auto it = codes.rbegin(); it != codes.rend(); ++it) _area[i].push_back(PokerCard::Deserialize(*it));
    }
}

void FoundationArea::Save(InGameSaveData& record) const {
    for (int i = 0; i < PileCount; ++i) {
        auto& codes = SaveFields::Foundation(record, i);
        codes.clear();
        for (auto it = _area[i].rbegin(); it != _area[i].rend(); ++it) codes.push_back(it->Serialize());
    }
}

void FoundationArea::Clear() {
    for (auto& pile : _area) pile.clear();
}

// Appends to the snapshot's piles, and marks each card as shown because foundation cards lie face
// up.
void FoundationArea::CreateBoardInfo(BoardInfo& boardInfo) const {
    for (int i = 0; i < PileCount; ++i) {
        for (const auto& card : _area[i]) {
            boardInfo.Foundation[i].push_back(card);
            boardInfo.ShowedCard.Add(card);
        }
    }
}
