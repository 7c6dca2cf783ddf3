#pragma once

#include <memory>

#include "core/utils/Multicast.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GLoader.h"

namespace platform {
class Controller;
class Transition;
}  // namespace platform

namespace Managers::UI::Pages::PlayPageComs {

// The tool bar ("ToolsArea"): settings, replay or Journey, new game, hint and undo. The play page
// hooks the buttons' clicks.
class ToolsArea : public platform::GComponent {
public:
    bool InView() const { return inView; }

    void SetLeftHand(bool leftHanded);
    void SetUndoEnable(bool hasUndo);
    // Each plays only when the bar is not already where it goes.
    void PlayFadeIn();
    void PlayFadeOut();
    // Greys the Journey button without a current activity, and shows it instead of the replay
    // button while the Journey is on.
    void JourneyActivityChangeCallback();

    std::shared_ptr<platform::GLoader> icon_toolsBg;
    std::shared_ptr<platform::GButton> button_Settings;
    std::shared_ptr<platform::GButton> button_Replay;
    std::shared_ptr<platform::GButton> button_Journey;
    std::shared_ptr<platform::GButton> button_Game;
    std::shared_ptr<platform::GButton> button_Hint;
    std::shared_ptr<platform::GButton> button_Undo;
    platform::Controller* controller = nullptr;
    platform::Controller* undoController = nullptr;
    platform::Transition* transition_Come = nullptr;
    platform::Transition* transition_Out = nullptr;

protected:
    void OnConstruct() override;

private:
    bool inView = true;
    ::Utils::Multicast<>::Token journeyActivityChange;
};

}  // namespace Managers::UI::Pages::PlayPageComs
