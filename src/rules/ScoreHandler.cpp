/*
 * Keeps the running score of a hand by turning each move, draw, bad move and undo into changes of
 * a few counters. OnMove first updates the arrival count and the runs, then prices the move with
 * the streak as it stands after that update, and writes the outcome into the caller's record.
 * OnUndo subtracts the amounts stored in the action, not recomputed ones. Load and Save carry the
 * counters to and from the in-game record.
 */
#include "rules/ScoreHandler.h"

#include <algorithm>

#include "core/utils/Saturating.h"
#include "rules/CardSet.h"
#include "platform/engine/Log.h"

namespace {

bool IsFrom(const Move& move, EArea area) { return move.From.Area == area; }
bool IsTo(const Move& move, EArea area) { return move.To.Area == area; }

}  // namespace

// The deck test must come first, because the serialized card is used directly as a subscript into
// the 52 counters. The pointer leads into that array, so callers change the count in place.
int* ScoreHandler::ReceiveCounter(const PokerCard& card) {
    if (CardSet::InDeck(card)) return &_receiveTimes[static_cast<std::size_t>(card.Serialize())];
    if (!_badCodeLogged) {
        _badCodeLogged = true;
        platform::Log::Error("[ScoreHandler] card outside the deck, not counted: " + card.ToString());
    }
    return nullptr;
}

int ScoreHandler::GetReceiveTimes(const PokerCard& card) const {
    return CardSet::InDeck(card) ? _receiveTimes[static_cast<std::size_t>(card.Serialize())] : 0;
}

void ScoreHandler::OnMove(MoveRet& moveRet) {
    const Move& move = moveRet.Move;
    const bool toFoundation = IsTo(move, EArea::Fundamental);
    int arrivals = 0;
    if (toFoundation) {
        if (int* counter = ReceiveCounter(moveRet.MainCard)) arrivals = *counter = SaturatingAdd(*counter, 1);
    }

    // A played move breaks a series of draws, so the next draw counts as a first one again.
    _inFlip = false;
    _inBadMoveStreak = false;
    _badMoveStreakCount = 0;

    const bool fromTableau = IsFrom(move, EArea::Tableau);
    const bool fromWaste = IsFrom(move, EArea::Stock);
    const bool flipped = moveRet.Result.Type == EMoveResultType::MoveAndFlipOn;
    const bool firstArrival = fromTableau && toFoundation && arrivals == 1;

    // A waste card laid on a column leaves the combo as it was: it neither raises nor ends it.
    if (!moveRet.NoSenseKingMove && (fromTableau || (fromWaste && toFoundation))) RaiseCombo();
    // The streak rises before the multiplier is read, so a move already profits from its own step.
    if (flipped || fromWaste || firstArrival) RaiseStreak();
    moveRet.ComboAdded = 1;
    moveRet.StreakAdded = 1;

    // Without a running streak the count is 0, which would wipe out the points; the floor of 1
    // keeps the 10-point cost of taking a card off a foundation.
    const int m = std::max(1, _streakCount);
    int points = 0;
    if (firstArrival) {
        points = 20 * m;
    } else if (fromWaste && IsTo(move, EArea::Tableau)) {
        points = 5 * m;
    } else if (fromWaste && toFoundation) {
        points = 15 * m;
    } else if (IsFrom(move, EArea::Fundamental) && IsTo(move, EArea::Tableau)) {
        points = -10 * m;
    } else if (fromTableau && toFoundation) {
        points = 10 * m;
    }
    // The flip bonus comes on top of the move's own points. With a streak of 2 before it, a first
    // arrival that turns a card up is priced at 3: 20 * 3 + 5 * 3 = 75.
    if (flipped) points += 5 * m;

    _score = SaturatingAdd(_score, points);
    moveRet.AddedScore = points;
    moveRet.Score = _score;
    moveRet.Combo = _comboCount;
}

void ScoreHandler::OnDraw(DrawRet& drawRet) {
    // The flag says that a draw has come since the last move or undo. The first draw raises the
    // combo, the second in a row ends combo and streak, and further ones find no combo left to
    // record.
    if (_inFlip) {
        EndCombo();
        EndStreak();
        return;
    }
    _inFlip = true;
    RaiseCombo();
    drawRet.ComboAdded = 1;
    drawRet.StreakAdded = 1;
}

void ScoreHandler::OnBadMove() {
    RaiseBadMoveStreak();
    EndStreak();
    EndCombo();
}

void ScoreHandler::OnUndo(UndoRet& undoRet) {
    const ActionRecord& action = undoRet.Action;
    _comboCount = std::max(0, SaturatingSub(_comboCount, action.ComboAdded));
    _streakCount = std::max(0, SaturatingSub(_streakCount, action.StreakAdded));
    // A negative ScoreAdded gives points back: a score of 40 with -10 undone becomes 50, while 30
    // with 45 undone stops at 0.
    _score = std::max(0, SaturatingSub(_score, action.ScoreAdded));
    undoRet.Score = _score;
    if (action.Type == EActionType::Move && action.Move.To.Area == EArea::Fundamental) {
        // Taking the arrival back lets the same card earn the first-arrival points again when it
        // is replayed from the tableau.
        if (int* counter = ReceiveCounter(undoRet.Move.MainCard)) *counter = SaturatingSub(*counter, 1);
    }
    _inFlip = false;
}

std::vector<int> ScoreHandler::GetComboList() const {
    // Works on a copy, so the running combo is shown to the caller without being recorded as
    // ended.
    std::vector<int> list = _comboList;
    if (_inCombo) list.push_back(_comboCount);
    return list;
}

void ScoreHandler::RaiseCombo() {
    if (_inCombo) {
        SaturatingIncrement(_comboCount);
    } else {
        _inCombo = true;
        _comboCount = 1;
    }
}

void ScoreHandler::RaiseStreak() {
    if (_inStreak) {
        SaturatingIncrement(_streakCount);
    } else {
        _inStreak = true;
        _streakCount = 1;
    }
}

void ScoreHandler::RaiseBadMoveStreak() {
    if (_inBadMoveStreak) {
        SaturatingIncrement(_badMoveStreakCount);
    } else {
        _inBadMoveStreak = true;
        _badMoveStreakCount = 1;
    }
}

void ScoreHandler::EndCombo() {
    // Calls with no combo running add neither a list entry nor a break, so repeated bad moves
    // count one break.
    if (_inCombo) {
        _comboList.push_back(_comboCount);
        SaturatingIncrement(_comboBreakCount);
    }
    _inCombo = false;
    _comboCount = 0;
}

void ScoreHandler::EndStreak() {
    _inStreak = false;
    _streakCount = 0;
}

void ScoreHandler::Load(const InGameSaveData& record) {
    _score = record.Score;
    _inStreak = record.InStreak;
    _streakCount = record.StreakCount;
    _inCombo = record.InCombo;
    _comboCount = record.ComboCount;
    _inBadMoveStreak = record.InBadMoveStreak;
    _badMoveStreakCount = record.BadMoveStreakCount;
    _inFlip = record.InFlip;
    // A list of any other length is ignored and the counters keep their present values; Save
    // writes all 52.
    if (record.ReceiveTimes.size() == CardCount) {
        std::copy(record.ReceiveTimes.begin(), record.ReceiveTimes.end(), _receiveTimes.begin());
    }
    _comboList = record.ComboList;
    _comboBreakCount = record.ComboBreakCount;
}

void ScoreHandler::Save(InGameSaveData& record) const {
    record.Score = _score;
    record.InStreak = _inStreak;
    record.StreakCount = _streakCount;
    record.InCombo = _inCombo;
    record.ComboCount = _comboCount;
    record.InBadMoveStreak = _inBadMoveStreak;
    record.BadMoveStreakCount = _badMoveStreakCount;
    record.InFlip = _inFlip;
    record.ReceiveTimes.assign(_receiveTimes.begin(), _receiveTimes.end());
    record.ComboList = _comboList;
    record.ComboBreakCount = _comboBreakCount;
}
