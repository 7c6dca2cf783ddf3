/*
 * Lists three styles as cards, marks one of them and opens a preview of any of them. OnEnter finds
 * the cards, marks the stored style and follows orientation changes; InitTouchListener then wires
 * the cards, their view buttons and the exit button. A tap on a card moves the mark through
 * StyleState, while its view button opens StyleConfirmPanel. The style setting is only read here
 * and is written by that preview's use button.
 */
#include "ui/dialogs/style/StylePanel.h"

#include <string>

#include "core/audio/SAudioManager.h"
#include "core/data/SettingDataManger.h"
#include "core/res/UIPackageNames.h"
#include "platform/engine/Log.h"
#include "platform/gui/Controller.h"
#include "platform/gui/EventContext.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GList.h"
#include "services/track/TrackGameCommon.h"
#include "ui/dialogs/style/StyleConfirmPanel.h"
#include "ui/utils/BannerTarget.h"

namespace Managers::UI::Dialogs::Style {

using SDK::Track::GameTrack::TrackGameCommon;
using ::Utils::DeviceOrientationChecker;

namespace {

const std::string& kWindow = TrackGameCommon::window_setting_style;
const std::string& kPage = TrackGameCommon::main_setting;

}  // namespace

void StylePanel::OnInit() { SetContentWith(UIPackageNames::Package_Style, "StylePanel", FixMode::Full); }

void StylePanel::OnEnter() {
    if (auto list = FindContentChild<platform::GList>("ListView_StyleAll")) {
        // A missing card is logged and returned as null, which the later steps skip. The others
        // keep working.
        const auto card = [&list](int index) {
            auto item = std::dynamic_pointer_cast<platform::GComponent>(list->GetChildAt(index));
            if (!item) platform::Log::Error("StylePanel: ListView_StyleAll has no style card " + std::to_string(index));
            return item;
        };
        // The position in the list decides the style: 0 is the base style, 1 night and 2 eye.
        // Reordering the cards in the layout means changing these indexes.
        com_Normal = card(0);
        com_Night = card(1);
        com_Eye = card(2);
    }
    // Writes its results through the two reference parameters. For a null card it returns early
    // and leaves both members as they were.
    const auto bind = [](const std::shared_ptr<platform::GComponent>& item, platform::Controller*& controller,
                         std::shared_ptr<platform::GButton>& button) {
        if (!item) return;
        controller = item->GetController("Style");
        button = item->FindChild<platform::GButton>("Button_View");
    };
    bind(com_Normal, normalController, button_Normal);
    bind(com_Night, nightController, button_Night);
    bind(com_Eye, eyeController, button_Eye);
    button_Exit = FindContentChild<platform::GButton>("Button_Back");
    bannerTarget = FindContentChild<platform::GObject>("BannerTarget");

    // The stored number is cast without a check here; StyleState ignores a value that is none of
    // the three styles. Without a record no card is marked by this step.
    if (SettingDataManger::Instance().GlobalSaveData)
        StyleState(static_cast<StyleMode>(SettingDataManger::Instance().Style()));
    TrackGameCommon::LoadWindowShow(kWindow, kPage);
    Utils::FitBannerTarget(bannerTarget.get());
    if (auto* checker = DeviceOrientationChecker::Instance)
        orientationChange = checker->OnChangeAdapter.Add([this] { Utils::FitBannerTarget(bannerTarget.get()); });
}

void StylePanel::OnExit() {
    // Ends the orientation subscription from OnEnter, whose callback uses this panel's
    // bannerTarget.
    orientationChange.Reset();
    TrackGameCommon::LoadWindowClose(kWindow, kPage);
}

// Relies on the cards and buttons found in OnEnter, so it must come after it.
void StylePanel::InitTouchListener() {
    struct Card {
        std::shared_ptr<platform::GComponent> item;
        std::shared_ptr<platform::GButton> view;
        StyleMode mode;
        const std::string& optionId;
        const std::string& viewId;
    };
    // Each row keeps a card, its view button, its style and its two tracking ids together, so one
    // loop can wire them all.
    const Card cards[] = {
        {com_Normal, button_Normal, StyleMode::Base, TrackGameCommon::button_style_option_base,
         TrackGameCommon::button_style_normal},
        {com_Night, button_Night, StyleMode::Night, TrackGameCommon::button_style_option_night,
         TrackGameCommon::button_style_night},
        {com_Eye, button_Eye, StyleMode::Eye, TrackGameCommon::button_style_option_eye,
         TrackGameCommon::button_style_eye},
    };
    for (const Card& card : cards) {
        if (card.item) {
            // The mode and the id are copied into the handler, because the cards array is local
            // and gone by the time of a tap.
            AddButtonClick(card.item, [this, mode = card.mode, id = card.optionId] {
                SAudioManager::PlaySound("sound_button");
                StyleState(mode);
                TrackGameCommon::LoadButtonClick(id);
            });
        }
        // The view button's tap is its own, not also a tap on the card under it.
        if (card.view) {
            card.view->OnClick().Add([mode = card.mode, id = card.viewId](platform::EventContext& context) {
                context.StopPropagation();
                TrackGameCommon::LoadButtonClick(id);
                OpenStylePanel(mode);
            });
        }
    }
    AddButtonClick(button_Exit, [this] {
        TrackGameCommon::LoadButtonClick(TrackGameCommon::button_style_exit);
        Close();
    });
}

void StylePanel::StyleState(StyleMode mode) {
    // Any other mode, such as None, keeps the present marks. Without this check it would match no
    // card and set all three to "False".
    if (mode != StyleMode::Base && mode != StyleMode::Night && mode != StyleMode::Eye) return;
    // Comparing each card's own style with the chosen one leaves a single card marked: for Night
    // the pages become "False", "True" and "False".
    const auto mark = [mode](platform::Controller* controller, StyleMode own) {
        if (controller) controller->SetSelectedPage(mode == own ? "True" : "False");
    };
    mark(normalController, StyleMode::Base);
    mark(nightController, StyleMode::Night);
    mark(eyeController, StyleMode::Eye);
}

void StylePanel::OpenStylePanel(StyleMode mode) {
    // The preview does not know its style when it opens, so RefreshUI has to follow at once. If no
    // dialog comes back, nothing more happens.
    if (auto preview = StyleConfirmPanel::OpenDialog()) preview->RefreshUI(mode);
}

}  // namespace Managers::UI::Dialogs::Style
