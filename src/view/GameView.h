#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/card/BoardPosition.h"
#include "core/style/StyleConfig.h"
#include "core/timer/STimer.h"
#include "game/control/IGameView.h"
#include "platform/gui/GComponent.h"
#include "view/anim/AniData.h"

class AniNode;
class AnimationManager;
class CardView;
class DrawRet;
class EffectContainer;
class FoundationView;
class GameOverRet;
class HintRet;
class MoveRet;
class StartRet;
class StockView;
class TableauView;
class UndoRet;
class WinAnimationContainer;
struct UndoMove;

// The table view ("GamePanel"): shows the hand, turns the player's touches into one pending input
// per frame, and plays the card animations that carry the rules engine's results onto the screen.
// The game states drive it through its game-view interface and never look inside.
class GameView : public platform::GComponent, public IGameView {
public:
    GameView();
    ~GameView() override;

    // Once, when the play page is built.
    void InitUI();
    void InitUserInput();

    void Tick() override;
    void TickAnimation() override;
    void Clear() override;
    void Init(const StartRet& startRet) override;
    bool IsNewGameAniComplete() const override;
    void DoMoveRet(const MoveRet& moveRet) override;
    void BadClick(const BoardPosition& from) override;
    void BadMove(const BoardPosition& from) override;
    void DoDrawRet(const DrawRet& drawRet) override;
    void Undo(const UndoRet& undoRet) override;
    void ShowHint(const HintRet& hintRet) override;
    bool HasMoveAni() const override;
    void PlayAutoComplete(const GameOverRet& gameOverRet) override;
    bool IsPlayingWinAni() const override;
    bool IsInWinActorAni() const override;
    bool IsWinAniComplete() const override;
    void OnEnterWinAni() override;
    void OnExitWinAni() override;

    bool IsPlayingNewGameAni() const;
    bool IsTableIndexPlayingAni(int column) const;
    bool IsFoundationIndexPlayingAni(int index) const;

    // Settings and layout, from the play page.
    void SetShowCardCount(bool show);
    void SetStyle(Managers::UI::Dialogs::Style::StyleMode style);
    void RefreshCardPosition();
    void DeviceOrientationCallback();
    std::string GetPageName() const;
    void PlayActorAniDebug(int index);

    FoundationView* GetFoundationView() const { return _foundationView.get(); }
    StockView* GetStockView() const { return _stockView.get(); }
    TableauView* GetTableauView() const { return _tableauView.get(); }
    AnimationManager* GetAnimationManager() const { return _aniMgr.get(); }

private:
    // Built from the package and set up by InitUI; without a table every call does nothing.
    bool HasTable() const { return _aniMgr != nullptr; }

    // Input side.
    bool CardTick(const std::shared_ptr<CardView>& view, const BoardPosition& position);
    // A touch on this card must wait: a flight into its column, the deal or the auto-complete runs.
    bool IsTouchHeldBack(const BoardPosition& position) const;
    void ReleaseHeldBackCard(CardView& view, const BoardPosition& position);
    void StockCardTick();
    void OnDrag(const BoardPosition& position, platform::Vec2 startPos, platform::Vec2 movePos);
    void OnDragStart(const BoardPosition& position, platform::Vec2 startPos);
    std::shared_ptr<DragAniData> CreateDragAniData(const BoardPosition& position, platform::Vec2 startPos);
    std::optional<BoardPosition> FindDropTarget(const BoardPosition& position) const;

    // Result side.
    CardViewList GetCardView(const BoardPosition& pos) const;
    platform::Vec2 GetTargetPos(const BoardPosition& pos) const;
    std::shared_ptr<platform::GComponent> GetTargetParent(const BoardPosition& pos) const;
    void PlayStartAni();
    std::shared_ptr<MoveAniData> CreateMoveAniData(const CardViewList& cards, const BoardPosition& from,
                                                   const BoardPosition& to) const;
    void Move(const MoveRet& ret);
    void CheckFundamentalDrag(const BoardPosition& to);
    void DoMove(const CardViewList& cards, const BoardPosition& from, const BoardPosition& to);
    void DrawMove(const BoardPosition& from, const BoardPosition& to);
    void Flip(int column, int sort, bool up);
    void MoveBack(const BoardPosition& from);
    void UndoMove(const ::UndoMove& undoMove);
    void ShowDrawHint(const HintRet& hintRet);
    void ShowMoveHint(const HintRet& hintRet);
    void CloseHint();
    void SubStockCount();
    std::vector<platform::Vec2> FoundationGlobalPositions() const;

    // Layout: the cards at home in their piles move at once, those in the air once they have landed.
    void RequestRelayout();
    void ApplyRelayout();
    // The auto-completed cards that have landed, on their foundation slots.
    void PlaceWonCards();

    Utils::STimer _timer;
    std::shared_ptr<FoundationView> _foundationView;
    std::shared_ptr<StockView> _stockView;
    std::shared_ptr<TableauView> _tableauView;
    std::unique_ptr<EffectContainer> _effectContainer;
    std::shared_ptr<WinAnimationContainer> _winAnimationContainer;
    std::shared_ptr<platform::GComponent> _effectCom;
    // Each auto-completed card and its foundation: the piles' lists keep them where they were.
    std::vector<std::pair<std::weak_ptr<CardView>, int>> _wonCards;
    CardViewList _hintCardViews;
    std::shared_ptr<AniNode> _hintAniNode;
    std::unique_ptr<AnimationManager> _aniMgr;
    std::shared_ptr<platform::GComponent> _aniCom;
    bool _isInComplete = false;
    bool isClickEmpty = false;
    bool _needRelayout = false;
    int _emptyClickToken = 0;
};
