/*
 * Paces an automatic player and picks its input from a given list of moves. Update spends frame
 * time on the interval and reports when an input is due; Process then turns the first useful move
 * into an ordinary drop. Both can clear the shared static switch, Update when the player acts
 * first and Process when nothing is left to do.
 */
#include "game/ostrin/OstrinHandler.h"

#include "rules/HintGameHandler.h"
#include "platform/engine/Time.h"

void OstrinHandler::Clear() {
    enable = false;
    remainTime = interval;
}

bool OstrinHandler::CheckStop() { return _game != nullptr && _game->PlayerInputWaiting(); }

bool OstrinHandler::Update() {
    if (!enable) return false;
    if (CheckStop()) {
        enable = false;
        return false;
    }
    remainTime -= platform::Time::DeltaTime() * timeScale;
    if (remainTime > 0) return false;
    remainTime = interval;
    return true;
}

bool OstrinHandler::CheckPlayToMakeFlip(const std::vector<Move>& allMoves, const BoardInfo& boardInfo, Move& move) {
    for (const auto& candidate : allMoves) {
        if (candidate.From.Area != EArea::Tableau || candidate.From.Sort != 0) continue;
        const int column = candidate.From.Index;
        if (column < 0 || column >= BoardInfo::ColumnCount) continue;
        const auto& faceUp = boardInfo.TableauAreaFaceUp[column];
        // A King that already heads a column with nothing face down uncovers nothing by moving,
        // and could wander between empty columns without end.
        const bool bareKing =
            boardInfo.TableauAreaFaceDown[column].empty() && !faceUp.empty() && faceUp.front().Rank == ERank::King;
        if (bareKing) continue;
        move = candidate;
        return true;
    }
    move = {};
    return false;
}

void OstrinHandler::Process(OstrinRet& ostrinRet, const std::vector<Move>& allMoves, const BoardInfo& boardInfo,
                            const Solitaire& solitaire) {
    Move move;
    // The order is the priority: || stops at the first search that finds a move, so `move` holds
    // that one's choice.
    const bool found = HintGameHandler::CheckHintMoveDealToReceive(allMoves, move) ||
                       CheckPlayToMakeFlip(allMoves, boardInfo, move) ||
                       HintGameHandler::CheckHintMoveReceiveToPlay(allMoves, solitaire, move) ||
                       HintGameHandler::CheckHintMovePlayToReceive(allMoves, move) ||
                       HintGameHandler::CheckHintMoveDealToPlay(allMoves, move);
    if (found) {
        ostrinRet.userInput = UserInput{UserInputType::Move, move.From, move.To};
    } else if (solitaire.StockHasMove()) {
        const BoardPosition stock{EArea::Stock, 0, 0};
        ostrinRet.userInput = UserInput{UserInputType::Draw, stock, stock};
    } else {
        enable = false;
    }
}
