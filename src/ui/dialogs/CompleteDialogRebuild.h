#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/utils/Multicast.h"
#include "ui/utils/DialogX.h"

namespace platform {
class Controller;
class GTextField;
}  // namespace platform

namespace Managers::UI::Dialogs {

// The figures of a won classic hand and the opener's action.
struct CompleteDialogArgs {
    int Score = 0;
    // Seconds.
    int Time = 0;
    int MoveSteps = 0;
    bool IsNewBestScore = false;
    bool IsNewBestTime = false;
    bool IsNewBestMoveSteps = false;
    std::function<void()> OnNewGameClick;

    static const CompleteDialogArgs Default;
};
inline const CompleteDialogArgs CompleteDialogArgs::Default{};

// The result of a won classic hand: score, time and moves, their new-best badges (shown after 1.5 s)
// and the beaten-players figure. Its New Game button takes taps only 2 s after opening, so that a tap
// meant for the last card does not skip the result.
class CompleteDialogRebuild : public Utils::DialogX<CompleteDialogRebuild> {
public:
    static constexpr float NewGameLockDuration = 2;
    static constexpr float NewBestDelay = 1.5f;

protected:
    bool useContentAnimation() const override { return _useContentAnimation; }
    void InitData(const Utils::DialogArgs& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;

private:
    void BindChildren();
    void RefreshUI();
    void DeviceOrientationCallback();
    void OnNewGameClick();

    CompleteDialogArgs args = CompleteDialogArgs::Default;
    bool _useContentAnimation = true;
    // The beaten-players text last shown.
    std::string range;

    std::shared_ptr<platform::GTextField> text_ScoreNumber, text_TimeNumber, text_MoveStepNumber;
    std::shared_ptr<platform::GTextField> text_Score, text_Time, text_Moves, text_Defeat;
    std::shared_ptr<platform::GObject> scoreNewBest, timeNewBest, moveNewBest;
    std::shared_ptr<platform::GObject> button_NewGame;
    platform::Controller* adapterController = nullptr;
    ::Utils::Multicast<>::Token orientationChange;
};

}  // namespace Managers::UI::Dialogs
