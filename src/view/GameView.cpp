/*
 * Connects touch and picture for the card table. Tick polls the touch state held by the card views
 * and writes commands to UserInput. Results come back through DoMoveRet, DoDrawRet, Undo and
 * PlayAutoComplete, which update or read the area views and hand the animation manager a data
 * record to play. Moves and draws change the piles' lists before their flights start, so lists run
 * ahead of the picture, and TickAnimation settles padding and layout afterwards. InitUI has to
 * find its children first; until then the entry points do nothing or report nothing in progress.
 */
#include "view/GameView.h"

#include <algorithm>
#include <utility>

#include "core/audio/SAudioManager.h"
#include "game/control/LevelManager.h"
#include "game/deal/GameUIConst.h"
#include "rules/DrawRet.h"
#include "rules/GameOverRet.h"
#include "rules/HintRet.h"
#include "rules/MoveRet.h"
#include "rules/StartRet.h"
#include "rules/UndoRet.h"
#include "journey/JourneyManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/gui/GButton.h"
#include "platform/gui/UITween.h"
#include "view/anim/AniHelper.h"
#include "view/anim/AniNode.h"
#include "view/anim/AnimationManager.h"
#include "view/area/EffectContainer.h"
#include "view/area/FoundationView.h"
#include "view/area/StockView.h"
#include "view/area/TableauView.h"
#include "view/card/CardHelper.h"
#include "view/card/CardView.h"
#include "view/win/WinAnimationContainer.h"

namespace {

constexpr const char* MainPageName = "main_page";
// The empty-stock hint runs its timer under this key, and ShowHint reads the key's passed time to
// tell whether that hint is still showing.
constexpr const char* HintTimerKey = "HandleHint";
// After a hint's ghosts have landed they stay lit this long.
constexpr float HintStayTime = 0.3f;

// Also fills the unused target of Click and None commands, and both ends of a Draw.
constexpr BoardPosition StockPosition{EArea::Stock, 0, 0};

// Gives the origin when the list is empty or its first entry is null, so a flight record can be
// built without a card.
platform::Vec2 FirstCardScreenPos(const CardViewList& cards) {
    return cards.empty() || !cards.front() ? platform::Vec2{} : CardHelper::GetGlobalPos(*cards.front());
}

float SquaredDistance(platform::Vec2 a, platform::Vec2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

// Defaulted here, after the includes that complete AnimationManager and EffectContainer: a
// unique_ptr needs the full type where it is destroyed.
GameView::GameView() = default;
GameView::~GameView() = default;

// ---------------------------------------------------------------------------------------------
// Set-up

void GameView::InitUI() {
    // The panel is wired once; a later call keeps the existing managers and children.
    if (HasTable()) return;
    _aniCom = FindChild<platform::GComponent>("AniCom");
    _foundationView = FindChild<FoundationView>("ReceivingArea");
    _stockView = FindChild<StockView>("DealArea");
    _tableauView = FindChild<TableauView>("PlayingArea");
    _effectCom = FindChild<platform::GComponent>("EffectCom");
    // Without its layers and areas the panel cannot show a hand; it then stays an empty view.
    if (!_aniCom || !_foundationView || !_stockView || !_tableauView || !_effectCom) return;

    // Created only after the five required children are found, so a half-built panel never gets
    // managers.
    _aniMgr = std::make_unique<AnimationManager>();
    _effectContainer = std::make_unique<EffectContainer>();
    _foundationView->InitUI();
    _stockView->InitUI(GetChild("label_Remaining"));
    _tableauView->InitUI(GetChild("bottomCom"));
    _effectContainer->InitUI(_effectCom);
    // Optional, unlike the children above: other uses test it first, and PlayAutoComplete passes
    // on a null pointer when it is absent. It takes the foundation positions, so it is set up
    // after the foundation view.
    _winAnimationContainer = FindChild<WinAnimationContainer>("WinAnimationContainer");
    if (_winAnimationContainer) _winAnimationContainer->InitUI(&_timer, FoundationGlobalPositions());
}

void GameView::InitUserInput() {
    if (!HasTable()) return;
    auto button = _stockView->GetEmptyPoker();
    if (!button) return;
    // A repeated call replaces the earlier handler; with two of them registered the button would
    // report each click twice. Zero means that none has been added yet.
    if (_emptyClickToken != 0) button->OnClick().Remove(_emptyClickToken);
    std::weak_ptr<platform::GObject> self = weak_from_this();
    _emptyClickToken = button->OnClick().Add([self, this]() {
        // The click only raises a flag, which Tick turns into a Draw, so that commands leave from
        // the poll. The lock comes first because the button may outlive this view.
        if (self.lock()) isClickEmpty = true;
    });
}

// ---------------------------------------------------------------------------------------------
// Input: the poll

void GameView::Tick() {
    if (!HasTable()) return;

    // The first foundation card that reports a handled touch ends this loop; the tableau and the
    // stock are still polled in the same frame.
    for (int i = 0; i < FoundationView::Count; ++i) {
        const auto view = _foundationView->GetCard(i);
        if (IsFoundationIndexPlayingAni(i)) {
            // A touch made while a flight for this foundation is playing is dropped, not kept
            // until the card lands.
            if (view && view->CardState != CardView::ECardState::Idle) view->CardState = CardView::ECardState::Idle;
            continue;
        }
        if (CardTick(view, {EArea::Fundamental, i, 0})) break;
    }

    auto& faceUp = _tableauView->GetFaceUpCards();
    for (int column = 0; column < TableauView::ColumnCount && column < static_cast<int>(faceUp.size()); ++column) {
        const auto& cards = faceUp[column];
        for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
            // Leaves only this column; the columns after it are still polled.
            if (CardTick(cards[k], {EArea::Tableau, column, k})) break;
        }
    }

    CardTick(_stockView->GetCard(), StockPosition);

    // A click on the empty stock goes before one on the stock card: StockCardTick is skipped for
    // this frame, and a Clicked card keeps its state until the next poll.
    if (isClickEmpty) {
        UserInput.Set(::UserInput{UserInputType::Draw, StockPosition, StockPosition});
        isClickEmpty = false;
    } else {
        StockCardTick();
    }
}

// Handles one card's touch state and returns true when something was finished: a command, a drop
// or a reset of the move position. A drag in progress returns false, so the caller goes on polling
// the other cards.
bool GameView::CardTick(const std::shared_ptr<CardView>& view, const BoardPosition& position) {
    if (!view) return false;
    using State = CardView::ECardState;
    switch (view->CardState) {
    case State::Idle:
        // The distance is squared, so the limit of 1e-10 stands for 0.00001 units. Anything beyond
        // it is a leftover from an earlier touch and is reset to the start position.
        if (SquaredDistance(view->MovePos, view->StartPos) < 1e-10f) return false;
        view->MovePos = view->StartPos;
        return true;

    case State::Clicked:
        // Reset before the animation check, so a click during the deal or the auto-complete is
        // lost instead of firing once the animation ends.
        view->CardState = State::Idle;
        if (_aniMgr->IsPlayingCompleteAni() || _aniMgr->IsPlayingNewGameAni()) return false;
        UserInput.Set(::UserInput{UserInputType::Click, position, StockPosition});
        return true;

    case State::Dragging:
        if (IsTouchHeldBack(position)) {
            ReleaseHeldBackCard(*view, position);
            return false;
        }
        OnDrag(position, view->StartPos, view->MovePos);
        return false;

    case State::Dragged: {
        if (IsTouchHeldBack(position)) {
            ReleaseHeldBackCard(*view, position);
            return false;
        }
        // The drop is judged where the finger let go.
        if (_aniMgr->IsDrag()) _aniMgr->OnDrag(view->MovePos);
        // The cards are still in the drag node here, and the target is looked up before anything
        // sends them back.
        const auto target = FindDropTarget(position);
        view->CardState = State::Idle;
        if (target) {
            // The run stays where it was dropped: the drag is ended later, by Move if the move is
            // carried out or by BadMove if it is refused.
            UserInput.Set(::UserInput{UserInputType::Move, position, *target});
        } else {
            // No pile takes the run, so it flies home at once without waiting for an answer; the
            // None command carries only where it came from.
            UserInput.Set(::UserInput{UserInputType::None, position, StockPosition});
            MoveBack(position);
        }
        return true;
    }
    }
    return false;
}

// A tableau card is held back while its own column animates, and every polled card during the deal
// or the auto-complete. Foundations with a flight of their own are already skipped in Tick.
bool GameView::IsTouchHeldBack(const BoardPosition& position) const {
    if (position.Area == EArea::Tableau && _aniMgr->IsTableIndexPlayAni(position.Index)) return true;
    return _aniMgr->IsPlayingNewGameAni() || _aniMgr->IsPlayingCompleteAni();
}

void GameView::ReleaseHeldBackCard(CardView& view, const BoardPosition& position) {
    view.CardState = CardView::ECardState::Idle;
    view.SetTouchState(CardView::ETouchState::Idle);
    // A run already following the finger goes back to its pile, or it would stay in the drag node
    // when the finger lets go while the touch is held back.
    if (!_aniMgr->IsDrag()) return;
    _aniMgr->OnDragEnd();
    // A column only needs its padding flag, which TickAnimation acts on once the column is at
    // rest. The stock and the foundations have no such flag and go through a full relayout.
    if (position.Area == EArea::Tableau) {
        _tableauView->SetNeedRefreshPadding(position.Index, true);
    } else {
        RequestRelayout();
    }
}

// Handles the card from GetStockCard, which turns a click into a Draw; the card from GetCard,
// which can be clicked or dragged as a move, goes through CardTick.
void GameView::StockCardTick() {
    const auto card = _stockView->GetStockCard();
    if (!card || card->CardState != CardView::ECardState::Clicked) return;
    UserInput.Set(::UserInput{UserInputType::Draw, StockPosition, StockPosition});
    card->CardState = CardView::ECardState::Idle;
}

// The first poll of a drag only starts it, from the start position; the finger's position is
// applied from the next poll on.
void GameView::OnDrag(const BoardPosition& position, platform::Vec2 startPos, platform::Vec2 movePos) {
    if (_aniMgr->IsDrag()) {
        _aniMgr->OnDrag(movePos);
        return;
    }
    OnDragStart(position, startPos);
}

void GameView::OnDragStart(const BoardPosition& position, platform::Vec2 startPos) {
    _aniMgr->OnDragStart(CreateDragAniData(position, startPos));
}

std::shared_ptr<DragAniData> GameView::CreateDragAniData(const BoardPosition& position, platform::Vec2 startPos) {
    auto data = std::make_shared<DragAniData>();
    data->Cards = GetCardView(position);
    data->StartPos = startPos;
    data->Parent = GetTargetParent(position);
    data->AniCom = _aniCom;
    return data;
}

std::optional<BoardPosition> GameView::FindDropTarget(const BoardPosition& position) const {
    const CardViewList dragged = GetCardView(position);
    if (dragged.empty()) return std::nullopt;
    // The foundations are asked first and win when both areas would accept. They see only the
    // front card of the run, while the tableau gets the whole run.
    if (auto target = _foundationView->TryGetBoardPosition(*dragged.front())) return target;
    return _tableauView->TryGetBoardPosition(dragged);
}

// ---------------------------------------------------------------------------------------------
// Per frame

void GameView::TickAnimation() {
    if (!HasTable()) return;
    _aniMgr->Tick();
    _timer.Update(platform::Time::DeltaTime());
    // A relayout asked for while cards were flying is completed here in the first frame without
    // such flights.
    if (_needRelayout && !_aniMgr->HasCardFlights()) {
        _needRelayout = false;
        ApplyRelayout();
    }
    // During an auto-complete the columns still list cards that have flown off, and padding them
    // now would pull those cards out of their flights.
    if (_isInComplete) return;
    for (int column = 0; column < TableauView::ColumnCount; ++column) {
        // A column in motion is passed over and simply tried again next frame, so its request is
        // not lost.
        if (!_aniMgr->IsTableIndexPlayAni(column)) _tableauView->TryRefreshPadding(column);
    }
}

// ---------------------------------------------------------------------------------------------
// A hand

void GameView::Clear() {
    if (!HasTable()) return;
    // Lets TickAnimation pad the columns again and PlayAutoComplete run for the next hand. Hint
    // ghosts are not touched here; CloseHint removes them.
    _isInComplete = false;
    _wonCards.clear();
    _aniMgr->Clear();
    _foundationView->Clear();
    _stockView->Clear();
    _tableauView->Clear();
    _effectContainer->Clear();
}

void GameView::Init(const StartRet& startRet) {
    if (!HasTable()) return;
    const auto& board = startRet.BoardInfo;
    // The areas are filled before PlayStartAni, which animates the cards already lying in the
    // tableau's lists.
    _foundationView->Init(board.Foundation);
    _stockView->Init(board.Stock, board.Waste);
    _tableauView->Init(board.TableauAreaFaceUp, board.TableauAreaFaceDown);
    _effectContainer->Init(FoundationGlobalPositions());
    // Everything was just placed on the current layout.
    _needRelayout = false;
    if (startRet.IsNeedStartAni) PlayStartAni();
}

void GameView::PlayStartAni() {
    SAudioManager::PlaySound("sound_licensing");
    auto data = std::make_shared<NewGameAniData>();
    // The record borrows the timer and the tableau's live lists by pointer, not by copy, so the
    // lists must stay in place while the deal is playing.
    data->Timer = &_timer;
    data->FaceUp = &_tableauView->GetFaceUpCards();
    data->FaceDown = &_tableauView->GetFaceDownCards();
    // The cards leave from the empty-stock button's corner.
    if (const auto button = _stockView->GetEmptyPoker()) {
        // Converted to the tableau's own coordinates. Without the button the start position keeps
        // its default.
        data->StartPos = _tableauView->GlobalToLocal(CardHelper::GetGlobalPos(*button));
    }
    data->_aniCom = _aniCom;
    _aniMgr->PlayStartAni(std::move(data));
}

// Without a table the "complete" queries answer true and the "playing" ones false, so a caller
// waiting for an animation that cannot run is not held up.
bool GameView::IsNewGameAniComplete() const { return !HasTable() || _aniMgr->IsNewGameAniComplete(); }
bool GameView::IsPlayingNewGameAni() const { return HasTable() && _aniMgr->IsPlayingNewGameAni(); }
bool GameView::IsTableIndexPlayingAni(int column) const { return HasTable() && _aniMgr->IsTableIndexPlayAni(column); }
bool GameView::IsFoundationIndexPlayingAni(int index) const {
    return HasTable() && _aniMgr->IsFoundationIndexPlayingAni(index);
}
bool GameView::HasMoveAni() const { return HasTable() && _aniMgr->HasMoveAni(); }

// ---------------------------------------------------------------------------------------------
// Position helpers

CardViewList GameView::GetCardView(const BoardPosition& pos) const {
    CardViewList cards;
    switch (pos.Area) {
    case EArea::Stock:
        if (auto card = _stockView->GetCard()) cards.push_back(std::move(card));
        break;
    case EArea::Tableau: cards = _tableauView->GetCard(pos.Index, pos.Sort); break;
    case EArea::Fundamental:
        if (auto card = _foundationView->GetCard(pos.Index)) cards.push_back(std::move(card));
        break;
    }
    return cards;
}

// Gives screen coordinates; callers that place something inside a layer convert them with
// GlobalToLocal. The stock ignores index and sort, and a foundation ignores sort.
platform::Vec2 GameView::GetTargetPos(const BoardPosition& pos) const {
    switch (pos.Area) {
    case EArea::Stock: return _stockView->GetCardGlobalPos();
    case EArea::Tableau: return _tableauView->GetCardGlobalPos(pos.Index, pos.Sort);
    case EArea::Fundamental: return _foundationView->GetCardGlobalPos(pos.Index);
    }
    return {};
}

std::shared_ptr<platform::GComponent> GameView::GetTargetParent(const BoardPosition& pos) const {
    switch (pos.Area) {
    case EArea::Stock: return _stockView->GetParent();
    case EArea::Tableau: return _tableauView;
    case EArea::Fundamental: return _foundationView;
    }
    return nullptr;
}

std::vector<platform::Vec2> GameView::FoundationGlobalPositions() const {
    std::vector<platform::Vec2> positions;
    positions.reserve(FoundationView::Count);
    // The order matters: entry i belongs to foundation i.
    for (int i = 0; i < FoundationView::Count; ++i) positions.push_back(_foundationView->GetCardGlobalPos(i));
    return positions;
}

// ---------------------------------------------------------------------------------------------
// Moves

void GameView::DoMoveRet(const MoveRet& moveRet) {
    if (!HasTable()) return;
    switch (moveRet.Result.Type) {
    case EMoveResultType::Move: Move(moveRet); break;
    case EMoveResultType::MoveAndFlipOn:
        Move(moveRet);
        // The flip comes after the move, when the run that covered the card has left the column's
        // list.
        Flip(moveRet.Result.From.Index, moveRet.Result.From.Sort, true);
        break;
    case EMoveResultType::None: break;
    }
    // The lights are refreshed even when the result was None.
    _foundationView->DoLight(moveRet.LightCards);
    _tableauView->DoLight(moveRet.LightCards);
    _stockView->DoLight(moveRet.LightCards);
}

// A card-run flight from where the cards stand now to `to`; effect, suit and combo are the caller's.
std::shared_ptr<MoveAniData> GameView::CreateMoveAniData(const CardViewList& cards, const BoardPosition& from,
                                                         const BoardPosition& to) const {
    auto data = std::make_shared<MoveAniData>();
    data->Cards = cards;
    data->TargetPos = GetTargetPos(to);
    data->TargetParent = GetTargetParent(to);
    data->StartPos = FirstCardScreenPos(cards);
    data->AniCom = _aniCom;
    data->From = from;
    data->To = to;
    return data;
}

void GameView::Move(const MoveRet& ret) {
    const BoardPosition& from = ret.Result.From;
    const BoardPosition& to = ret.Result.To;
    // The order of steps matters. The cards are fetched while the source still lists them, and a
    // drag on the target foundation is settled before DoMove adds to that pile. The flight's start
    // is read before OnDragEnd, so a dragged run sets off from where the finger left it and not
    // from its old pile.
    const CardViewList cards = GetCardView(from);
    CheckFundamentalDrag(to);
    DoMove(cards, from, to);

    auto data = CreateMoveAniData(cards, from, to);
    data->EffectContainer = _effectContainer.get();
    data->Suit = ret.MainCard.Suit;
    data->Combo = ret.Combo;

    DrawMove(from, to);
    _aniMgr->OnDragEnd();
    _aniMgr->PlayMoveAni(std::move(data));
}

// A card can arrive on a foundation while that pile's top card is being dragged. The drag is cut
// short and the top card put back on its slot, or the new card would land on a pile whose top is
// still under the finger.
void GameView::CheckFundamentalDrag(const BoardPosition& to) {
    if (to.Area != EArea::Fundamental) return;
    const auto view = _foundationView->GetCard(to.Index);
    if (!view || view->CardState != CardView::ECardState::Dragging) return;
    _aniMgr->OnDragEnd();
    view->CardState = CardView::ECardState::Idle;
    view->SetTouchState(CardView::ETouchState::Idle);
    const auto slot = _foundationView->GetPos(to.Index);
    view->SetXY(slot.x, slot.y);
}

void GameView::DoMove(const CardViewList& cards, const BoardPosition& from, const BoardPosition& to) {
    // RemoveCard is not told which card to take, so the number of passes decides how many leave: a
    // run of three makes three removals, and its cards are added to the target front to back.
    for (const auto& card : cards) {
        switch (from.Area) {
        case EArea::Stock: _stockView->RemoveCard(); break;
        case EArea::Tableau: _tableauView->RemoveCard(from.Index); break;
        case EArea::Fundamental: _foundationView->RemoveCard(from.Index); break;
        }
        switch (to.Area) {
        case EArea::Stock: _stockView->AddCard(card); break;
        case EArea::Tableau: _tableauView->AddCard(to.Index, card); break;
        case EArea::Fundamental: _foundationView->AddCard(to.Index, card); break;
        }
    }
    // Both columns now have a different number of cards; the flags leave the spacing to
    // TickAnimation, which waits for the columns' animations.
    if (from.Area == EArea::Tableau) _tableauView->SetNeedRefreshPadding(from.Index, true);
    if (to.Area == EArea::Tableau) _tableauView->SetNeedRefreshPadding(to.Index, true);
}

// Taking a card from the stock area shifts its open cards right, and returning one shifts them
// left. Moves between tableau and foundations shift nothing.
void GameView::DrawMove(const BoardPosition& from, const BoardPosition& to) {
    auto shift = std::make_shared<DrawMoveAniData>();
    shift->AniCom = _aniCom;
    if (from.Area == EArea::Stock) {
        _stockView->DrawMoveRight(*shift);
    } else if (to.Area == EArea::Stock) {
        _stockView->DrawMoveLeft(*shift);
    } else {
        return;
    }
    if (!shift->Cards.empty()) _aniMgr->PlayDrawMoveAni(std::move(shift));
}

void GameView::Flip(int column, int sort, bool up) {
    auto data = std::make_shared<FlipAniData>();
    data->Flip = up;
    // The card is fetched before the view flips, because the flip changes the lists it is looked
    // up in.
    data->Card = up ? _tableauView->GetFlipOnCard(column) : _tableauView->GetFlipOffCard(column);
    _tableauView->Flip(column, sort, up);
    _tableauView->SetNeedRefreshPadding(column, true);
    // With no card found there is nothing to animate, but the column has been flipped and flagged
    // all the same.
    if (data->Card) _aniMgr->PlayFlipAni(std::move(data));
}

void GameView::BadClick(const BoardPosition& from) {
    if (!HasTable()) return;
    auto data = std::make_shared<ShakeAniData>();
    data->Cards = GetCardView(from);
    // A shake of nothing would never report its end.
    if (data->Cards.empty()) return;
    _aniMgr->PlayShakeAni(std::move(data));
}

void GameView::BadMove(const BoardPosition& from) {
    if (!HasTable()) return;
    MoveBack(from);
}

void GameView::MoveBack(const BoardPosition& from) {
    // Source and target are the same place, so the lists stay as they are and only the picture
    // moves. The start is read before OnDragEnd, while the cards are still where they were
    // dropped.
    auto data = CreateMoveAniData(GetCardView(from), from, from);
    _aniMgr->OnDragEnd();
    _aniMgr->PlayMoveAni(std::move(data));
}

// ---------------------------------------------------------------------------------------------
// Draws and undo

void GameView::DoDrawRet(const DrawRet& drawRet) {
    if (!HasTable()) return;
    auto draw = std::make_shared<DrawAniData>();
    draw->AniCom = _aniCom;
    draw->IsUndo = false;
    auto shift = std::make_shared<DrawMoveAniData>();
    shift->AniCom = _aniCom;
    // The stock view updates itself and fills both records: the drawn cards and the shift of the
    // open ones. The shift travels inside the draw record, so a single PlayDrawAni call gets both.
    _stockView->Draw(drawRet, *draw, *shift);
    draw->MoveAniData = std::move(shift);
    _aniMgr->PlayDrawAni(std::move(draw));
    _stockView->DoLight(drawRet.LightCards);
}

void GameView::Undo(const UndoRet& undoRet) {
    if (!HasTable()) return;
    switch (undoRet.Type) {
    case EUndoType::Move: UndoMove(undoRet.Move); break;
    case EUndoType::Draw: {
        auto draw = std::make_shared<DrawAniData>();
        draw->AniCom = _aniCom;
        draw->IsUndo = true;
        auto shift = std::make_shared<DrawMoveAniData>();
        shift->AniCom = _aniCom;
        // Same pairing as in DoDrawRet, with IsUndo set to mark the reversed direction.
        _stockView->UndoDraw(undoRet.Draw, *draw, *shift);
        draw->MoveAniData = std::move(shift);
        _aniMgr->PlayDrawAni(std::move(draw));
        break;
    }
    case EUndoType::None: break;
    }
}

void GameView::UndoMove(const ::UndoMove& undoMove) {
    const BoardPosition& from = undoMove.From;
    const BoardPosition& to = undoMove.To;
    // The reverse of DoMoveRet: the card is turned face down before the run comes back to lie on
    // it.
    if (undoMove.IsFlip) Flip(undoMove.FlipIndex, 0, false);
    // Unlike in Move, the shift is prepared before DoMove, so the stock view works it out without
    // the returning card in its list.
    DrawMove(from, to);
    // From is where the cards lie now and To is where they return, so the record needs no swapping
    // here.
    const CardViewList cards = GetCardView(from);
    DoMove(cards, from, to);

    auto data = CreateMoveAniData(cards, from, to);
    data->EffectContainer = _effectContainer.get();
    data->Suit = undoMove.MainCard.Suit;
    data->Combo = 0;
    _aniMgr->PlayMoveAni(std::move(data));
}

// ---------------------------------------------------------------------------------------------
// Hints

void GameView::ShowHint(const HintRet& hintRet) {
    if (!HasTable()) return;
    // One hint at a time: refused while ghosts are on the table or the empty-stock hint's timer is
    // running.
    if (!_hintCardViews.empty() || _timer.GetPassTime(HintTimerKey) != 0) return;
    CloseHint();
    if (hintRet.IsFlip) {
        ShowDrawHint(hintRet);
    } else if (!hintRet.Cards.empty()) {
        ShowMoveHint(hintRet);
    }
}

void GameView::ShowDrawHint(const HintRet& hintRet) {
    std::weak_ptr<platform::GObject> self = weak_from_this();
    // With no stock to draw from, the empty slot itself is lit for a set time and no ghost is
    // made.
    if (hintRet.IsStockEmpty) {
        _stockView->ShowEmptyHint();
        _timer.SetTimer(
            GameUIConst::HINT_LIGHT_DEALTIME,
            [self, this]() {
                if (self.lock()) _stockView->HideEmptyHint();
            },
            std::string(HintTimerKey));
        return;
    }

    auto ghost = CardHelper::CreateCard();
    if (!ghost) return;
    ghost->Init(PokerCard::EmptyCard, false);
    ghost->ShowCardHint();
    // Ghosts only show the way; they must not take the taps meant for the cards under them.
    ghost->SetTouchable(false);
    _aniCom->AddChild(ghost);
    const auto start = _aniCom->GlobalToLocal(_stockView->GetCardEmptyGlobalPos());
    ghost->SetXY(start.x, start.y);
    // Listed before the tween starts, so CloseHint can take the ghost away whichever way the
    // flight ends.
    _hintCardViews.push_back(ghost);

    const auto target = _aniCom->GlobalToLocal(_stockView->GetCardGlobalPos());
    std::weak_ptr<CardView> weakGhost = ghost;
    auto tween = ghost->TweenMove(target, GameUIConst::HINT_LIGHTMOVE_TIME);
    // A ghost that cannot fly would never close and would refuse every later hint.
    if (!tween) {
        CloseHint();
        return;
    }
    tween->SetEase(platform::Ease::InOutSine).OnComplete([self, this, weakGhost]() {
        if (!self.lock()) return;
        // The view is checked again inside the timer because it may be gone by the time the stay
        // is over. The ghost is held weakly, so a waiting callback does not keep it alive.
        _timer.SetTimer(HintStayTime, [self, this, weakGhost]() {
            if (!self.lock()) return;
            if (auto landed = weakGhost.lock()) landed->HideCardHint();
            CloseHint();
        });
    });
}

void GameView::ShowMoveHint(const HintRet& hintRet) {
    const BoardPosition& from = hintRet.Move.From;
    for (int i = 0; i < static_cast<int>(hintRet.Cards.size()); ++i) {
        auto ghost = CardHelper::CreateCard();
        if (!ghost) continue;
        ghost->Init(hintRet.Cards[i], true);
        ghost->SetTouchable(false);
        _aniCom->AddChild(ghost);
        // Each ghost covers the real card it copies: with From.Sort 4 and three cards they stand
        // at sorts 4, 5 and 6.
        const auto pos = _aniCom->GlobalToLocal(GetTargetPos({from.Area, from.Index, from.Sort + i}));
        ghost->SetXY(pos.x, pos.y);
        _hintCardViews.push_back(std::move(ghost));
    }
    if (_hintCardViews.empty()) return;
    // Measured before the ghosts move into the node. Ghosts at heights 100, 130 and 160 give a
    // spread of 60 for a count of 3; a single ghost gives 0.
    const float spread = _hintCardViews.back()->Y() - _hintCardViews.front()->Y();
    _hintCardViews.front()->ShowCardHint(spread, static_cast<int>(_hintCardViews.size()));

    // One node carries the whole run, so a single tween keeps the cards' spacing.
    _hintAniNode = AniHelper::MoveCardToAniNode(_hintCardViews, _aniCom);
    if (!_hintAniNode) {
        CloseHint();
        return;
    }
    const auto target = _aniCom->GlobalToLocal(GetTargetPos(hintRet.Move.To));
    std::weak_ptr<platform::GObject> self = weak_from_this();
    _hintAniNode->DoMoveTween(
        target, GameUIConst::HINT_LIGHTMOVE_TIME,
        [self, this]() {
            if (!self.lock()) return;
            _timer.SetTimer(HintStayTime, [self, this]() {
                if (self.lock()) CloseHint();
            });
        },
        platform::Ease::InOutSine);
}

void GameView::CloseHint() {
    // An empty list means no ghost hint is open, so calling this again does nothing. The
    // empty-stock hint has no ghosts and ends by its own timer.
    if (_hintCardViews.empty()) return;
    if (_hintAniNode) {
        // The tween is stopped and the ghosts are moved back to the animation layer before the
        // node is dropped, so they are not left inside it.
        _hintAniNode->KillTween(false);
        AniHelper::MoveNodeCardToTarget(_hintAniNode, _aniCom);
        _hintAniNode.reset();
    }
    for (const auto& ghost : _hintCardViews) {
        // Tweens are stopped before the card is released, or one could go on moving a card that is
        // no longer a hint.
        platform::UITween::KillTweensOf(ghost.get());
        ghost->HideCardHint();
        ghost->RemoveFromParent();
        CardHelper::ReleaseCard(ghost);
    }
    // The empty list is what lets ShowHint accept the next hint.
    _hintCardViews.clear();
}

// ---------------------------------------------------------------------------------------------
// Auto-complete and the win animation

void GameView::PlayAutoComplete(const GameOverRet& gameOverRet) {
    if (!HasTable() || _isInComplete) return;
    // Stays set after the animation ends, until Clear, because ApplyRelayout must go on treating
    // the board as won.
    _isInComplete = true;

    auto data = std::make_shared<CompleteAniData>();
    std::weak_ptr<platform::GObject> self = weak_from_this();
    data->SubStockCount = [self, this]() {
        if (self.lock()) SubStockCount();
    };
    data->EffectContainer = _effectContainer.get();
    data->WinAnimationContainer = _winAnimationContainer.get();
    data->HasMoveAnimation = gameOverRet.HasMoveAnimation;
    data->HasActorAnimation = gameOverRet.HasActorAnimation;
    data->PlayResultSound = gameOverRet.PlayResultSound;

    const auto& moves = gameOverRet.WinMoves;
    for (int k = 0; k < static_cast<int>(moves.size()); ++k) {
        const auto& move = moves[k];
        auto item = std::make_shared<CompleteAniItem>();
        item->TargetPos = GetTargetPos(move.To);
        item->Parent = GetTargetParent(move.To);
        item->FoundationIndex = move.To.Index;
        // Cards and moves are matched by position. With ten moves and eight cards, moves 8 and 9
        // are logged and keep the default suit, but still fly.
        if (k < static_cast<int>(gameOverRet.WinCards.size())) {
            item->Suit = gameOverRet.WinCards[k].Suit;
        } else {
            platform::Log::Error("PlayAutoComplete: no card for win move " + std::to_string(k));
        }
        if (move.From.Area == EArea::Stock) {
            // Only index 1 within the stock area marks the item as drawn from the stock; cards
            // from its other indexes are not marked.
            if (move.From.Index == 1) item->IsFromStock = true;
            _stockView->OnAutoComplete(move.From.Index, move.From.Sort, gameOverRet.StockCards, *item);
        } else if (move.From.Area == EArea::Tableau) {
            _tableauView->OnAutoComplete(move.From.Index, move.From.Sort, *item);
        }
        // A move the views hold no card for cannot fly.
        if (!item->Card) continue;
        // Remembers which foundation each flown card belongs to, since the piles' lists are not
        // changed here and PlaceWonCards could not find out otherwise.
        _wonCards.emplace_back(item->Card, move.To.Index);
        data->List.push_back(std::move(item));
    }
    data->AniCom = _aniCom;
    data->Timer = &_timer;
    _aniMgr->PlayAutoCompleteAni(std::move(data));
}

void GameView::SubStockCount() { _stockView->SubStockCount(); }

bool GameView::IsPlayingWinAni() const { return HasTable() && _aniMgr->IsPlayingCompleteAni(); }
bool GameView::IsInWinActorAni() const { return HasTable() && _aniMgr->IsWinActorAniPlay(); }
bool GameView::IsWinAniComplete() const { return !HasTable() || _aniMgr->IsWinAniComplete(); }

void GameView::OnEnterWinAni() {
    if (!HasTable()) return;
    // The piles are only hidden, not emptied, so OnExitWinAni can show the same cards again.
    _foundationView->SetAllCardsVisible(false);
    _tableauView->SetAllCardsVisible(false);
    _stockView->SetAllCardsVisible(false);
    if (_winAnimationContainer) _winAnimationContainer->SetVisible(true);
}

void GameView::OnExitWinAni() {
    if (!HasTable()) return;
    _foundationView->SetAllCardsVisible(true);
    _tableauView->SetAllCardsVisible(true);
    _stockView->SetAllCardsVisible(true);
    if (_winAnimationContainer) _winAnimationContainer->SetVisible(false);
}

void GameView::PlayActorAniDebug(int index) {
    if (!HasTable() || !_winAnimationContainer) return;
    std::weak_ptr<platform::GObject> self = weak_from_this();
    // Plays the win animation with the given index, hiding the piles at its start and showing them
    // at its end through the same pair of methods.
    _winAnimationContainer->ShowWinAnimationWithTargetIndex(
        index,
        [self, this]() {
            if (self.lock()) OnEnterWinAni();
        },
        [self, this]() {
            if (self.lock()) OnExitWinAni();
        });
}

// ---------------------------------------------------------------------------------------------
// Settings and layout

void GameView::SetShowCardCount(bool show) {
    if (!HasTable()) return;
    _stockView->SetShowCardCount(show);
}

void GameView::SetStyle(Managers::UI::Dialogs::Style::StyleMode style) {
    if (!HasTable()) return;
    _foundationView->SetStyle(style);
    _stockView->SetStyle(style);
    _tableauView->SetStyle(style);
}

void GameView::RefreshCardPosition() {
    if (!HasTable()) return;
    RequestRelayout();
}

void GameView::DeviceOrientationCallback() {
    if (!HasTable()) return;
    // Told of the turn before the relayout, which then hands it the new foundation positions.
    if (_winAnimationContainer) _winAnimationContainer->DeviceOrientationCallback();
    RequestRelayout();
}

// Cards in a flight or drag node would be displaced by placing them now: the piles place only the
// cards at home, and everything is placed again once the flights that carry cards have landed.
void GameView::RequestRelayout() {
    // Set before the attempt and left set, so TickAnimation repeats the relayout once no cards are
    // flying, even if this first pass could already place everything.
    _needRelayout = true;
    ApplyRelayout();
}

void GameView::ApplyRelayout() {
    _foundationView->RefreshCardPosition();
    _stockView->RefreshCardPosition();
    const auto foundations = FoundationGlobalPositions();
    _effectContainer->RefreshPos(foundations);
    if (_winAnimationContainer) _winAnimationContainer->SetReceivingAreaPos(foundations);
    // Up to here the work is right even during flights; the columns and the won cards have to wait
    // for the repeat from TickAnimation.
    if (_aniMgr->HasCardFlights()) return;
    if (!_isInComplete) {
        // In normal play the columns are only flagged, and TickAnimation pads each one when it is
        // at rest. After an auto-complete it no longer does so, which is why the code below places
        // them directly.
        for (int column = 0; column < TableauView::ColumnCount; ++column)
            _tableauView->SetNeedRefreshPadding(column, true);
        return;
    }
    // After an auto-complete the columns' lists still hold the cards that flew: the columns are
    // placed first, then every card that flew goes to its foundation.
    _tableauView->RefreshAllPadding();
    PlaceWonCards();
}

void GameView::PlaceWonCards() {
    for (const auto& [weak, foundation] : _wonCards) {
        const auto card = weak.lock();
        // Skips cards that no longer exist and cards whose parent is not the foundation view,
        // since the position set below is in that view's coordinates.
        if (!card || card->Parent() != _foundationView.get()) continue;
        const platform::Vec2 slot = _foundationView->GlobalToLocal(_foundationView->GetCardGlobalPos(foundation));
        card->SetXY(slot.x, slot.y);
    }
}

std::string GameView::GetPageName() const {
    // The mode is read on every call, so the name follows a change of mode without the view being
    // rebuilt.
    if (LevelManager::Instance().GetGameMode() == EGameMode::Journey)
        return Modules::Journey::JourneyManager::journeyPlayUIName;
    return MainPageName;
}
