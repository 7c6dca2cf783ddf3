/*
 * Previews a style on a sample table and applies it when the player confirms. OnEnter looks up the
 * image loaders and follows the screen orientation, and RefreshUI then loads the images of the
 * chosen style and remembers it. The use button stores that remembered style and closes all
 * dialogs, whereas the exit button closes only this one. RefreshUI must therefore run before the
 * use button is tapped, or styleMode is still None.
 */
#include "ui/dialogs/style/StyleConfirmPanel.h"

#include <string>

#include "core/DeviceOrientationChecker.h"
#include "core/audio/SAudioManager.h"
#include "core/card/ESuit.h"
#include "core/data/SettingDataManger.h"
#include "core/res/UIPackageNames.h"
#include "core/utils/UIKitUtils.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GLoader.h"
#include "platform/gui/Transition.h"
#include "platform/json/TextFormat.h"
#include "services/track/TrackGameCommon.h"
#include "ui/dialogs/settings/SettingsPanel.h"
#include "ui/utils/DialogManager.h"

namespace Managers::UI::Dialogs::Style {

using SDK::Track::GameTrack::TrackGameCommon;
using ::Utils::DeviceOrientationChecker;

namespace {

const std::string& kWindow = TrackGameCommon::window_style_option;
const std::string kPage = "setting_style";
// The loaders are numbered from 1, so the names run from Loader_Back1 to Loader_Back21. The count
// has to match the layout.
constexpr int kBackCount = 21;
constexpr int kFoundationCount = 4;

void SetUrl(const std::shared_ptr<platform::GLoader>& loader, const std::string& url) {
    // A loader missing from the layout is null and is passed over, so the rest of the preview
    // still fills.
    if (loader) loader->SetUrl(url);
}

}  // namespace

void StyleConfirmPanel::OnInit() { SetContentWith(UIPackageNames::Package_Style, "StyleConfirmPanel", FixMode::Full); }

void StyleConfirmPanel::OnEnter() {
    loader_GameBg = FindContentChild<platform::GLoader>("Loader_GameBg");
    loader_FlipBack = FindContentChild<platform::GLoader>("LicensingFlip.Loader_Back");
    loader_KWatermark = FindContentChild<platform::GLoader>("StylePlayingArea.Loader_KWatermark");
    loader_diamond_6 = FindContentChild<platform::GLoader>("StylePlayingArea.Loader_Diamond_6");
    loader_heart_4 = FindContentChild<platform::GLoader>("StylePlayingArea.Loader_Heart_4");
    loader_diamond_13 = FindContentChild<platform::GLoader>("StylePlayingArea.Loader_Diamond_13");
    loader_spade_7 = FindContentChild<platform::GLoader>("StylePlayingArea.Loader_Spade_7");
    loader_club_12 = FindContentChild<platform::GLoader>("StylePlayingArea.Loader_Club_12");
    loader_heart_9 = FindContentChild<platform::GLoader>("StylePlayingArea.Loader_Heart_9");
    loader_club_4 = FindContentChild<platform::GLoader>("StylePlayingArea.Loader_Club_4");
    button_Exit = FindContentChild<platform::GButton>("Button_Exit");
    button_Use = FindContentChild<platform::GButton>("Button_Use");

    ApplyAdapter();
    // Both lists are emptied before they are filled, because entering again would otherwise append
    // to the old entries: four foundations would become eight.
    loader_AWatermarks.clear();
    for (int i = 1; i <= kFoundationCount; ++i)
        loader_AWatermarks.push_back(FindContentChild<platform::GLoader>(platform::Format("Receiving{0}.icon", i)));
    loader_PokerBacks.clear();
    for (int i = 1; i <= kBackCount; ++i)
        loader_PokerBacks.push_back(
            FindContentChild<platform::GLoader>(platform::Format("StylePlayingArea.Loader_Back{0}", i)));

    // Called once by hand to lay the panel out for the current orientation; the subscription below
    // covers later changes.
    DeviceOrientationCallback();
    TrackGameCommon::LoadWindowShow(kWindow, kPage);
    if (auto* checker = DeviceOrientationChecker::Instance)
        orientationChange = checker->OnChangeAdapter.Add([this] { DeviceOrientationCallback(); });
}

void StyleConfirmPanel::OnExit() {
    // Gives up the subscription taken in OnEnter, whose callback captures this panel.
    orientationChange.Reset();
    TrackGameCommon::LoadWindowClose(kWindow, kPage);
}

// Uses the buttons that OnEnter looks up, so it has to run after it.
void StyleConfirmPanel::InitTouchListener() {
    AddButtonClick(button_Exit, [this] {
        Close();
        SAudioManager::PlaySound("sound_button");
        TrackGameCommon::LoadButtonClick(TrackGameCommon::button_style_option_exit);
    });
    AddButtonClick(button_Use, [this] {
        // The style is stored before any dialog closes, while styleMode can still be read from
        // this panel. Without a settings record nothing is stored, but the dialogs close all the
        // same.
        if (SettingDataManger::Instance().GlobalSaveData)
            SettingDataManger::Instance().Style(static_cast<int>(styleMode));
        // Hidden first, so that its closing is not seen over the restyled table.
        if (auto settings = Utils::DialogManager::instance().GetDialog<Settings::SettingsPanel>())
            settings->SetVisible(false);
        // This closes the current panel too, so the lines after it use static calls only and no
        // member of the panel.
        Utils::DialogManager::instance().CloseAllDialog();
        SAudioManager::PlaySound("sound_button");
        TrackGameCommon::LoadButtonClick(TrackGameCommon::button_style_option_use);
    });
}

// Selects the page of the "Adapter" controller that bears the name of the current screen status.
void StyleConfirmPanel::ApplyAdapter() {
    ::Utils::UIKitUtils::ApplyControllerPage(
        contentPane().get(), "Adapter",
        DeviceOrientationChecker::ScreenStatusName(DeviceOrientationChecker::GetScreenStatus()));
}

void StyleConfirmPanel::DeviceOrientationCallback() {
    const auto& settingData = SettingDataManger::Instance();
    // Without a settings record the layout counts as right-handed.
    const bool leftHanded = settingData.GlobalSaveData && settingData.Lefthanded();
    // The transition is found by name: the screen status name, an underscore and the hand, so a
    // left-handed player gets the one ending in "_LeftMode". The layout must hold one for each
    // combination that is to be arranged.
    const std::string name = platform::Format(
        "{0}_{1}", DeviceOrientationChecker::ScreenStatusName(DeviceOrientationChecker::GetScreenStatus()),
        leftHanded ? "LeftMode" : "RightMode");
    if (contentPane()) {
        if (auto* transition = contentPane()->GetTransition(name)) transition->Play();
    }
    // Runs even when no transition of that name exists, so the controller page still follows the
    // orientation.
    ApplyAdapter();
}

void StyleConfirmPanel::RefreshUI(StyleMode style) {
    // Kept for the use button, which stores exactly the style shown here.
    styleMode = style;
    SetUrl(loader_GameBg, StyleConfig::Get(StyleConfig::GameBgDictionary, style));
    // One back image serves the flip card as well as all the face-down cards of the sample table.
    const std::string& back = StyleConfig::Get(StyleConfig::PokerBackSuitDictionary, style);
    SetUrl(loader_FlipBack, back);
    SetUrl(loader_KWatermark, StyleConfig::Get(StyleConfig::KWaterMarkBgDictionary, style));

    // A template, not a finished address: the suit name and the rank are filled in for each card.
    // The entry for loader_diamond_13 fills it with the name of ESuit::Diamond and 13.
    const std::string& face = StyleConfig::Get(StyleConfig::PokerSuitDictionary, style);
    const struct {
        // A reference to the member, so the table copies no pointers. It is valid only within this
        // call.
        const std::shared_ptr<platform::GLoader>& loader;
        ESuit suit;
        int rank;
    } samples[] = {
        {loader_diamond_6, ESuit::Diamond, 6},   {loader_heart_4, ESuit::Heart, 4},
        {loader_diamond_13, ESuit::Diamond, 13}, {loader_spade_7, ESuit::Spade, 7},
        {loader_club_12, ESuit::Club, 12},       {loader_heart_9, ESuit::Heart, 9},
        {loader_club_4, ESuit::Club, 4},
    };
    for (const auto& sample : samples)
        SetUrl(sample.loader, platform::Format(face, SuitName(sample.suit), sample.rank));

    const std::string& foundation = StyleConfig::Get(StyleConfig::AWatermarkDictionary, style);
    // The foundations all get the same image, whatever their position.
    for (const auto& loader : loader_AWatermarks) SetUrl(loader, foundation);
    for (const auto& loader : loader_PokerBacks) SetUrl(loader, back);
}

}  // namespace Managers::UI::Dialogs::Style
