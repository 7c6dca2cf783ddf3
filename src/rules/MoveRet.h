#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/card/Move.h"
#include "core/card/PokerCard.h"
#include "core/data/ActionRecord.h"
#include "core/pool/IPoolObj.h"
#include "rules/MoveResult.h"

// The result of a played or refused move. OnSpawn resets only the fields listed there: ComboAdded,
// StreakAdded, MoveCount, Combo, HasUndo and UpCard keep what the previous user left until written.
class MoveRet : public Utils::ObjectPool::IPoolObj {
public:
    MoveRet() { LightCards.reserve(4); }

    void OnSpawn() override;
    void OnDespawn() override {}

    bool HasMove() const { return Result.Type != EMoveResultType::None; }

    // None until the move is played: a refused move's tracking leaves the hand id out.
    std::optional<std::string> GameId;
    ::Move Move;
    MoveResult Result;
    PokerCard MainCard;
    // The top of the undo stack before this move.
    ActionRecord LastMove;
    int ComboAdded = 0;
    int StreakAdded = 0;
    int MoveCount = 0;
    int AddedScore = 0;
    int Score = 0;
    // The goal text, only when the goal value changed or cards are to be lit.
    std::optional<std::string> ConditionValue;
    bool ConditionOnlyValueChange = false;
    int Combo = 0;
    int CountOfDay = 0;
    bool HasUndo = false;
    // Some column's run could now go onto MainCard.
    bool ThisMoveCauseTableauFlip = false;
    // Some column's head can now go to a foundation.
    bool HasReceiveCardInTableau = false;
    PokerCard UpCard;
    std::vector<PokerCard> LightCards;
    // A King moved between columns without turning a card up.
    bool NoSenseKingMove = false;
    // Whole seconds since the last tap.
    int MoveInterval = 0;
    int StockClickNumber = 0;
};
