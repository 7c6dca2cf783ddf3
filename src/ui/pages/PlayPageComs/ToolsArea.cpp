/*
 * Binds the buttons, controllers and transitions of the play page's tool bar and switches them as
 * the table and the Journey change. OnConstruct looks the parts up once; the setters then act on
 * what was found and pass over what was not. The two fades share inView, which makes them
 * alternate. The Journey and replay buttons are set at construction and again when the Journey's
 * callback list fires.
 */
#include "ui/pages/PlayPageComs/ToolsArea.h"

#include "journey/JourneyManager.h"
#include "platform/gui/Controller.h"
#include "platform/gui/Transition.h"

namespace Managers::UI::Pages::PlayPageComs {

using Modules::Journey::JourneyManager;

void ToolsArea::OnConstruct() {
    icon_toolsBg = FindChild<platform::GLoader>("Loader_Background");
    button_Settings = FindChild<platform::GButton>("Button_Settings");
    button_Replay = FindChild<platform::GButton>("Button_Replay");
    button_Journey = FindChild<platform::GButton>("Button_Journey");
    button_Game = FindChild<platform::GButton>("Button_Game");
    button_Hint = FindChild<platform::GButton>("Button_Hint");
    button_Undo = FindChild<platform::GButton>("Button_Undo");
    controller = GetController("IsLefthanded");
    undoController = button_Undo ? button_Undo->GetController("IsEnoughGrey") : nullptr;
    transition_Come = GetTransition("come");
    transition_Out = GetTransition("out");

    // Draws the present Journey state without waiting for an event, so it must follow the button
    // lookups above.
    JourneyActivityChangeCallback();
    // The bar is made in the construction of its own object, so it is reached weakly from the
    // Journey's callback list, which outlives it.
    journeyActivityChange = JourneyManager::journeyActivityChangeCallback.Add(
        [weak = std::weak_ptr<ToolsArea>(std::static_pointer_cast<ToolsArea>(shared_from_this()))] {
            if (auto self = weak.lock()) self->JourneyActivityChangeCallback();
        });
}

void ToolsArea::SetLeftHand(bool leftHanded) {
    if (controller) controller->SetSelectedPage(leftHanded ? "Left" : "Right");
}

void ToolsArea::SetUndoEnable(bool hasUndo) {
    if (undoController) undoController->SetSelectedPage(hasUndo ? "White" : "Grey");
}

void ToolsArea::PlayFadeIn() {
    // inView starts true, so a first PlayFadeIn does nothing until a PlayFadeOut has run.
    if (inView) return;
    inView = true;
    if (transition_Out) transition_Out->Stop();
    if (transition_Come) transition_Come->Play();
}

void ToolsArea::PlayFadeOut() {
    if (!inView) return;
    inView = false;
    // The opposite transition is stopped first, or both would drive the bar at once.
    if (transition_Come) transition_Come->Stop();
    if (transition_Out) transition_Out->Play();
}

void ToolsArea::JourneyActivityChangeCallback() {
    const bool enabled = JourneyManager::enableJourney;
    if (button_Journey) {
        button_Journey->SetGrayed(JourneyManager::journeyData.currentActivityId == 0);
        button_Journey->SetVisible(enabled);
    }
    if (button_Replay) button_Replay->SetVisible(!enabled);
}

}  // namespace Managers::UI::Pages::PlayPageComs
