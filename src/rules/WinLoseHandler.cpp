/*
 * Judges the hand against its goal, using board snapshots and the results of moves and draws. The
 * goal must be loaded first; the text, the lights and the win test then branch on its type. The
 * last foundation count is kept inside the goal, so asking for the text changes state. Failure is
 * tested apart from the goal, from the moves left.
 */
#include "rules/WinLoseHandler.h"

#include <algorithm>

#include "core/condition/ConditionManager.h"
#include "core/data/SettingDataManger.h"
#include "core/lang/LanguageMgr.h"
#include "rules/HintGameHandler.h"
#include "platform/engine/Log.h"
#include "platform/json/TextFormat.h"

using Modules::Journey::Condition::ConditionManager;

namespace {

bool OnFoundation(const BoardInfo& boardInfo, const PokerCard& card) {
    for (const auto& pile : boardInfo.Foundation) {
        if (std::find(pile.begin(), pile.end(), card) != pile.end()) return true;
    }
    return false;
}

std::string CardRichText(const PokerCard& card) {
    return ConditionManager::GetCardRichText(static_cast<int>(card.Rank), card.Suit);
}

}  // namespace

// Leaves the failure flag and the lose timer alone; Clear and the record's Load handle those.
void WinLoseHandler::Load(const WinCondition& winCondition) {
    _winCondition = winCondition;
    _missingTextLogged = false;
}

// The goal stays in place until another is loaded.
void WinLoseHandler::Clear() {
    _isFailHasShow = false;
    _noFailTime = 0;
}

// An index past the goal's cards gives a default card, so goals with fewer cards can be asked
// without a bounds check.
PokerCard WinLoseHandler::NeedCard(std::size_t index) const {
    const auto& cards = *_winCondition.NeedCardList;
    return index < cards.size() ? cards[index] : PokerCard{};
}

// The record's board must be filled before this call, because the text is counted from it.
void WinLoseHandler::GetCondition(StartRet& startRet) {
    startRet.WinCondition = _winCondition;
    // Not needed at the start, but the call also stores the first foundation count, which later
    // calls compare with.
    bool valueChange = false;
    startRet.ConditionValue = GetConditionValue(startRet.BoardInfo, valueChange);
}

// Call it once per board change: with 9 stored and 8 now on the foundations it reports a change
// and stores 8, so a second call on the same board reports none.
std::string WinLoseHandler::GetConditionValue(const BoardInfo& boardInfo, bool& valueChange) {
    valueChange = false;
    int received = 0;
    // Runs before the text lookup, so the count stays current even when the goal has no text.
    if (_winCondition.Type == ConditionEnum::ReceivingCard) {
        received = GetReceivingCardCurrentNumber(boardInfo);
        valueChange = received < _winCondition.LastNumber;
        _winCondition.LastNumber = received;
    }

    const auto& recorders = ConditionManager::conditionRecorderMap;
    const auto row = recorders.find(_winCondition.Type);
    if (row == recorders.end()) {
        if (!_missingTextLogged) {
            _missingTextLogged = true;
            platform::Log::Warning(
                platform::Format("[WinLoseHandler] no ConditionRecorder row for goal type {0}", _winCondition.Type));
        }
        return {};
    }
    const std::string text = LanguageMgr::Instance().GetLanguageText(row->second.textLanguage);

    switch (_winCondition.Type) {
    case ConditionEnum::ShowCard:
    case ConditionEnum::ReceivingOneCard: return platform::Format(text, CardRichText(NeedCard(0)));
    case ConditionEnum::ShowCardByType:
        // The text refers to its arguments by index, so their order must match the language table.
        return platform::Format(text, _winCondition.NeedNumber,
                                ConditionManager::GetCardTypeRichText(_winCondition.ShowSuit),
                                GetShowCardByTypeCurrentNumber(boardInfo));
    case ConditionEnum::ReceivingTwoCard:
        return platform::Format(text, CardRichText(NeedCard(0)), CardRichText(NeedCard(1)));
    case ConditionEnum::ReceivingCard: return platform::Format(text, _winCondition.NeedNumber, received);
    default: return text;
    }
}

// Show goals light a card this move turned up; receiving goals light a card it put on a
// foundation.
void WinLoseHandler::CheckLightByMoveCard(const CardSet& showedCard, MoveRet& moveRet) const {
    auto& lights = moveRet.LightCards;
    lights.clear();
    const bool flipped = moveRet.Result.Type == EMoveResultType::MoveAndFlipOn;
    const bool toFoundation = moveRet.Move.To.Area == EArea::Fundamental;
    switch (_winCondition.Type) {
    case ConditionEnum::ShowCard: {
        const PokerCard goal = NeedCard(0);
        // The set must predate the move. Taken afterwards it would already hold the turned-up
        // card, and nothing would light.
        if (flipped && moveRet.UpCard == goal && !showedCard.Contains(goal)) lights.push_back(goal);
        break;
    }
    case ConditionEnum::ShowCardByType:
        if (flipped && moveRet.UpCard.Suit == _winCondition.ShowSuit && !showedCard.Contains(moveRet.UpCard)) {
            lights.push_back(moveRet.UpCard);
        }
        break;
    case ConditionEnum::ReceivingOneCard:
        if (toFoundation && moveRet.MainCard == NeedCard(0)) lights.push_back(NeedCard(0));
        break;
    case ConditionEnum::ReceivingTwoCard:
        if (toFoundation) {
            // The list holds both goals, but one move lights only the one it delivered.
            for (const auto& goal : *_winCondition.NeedCardList) {
                if (goal == moveRet.MainCard) lights.push_back(goal);
            }
        }
        break;
    case ConditionEnum::ReceivingCard:
        // Any card counts toward this goal, so whichever arrives is lit.
        if (toFoundation) lights.push_back(moveRet.MainCard);
        break;
    default: break;
    }
}

// Receiving goals leave the list empty, since a draw puts nothing on a foundation.
void WinLoseHandler::CheckLightByDrawCard(const CardSet& showedCard, const std::vector<PokerCard>& drawCardList,
                                          std::vector<PokerCard>& lightCardList) const {
    lightCardList.clear();
    if (_winCondition.Type == ConditionEnum::ShowCard) {
        const PokerCard goal = NeedCard(0);
        // A goal card seen before lights no second time.
        if (showedCard.Contains(goal)) return;
        for (const auto& card : drawCardList) {
            if (card == goal) {
                lightCardList.push_back(card);
                return;
            }
        }
    } else if (_winCondition.Type == ConditionEnum::ShowCardByType) {
        // Several cards can light at once: three drawn cards of the goal suit, one of them shown
        // before, give two lights.
        for (const auto& card : drawCardList) {
            if (card.Suit == _winCondition.ShowSuit && !showedCard.Contains(card)) lightCardList.push_back(card);
        }
    }
}

// Show goals read the shown set, so a card counts even after it has been covered or turned down.
// Receiving goals read the foundations as they are now, so taking a card back can undo the win.
bool WinLoseHandler::IsWin(const BoardInfo& boardInfo) const {
    switch (_winCondition.Type) {
    case ConditionEnum::ShowCard: return boardInfo.ShowedCard.Contains(NeedCard(0));
    // A needed number of 0 is met by every board.
    case ConditionEnum::ShowCardByType: return GetShowCardByTypeCurrentNumber(boardInfo) >= _winCondition.NeedNumber;
    case ConditionEnum::ReceivingOneCard: return OnFoundation(boardInfo, NeedCard(0));
    case ConditionEnum::ReceivingTwoCard:
        return OnFoundation(boardInfo, NeedCard(0)) && OnFoundation(boardInfo, NeedCard(1));
    case ConditionEnum::ReceivingCard: return GetReceivingCardCurrentNumber(boardInfo) >= _winCondition.NeedNumber;
    // With auto-complete on, the hand counts as won once the remaining cards can be played out;
    // otherwise every foundation must be full.
    default: return SettingDataManger::Instance().AutoComplete() ? IsClassicWin(boardInfo) : IsFoundationWin(boardInfo);
    }
}

// Looks at the face-down columns alone, so a cleared board passes as well.
bool WinLoseHandler::IsClassicWin(const BoardInfo& boardInfo) {
    return std::all_of(boardInfo.TableauAreaFaceDown.begin(), boardInfo.TableauAreaFaceDown.end(),
                       [](const auto& column) { return column.empty(); });
}

bool WinLoseHandler::IsFoundationWin(const BoardInfo& boardInfo) {
    // More than 12 means a full suit of 13, Ace to King.
    return std::all_of(boardInfo.Foundation.begin(), boardInfo.Foundation.end(),
                       [](const auto& pile) { return pile.size() > 12; });
}

bool WinLoseHandler::IsFail(const std::vector<Move>& allMoves, const BoardInfo& boardInfo, const Solitaire& solitaire) {
    // Checked first: while the stock still offers a move, the tableau needs no search.
    if (solitaire.StockHasMove()) return false;
    // Only receives the hint that was found; the test needs just the yes or no.
    Move move;
    // Asks the same checks that produce hints, so a hand counts as lost only when none of them has
    // a move to suggest. Evaluation stops at the first hit.
    if (HintGameHandler::CheckHintMovePlayToReceive(allMoves, move) ||
        HintGameHandler::CheckHintMovePlayToMakeFlip(allMoves, boardInfo, move) ||
        HintGameHandler::CheckHintMoveDealToReceive(allMoves, move) ||
        HintGameHandler::CheckHintMoveDealToPlay(allMoves, move) ||
        HintGameHandler::CheckHintMoveReceiveToPlay(allMoves, solitaire, move) ||
        HintGameHandler::CheckHintMovePlayToPlay(allMoves, solitaire, move)) {
        return false;
    }
    // Set only on failure and never cleared here, so the flag outlasts later calls until Clear or
    // a record's Load.
    _isFailHasShow = true;
    return true;
}

int WinLoseHandler::GetShowCardByTypeCurrentNumber(const BoardInfo& boardInfo) const {
    return boardInfo.ShowedCard.CountOfSuit(_winCondition.ShowSuit);
}

// Adds up all piles regardless of suit: piles of 3, 0, 5 and 1 give 9.
int WinLoseHandler::GetReceivingCardCurrentNumber(const BoardInfo& boardInfo) {
    int count = 0;
    for (const auto& pile : boardInfo.Foundation) count += static_cast<int>(pile.size());
    return count;
}

// Answers true once per interval, because a true answer also restarts the timer.
bool WinLoseHandler::CheckFailTime() {
    // Exactly 15 seconds is not enough. At 15.2 the timer restarts from 0, and the extra 0.2 is
    // dropped.
    if (_noFailTime <= TriggerFailime) return false;
    _noFailTime = 0;
    return true;
}
