#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/card/BoardPosition.h"
#include "core/card/PokerCard.h"
#include "core/data/ActionRecord.h"
#include "core/pool/IPoolObj.h"

enum class EUndoType : std::int32_t { None = 0, Move = 1, Draw = 2 };

// The draw part of an undo.
struct UndoDraw {
    // A recycle was undone.
    bool IsFlipAll = false;
    // The live waste after undoing a recycle (it changes with later draws); null otherwise.
    const std::vector<PokerCard>* Wastes = nullptr;
    // Cards put back on the stock.
    int DrawCount = 0;
    // Cards in the stock after.
    int StockRemindCount = 0;

    void Clear() { *this = {}; }
};

// The move part of an undo: the cards travel From (the recorded target) To (the recorded source).
struct UndoMove {
    // A card the move had turned up was turned down again, in column FlipIndex.
    bool IsFlip = false;
    int FlipIndex = 0;
    BoardPosition From;
    BoardPosition To;
    PokerCard MainCard = PokerCard::EmptyCard;

    // From and To keep their values.
    void Clear() {
        IsFlip = false;
        FlipIndex = 0;
        MainCard = PokerCard::EmptyCard;
    }
};

// The result of an undo. UndoSuccess and CountOfDay are not reset on spawn.
class UndoRet : public Utils::ObjectPool::IPoolObj {
public:
    void OnSpawn() override;
    void OnDespawn() override {}

    ActionRecord Action;
    EUndoType Type = EUndoType::None;
    ::UndoDraw Draw;
    ::UndoMove Move;
    // The goal text, only when the goal value changed.
    std::optional<std::string> ConditionValue;
    bool ConditionOnlyValueChange = false;
    bool HasUndo = false;
    // An undo counts as a move.
    int MoveCount = 0;
    int Score = 0;
    bool UndoSuccess = false;
    std::string GameId;
    std::string PrewinningRate;
    std::string SeedId;
    // Whole seconds of the hand clock.
    int Time = 0;
    // Moves and seconds since the previous successful undo; 0 when there was none.
    int LastUndoStep = 0;
    int LastUndoTime = 0;
    int CountOfDay = 0;
};
