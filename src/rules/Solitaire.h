#pragma once

#include <span>
#include <vector>

#include "core/card/BoardPosition.h"
#include "core/card/Move.h"
#include "core/card/PokerCard.h"
#include "core/data/InGameSaveData.h"
#include "rules/BoardInfo.h"
#include "rules/CardSet.h"
#include "rules/EDrawMode.h"
#include "rules/FoundationArea.h"
#include "rules/JumpStockArea.h"
#include "rules/TableauArea.h"

// The board of one hand and its rules: legality, the ordered move list, validated and forced moves,
// turning up, draws, snapshots, and the board part of the in-game record. It never shuffles or deals.
//
// The move list's order is the tie-break of the whole game: sources are the foundation piles 0..3, then
// every face-up tableau card (columns 0..6, deepest card first), then the waste top; targets of a single
// card are the accepting foundation piles 0..3 first, then the accepting columns 0..6.
class Solitaire {
public:
    // Queries on one position.
    // Appends what a move from `pos` would carry; a tableau Sort is clamped into the face-up run.
    void GetCard(const BoardPosition& pos, std::vector<PokerCard>& cards) const;
    bool RemoveCard(const BoardPosition& pos);
    bool HasFaceDownCard(const BoardPosition& pos) const;
    bool CheckIsK(const BoardPosition& pos) const;
    bool CanReceive(const PokerCard& card) const { return _foundation.CanPush(card); }
    // For the first card at `from`: with Tableau, some column's run could be laid on it; with
    // Fundamental, some pile takes it.
    bool CheckCanSet(const BoardPosition& from, EArea toArea) const;
    void GetFaceUpRootCards(std::vector<PokerCard>& list) const;
    void GetFaceUpHeadCards(std::vector<PokerCard>& list) const;
    int GetFoundationCount() const { return _foundation.GetCount(); }
    void GetShowedCard(CardSet& set) const;

    // Stock area.
    bool IsStockEmpty() const { return _stockArea.GetStocks().empty() && _stockArea.GetWastes().empty(); }
    int GetStockCount() const { return static_cast<int>(_stockArea.GetStocks().size()); }
    int GetStockRemindCount() const { return GetStockCount(); }
    const std::vector<PokerCard>& GetWastes() const { return _stockArea.GetWastes(); }
    // Whether the stock can still give a useful card: always until it has been drawn through once;
    // then whether some stock card or non-top waste card has a foundation or column target.
    bool StockHasMove() const;

    // Move generation.
    void GetMoveablePositions(std::vector<BoardPosition>& list) const;
    void GetAllMoves(const BoardPosition& from, std::vector<BoardPosition>& targets) const;
    void GetAllMoves(std::vector<::Move>& moves) const;

    // Board changes.
    // Plays a legal move, all or nothing; `mainCard` is the first card of the run (the zero card when the
    // source has none). It does not turn a card up: CheckFaceUp does.
    bool Move(const ::Move& move, PokerCard& mainCard);
    bool CheckFaceUp(const BoardPosition& from, PokerCard& upPokerCard);
    // Unchecked move for undo; a run onto a one-card target or a source outside the run is refused.
    PokerCard ForceMove(const ::Move& move);
    PokerCard UndoMove(const ::Move& actionMove, bool isFilp);
    void Draw(EDrawMode mode, std::vector<PokerCard>& drawCards, bool& isFilp);
    void UndoDraw(int actionDrawCount) { _stockArea.ReverseNormal(actionDrawCount); }
    void UndoDrawFlip() { _stockArea.UndoDrawFlip(); }

    // Snapshots and the record.
    void CreateBoardInfo(BoardInfo& boardInfo) const;
    // Appends to a cleared board, except the stock area, which loading replaces.
    void Load(const InGameSaveData& record);
    void Save(InGameSaveData& record) const;
    void Clear();

    const FoundationArea& Foundation() const { return _foundation; }
    const TableauArea& Tableau() const { return _tableau; }
    const JumpStockArea& StockArea() const { return _stockArea; }

private:
    // The cards a move from `pos` carries, or none when a tableau Sort lies outside the face-up run.
    std::span<const PokerCard> RunAt(const BoardPosition& pos) const;
    // What GetCard gives: a tableau Sort clamped into the face-up run.
    std::span<const PokerCard> ClampedRunAt(const BoardPosition& pos) const;
    void RemoveRun(const BoardPosition& pos);

    FoundationArea _foundation;
    TableauArea _tableau;
    JumpStockArea _stockArea;
};
