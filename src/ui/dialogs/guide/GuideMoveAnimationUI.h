#pragma once

#include <memory>

#include "platform/gui/GComponent.h"
#include "platform/tween/Tween.h"

namespace platform {
class Controller;
class Transition;
}  // namespace platform

namespace Managers::UI::Dialogs::Guide {

// The guide's looping demonstration of a move or a flip (steps 3 to 6): each run is replayed
// from the start 1.5 s after it began, and then 1.5 s after each run ends.
class GuideMoveAnimationUI : public platform::GComponent {
public:
    ~GuideMoveAnimationUI() override;

    // Picks the demonstration of the step for the orientation and handedness of now; steps
    // other than 3 to 6 leave it as it is.
    void EnterStep(int step);

    platform::Controller* pokerController = nullptr;
    platform::Controller* frontController = nullptr;
    platform::Transition *step3_VerticalMovePoker6 = nullptr, *step3_HorizontalMovePoker6 = nullptr;
    platform::Transition *step4_VerticalMovePokerK = nullptr, *step4_HorizontalMovePokerK = nullptr;
    platform::Transition *step5_FilpPoker_VerticalLeft = nullptr, *step5_FilpPoker_VerticalRight = nullptr,
                         *step5_FilpPoker_HorizontalLeft = nullptr, *step5_FilpPoker_HorizontalRight = nullptr;
    platform::Transition *step6_UsingMove8_VerticalRight = nullptr, *step6_UsingMove8_HorizontalRight = nullptr,
                         *step6_UsingMove8_VerticalLeft = nullptr, *step6_UsingMove8_HorizontalLeft = nullptr;
    platform::Transition* lastStep = nullptr;
    std::shared_ptr<platform::Tween> lastTween;

protected:
    void OnConstruct() override;
    void DisposeContent() override;

private:
    void Play(platform::Transition* transition);
    void StartDelay();
    void Replay();
};

}  // namespace Managers::UI::Dialogs::Guide
