#pragma once

#include <memory>

#include "core/utils/Multicast.h"
#include "platform/gui/GComponent.h"

namespace platform {
class Controller;
class GButton;
class GList;
}  // namespace platform

namespace Managers::UI::Dialogs::Settings {

class SettingsPanel;
class StatisticsInfoUI;

// The statistics sub-page of the settings screen: the figures of draw 1 and draw 3 side by side,
// one of them in view, switched by the draw tab.
class StatisticsPanel : public platform::GComponent {
public:
    ~StatisticsPanel() override;

    // Places the two panels for DrawInfo: at once when isInit, else sliding.
    void RefreshUI(bool isInit);

    // The draw mode in view, kept for the whole run (not saved): 1 or 3.
    static inline int DrawInfo = 1;

    std::weak_ptr<SettingsPanel> panel;
    std::shared_ptr<platform::GList> listView;
    std::shared_ptr<StatisticsInfoUI> infoUIDraw1, infoUIDraw3;
    float initX = 0;
    std::shared_ptr<platform::GComponent> tapSettingDrawCard;
    std::shared_ptr<platform::GButton> button_Draw1, button_Draw3;
    platform::Controller* tapController = nullptr;
    platform::Controller* tapDrawController = nullptr;
    std::shared_ptr<platform::GButton> button_Back;
    std::shared_ptr<platform::GObject> bannerTarget;

protected:
    void OnConstruct() override;

private:
    void OnDrawClick();

    ::Utils::Multicast<>::Token orientationChange;
};

}  // namespace Managers::UI::Dialogs::Settings
