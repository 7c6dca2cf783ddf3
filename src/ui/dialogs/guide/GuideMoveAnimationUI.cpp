/*
 * Plays the card demonstrations of guide steps 3 to 6 in a loop. EnterStep picks a transition by
 * step, orientation and hand, and Play starts it along with a pause. When the pause ends, Replay
 * plays the transition again, and its completion starts the next pause. lastStep holds the
 * transition in the loop and lastTween the latest pause, so a new step takes over by replacing
 * both.
 */
#include "ui/dialogs/guide/GuideMoveAnimationUI.h"

#include <string>

#include "core/DeviceOrientationChecker.h"
#include "core/data/SettingDataManger.h"
#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "platform/engine/Log.h"
#include "platform/gui/Controller.h"
#include "platform/gui/Transition.h"

namespace Managers::UI::Dialogs::Guide {

using ::Utils::DeviceOrientationChecker;
using ::Utils::TW;

namespace {

constexpr float kPause = 1.5f;

}  // namespace

GuideMoveAnimationUI::~GuideMoveAnimationUI() = default;

void GuideMoveAnimationUI::OnConstruct() {
    if (auto poker = FindChild<platform::GComponent>("MoveAnimationPoker")) {
        pokerController = poker->GetController("MoveAnimtion");
        frontController = poker->GetController("IsEnoughFront");
    }
    // A missing transition is logged and stays null, which Play accepts.
    const auto bind = [this](platform::Transition*& field, const char* name) {
        field = GetTransition(name);
        if (!field) platform::Log::Error("GuideMoveAnimationUI: " + ResourceURL() + " has no transition " + name);
    };
    bind(step3_VerticalMovePoker6, "Step3_VerticalMovePoker6");
    bind(step3_HorizontalMovePoker6, "Step3_HorizontalMovePoker6");
    bind(step4_VerticalMovePokerK, "Step4_VerticalMovePokerK");
    bind(step4_HorizontalMovePokerK, "Step4_HorizontalMovePokerK");
    bind(step5_FilpPoker_VerticalLeft, "Step5_FilpPoker_VerticalLeft");
    bind(step5_FilpPoker_VerticalRight, "Step5_FilpPoker_VerticalRight");
    bind(step5_FilpPoker_HorizontalLeft, "Step5_FilpPoker_HorizontalLeft");
    bind(step5_FilpPoker_HorizontalRight, "Step5_FilpPoker_HorizontalRight");
    bind(step6_UsingMove8_VerticalRight, "Step6_UsingMove8_VerticalRight");
    bind(step6_UsingMove8_HorizontalRight, "Step6_UsingMove8_HorizontalRight");
    bind(step6_UsingMove8_VerticalLeft, "Step6_UsingMove8_VerticalLeft");
    bind(step6_UsingMove8_HorizontalLeft, "Step6_UsingMove8_HorizontalLeft");
}

void GuideMoveAnimationUI::DisposeContent() {
    // The pause is killed first so that it cannot start a replay on disposed content, and lastStep
    // is cleared because it is a raw pointer into that content.
    if (lastTween) lastTween->Kill();
    lastTween.reset();
    lastStep = nullptr;
    platform::GComponent::DisposeContent();
}

void GuideMoveAnimationUI::EnterStep(int step) {
    // Other steps return without touching a loop already running.
    if (step < 3 || step > 6) return;
    const bool vertical = DeviceOrientationChecker::IsVertical();
    const bool left = SettingDataManger::Instance().GlobalSaveData && SettingDataManger::Instance().Lefthanded();
    const auto pages = [this](const char* poker) {
        if (frontController) frontController->SetSelectedPage("True");
        if (pokerController) pokerController->SetSelectedPage(poker);
    };
    // Steps 3 and 4 differ by orientation only, steps 5 and 6 by hand as well.
    switch (step) {
    case 3:
        pages("Poker6");
        Play(vertical ? step3_VerticalMovePoker6 : step3_HorizontalMovePoker6);
        break;
    case 4:
        pages("PokerK");
        Play(vertical ? step4_VerticalMovePokerK : step4_HorizontalMovePokerK);
        break;
    case 5:
        pages("Poker8");
        Play(vertical ? (left ? step5_FilpPoker_VerticalLeft : step5_FilpPoker_VerticalRight)
                      : (left ? step5_FilpPoker_HorizontalLeft : step5_FilpPoker_HorizontalRight));
        break;
    default:
        pages("Poker8");
        Play(vertical ? (left ? step6_UsingMove8_VerticalLeft : step6_UsingMove8_VerticalRight)
                      : (left ? step6_UsingMove8_HorizontalLeft : step6_UsingMove8_HorizontalRight));
        break;
    }
}

// With a null transition the pause still starts, but Replay then returns at once and the loop
// ends.
void GuideMoveAnimationUI::Play(platform::Transition* transition) {
    if (lastStep) lastStep->Stop();
    lastStep = transition;
    if (lastStep) {
        lastStep->Stop();
        lastStep->Play();
    }
    // This first pause counts from the start of the play; later ones count from its end, in
    // Replay.
    StartDelay();
}

void GuideMoveAnimationUI::StartDelay() {
    // Leaves at most one pause pending, so quick step changes do not stack replays.
    if (lastTween) lastTween->Kill();
    lastTween = TW::RunTween(::Utils::GObjectTweenTarget::Of(shared_from_this()), TW::Delay(kPause));
    if (!lastTween) return;
    // This object holds lastTween, so a strong pointer in the tween's callback would form a cycle.
    // The object can also be alive but disposed, hence the second test.
    lastTween->OnComplete([weak = std::weak_ptr<platform::GObject>(shared_from_this())] {
        auto self = std::static_pointer_cast<GuideMoveAnimationUI>(weak.lock());
        if (self && !self->IsDisposed()) self->Replay();
    });
}

void GuideMoveAnimationUI::Replay() {
    if (!lastStep) return;
    lastStep->Stop();
    // Starting the next pause on completion is what closes the loop.
    lastStep->Play([weak = std::weak_ptr<platform::GObject>(shared_from_this())] {
        auto self = std::static_pointer_cast<GuideMoveAnimationUI>(weak.lock());
        if (self && !self->IsDisposed()) self->StartDelay();
    });
}

}  // namespace Managers::UI::Dialogs::Guide
