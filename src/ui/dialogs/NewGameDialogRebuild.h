#pragma once

#include <functional>

#include "core/utils/Multicast.h"
#include "ui/utils/DialogX.h"

namespace platform {
class Controller;
class Transition;
}  // namespace platform

namespace Managers::UI::Dialogs {

// The opener's actions of the new-game dialog.
struct NewGameArgs {
    std::function<void()> OnNewGameClick;
    std::function<void()> OnResumeClick;
    std::function<void()> OnCancelClick;

    static const NewGameArgs Default;
};
inline const NewGameArgs NewGameArgs::Default{};

// The new-game dialog: a new deal, the same deal again, or back to the hand, with the draw-1/draw-3
// switch. Full screen; its background cancels. It plays its closing transition before it goes, so its
// leaving steps run about 0.4 s after the button.
class NewGameDialogRebuild : public Utils::DialogX<NewGameDialogRebuild> {
protected:
    bool useContentAnimation() const override { return _useContentAnimation; }
    void InitData(const Utils::DialogArgs& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;
    void OnCloseAnimationFinish() override;

private:
    void DeviceOrientationCallback();
    void OnNewGameClick();
    void OnReplayClick();
    void OnCancelClick();
    void OnDrawSwitchClick();

    NewGameArgs args = NewGameArgs::Default;
    bool _useContentAnimation = true;
    std::shared_ptr<platform::GComponent> tabDrawCard;
    platform::Controller* drawController = nullptr;
    platform::Controller* adapterController = nullptr;
    ::Utils::Multicast<>::Token orientationChange;
};

}  // namespace Managers::UI::Dialogs
