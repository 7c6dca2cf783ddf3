#include "view/GameView.h"

void GameView::Init(const StartRet& /*startRet*/) {}
void GameView::DoMoveRet(const MoveRet& /*moveRet*/) {}
void GameView::BadClick(const BoardPosition& /*from*/) {}
void GameView::BadMove(const BoardPosition& /*from*/) {}
void GameView::DoDrawRet(const DrawRet& /*drawRet*/) {}
void GameView::Undo(const UndoRet& /*undoRet*/) {}
void GameView::ShowHint(const HintRet& /*hintRet*/) {}
void GameView::PlayAutoComplete(const GameOverRet& /*gameOverRet*/) {}
