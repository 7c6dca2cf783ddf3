/*
 * Moves the tableau between three forms: the saved card codes, the live columns and the board
 * snapshot. Load also seeds the set of shown cards from the face-up cards, and the snapshot
 * carries that set along.
 */
#include "rules/TableauArea.h"

#include "rules/SaveFields.h"

// Appends to the columns, so they must be empty first; Clear does that.
void TableauArea::Load(const InGameSaveData& record) {
    for (int i = 0; i < ColumnCount; ++i) {
        for (int code : SaveFields::FaceDown(record, i))
            _slots[i].FaceDownCards.push_back(PokerCard::Deserialize(code));
        for (int code : SaveFields::FaceUp(record, i)) _slots[i].FaceUpCards.push_back(PokerCard::Deserialize(code));
    }
    // Only face-up cards count as shown here, because Save writes no shown set to restore.
    for (const auto& slot : _slots) {
        for (const auto& card : slot.FaceUpCards) ShowedCards.Add(card);
    }
}

void TableauArea::Save(InGameSaveData& record) const {
    for (int i = 0; i < ColumnCount; ++i) {
        auto& codes = SaveFields::FaceDown(record, i);
        // The record may hold an earlier save, so each list is emptied before it is refilled.
        codes.clear();
        for (const auto& card : _slots[i].FaceDownCards) codes.push_back(card.Serialize());
    }
    for (int i = 0; i < ColumnCount; ++i) {
        auto& codes = SaveFields::FaceUp(record, i);
        codes.clear();
        for (const auto& card : _slots[i].FaceUpCards) codes.push_back(card.Serialize());
    }
}

void TableauArea::Clear() {
    for (auto& slot : _slots) {
        slot.FaceDownCards.clear();
        slot.FaceUpCards.clear();
    }
    ShowedCards.Clear();
}

void TableauArea::CreateBoardInfo(BoardInfo& boardInfo) const {
    for (int i = 0; i < ColumnCount; ++i) {
        const auto& slot = _slots[i];
        auto& down = boardInfo.TableauAreaFaceDown[i];
        auto& up = boardInfo.TableauAreaFaceUp[i];
        // Also appends, so the snapshot's lists must arrive empty.
        down.insert(down.end(), slot.FaceDownCards.begin(), slot.FaceDownCards.end());
        up.insert(up.end(), slot.FaceUpCards.begin(), slot.FaceUpCards.end());
    }
    boardInfo.ShowedCard.AddRange(ShowedCards);
}
