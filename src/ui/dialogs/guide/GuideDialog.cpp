/*
 * Walks the player through the how-to-play steps one at a time. OnEnter looks up the parts of the
 * content and opens step 1; the buttons then move guideStep, and OnEnterStep brings texts, buttons
 * and demonstration in line with it. DeviceOrientationCallback sets the layout apart from the
 * steps, on entry and again on each orientation change. InitTouchListener uses the buttons that
 * OnEnter finds, so it has to run after it. Skip, or Play on the last step, closes the guide.
 */
#include "ui/dialogs/guide/GuideDialog.h"

#include <algorithm>
#include <string>

#include "core/DeviceOrientationChecker.h"
#include "core/data/SettingDataManger.h"
#include "core/lang/LanguageMgr.h"
#include "core/res/UIPackageNames.h"
#include "core/utils/XGObject.h"
#include "platform/engine/Log.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/Transition.h"
#include "platform/json/TextFormat.h"
#include "services/track/TrackGameCommon.h"
#include "ui/dialogs/guide/GuideConst.h"
#include "ui/dialogs/guide/GuideMoveAnimationUI.h"

namespace Managers::UI::Dialogs::Guide {

using SDK::Track::GameTrack::TrackGameCommon;
using ::Utils::DeviceOrientationChecker;

namespace {

const std::string& kGuidePage = TrackGameCommon::setting_howtoplay;
const std::string& kSettingPage = TrackGameCommon::main_setting;
constexpr int kLayoutSortGroup = 3000;

// Without loaded global settings the player counts as right-handed; the test also keeps Lefthanded
// from being called then.
bool LeftHanded() {
    const auto& settings = SettingDataManger::Instance();
    return settings.GlobalSaveData && settings.Lefthanded();
}

// A null component gives null without a log entry; one that lacks the controller gives null and an
// error naming both.
platform::Controller* ControllerOf(const std::shared_ptr<platform::GComponent>& component, const char* name) {
    auto* controller = component ? component->GetController(name) : nullptr;
    if (component && !controller)
        platform::Log::Error("GuideDialog: " + component->ResourceURL() + " has no controller " + name);
    return controller;
}

platform::Transition* TransitionOf(const std::shared_ptr<platform::GComponent>& component, const char* name) {
    auto* transition = component ? component->GetTransition(name) : nullptr;
    if (component && !transition)
        platform::Log::Error("GuideDialog: " + component->ResourceURL() + " has no transition " + name);
    return transition;
}

}  // namespace

// The orientation handler holds a raw this and plays transitions of the content, so its
// subscription ends before the content goes.
void GuideDialog::DisposeContent() {
    orientationChange.Reset();
    Utils::Dialog::DisposeContent();
}

void GuideDialog::OnInit() { SetContentWith(UIPackageNames::Package_Guide, "GuideDialog", FixMode::Full); }

void GuideDialog::OnEnter() {
    const auto& content = contentPane();
    vertical_LeftMode = TransitionOf(content, GuideConst::Vertical_LeftMode);
    vertical_RightMode = TransitionOf(content, GuideConst::Vertical_RightMode);
    horizontal_RightMode = TransitionOf(content, GuideConst::Horizontal_RightMode);
    horizontal_LeftMode = TransitionOf(content, GuideConst::Horizontal_LeftMode);
    button_Skip = FindContentChild<platform::GButton>("Button_Skip");
    auto layout = FindContentChild<platform::GComponent>("Layout");
    text_Layout = FindContentChild<platform::GTextField>("Layout.Text_Layout");
    text_Content = FindContentChild<platform::GTextField>("Layout.Text_Content");
    button_Next = FindContentChild<platform::GButton>("Layout.NextPage.Button_Next");
    button_Play = FindContentChild<platform::GButton>("Layout.NextPage.Button_Play");
    button_Back = FindContentChild<platform::GButton>("Layout.NextPage.Button_Back");
    text_StepNumber = FindContentChild<platform::GTextField>("Layout.NextPage.Text_StepNumber");
    guideStep_Controller = ControllerOf(content, "GuideStep");
    adapther_Controller = ControllerOf(content, "Adapter");
    guideExcavateUI = FindContentChild<platform::GComponent>("GuideExcavateUI");
    guideExcavateUI_Controller = ControllerOf(guideExcavateUI, "Direction");
    guideMoveAnimation = FindContentChild<GuideMoveAnimationUI>("GuideMoveAnimationUI");

    // The layout stays above the demonstration and the overlay.
    ::Utils::UITool::XGObject::AddSortGroup(layout.get(), kLayoutSortGroup);
    // Set before OnEnterStep, which reads it. From here on the step stays between 1 and
    // StepMaxCount.
    guideStep = 1;
    DeviceOrientationCallback();
    OnEnterStep();
    // Entering reports the guide as shown, then settings as closed; OnExit reports the way back
    // with the two pages swapped.
    TrackGameCommon::LoadPageShow(kGuidePage, kSettingPage);
    TrackGameCommon::LoadPageClose(kSettingPage, kGuidePage);
}

void GuideDialog::InitTouchListener() {
    AddButtonClick(button_Back, [this] { OnBackClick(); });
    AddButtonClick(button_Next, [this] { OnNextClick(); });
    AddButtonClick(button_Play, [this] { OnNextClick(); });
    AddButtonClick(button_Skip, [this] {
        TrackGameCommon::LoadButtonClick(TrackGameCommon::button_howtoplay_skip);
        Close();
    });
    if (guideExcavateUI) {
        // The handler sits on the overlay it hides, so a strong pointer would make the overlay
        // keep itself alive.
        AddButtonClick(guideExcavateUI, [weak = std::weak_ptr<platform::GComponent>(guideExcavateUI)] {
            if (auto overlay = weak.lock()) overlay->SetVisible(false);
        });
    }
    if (auto* checker = DeviceOrientationChecker::Instance)
        orientationChange = checker->OnChangeAdapter.Add([this] { DeviceOrientationCallback(); });
}

void GuideDialog::OnExit() {
    TrackGameCommon::LoadPageClose(kGuidePage, kSettingPage);
    TrackGameCommon::LoadPageShow(kSettingPage, kGuidePage);
}

void GuideDialog::DeviceOrientationCallback() {
    const bool vertical = DeviceOrientationChecker::IsVertical();
    const bool left = LeftHanded();
    if (adapther_Controller) adapther_Controller->SetSelectedPage(vertical ? "Vertical" : "Horizontal");
    // Upright and left-handed plays vertical_LeftMode; sideways and right-handed plays
    // horizontal_RightMode. The handedness is read anew on each call, so a changed setting counts
    // from the next call.
    platform::Transition* transition = vertical ? (left ? vertical_LeftMode : vertical_RightMode)
                                                : (left ? horizontal_LeftMode : horizontal_RightMode);
    if (transition) transition->Play();
}

void GuideDialog::OnEnterStep() {
    const int n = guideStep;
    // Only step 2 sets the overlay's direction, from the orientation and hand at the moment the
    // step is entered.
    if (n == 2 && guideExcavateUI_Controller)
        guideExcavateUI_Controller->SetSelectedPage(
            GuideConst::LayoutName(DeviceOrientationChecker::IsVertical(), LeftHanded()));
    if (guideMoveAnimation) guideMoveAnimation->EnterStep(n);
    if (text_StepNumber) text_StepNumber->SetText(platform::Format("{0}/{1}", n, GuideConst::StepMaxCount));
    // Step 1 shows no Back, and the last step shows Play in place of Next. At step 2 the texts
    // below come from the keys GuideTitle2 and GuideContent2.
    if (button_Back) button_Back->SetVisible(n != 1);
    if (button_Next) button_Next->SetVisible(n != GuideConst::StepMaxCount);
    if (button_Play) button_Play->SetVisible(n == GuideConst::StepMaxCount);
    auto& language = LanguageMgr::Instance();
    if (text_Layout) text_Layout->SetText(language.GetLanguageText(platform::Format("GuideTitle{0}", n)));
    if (text_Content) text_Content->SetText(language.GetLanguageText(platform::Format("GuideContent{0}", n)));
}

// Reads guideStep, so callers change the step first.
void GuideDialog::ShowStepPage() {
    if (guideStep_Controller)
        guideStep_Controller->SetSelectedPage(platform::Format("{0}{1}", GuideConst::Step, guideStep));
}

void GuideDialog::OnBackClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_howtoplay_back);
    // From step 3 this gives 2; from step 1 it gives max(0, 1), so the step does not drop below 1.
    guideStep = std::max(guideStep - 1, 1);
    ShowStepPage();
    OnEnterStep();
}

void GuideDialog::OnNextClick() {
    // Next and Play share this handler, so the step decides which of them was pressed: on the last
    // step the click is reported as Play and the guide closes without advancing.
    if (guideStep >= GuideConst::StepMaxCount) {
        TrackGameCommon::LoadButtonClick(TrackGameCommon::button_howtoplay_play);
        Close();
        return;
    }
    ++guideStep;
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_howtoplay_next);
    ShowStepPage();
    OnEnterStep();
}

}  // namespace Managers::UI::Dialogs::Guide
