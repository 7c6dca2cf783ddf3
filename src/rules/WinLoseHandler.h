#pragma once

#include <string>
#include <vector>

#include "core/card/Move.h"
#include "core/data/InGameSaveData.h"
#include "rules/BoardInfo.h"
#include "rules/CardSet.h"
#include "rules/MoveRet.h"
#include "rules/Solitaire.h"
#include "rules/StartRet.h"
#include "rules/WinCondition.h"

// The goal of the hand: whether it is reached, its text for the score panel, the goal cards to light after
// a move or draw, and the dead-deal test.
class WinLoseHandler {
public:
    static constexpr float TriggerFailime = 15.0f;

    void Load(const WinCondition& winCondition);
    void Load(const InGameSaveData& record) { _isFailHasShow = record.IsFailHasShow; }
    void Save(InGameSaveData& record) const { record.IsFailHasShow = _isFailHasShow; }
    void Clear();

    ConditionEnum GetConditionEnum() const { return _winCondition.Type; }
    // Copies the goal into the record with its text for the record's snapshot.
    void GetCondition(StartRet& startRet);
    // The goal text for the snapshot; `valueChange` is set only when a ReceivingCard count went down.
    // A goal type without a "ConditionRecorder" row gives an empty text (and one warning per hand).
    std::string GetConditionValue(const BoardInfo& boardInfo, bool& valueChange);
    // Whether GetConditionValue can report a change; for other goals the text is only wanted with lights.
    bool CanValueChange() const { return _winCondition.Type == ConditionEnum::ReceivingCard; }

    // `showedCard` is the set of shown cards taken before the action.
    void CheckLightByMoveCard(const CardSet& showedCard, MoveRet& moveRet) const;
    void CheckLightByDrawCard(const CardSet& showedCard, const std::vector<PokerCard>& drawCardList,
                              std::vector<PokerCard>& lightCardList) const;

    bool IsWin(const BoardInfo& boardInfo) const;
    // No face-down tableau card is left: the rest can be finished automatically.
    static bool IsClassicWin(const BoardInfo& boardInfo);
    // All 52 cards are on the foundations.
    static bool IsFoundationWin(const BoardInfo& boardInfo);
    // No useful move is left and the stock has none either; marks the failure as shown when true.
    bool IsFail(const std::vector<Move>& allMoves, const BoardInfo& boardInfo, const Solitaire& solitaire);
    bool IsFailHasShow() const { return _isFailHasShow; }

    int GetShowCardByTypeCurrentNumber(const BoardInfo& boardInfo) const;
    static int GetReceivingCardCurrentNumber(const BoardInfo& boardInfo);

    // The lose timer: frame time added while the clock runs; passing 15 s restarts it.
    void AddFailTime(float frameTime) { _noFailTime += frameTime; }
    bool CheckFailTime();
    void ClearFailTime() { _noFailTime = 0; }

private:
    PokerCard NeedCard(std::size_t index) const;

    WinCondition _winCondition;
    float _noFailTime = 0;
    bool _isFailHasShow = false;
    bool _missingTextLogged = false;
};
