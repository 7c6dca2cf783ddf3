/*
 * Shows and flips the display options of the settings. OnConstruct binds the switches, attaches
 * their handlers and lets RefreshUI show the stored values. Most switches use Hook, which works
 * through a getter and a setter of the settings manager, while skipWinning writes its flag
 * straight into the record. A click without a settings record is ignored and not tracked.
 */
#include "ui/dialogs/settings/module/Setting_VisualStyle.h"

#include "core/data/SettingDataManger.h"
#include "services/track/TrackGameCommon.h"

namespace Managers::UI::Dialogs::Settings::Module {

using SDK::Track::GameTrack::TrackGameCommon;

namespace {

// A switch through a setter: the negated value is set, and the page shows what was stored.
void Hook(const SettingSwitch& setting, bool (SettingDataManger::*get)() const, void (SettingDataManger::*set)(bool),
          const std::string& trackId) {
    if (!setting.button) return;
    // The switch and the id are held by reference and must outlive the handler. The getter and
    // setter pointers are copied.
    setting.button->OnClick().Add([&setting, get, set, &trackId] {
        auto& settings = SettingDataManger::Instance();
        // Checked before the getter and setter are called, so neither runs without a record behind
        // the settings.
        if (!settings.GlobalSaveData) return;
        (settings.*set)(!(settings.*get)());
        setting.Show((settings.*get)());
        TrackGameCommon::LoadButtonClick(trackId);
    });
}

}  // namespace

void Setting_VisualStyle::OnConstruct() {
    presenter = &SettingDataManger::Instance();
    // The switches must be bound first: Hook attaches nothing to one whose button is still null.
    showScore.Bind(*this, "Button_ShowScore", controllerTag);
    showTime.Bind(*this, "Button_ShowTime", controllerTag);
    showCardCounts.Bind(*this, "Button_ShowCardCounts", controllerTag);
    lefthanded.Bind(*this, "Button_Lefthanded", controllerTag);
    skipWinning.Bind(*this, "Button_SkipWinning", controllerTag);

    // Getter and setter share one name. The parameter types of Hook pick the overload: the first
    // argument resolves to the const function returning bool, the second to the one taking a bool.
    Hook(showScore, &SettingDataManger::ShowScore, &SettingDataManger::ShowScore,
         TrackGameCommon::button_setting_show_score);
    Hook(showTime, &SettingDataManger::ShowTime, &SettingDataManger::ShowTime,
         TrackGameCommon::button_setting_showtime_moves);
    Hook(showCardCounts, &SettingDataManger::ShowCard, &SettingDataManger::ShowCard,
         TrackGameCommon::button_setting_show_card_counts);
    Hook(lefthanded, &SettingDataManger::Lefthanded, &SettingDataManger::Lefthanded,
         TrackGameCommon::button_setting_left_handed);
    if (skipWinning.button) {
        skipWinning.button->OnClick().Add([this] {
            // The presenter is set at the top of OnConstruct, so it needs no null check here; the
            // record behind it can still be absent.
            GlobalSaveData* record = presenter->GlobalSaveData;
            if (!record) return;
            const bool old = record->SkipWinning;
            record->SkipWinning = !old;
            skipWinning.Show(!old);
            TrackGameCommon::LoadButtonClick(TrackGameCommon::button_setting_skipwinning_animations);
        });
    }
    RefreshUI();
}

void Setting_VisualStyle::RefreshUI() {
    const GlobalSaveData* record = presenter ? presenter->GlobalSaveData : nullptr;
    // With no record the switches are left as they are.
    if (!record) return;
    showScore.Show(record->ShowScore);
    showTime.Show(record->ShowTime);
    showCardCounts.Show(record->ShowCard);
    lefthanded.Show(record->Lefthanded);
    skipWinning.Show(record->SkipWinning);
}

}  // namespace Managers::UI::Dialogs::Settings::Module
