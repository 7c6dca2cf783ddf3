/*
 * Carries out the actions of one hand on the board in _solitaire and keeps the counters in _data,
 * with helpers for undo, score, goal, follow-up moves, hints and tips. A move or draw takes
 * snapshots of the old board, changes it, then lets the score, undo and goal helpers react in that
 * order, and the caller's result object collects what the view and panels need. Load and Save
 * carry the same state between the hand and its record. Counters saturate instead of wrapping
 * around. Lists and boards needed for a moment are leased from pools, often in a block of their
 * own so that they go back early.
 */
#include "game/control/SolGameHandler.h"

#include <cmath>

#include "core/data/SettingDataManger.h"
#include "core/utils/Saturating.h"
#include "game/control/LevelManager.h"
#include "rules/BoardInfoHelper.h"
#include "rules/CardRules.h"
#include "rules/MoveHelper.h"
#include "rules/PoolLease.h"
#include "platform/engine/Time.h"
#include "services/track/CoreTracker.h"

using SDK::Track::CoreTracker;
using SDK::Track::CoreExts::EGameEndSource;

namespace {

// Copies without giving up the target's buffer, so a pooled record refilled each frame stays allocation-free.
void AssignText(std::string& target, const std::optional<std::string>& source) {
    if (source) {
        target.assign(*source);
    } else {
        target.clear();
    }
}

// The score and tracking code of a move that made a card playable elsewhere (move codes 7 and 8).
bool RaisesDifficulty(EMoveCode code) {
    return code == EMoveCode::FundamentalToTableauCauseFlip || code == EMoveCode::TableauToTableauCauseReceive;
}

// Moves or seconds since a hint or undo mark; 0 while the mark is unset (0).
int SinceMark(int now, int mark) { return mark == 0 ? 0 : SaturatingSub(now, mark); }

}  // namespace

void SolGameHandler::Clear() {
    // Only the helpers are emptied here; the counters in _data are overwritten by the next Load.
    _solitaire.Clear();
    _undoHandler.Clear();
    _winLostHandler.Clear();
    _quickMoveHandler.Clear();
    _hintGameHandler.Clear();
    _scoreHandler.Clear();
}

void SolGameHandler::Load(const InGameSaveData& saveData, const WinCondition& winCondition) {
    IsNewMoveRecord = false;
    IsNewScoreRecord = false;
    IsNewTimeRecord = false;
    // Finished is saved only once a won hand's bookkeeping has run (Success saves it at once).
    IsWinRecorded = saveData.PlayState == EPlayState::Finished;

    switch (saveData.PlayState) {
    case EPlayState::NotStart:
        // An undealt hand starts with the deal animation and a stopped clock; a resumed one shows
        // its table at once with the clock running.
        _data.NeedStartAni = true;
        _data.IsTimePaused = true;
        break;
    case EPlayState::Playing:
    case EPlayState::Finished:
        _data.NeedStartAni = false;
        _data.IsTimePaused = false;
        break;
    }

    // The hand's id is the record's own: the deal writes it, a save never does.
    _data.GameId = saveData.GameId;
    // One pairing serves both directions: here the saved value goes into the hand, in Save the
    // hand's value into the record. A counter added to the pairing is therefore both loaded and
    // saved.
    PairSavedCounters(_data, saveData, [](auto& hand, const auto& saved) { hand = saved; });
    // The fraction of a millisecond is not saved, so a loaded hand begins without one.
    _timeRemainderMs = 0;

    _solitaire.Load(saveData);
    _undoHandler.Load(saveData);
    _winLostHandler.Load(winCondition);
    // Save stores nothing of the follow-up move, so it starts empty here.
    _quickMoveHandler.Clear();
    _hintGameHandler.Load(saveData);
    _scoreHandler.Load(saveData);
    _winLostHandler.Load(saveData);
}

void SolGameHandler::Save(InGameSaveData& saveData) const {
    PairSavedCounters(_data, saveData, [](const auto& hand, auto& saved) { saved = hand; });

    _solitaire.Save(saveData);
    _undoHandler.Save(saveData);
    _winLostHandler.Save(saveData);
    _hintGameHandler.Save(saveData);
    _scoreHandler.Save(saveData);
}

bool SolGameHandler::IsEffectiveMove(const ::Move& move) const {
    // Must be asked before the board changes, because it looks for face-down cards in the column
    // the move leaves. Between columns, a move with From.Sort 2 is never effective. One with
    // From.Sort 0 is effective when To.Sort is not 0, or when its column still hides a card; so a
    // run that goes from a column without hidden cards to To.Sort 0 gains nothing.
    switch (move.From.Area) {
    case EArea::Stock: return true;
    case EArea::Tableau:
        if (move.To.Area == EArea::Fundamental) return true;
        if (move.To.Area != EArea::Tableau) return false;
        return move.From.Sort == 0 && (move.To.Sort != 0 || _solitaire.HasFaceDownCard(move.From));
    case EArea::Fundamental: return false;
    }
    return false;
}

bool SolGameHandler::RunBaseMove(const ::Move& move, MoveRet& moveRet) {
    // On false the rest of the result stays unfilled, and callers must not count the move.
    if (!_solitaire.Move(move, moveRet.MainCard)) return false;
    moveRet.Move = move;
    moveRet.Result = {EMoveResultType::Move, move.From, move.To};

    PokerCard upCard;
    // The flip comes before the scan below, so a card just turned up takes part in it.
    if (move.From.Area == EArea::Tableau && _solitaire.CheckFaceUp(move.From, upCard)) {
        moveRet.Result.Type = EMoveResultType::MoveAndFlipOn;
        moveRet.UpCard = upCard;
        moveRet.NoSenseKingMove = false;
    } else {
        // A king that goes from column to column without turning up a card.
        moveRet.NoSenseKingMove =
            moveRet.MainCard.Rank == ERank::King && MoveHelper::Is(move, EArea::Tableau, EArea::Tableau);
    }

    const PokerCard& main = moveRet.MainCard;
    const TableauArea& tableau = _solitaire.Tableau();
    // Both flags describe the board after the move. They are set to false first because the loop
    // can only raise them, and one matching column is enough. Empty face-up lists are skipped,
    // since front and back need a card.
    moveRet.ThisMoveCauseTableauFlip = false;
    moveRet.HasReceiveCardInTableau = false;
    for (int c = 0; c < TableauArea::ColumnCount; ++c) {
        const auto& up = tableau.GetSlot(c).FaceUpCards;
        if (up.empty()) continue;
        if (CardRules::CanStack(main, up.front())) moveRet.ThisMoveCauseTableauFlip = true;
        if (_solitaire.CanReceive(up.back())) moveRet.HasReceiveCardInTableau = true;
    }
    return true;
}

void SolGameHandler::TickTime(float frameTime, TimeTickRet& ret) {
    // While the clock is stopped the dead-deal wait stands still too, as AddFailTime is reached
    // only from here.
    if (_data.IsTimePaused) return;
    // Whole milliseconds are counted and the rest is carried over, so short frames lose no time.
    // With frames of 16.6 ms, the first adds 16 and carries 0.6; the second makes 17.2, adds 17
    // and carries 0.2.
    const double elapsedMs = static_cast<double>(frameTime) * 1000.0 + _timeRemainderMs;
    const double wholeMs = std::floor(elapsedMs);
    _data.TimeMs = SaturatingAdd(_data.TimeMs, static_cast<int>(wholeMs));
    _timeRemainderMs = elapsedMs - wholeMs;
    ret.Time = _data.Seconds();
    _winLostHandler.AddFailTime(frameTime);
}

::Move SolGameHandler::CreateMove(const BoardPosition& from) const {
    // A tap goes to the first target listed, so the order GetAllMoves gives decides where the card
    // lands. Without a target the move leads back to its own position, which Move refuses.
    PooledList<BoardPosition> targets;
    _solitaire.GetAllMoves(from, *targets);
    return targets->empty() ? ::Move(from, from) : ::Move(from, targets->front());
}

::Move SolGameHandler::CreateMove(const BoardPosition& from, const BoardPosition& to) const {
    PooledList<BoardPosition> targets;
    _solitaire.GetAllMoves(from, *targets);
    for (const auto& target : *targets) {
        // Only area and index of the drop are compared; the Sort comes from the listed target, so
        // a drop anywhere on the right column finds its place. No match gives a move onto itself.
        if (target.Area == to.Area && target.Index == to.Index) return ::Move(from, target);
    }
    return ::Move(from, from);
}

void SolGameHandler::RefuseMove(MoveRet& ret) {
    // A refusal leaves the move count and the streak of ineffective moves alone. It raises the
    // bad-move count and tells the follow-up helper.
    ret.MoveInterval = MoveInterval();
    ret.MoveCount = _data.Moves;
    _quickMoveHandler.OnBadMove();
    SaturatingIncrement(_data.BadMoveCount);
}

void SolGameHandler::Move(const ::Move& move, MoveRet& ret) {
    ret.CountOfDay = _data.CountOfDay;
    if (move.SelfMove()) {
        RefuseMove(ret);
        return;
    }
    // These three are taken before RunBaseMove, since afterwards the board and the undo list no
    // longer show the state the move started from.
    const bool effective = IsEffectiveMove(move);
    CardSet showedCard;
    _solitaire.GetShowedCard(showedCard);
    const ActionRecord lastMove = _undoHandler.GetLastMove();
    // A move that is not on the list (a stale position) is a refused move: no score, no undo record.
    if (!RunBaseMove(move, ret)) {
        RefuseMove(ret);
        return;
    }
    // A move that was carried out but gained nothing is reported to the score as bad; it is still
    // counted and can be undone.
    if (!effective) _scoreHandler.OnBadMove();
    ret.LastMove = lastMove;

    // Going up to a foundation is what counts as good for the follow-up move; any other move, even
    // an effective one, is reported as bad.
    if (move.From.Area != EArea::Fundamental && move.To.Area == EArea::Fundamental) {
        _quickMoveHandler.OnGoodMove();
    } else {
        _quickMoveHandler.OnBadMove();
    }

    if (effective) {
        SaturatingIncrement(_data.EffectiveMoves);
        // One effective move ends the streak, and AutoCheckGameLose needs five ineffective ones in
        // a row.
        _data.StreakIneffectiveMoves = 0;
    } else {
        SaturatingIncrement(_data.StreakIneffectiveMoves);
    }
    SaturatingIncrement(_data.Moves);
    if (move.From.Area == EArea::Stock) SaturatingIncrement(_data.StockClickNumber);

    FinishMove(showedCard, ret);
    // Asked after FinishMove, on a result that already holds the flags RunBaseMove set. A hit adds
    // 3 to DiffScore and 1 to DiffMove.
    if (RaisesDifficulty(MoveHelper::MoveCode(ret))) {
        _data.DiffScore = SaturatingAdd(_data.DiffScore, 3);
        SaturatingIncrement(_data.DiffMove);
    }

    ret.GameId = _data.GameId;
    ret.MoveInterval = MoveInterval();
    ret.MoveCount = _data.Moves;
    ret.StockClickNumber = _data.StockClickNumber;
    ret.CountOfDay = _data.CountOfDay;
    ret.HasUndo = _undoHandler.HasUndo();
}

void SolGameHandler::FinishMove(const CardSet& showedCard, MoveRet& ret) {
    // The score sees the move first, then the undo list records the same result. The lit cards
    // come from comparing with the cards showing before the move, and must be known before the
    // goal text, which depends on whether there are lit cards.
    _scoreHandler.OnMove(ret);
    _undoHandler.RecordMove(ret);
    _winLostHandler.CheckLightByMoveCard(showedCard, ret);
    FillConditionValue(!ret.LightCards.empty(), ret.ConditionValue, ret.ConditionOnlyValueChange);
}

void SolGameHandler::FillConditionValue(bool hasLights, std::optional<std::string>& value, bool& onlyValueChange) {
    onlyValueChange = false;
    // Only a ReceivingCard count can change by itself; any other text is sent only with lit cards.
    if (!hasLights && !_winLostHandler.CanValueChange()) return;
    PooledObj<BoardInfo> boardInfo;
    _solitaire.CreateBoardInfo(*boardInfo);
    bool valueChange = false;
    std::string text = _winLostHandler.GetConditionValue(*boardInfo, valueChange);
    onlyValueChange = valueChange;
    // With neither a changed value nor lit cards, value is left as it came, and the panel gets no
    // new text. When both apply, onlyValueChange is still true.
    if (valueChange || hasLights) value = std::move(text);
}

void SolGameHandler::Draw(EDrawMode mode, DrawRet& ret) {
    ret.DrawMode = mode;
    ret.CountOfDay = _data.CountOfDay;
    // Nothing to draw is a bad move: it adds to BadMoveCount and returns before IsDraw is set, so
    // the caller shows nothing and no move or click is counted.
    if (_solitaire.IsStockEmpty()) {
        SaturatingIncrement(_data.BadMoveCount);
        return;
    }
    CardSet showedCard;
    _solitaire.GetShowedCard(showedCard);
    // Read before RecordDraw adds this draw to the undo list.
    ret.LastMove = _undoHandler.GetLastMove();
    _solitaire.Draw(mode, ret.DrawCards, ret.IsFullFlip);

    _scoreHandler.OnDraw(ret);
    _undoHandler.RecordDraw(ret);
    _quickMoveHandler.OnDraw();

    // A draw counts as effective, so drawing in between keeps the streak from building up towards
    // the dead-deal check.
    _data.StreakIneffectiveMoves = 0;
    SaturatingIncrement(_data.ClickCount);
    SaturatingIncrement(_data.EffectiveMoves);
    SaturatingIncrement(_data.Moves);
    SaturatingIncrement(_data.StockClickNumber);

    _winLostHandler.CheckLightByDrawCard(showedCard, ret.DrawCards, ret.LightCards);
    FillConditionValue(!ret.LightCards.empty(), ret.ConditionValue, ret.ConditionOnlyValueChange);

    ret.IsDraw = true;
    AssignText(ret.GameId, _data.GameId);
    ret.MoveInterval = MoveInterval();
    ret.Moves = _data.Moves;
    ret.StockClickNumber = _data.StockClickNumber;
    ret.StockRemindCount = _solitaire.GetStockRemindCount();
    ret.HasUndo = _undoHandler.HasUndo();
}

bool SolGameHandler::CheckQuickMove(MoveRet& ret) {
    // Asked first because this runs in nearly every frame, and listing the moves is needed only
    // when a follow-up is due.
    if (!_quickMoveHandler.NeedQuickMove()) return false;
    ::Move move;
    {
        PooledList<::Move> allMoves;
        PooledObj<BoardInfo> boardInfo;
        _solitaire.GetAllMoves(*allMoves);
        _solitaire.CreateBoardInfo(*boardInfo);
        if (!_quickMoveHandler.CheckQuickMove(*boardInfo, *allMoves, move)) return false;
    }
    ret.LastMove = _undoHandler.GetLastMove();
    CardSet showedCard;
    _solitaire.GetShowedCard(showedCard);
    // If the board refuses the move, no counter has changed yet and nothing is recorded.
    if (!RunBaseMove(move, ret)) return false;
    // A follow-up move is taken as effective without asking IsEffectiveMove. It can be undone like
    // the player's own, as FinishMove records it.
    SaturatingIncrement(_data.EffectiveMoves);
    SaturatingIncrement(_data.Moves);
    _data.StreakIneffectiveMoves = 0;
    FinishMove(showedCard, ret);
    ret.MoveCount = _data.Moves;
    ret.CountOfDay = _data.CountOfDay;
    return true;
}

bool SolGameHandler::CheckHintShow() { return _hintGameHandler.CheckHintShowTime(platform::Time::DeltaTime()); }

void SolGameHandler::GetHintMove(HintRet& ret) {
    {
        PooledList<::Move> allMoves;
        PooledObj<BoardInfo> boardInfo;
        _solitaire.GetAllMoves(*allMoves);
        _solitaire.CreateBoardInfo(*boardInfo);
        _hintGameHandler.GetHintMove(*allMoves, *boardInfo, ret, _solitaire);
    }
    const int seconds = _data.Seconds();
    ret.CountOfDay = _data.CountOfDay;
    AssignText(ret.GameId, _data.GameId);
    ret.MoveCount = _data.Moves;
    ret.Time = seconds;
    ret.Score = _scoreHandler.GetScore();
    AssignText(ret.PrewinningRate, _data.WinningRate);
    AssignText(ret.SeedId, _data.SeedId);
    // The distances are worked out before the marks move. With the last hint at move 12 and 20
    // moves now, LastHintStep is 8; with no hint so far it is 0.
    ret.LastHintStep = SinceMark(_data.Moves, _data.LastHintStep);
    ret.LastHintTime = SinceMark(seconds, _data.LastHintTime);
    // Only a hint that found a move sets the marks, and it restarts the dead-deal wait so that the
    // player has time to follow it.
    if (ret.HasMove) {
        _data.LastHintStep = _data.Moves;
        _data.LastHintTime = seconds;
        _winLostHandler.ClearFailTime();
    }
}

void SolGameHandler::CheckGuide(GuideRet& ret) {
    PooledObj<BoardInfo> boardInfo;
    _solitaire.CreateBoardInfo(*boardInfo);
    ret.GuideValue = _guideHandler.LoadTips(*boardInfo, *this);
}

void SolGameHandler::UpdateOstrin(OstrinRet& ret) {
    if (_ostrinHandler.Update()) ProcessOstrin(ret);
}

void SolGameHandler::ProcessOstrin(OstrinRet& ret) {
    {
        PooledList<::Move> allMoves;
        PooledObj<BoardInfo> boardInfo;
        _solitaire.GetAllMoves(*allMoves);
        _solitaire.CreateBoardInfo(*boardInfo);
        // What Process puts into ret.userInput goes to the view's mailbox, where it is handled
        // like the player's own input.
        _ostrinHandler.Process(ret, *allMoves, *boardInfo, _solitaire);
    }
    // Update runs a second time within the same call, and its answer is not used.
    _ostrinHandler.Update();
}

bool SolGameHandler::AutoCheckGameLose() {
    // Both conditions are needed: the wait has run out and at least five ineffective moves came in
    // a row. This only permits the check; IsLose decides.
    if (!_winLostHandler.CheckFailTime()) return false;
    return _data.StreakIneffectiveMoves > 4;
}

bool SolGameHandler::IsWin() const {
    PooledObj<BoardInfo> boardInfo;
    _solitaire.CreateBoardInfo(*boardInfo);
    // Judged by the goal the hand was loaded with, unlike IsClassicWin, which is given the board
    // alone.
    return _winLostHandler.IsWin(*boardInfo);
}

bool SolGameHandler::IsLose() {
    // The cheap reasons to say no come before the move list: prompts switched off, or a failure
    // already shown for this hand.
    if (!SettingDataManger::Instance().GameOverPrompts() || _winLostHandler.IsFailHasShow()) return false;
    PooledList<::Move> allMoves;
    PooledObj<BoardInfo> boardInfo;
    _solitaire.GetAllMoves(*allMoves);
    _solitaire.CreateBoardInfo(*boardInfo);
    return _winLostHandler.IsFail(*allMoves, *boardInfo, _solitaire);
}

bool SolGameHandler::IsClassicWin() const {
    PooledObj<BoardInfo> boardInfo;
    _solitaire.CreateBoardInfo(*boardInfo);
    return WinLoseHandler::IsClassicWin(*boardInfo);
}

void SolGameHandler::GetStartRet(StartRet& ret) {
    ret.IsNeedStartAni = _data.NeedStartAni;
    // Read from the level manager and not from the hand, so the mode has to be changed before the
    // hand starts.
    ret.EGameMode = LevelManager::Instance().GetGameMode();
    ret.Score = _scoreHandler.GetScore();
    ret.Move = _data.Moves;
    ret.HasUndo = _undoHandler.HasUndo();
    ret.Time = _data.Seconds();
    _solitaire.CreateBoardInfo(ret.BoardInfo);
    _winLostHandler.GetCondition(ret);
}

void SolGameHandler::GetWinInfo(GameOverRet& ret) const {
    // The Pre figures are the hand as the player left it; CreateWinMoves takes them before it adds
    // the moves and score of the auto-complete.
    ret.PreEffectiveMoves = _data.EffectiveMoves;
    ret.PreMoves = _data.Moves;
    ret.PreScore = _scoreHandler.GetScore();
    ret.PreTime = _data.Seconds();
}

void SolGameHandler::CreateWinMoves(GameOverRet& ret) {
    // Plans the remaining moves on a snapshot of the board and books their score and moves right
    // away, while _solitaire itself stays as it is. Since every call adds to the counters, it
    // should run once per win.
    ret.HasActorAnimation = !SettingDataManger::Instance().SkipWinning();
    PooledObj<BoardInfo> boardInfo;
    _solitaire.CreateBoardInfo(*boardInfo);
    // Copied, because the leased board goes back to the pool when this method ends while ret lives
    // on.
    ret.StockCards.assign(boardInfo->Stock.begin(), boardInfo->Stock.end());
    ret.WasteCards.assign(boardInfo->Waste.begin(), boardInfo->Waste.end());
    const int onFoundations = WinLoseHandler::GetReceivingCardCurrentNumber(*boardInfo);
    ret.HasMoveAnimation = onFoundations < CardSet::CardCount;
    GetWinInfo(ret);

    CardSet usedCards;
    int found = 0;
    // One round for each card not yet on the foundations. With 40 there, 12 rounds remain, and if
    // all succeed the hand gains 1200 points and 12 moves. usedCards carries over from round to
    // round, so the search knows which cards are already planned.
    for (int i = onFoundations; i < CardSet::CardCount; ++i) {
        ::Move move;
        PokerCard card;
        bool withFlip = false;
        if (!BoardInfoHelper::FindMove(usedCards, *boardInfo, move, card, withFlip)) {
            // One card that cannot be placed cancels the flight animation. Moves found before it
            // keep their score and are still counted: after 5 finds, 500 points and 5 moves.
            ret.HasMoveAnimation = false;
            break;
        }
        ++found;
        _scoreHandler.AddScore(100);
        ret.AddedScore += 100;
        ret.Combo = _scoreHandler.GetComboCount();
        ret.Score = _scoreHandler.GetScore();
        ret.WinMoves.push_back(move);
        ret.WinCards.push_back(card);
    }

    _data.Moves = SaturatingAdd(_data.Moves, found);
    _data.EffectiveMoves = SaturatingAdd(_data.EffectiveMoves, found);
    _data.StreakIneffectiveMoves = 0;
    ret.Moves = _data.Moves;
    ret.EffectiveMoves = _data.EffectiveMoves;
    // Set again because the loop may not have run at all, for instance with all 52 cards already
    // up.
    ret.Score = _scoreHandler.GetScore();
}

void SolGameHandler::Undo(UndoRet& ret) {
    ret.UndoSuccess = false;
    ret.CountOfDay = _data.CountOfDay;
    ActionRecord action;
    if (_undoHandler.GetUndoAction(action)) {
        ret.UndoSuccess = true;
        ret.Action = action;
        if (action.Type == EActionType::Draw) {
            ret.Type = EUndoType::Draw;
            // A draw that turned the pile over is taken back as a whole; any other returns the
            // number of cards it recorded.
            if (action.IsDrawFlip) {
                UndoDrawFlip(ret.Draw);
            } else {
                UndoDraw(action.DrawCount, ret.Draw);
            }
        } else if (action.Type == EActionType::Move) {
            ret.Type = EUndoType::Move;
            UndoMove(action.Move, action.IsMoveFlip, ret.Move);
        }
        // Taking a move back is itself a move, so the count goes up, while EffectiveMoves and the
        // streak stay unchanged.
        SaturatingIncrement(_data.Moves);
        _scoreHandler.OnUndo(ret);
        _quickMoveHandler.OnUndo();
    }

    // From here on the result is filled even when there was nothing to undo.
    FillConditionValue(false, ret.ConditionValue, ret.ConditionOnlyValueChange);

    const int seconds = _data.Seconds();
    ret.HasUndo = _undoHandler.HasUndo();
    ret.MoveCount = _data.Moves;
    AssignText(ret.GameId, _data.GameId);
    ret.Time = seconds;
    ret.Score = _scoreHandler.GetScore();
    AssignText(ret.PrewinningRate, _data.WinningRate);
    AssignText(ret.SeedId, _data.SeedId);
    // MoveCount already includes this undo. If it raises the count from 10 to 11, the mark becomes
    // 11, and an undo straight after it, at 12, reports a distance of 1.
    ret.LastUndoStep = SinceMark(ret.MoveCount, _data.LastUndoStep);
    ret.LastUndoTime = SinceMark(seconds, _data.LastUndoTime);
    if (ret.UndoSuccess) {
        _undoHandler.AddUndoCount();
        _data.LastUndoStep = ret.MoveCount;
        _data.LastUndoTime = seconds;
    }
}

void SolGameHandler::UndoMove(const ::Move& actionMove, bool hasFlip, ::UndoMove& ret) {
    ret.MainCard = _solitaire.UndoMove(actionMove, hasFlip);
    // Swapped, since the cards travel back from the target to where they came from.
    ret.From = actionMove.To;
    ret.To = actionMove.From;
    // The flip belongs to the column the cards first left: its top card turns face down again
    // before they return.
    if (hasFlip && actionMove.From.Area == EArea::Tableau) {
        ret.IsFlip = true;
        ret.FlipIndex = actionMove.From.Index;
    }
}

void SolGameHandler::UndoDraw(int actionDrawCount, ::UndoDraw& ret) {
    _solitaire.UndoDraw(actionDrawCount);
    ret.StockRemindCount = _solitaire.GetStockRemindCount();
    ret.DrawCount = actionDrawCount;
}

void SolGameHandler::UndoDrawFlip(::UndoDraw& ret) {
    _solitaire.UndoDrawFlip();
    ret.IsFlipAll = true;
    ret.StockRemindCount = _solitaire.GetStockRemindCount();
    // Points at the board's own pile, not at a copy, so it is to be read before the board changes
    // again.
    ret.Wastes = &_solitaire.GetWastes();
}

GameInfoRet SolGameHandler::GetGameInfo() const {
    GameInfoRet info;
    // Taken from the setting at the time of the call, and used by OnClassicWin to choose the
    // statistics block.
    info.DrawMode = SettingDataManger::Instance().DrawNum() == 1 ? EDrawMode::Draw1 : EDrawMode::Draw3;
    info.Score = _scoreHandler.GetScore();
    info.Move = _data.Moves;
    info.Time = _data.Seconds();
    info.WinCondition = _data.WinningRate.value_or(std::string());
    return info;
}

void SolGameHandler::TrackFailed(EGameEndSource source) const {
    // A lost hand has no auto-complete, so the current score, moves and time also serve as the
    // figures from before the end.
    const int score = _scoreHandler.GetScore();
    CoreTracker::GameEnd(_data, score, GetHintTimes(), GetUndoCount(), _data.EffectiveMoves, _data.Moves,
                         _data.Seconds(), score, _scoreHandler.GetComboList(), _scoreHandler.GetComboBreakCount(),
                         source);
}

void SolGameHandler::TrackFailedJourney(EGameEndSource source) const {
    const int score = _scoreHandler.GetScore();
    CoreTracker::GameEndJourney(_data, score, GetHintTimes(), GetUndoCount(), _data.EffectiveMoves, _data.Moves,
                                _data.Seconds(), score, _scoreHandler.GetComboList(),
                                _scoreHandler.GetComboBreakCount(), source);
}

void SolGameHandler::TrackWinning(int preEffectiveMoves, int preMoves, int preTime, int preScore, bool autoWin) const {
    // The score is the final one, with the auto-complete included, while the pre figures are those
    // GetWinInfo kept from before it.
    CoreTracker::GameEnd(_data, _scoreHandler.GetScore(), GetHintTimes(), GetUndoCount(), preEffectiveMoves, preMoves,
                         preTime, preScore, _scoreHandler.GetComboList(), _scoreHandler.GetComboBreakCount(),
                         autoWin ? EGameEndSource::AutoWin : EGameEndSource::Win);
}

void SolGameHandler::TrackWinningJourney(int preEffectiveMoves, int preMoves, int preTime, int preScore) const {
    // Same figures as for a classic win, but with a single end source, so an automatic finish is
    // not told apart.
    CoreTracker::GameEndJourney(_data, _scoreHandler.GetScore(), GetHintTimes(), GetUndoCount(), preEffectiveMoves,
                                preMoves, preTime, preScore, _scoreHandler.GetComboList(),
                                _scoreHandler.GetComboBreakCount(), EGameEndSource::Journey);
}
