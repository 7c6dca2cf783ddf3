#pragma once

#include <cstdint>

#include "core/card/Move.h"
#include "core/data/MoveJson.h"

enum class EActionType : std::int32_t { None = 0, Move = 1, Draw = 2 };

// One entry of the undo stack; stored as such in the in-game record. The all-zero record (None) is
// "no action".
struct ActionRecord {
    EActionType Type = EActionType::None;
    ::Move Move;
    int DrawCount = 0;  // cards drawn; 0 for a recycle of the waste; -1 for a move
    bool IsDrawFlip = false;
    bool IsMoveFlip = false;
    int ComboAdded = 0;
    int StreakAdded = 0;
    int ScoreAdded = 0;

    ActionRecord() = default;
    ActionRecord(const ::Move& move, bool isMoveFlip, int comboAdded, int streakAdded, int scoreAdded)
        : Type(EActionType::Move),
          Move(move),
          DrawCount(-1),
          IsMoveFlip(isMoveFlip),
          ComboAdded(comboAdded),
          StreakAdded(streakAdded),
          ScoreAdded(scoreAdded) {}
    ActionRecord(bool isDrawFlip, int drawCount, int comboAdded, int streakAdded)
        : Type(EActionType::Draw),
          DrawCount(drawCount),
          IsDrawFlip(isDrawFlip),
          ComboAdded(comboAdded),
          StreakAdded(streakAdded) {}

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Move", Move);
        v("DrawCount", DrawCount);
        v("IsDrawFlip", IsDrawFlip);
        v("IsMoveFlip", IsMoveFlip);
        v("ComboAdded", ComboAdded);
        v("StreakAdded", StreakAdded);
        v("ScoreAdded", ScoreAdded);
    }
};
