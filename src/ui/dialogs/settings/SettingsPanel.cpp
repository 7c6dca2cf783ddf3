/*
 * Shows the settings modules and switches to and from the statistics page inside the same dialog.
 * OnEnter finds the parts, hands the exterior module and the statistics page a pointer back to
 * this panel, and plays the opening transition. EnterStastisitics and ExitStastisitics toggle the
 * sub-page and report the page change. On closing, OnExit drops the orientation subscription and
 * raises the close event, while OnCloseAnimationFinish holds back disposal until the out
 * transition ends.
 */
#include "ui/dialogs/settings/SettingsPanel.h"

#include <string>

#include "core/base/BaseMaster.h"
#include "core/event/EventBus.h"
#include "core/event/SettingEvent.h"
#include "core/res/UIPackageNames.h"
#include "platform/engine/Log.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GList.h"
#include "platform/gui/ScrollPane.h"
#include "platform/gui/Transition.h"
#include "services/track/TrackGameCommon.h"
#include "ui/dialogs/debug/TestDialog.h"
#include "ui/dialogs/settings/StatisticsPanel.h"
#include "ui/dialogs/settings/module/Setting_Exterior.h"
#include "ui/dialogs/settings/module/Setting_Information.h"
#include "ui/dialogs/settings/module/Setting_Perferences.h"
#include "ui/dialogs/settings/module/Setting_VisualStyle.h"
#include "ui/utils/BannerTarget.h"

namespace Managers::UI::Dialogs::Settings {

using SDK::Track::GameTrack::TrackGameCommon;
using ::Utils::DeviceOrientationChecker;

namespace {

const std::string& kSettingPage = TrackGameCommon::main_setting;
const std::string& kStatisticsPage = TrackGameCommon::setting_statistics;
constexpr float kListDecelerationRate = 0.2f;

// A missing transition is logged and comes back as null; the callers test for that before playing.
platform::Transition* TransitionOf(const std::shared_ptr<platform::GComponent>& content, const char* name) {
    auto* transition = content ? content->GetTransition(name) : nullptr;
    if (content && !transition)
        platform::Log::Error(std::string("SettingsPanel: ") + content->ResourceURL() + " has no transition " + name);
    return transition;
}

}  // namespace

void SettingsPanel::OnInit() { SetContentWith(UIPackageNames::Package_Settings, "SettingsPanel", FixMode::Full); }

void SettingsPanel::OnEnter() {
    stastisiticsPanel = FindContentChild<StatisticsPanel>("StastisiticsPanel");
    if (auto list = FindContentChild<platform::GList>("ListView_Setting")) {
        if (auto* scroll = list->GetScrollPane()) scroll->SetDecelerationRate(kListDecelerationRate);
        // The modules sit in the first child of ListView_Setting. If that child is no component,
        // the cast gives null and the module lookups below are skipped.
        setting_list = std::dynamic_pointer_cast<platform::GComponent>(list->GetChildAt(0));
        if (!setting_list) platform::Log::Error("SettingsPanel: ListView_Setting holds no module list");
    }
    if (setting_list) {
        exterior = setting_list->FindChild<Module::Setting_Exterior>("Setting_Exterior");
        perferences = setting_list->FindChild<Module::Setting_Perferences>("Setting_Perferences");
        information = setting_list->FindChild<Module::Setting_Information>("Setting_Information");
        visualStyle = setting_list->FindChild<Module::Setting_VisualStyle>("Setting_VisualStyle");
    }
    button_Back = FindContentChild<platform::GButton>("Button_Back");
    enterStastisitics = TransitionOf(contentPane(), "EnterStastisitics");
    exitStastisitics = TransitionOf(contentPane(), "ExitStastisitics");
    transition_Come = TransitionOf(contentPane(), "come");
    transition_Out = TransitionOf(contentPane(), "out");
    bannerTarget = FindContentChild<platform::GObject>("BannerTarget");

    // shared_from_this needs the panel to be owned by a shared_ptr already, so this cannot move
    // into a constructor.
    const auto self = std::static_pointer_cast<SettingsPanel>(shared_from_this());
    if (exterior) exterior->settings = self;
    if (stastisiticsPanel) stastisiticsPanel->panel = self;

    if (transition_Come) transition_Come->Play();
    // Hidden until EnterStastisitics shows it.
    if (stastisiticsPanel) stastisiticsPanel->SetVisible(false);
    Utils::FitBannerTarget(bannerTarget.get());
    if (auto* checker = DeviceOrientationChecker::Instance)
        orientationChange = checker->OnChangeAdapter.Add([this] { Utils::FitBannerTarget(bannerTarget.get()); });
}

void SettingsPanel::OnExit() {
    // The handler captures a raw this, so the subscription must not outlast the panel.
    orientationChange.Reset();
    EventBus<SettingEvent>::Raise(SettingEvent::PageClose());
}

void SettingsPanel::InitTouchListener() {
    AddButtonClick(button_Back, [this] {
        TrackGameCommon::LoadButtonClick(TrackGameCommon::button_setting_back);
        Close();
    });
    if (auto testButton = FindContentChild<platform::GObject>("Button_TestDialog")) {
        // Outside debug the button is hidden and also gets no handler.
        testButton->SetVisible(BaseMaster::IsDebug);
        if (BaseMaster::IsDebug) AddButtonClick(testButton, [] { ::Utils::DebugTool::TestDialog::OpenDialog(); });
    }
}

void SettingsPanel::OnCloseAnimationFinish() {
    // Without an out transition there is no end callback to dispose the panel, so the base class
    // finishes the close.
    if (!transition_Out) {
        Utils::Dialog::OnCloseAnimationFinish();
        return;
    }
    // The panel may be gone or already disposed when the transition ends; the weak pointer covers
    // the first case and IsDisposed the second, so disposal is not run twice.
    transition_Out->Play(
        [weak = std::weak_ptr<SettingsPanel>(std::static_pointer_cast<SettingsPanel>(shared_from_this()))] {
            if (auto self = weak.lock(); self && !self->IsDisposed()) self->Dispose();
        });
}

void SettingsPanel::EnterStastisitics() {
    if (stastisiticsPanel) {
        // The page is shown and refreshed before the transition starts, so it does not come in
        // with old figures.
        stastisiticsPanel->SetVisible(true);
        stastisiticsPanel->RefreshUI(true);
    }
    if (enterStastisitics) enterStastisitics->Play();
    // Going in, the new page's show is reported before the old page's close; coming back,
    // ExitStastisitics reports the close first.
    TrackGameCommon::LoadPageShow(kStatisticsPage, kSettingPage);
    TrackGameCommon::LoadPageClose(kSettingPage, kStatisticsPage);
}

void SettingsPanel::ExitStastisitics() {
    if (stastisiticsPanel) stastisiticsPanel->SetVisible(false);
    if (exitStastisitics) exitStastisitics->Play();
    TrackGameCommon::LoadPageClose(kStatisticsPage, kSettingPage);
    TrackGameCommon::LoadPageShow(kSettingPage, kStatisticsPage);
}

}  // namespace Managers::UI::Dialogs::Settings
