/*
 * Shows the statistics of one draw mode at a time by moving the draw 1 panel sideways. OnConstruct
 * finds the parts, wires the buttons and has both info panels load their figures. A draw click
 * flips the static DrawInfo and calls RefreshUI, which sets the tab page and slides the panel.
 * Leaving the page is passed on to the owning settings screen through a weak pointer.
 */
#include "ui/dialogs/settings/StatisticsPanel.h"

#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "platform/engine/Log.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GList.h"
#include "services/track/TrackGameCommon.h"
#include "ui/dialogs/settings/SettingsPanel.h"
#include "ui/dialogs/settings/StatisticsInfoUI.h"
#include "ui/utils/BannerTarget.h"

namespace Managers::UI::Dialogs::Settings {

using SDK::Track::GameTrack::TrackGameCommon;
using ::Utils::DeviceOrientationChecker;
using ::Utils::TW;

namespace {

constexpr float kSlideDuration = 0.3f;

}  // namespace

StatisticsPanel::~StatisticsPanel() = default;

void StatisticsPanel::OnConstruct() {
    listView = FindChild<platform::GList>("ListView_Draw");
    if (listView) {
        // Both info panels are children of the list's first item, so without that item neither is
        // found, and the null checks further down skip them.
        if (auto item = std::dynamic_pointer_cast<platform::GComponent>(listView->GetChildAt(0))) {
            infoUIDraw1 = item->FindChild<StatisticsInfoUI>("StatisticsIDraw1");
            infoUIDraw3 = item->FindChild<StatisticsInfoUI>("StatisticsIDraw3");
            tapDrawController = item->GetController("TapDrawState");
        } else {
            platform::Log::Error("StatisticsPanel: ListView_Draw holds no statistics pair in " + ResourceURL());
        }
    }
    // The resting position has to be read before RefreshUI moves the panel, because every later
    // position is worked out from it.
    if (infoUIDraw1) initX = infoUIDraw1->X();
    tapSettingDrawCard = FindChild<platform::GComponent>("TapSettingDrawCard");
    if (tapSettingDrawCard) {
        button_Draw1 = tapSettingDrawCard->FindChild<platform::GButton>("Button_Draw1");
        button_Draw3 = tapSettingDrawCard->FindChild<platform::GButton>("Button_Draw3");
        tapController = tapSettingDrawCard->GetController("Draw");
    }
    button_Back = FindChild<platform::GButton>("Button_Back");
    bannerTarget = FindChild<platform::GObject>("BannerTarget");

    // Both buttons share one handler, which flips the mode and does not look at which of them was
    // tapped.
    const auto onDraw = [this] { OnDrawClick(); };
    if (button_Draw1) button_Draw1->OnClick().Add(onDraw);
    if (button_Draw3) button_Draw3->OnClick().Add(onDraw);
    if (button_Back) {
        button_Back->OnClick().Add([this] {
            TrackGameCommon::LoadButtonClick(TrackGameCommon::button_statistics_back);
            if (auto owner = panel.lock()) owner->ExitStastisitics();
        });
    }

    // The figures are read here, and again by an info panel after its own reset. This class's
    // RefreshUI only moves things and reloads no figures.
    if (infoUIDraw1) infoUIDraw1->RefreshUI(1);
    if (infoUIDraw3) infoUIDraw3->RefreshUI(3);
    Utils::FitBannerTarget(bannerTarget.get());
    // The fit above covers the current orientation; this one repeats it after each change. Without
    // a checker the first fit stands.
    if (auto* checker = DeviceOrientationChecker::Instance)
        orientationChange = checker->OnChangeAdapter.Add([this] { Utils::FitBannerTarget(bannerTarget.get()); });
}

void StatisticsPanel::OnDrawClick() {
    // Flipped before RefreshUI, which takes the target from DrawInfo. The tracking call also reads
    // the new value, so going from 1 to 3 reports the draw 3 button.
    DrawInfo = DrawInfo == 1 ? 3 : 1;
    RefreshUI(false);
    TrackGameCommon::LoadButtonClick(DrawInfo == 3 ? TrackGameCommon::button_statistics_draw3
                                                   : TrackGameCommon::button_statistics_draw1);
}

void StatisticsPanel::RefreshUI(bool isInit) {
    if (tapController) tapController->SetSelectedPage(DrawInfo == 1 ? "Draw1" : "Draw3");
    if (!infoUIDraw1) return;
    if (isInit) {
        // The first placement has no animation. The list's width is the distance, with the panel's
        // own width as the fallback when there is no list.
        const float width = listView ? listView->Width() : infoUIDraw1->Width();
        infoUIDraw1->SetX(DrawInfo == 1 ? initX : initX - width);
        return;
    }
    const auto target = ::Utils::GObjectTweenTarget::Of(infoUIDraw1);
    // A quick second tap can arrive during a slide. The old tween is stopped so that two of them
    // do not write X at the same time.
    TW::StopAllTween(target);
    // Counted from initX and not from the current X, so an interrupted slide still ends in the
    // right place. With initX 0 and a width of 600, draw 3 slides to -600 and draw 1 back to 0.
    const float x = DrawInfo == 1 ? initX : initX - infoUIDraw1->Width();
    TW::RunTween(target, TW::MoveToX(kSlideDuration, x, TW::Ease::OutQuad));
}

}  // namespace Managers::UI::Dialogs::Settings
