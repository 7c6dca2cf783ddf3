/*
 * Lets the player switch the draw mode of the game settings and opens the style dialog or the
 * statistics page. OnConstruct wires the buttons and ends with RefreshUI, which shows the stored
 * mode on the tab. A tap on the tab goes through OnDrawClick, which plays a transition and stores
 * the other mode. This mode lives in the settings and is separate from the one the statistics page
 * has in view.
 */
#include "ui/dialogs/settings/module/Setting_Exterior.h"

#include "core/audio/SAudioManager.h"
#include "core/data/SettingDataManger.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GButton.h"
#include "platform/gui/Transition.h"
#include "services/track/TrackGameCommon.h"
#include "ui/dialogs/settings/SettingsPanel.h"
#include "ui/dialogs/style/StylePanel.h"

namespace Managers::UI::Dialogs::Settings::Module {

using SDK::Track::GameTrack::TrackGameCommon;

void Setting_Exterior::OnConstruct() {
    tabDrawCard = FindChild<platform::GComponent>("TabDrawCard");
    if (tabDrawCard) {
        button_Draw1 = tabDrawCard->FindChild<platform::GButton>("Button_Draw1");
        button_Draw3 = tabDrawCard->FindChild<platform::GButton>("Button_Draw3");
        drawController = tabDrawCard->GetController("Draw");
    }
    button_Style = FindChild<platform::GButton>("Button_Style");
    button_Statistics = FindChild<platform::GButton>("Button_Statistics");

    // One handler serves both buttons: a tap on either switches to the other mode.
    const auto onDraw = [this] { OnDrawClick(); };
    if (button_Draw1) button_Draw1->OnClick().Add(onDraw);
    if (button_Draw3) button_Draw3->OnClick().Add(onDraw);
    if (button_Style) {
        button_Style->OnClick().Add([] {
            TrackGameCommon::LoadButtonClick(TrackGameCommon::button_setting_style);
            Style::StylePanel::OpenDialog();
            SAudioManager::PlaySound("sound_button");
        });
    }
    if (button_Statistics) {
        button_Statistics->OnClick().Add([this] {
            TrackGameCommon::LoadButtonClick(TrackGameCommon::button_setting_stastiditics);
            // The owner is looked up at the click, because it is set from outside after this
            // component is built. With no owner the click is still tracked, but no page opens.
            if (auto owner = settings.lock()) owner->EnterStastisitics();
        });
    }
    RefreshUI();
}

void Setting_Exterior::RefreshUI() {
    const auto& settingData = SettingDataManger::Instance();
    // Without a settings record there is no mode to show, so the tab keeps the page it has.
    if (drawController && settingData.GlobalSaveData)
        drawController->SetSelectedPage(settingData.DrawNum() == 1 ? "Draw1" : "Draw3");
}

void Setting_Exterior::OnDrawClick() {
    auto& settingData = SettingDataManger::Instance();
    if (!settingData.GlobalSaveData) return;
    // The old mode is read once, before the setter changes it, because the transition, the new
    // value and the tracking id all depend on it. From mode 1 this plays "come", stores 3 and
    // reports the draw 3 button; from mode 3 it plays "back", stores 1 and reports draw 1.
    const bool wasOne = settingData.DrawNum() == 1;
    if (tabDrawCard) {
        // The change is shown by the transition here, while RefreshUI sets the controller page
        // directly. A missing transition does not stop the mode from being stored.
        if (auto* transition = tabDrawCard->GetTransition(wasOne ? "come" : "back")) transition->Play();
    }
    settingData.DrawNum(wasOne ? 3 : 1);
    TrackGameCommon::LoadButtonClick(wasOne ? TrackGameCommon::button_setting_draw3
                                            : TrackGameCommon::button_setting_draw1);
}

}  // namespace Managers::UI::Dialogs::Settings::Module
