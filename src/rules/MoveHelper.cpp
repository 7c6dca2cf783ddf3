/*
 * Sorts a finished move into one code by its source and target areas and its effects. The tests
 * run from top to bottom and the first match wins, so their order is part of the result.
 */
#include "rules/MoveHelper.h"

EMoveCode MoveHelper::MoveCode(const MoveRet& moveRet) {
    const Move& move = moveRet.Move;
    const bool flipped = moveRet.Result.Type == EMoveResultType::MoveAndFlipOn;
    if (IsStockToFundamental(move)) return EMoveCode::StockToFundamental;
    if (IsStockToTableau(move)) {
        return moveRet.ThisMoveCauseTableauFlip ? EMoveCode::StockToTableauCauseFlip
                                                : EMoveCode::StockToTableauNotCauseFlip;
    }
    if (Is(move, EArea::Fundamental, EArea::Tableau) && moveRet.ThisMoveCauseTableauFlip) {
        return EMoveCode::FundamentalToTableauCauseFlip;
    }
    if (Is(move, EArea::Tableau, EArea::Tableau)) {
        if (flipped) return EMoveCode::TableauToTableauFlip;
        // Checked after the flip: a King whose move turned a card up is reported as a flip, not as
        // an emptied column.
        if (moveRet.MainCard.Rank == ERank::King) return EMoveCode::TableauCauseEmpty;
        if (moveRet.HasReceiveCardInTableau) return EMoveCode::TableauToTableauCauseReceive;
    }
    if (Is(move, EArea::Tableau, EArea::Fundamental)) {
        return flipped ? EMoveCode::TableauToFundamentalFlip : EMoveCode::TableauToFundamental;
    }
    // Also reached by a foundation-to-tableau move that caused no flip.
    return move.SelfMove() ? EMoveCode::Back : EMoveCode::NoSense;
}
