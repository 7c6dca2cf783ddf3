#include "services/track/CoreTracker.h"

namespace SDK::Track {

void CoreTracker::GameStart(CoreExts::EGameStartSource /*source*/, const InGameSaveData& /*record*/) {}
void CoreTracker::GameStartJourney(CoreExts::EGameStartSource /*source*/, const InGameSaveData& /*record*/) {}
void CoreTracker::Click(const MoveRet& /*moveRet*/) {}
void CoreTracker::Click(const DrawRet& /*drawRet*/) {}
void CoreTracker::Drag(const MoveRet& /*moveRet*/) {}
void CoreTracker::Hint(const HintRet& /*hintRet*/) {}
void CoreTracker::Undo(const UndoRet& /*undoRet*/) {}

void CoreTracker::GameEnd(const InGameData& /*data*/, int /*score*/, int /*hintCount*/, int /*undoCount*/,
                          int /*preEffectiveMoves*/, int /*preMoves*/, int /*preTime*/, int /*preScore*/,
                          const std::vector<int>& /*comboList*/, int /*comboBreakCount*/,
                          CoreExts::EGameEndSource /*source*/) {}

void CoreTracker::GameEndJourney(const InGameData& /*data*/, int /*score*/, int /*hintCount*/, int /*undoCount*/,
                                 int /*preEffectiveMoves*/, int /*preMoves*/, int /*preTime*/, int /*preScore*/,
                                 const std::vector<int>& /*comboList*/, int /*comboBreakCount*/,
                                 CoreExts::EGameEndSource /*source*/) {}

}  // namespace SDK::Track
