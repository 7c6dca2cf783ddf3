#pragma once

#include <functional>

#include "core/utils/Multicast.h"
#include "ui/utils/DialogX.h"

namespace platform {
class Controller;
}

namespace Managers::UI::Dialogs {

// The opener's actions of the no-more-moves dialog.
struct PlayAnotherDialogArgs {
    // The hand was a Journey challenge.
    bool IsCondition = false;
    std::function<void()> OnNewGameClick;
    std::function<void()> OnGoBackClick;

    static const PlayAnotherDialogArgs Default;
};
inline const PlayAnotherDialogArgs PlayAnotherDialogArgs::Default{};

// The no-more-moves dialog: a new hand (the challenge again in a Journey hand), or back to the hand.
class PlayAnotherDialogRebuild : public Utils::DialogX<PlayAnotherDialogRebuild> {
protected:
    void InitData(const Utils::DialogArgs& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;

private:
    void DeviceOrientationCallback();
    void OnNewGameClick();
    void OnGoBackClick();

    PlayAnotherDialogArgs arg = PlayAnotherDialogArgs::Default;
    platform::Controller* adapterController = nullptr;
    ::Utils::Multicast<>::Token orientationChange;
};

}  // namespace Managers::UI::Dialogs
