#pragma once

#include <memory>

#include "core/utils/Multicast.h"
#include "ui/utils/DialogX.h"

namespace platform {
class GButton;
class Transition;
}  // namespace platform

namespace Managers::UI::Dialogs::Settings {

class StatisticsPanel;
namespace Module {
class Setting_Exterior;
class Setting_Information;
class Setting_Perferences;
class Setting_VisualStyle;
}  // namespace Module

// The settings screen: a list of four setting modules and the statistics sub-page that slides in
// over it. Closing it raises SettingEvent.PageClose, on which the play page resumes the hand.
class SettingsPanel : public Utils::DialogX<SettingsPanel> {
public:
    void EnterStastisitics();
    void ExitStastisitics();

    std::shared_ptr<StatisticsPanel> stastisiticsPanel;
    std::shared_ptr<platform::GComponent> setting_list;
    std::shared_ptr<Module::Setting_Exterior> exterior;
    std::shared_ptr<Module::Setting_Perferences> perferences;
    std::shared_ptr<Module::Setting_Information> information;
    std::shared_ptr<Module::Setting_VisualStyle> visualStyle;
    std::shared_ptr<platform::GButton> button_Back;
    platform::Transition* enterStastisitics = nullptr;
    platform::Transition* exitStastisitics = nullptr;
    platform::Transition* transition_Come = nullptr;
    platform::Transition* transition_Out = nullptr;
    std::shared_ptr<platform::GObject> bannerTarget;

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;
    // Plays "out" and disposes the dialog when it ends.
    void OnCloseAnimationFinish() override;

private:
    ::Utils::Multicast<>::Token orientationChange;
};

}  // namespace Managers::UI::Dialogs::Settings
