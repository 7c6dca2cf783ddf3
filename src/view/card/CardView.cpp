/*
 * Shows one playing card and turns the touches on it into states for others to read. InitUI looks
 * up children and transitions, then Init stores the card, picks its art, shows a face and hooks
 * the touch handlers. That order matters, as the later steps use what InitUI found; a part that
 * was not found is skipped. The handlers move _touchState through a gesture and leave its outcome
 * in CardState, which within this class only Clear puts back to Idle.
 */
#include "view/card/CardView.h"

#include <cmath>

#include "core/data/SettingDataManger.h"
#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "game/deal/GameUIConst.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GLoader.h"
#include "platform/gui/Transition.h"
#include "platform/json/TextFormat.h"

using Managers::UI::Dialogs::Style::StyleConfig;
using Managers::UI::Dialogs::Style::StyleMode;

namespace {

StyleMode CurrentStyle() {
    const auto& settings = SettingDataManger::Instance();
    return settings.GlobalSaveData ? static_cast<StyleMode>(settings.Style()) : StyleMode::Base;
}

float Distance(platform::Vec2 a, platform::Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void CardView::InitUI() {
    icon_front = FindChild<platform::GLoader>("icon_front");
    icon_bg = FindChild<platform::GLoader>("icon_bg");
    icon_light = FindChild<platform::GLoader>("icon_light");
    loop = GetTransition("loop");
    come = GetTransition("come");
    out = GetTransition("out");
    idle_front = GetTransition("idle_front");
    idle_close = GetTransition("idle_close");
    IsShowLight = GetController("IsShowLight");
    // The light's resting place is recorded once per view. Hints stretch the light, so recording
    // it again on a later InitUI could take a stretched height for the normal one.
    if (!isFirstInit && icon_light) {
        LightInitY = icon_light->Y();
        LightHeight = icon_light->Height();
        isFirstInit = true;
    }
}

void CardView::Init(PokerCard card, bool isShowFront) {
    _pokerCard = card;
    // SetStyle builds the front image's address from _pokerCard, so the card has to be stored
    // first.
    SetStyle(CurrentStyle());
    SetFront(isShowFront);
    InitListener();
}

void CardView::InitListener() {
    // Init runs again on each reuse while the listeners stay attached; without this flag a reused
    // view would handle each touch several times.
    if (listenersHooked_) return;
    listenersHooked_ = true;
    GObject::OnTouchBegin().Add([this](platform::EventContext& context) { OnTouchBegin(context); });
    GObject::OnTouchMove().Add([this](platform::EventContext& context) { OnTouchMove(context); });
    GObject::OnTouchEnd().Add([this](platform::EventContext& context) { OnTouchEnd(context); });
}

void CardView::SetStyle(StyleMode style) {
    if (icon_bg) icon_bg->SetUrl(StyleConfig::Get(StyleConfig::PokerBackSuitDictionary, style));
    if (icon_front)
        icon_front->SetUrl(platform::Format(StyleConfig::Get(StyleConfig::PokerSuitDictionary, style),
                                            SuitName(_pokerCard.Suit), static_cast<int>(_pokerCard.Rank)));
}

void CardView::SetFront(bool isFront) {
    if (auto* font = GetController("IsShowFont")) font->SetSelectedPage(isFront ? "True" : "False");
    if (auto* idle = isFront ? idle_front : idle_close) idle->Play();
}

void CardView::PlayShakeTans(std::function<void()> call) {
    // With no transition to wait for, the callback runs at once, so a caller that chains on it
    // still goes on.
    if (!loop) {
        if (call) call();
        return;
    }
    loop->Stop(true, true);
    loop->Play(std::move(call));
}

void CardView::StopShakeTrans(bool complete, bool call) {
    if (loop) loop->Stop(complete, call);
}

void CardView::PlayFlipTans(bool state, std::function<void()> complete) {
    // A flip still running jumps to its end without its callback. The replaced flip's `complete`
    // is therefore dropped, and so is the SetFront(true) of a face-up flip.
    StopFlipAni();
    // Turning up shows the front only after `come` has ended; turning down shows the back before
    // `out` starts.
    if (state) {
        auto done = [this, complete = std::move(complete)] {
            SetFront(true);
            if (complete) complete();
        };
        if (come)
            come->Play(std::move(done));
        else
            done();
    } else {
        SetFront(false);
        if (out)
            out->Play(std::move(complete));
        else if (complete)
            complete();
    }
}

void CardView::StopFlipAni() {
    if (come && come->Playing()) come->Stop(true, false);
    if (out && out->Playing()) out->Stop(true, false);
}

void CardView::Clear() {
    CardState = ECardState::Idle;
    _touchState = ETouchState::Idle;
    // Unlike a flip, a running shake does get its callback here, and that callback already sees
    // both states as Idle.
    if (loop && loop->Playing()) loop->Stop(true, true);
    StopFlipAni();
}

void CardView::ShortHighlight() {
    if (IsShowLight) IsShowLight->SetSelectedPage("True");
    auto delay = Utils::TW::Delay(0.5f);
    // A weak pointer keeps this callback from prolonging the view's life. The disposed check is
    // separate, because a disposed view can still be referenced elsewhere.
    std::weak_ptr<platform::GObject> weak = weak_from_this();
    auto tween = Utils::TW::RunTween(Utils::GObjectTweenTarget::Of(shared_from_this()), delay);
    if (tween)
        tween->OnComplete([weak] {
            auto self = weak.lock();
            if (!self || self->IsDisposed()) return;
            if (auto* light = static_cast<CardView&>(*self).IsShowLight) light->SetSelectedPage("False");
        });
}

void CardView::ShowCardHint() {
    if (icon_light) {
        icon_light->SetY(LightInitY);
        icon_light->SetHeight(LightHeight);
    }
    if (IsShowLight) IsShowLight->SetSelectedPage("True");
}

// `disArea` is the whole extra height, not a step per card. With LightHeight 200 and disArea 90,
// four cards give 290, while a single card gives 200 whatever disArea is.
void CardView::ShowCardHint(float disArea, int cardCount) {
    if (IsShowLight) IsShowLight->SetSelectedPage("True");
    if (!icon_light) return;
    icon_light->SetHeight(cardCount == 1 ? LightHeight : LightHeight + disArea);
    icon_light->SetY(LightInitY);
}

// ShortHighlight switches the light on without setting its size, so it relies on the height being
// put back here.
void CardView::HideCardHint() {
    if (icon_light) {
        icon_light->SetY(LightInitY);
        icon_light->SetHeight(LightHeight);
    }
    if (IsShowLight) IsShowLight->SetSelectedPage("False");
}

void CardView::OnTouchBegin(platform::EventContext& context) {
    // Capturing keeps the moves and the release coming to this card after the finger has left it.
    context.CaptureTouch();
    _touchState = ETouchState::Wait;
    StartPos = context.Position();
}

void CardView::OnTouchMove(platform::EventContext& context) {
    // Only a touch that began on this card moves it; a finger sliding in from elsewhere does not.
    if (_touchState == ETouchState::Idle) return;
    const platform::Vec2 point = context.Position();
    // Measured in a straight line from where the touch began, so a shift of (3, 4) counts as 5.
    // Once dragging, coming back inside this radius does not undo the drag; MovePos just keeps its
    // last point outside.
    if (Distance(StartPos, point) < GameUIConst::DRAG_OFFSET) return;
    CardState = ECardState::Dragging;
    _touchState = ETouchState::Dragging;
    MovePos = point;
}

// A release after a drag records EndPos, while a click leaves EndPos as it was. If Clear ran
// during the touch, neither branch applies and CardState stays Idle.
void CardView::OnTouchEnd(platform::EventContext& context) {
    if (_touchState == ETouchState::Dragging) {
        EndPos = context.Position();
        CardState = ECardState::Dragged;
    } else if (_touchState == ETouchState::Wait) {
        CardState = ECardState::Clicked;
    }
    _touchState = ETouchState::Idle;
}
