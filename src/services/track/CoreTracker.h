#pragma once

#include <vector>

#include "core/data/InGameSaveData.h"
#include "rules/DrawRet.h"
#include "rules/HintRet.h"
#include "rules/InGameData.h"
#include "rules/MoveRet.h"
#include "rules/UndoRet.h"
#include "services/track/EGameEndSource.h"
#include "services/track/EGameStartSource.h"

namespace SDK::Track {

// The analytics events of a hand: its start and end, every tap, drag, hint and undo.
class CoreTracker {
public:
    // A classic hand starts or is dealt again.
    static void GameStart(CoreExts::EGameStartSource source, const InGameSaveData& record);
    // A Journey hand starts or is dealt again.
    static void GameStartJourney(CoreExts::EGameStartSource source, const InGameSaveData& record);

    // After every tap input, played or refused.
    static void Click(const MoveRet& moveRet);
    // After every tap on the stock.
    static void Click(const DrawRet& drawRet);
    static void Drag(const MoveRet& moveRet);
    static void Hint(const HintRet& hintRet);
    static void Undo(const UndoRet& undoRet);

    // The end of a classic hand; the four pre-auto values are the figures before auto-complete.
    static void GameEnd(const InGameData& data, int score, int hintCount, int undoCount, int preEffectiveMoves,
                        int preMoves, int preTime, int preScore, const std::vector<int>& comboList, int comboBreakCount,
                        CoreExts::EGameEndSource source);
    // The end of a Journey hand, with the same figures.
    static void GameEndJourney(const InGameData& data, int score, int hintCount, int undoCount, int preEffectiveMoves,
                               int preMoves, int preTime, int preScore, const std::vector<int>& comboList,
                               int comboBreakCount, CoreExts::EGameEndSource source);
};

}  // namespace SDK::Track
