/*
 * Puts the goal text into the banner and animates its entrance. The text and transitions are
 * looked up at construction, and code that uses them skips whatever was not found. The entrance
 * parks the banner unseen at mid-page, waits, then fades it in and slides it to a remembered y.
 */
#include "ui/pages/PlayPageComs/ConditionArea.h"

#include "core/audio/SAudioManager.h"
#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "platform/gui/Transition.h"
#include "platform/gui/UITween.h"

namespace Managers::UI::Pages::PlayPageComs {

void ConditionArea::OnConstruct() {
    conditionText = FindChild<platform::GTextField>("conditionText");
    transition_Complete = GetTransition("complete");
    transition_Come = GetTransition("come");
}

void ConditionArea::SetConditionValue(const std::optional<std::string>& conditionValue, bool onlyValueChange) {
    if (!conditionValue) return;
    if (!onlyValueChange) {
        SAudioManager::PlayUISound("ConditionChange");
        if (transition_Complete) transition_Complete->Play();
    }
    if (conditionText) conditionText->SetText(*conditionValue);
}

void ConditionArea::InitConditionValue(const std::optional<std::string>& conditionValue) {
    if (conditionValue && conditionText) conditionText->SetText(*conditionValue);
}

void ConditionArea::PlayShowAnimation() {
    // Taken once, since a replay may start while y is still between the middle and the resting
    // place. A y of 0 counts as not taken yet.
    if (defaultPositionY == 0) defaultPositionY = Y();
    const float parentHeight = Parent() ? Parent()->Height() : 0;
    // With a parent height of 1000 and an own height of 200, y becomes 400.
    SetY(parentHeight * 0.5f - Height() * 0.5f);
    SetAlpha(0);
    SAudioManager::PlayUISound("ConditionShow");

    auto self = shared_from_this();
    auto delay = ::Utils::TW::RunTween(::Utils::GObjectTweenTarget::Of(self), ::Utils::TW::Delay(0.75f));
    if (!delay) return;
    // The weak pointer lets the banner go away during the wait. The move starts as the fade ends
    // and finishes 0.967 s after the wait.
    delay->OnComplete([weak = std::weak_ptr<platform::GObject>(self), restY = defaultPositionY] {
        auto banner = weak.lock();
        if (!banner || banner->IsDisposed()) return;
        banner->TweenFade(1, 0.3f);
        banner->TweenMoveY(restY, 0.667f)->SetDelay(0.3f).SetEase(platform::Ease::InOutQuad);
    });
}

}  // namespace Managers::UI::Pages::PlayPageComs
