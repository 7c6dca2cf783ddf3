/*
 * Flips boolean preferences in the shared settings record and shows each on its switch.
 * OnConstruct binds the switches, attaches the click handlers and calls RefreshUI to show the
 * stored values. Five switches share the Hook helper; sound and vibration have their own handlers
 * because they also act on the audio and vibration managers. Without a settings record a click
 * changes nothing and is not tracked.
 */
#include "ui/dialogs/settings/module/Setting_Perferences.h"

#include <functional>

#include "core/audio/SAudioManager.h"
#include "core/audio/SVibrationManager.h"
#include "core/data/SettingDataManger.h"
#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "services/track/TrackGameCommon.h"

namespace Managers::UI::Dialogs::Settings::Module {

using SDK::Track::GameTrack::TrackGameCommon;
using ::Utils::TW;

namespace {

// The audio manager's music and sound switches.
void SetAudio(bool isOn) {
    // The single sound preference drives both music and sounds, so the two are always set together
    // here. Without an audio manager the call does nothing.
    if (auto* audio = SAudioManager::s_instance) {
        audio->isMusicOpen(isOn);
        audio->isSoundOpen(isOn);
    }
}

// A switch that only flips its flag of the settings record.
void Hook(const SettingSwitch& setting, bool GlobalSaveData::*flag, const std::string& trackId) {
    if (!setting.button) return;
    // The switch and the tracking id are captured by reference, so the caller must pass objects
    // that outlive the handler. The calls below pass members of the component and ids of
    // TrackGameCommon, not temporaries.
    setting.button->OnClick().Add([&setting, flag, &trackId] {
        // Fetched anew at each click, so the handler keeps no pointer to a record that may since
        // have been replaced.
        GlobalSaveData* record = SettingDataManger::Instance().GlobalSaveData;
        if (!record) return;
        // The member pointer selects the flag: with &GlobalSaveData::QuickPlay and a stored true,
        // QuickPlay becomes false and the switch shows its "False" page.
        record->*flag = !(record->*flag);
        setting.Show(record->*flag);
        TrackGameCommon::LoadButtonClick(trackId);
    });
}

}  // namespace

void Setting_Perferences::OnConstruct() {
    presenter = &SettingDataManger::Instance();
    // Binding has to come before the handlers are attached, since both the checks below and Hook
    // skip a switch that has no button yet.
    soundEffect.Bind(*this, "Button_SoundEffect", controllerTag);
    shockEffect.Bind(*this, "Button_ShockEffect", controllerTag);
    tapToMove.Bind(*this, "Button_TapToMove", controllerTag);
    quickPlay.Bind(*this, "Button_QuickPlay", controllerTag);
    autoComplete.Bind(*this, "Button_AutoComplete", controllerTag);
    autoHints.Bind(*this, "Button_AutoHints", controllerTag);
    gameOverPrompts.Bind(*this, "Button_GameOverPrompts", controllerTag);

    if (soundEffect.button) soundEffect.button->OnClick().Add([this] { OnSoundEffectClick(); });
    if (shockEffect.button) shockEffect.button->OnClick().Add([this] { OnShockEffectClick(); });
    Hook(tapToMove, &GlobalSaveData::TapToMove, TrackGameCommon::button_setting_tap_to_move);
    Hook(quickPlay, &GlobalSaveData::QuickPlay, TrackGameCommon::button_setting_quick_play);
    Hook(autoComplete, &GlobalSaveData::AutoComplete, TrackGameCommon::button_setting_auto_compelte);
    Hook(autoHints, &GlobalSaveData::AutoHints, TrackGameCommon::button_setting_auto_hints);
    Hook(gameOverPrompts, &GlobalSaveData::GameOverPrompts, TrackGameCommon::button_setting_game_over_prompts);
    RefreshUI();
}

void Setting_Perferences::RefreshUI() {
    const GlobalSaveData* record = presenter ? presenter->GlobalSaveData : nullptr;
    // With no record the switches keep the pages they already have.
    if (!record) return;
    soundEffect.Show(record->SoundEffects);
    shockEffect.Show(record->ShockEffects);
    tapToMove.Show(record->TapToMove);
    quickPlay.Show(record->QuickPlay);
    autoComplete.Show(record->AutoComplete);
    autoHints.Show(record->AutoHints);
    gameOverPrompts.Show(record->GameOverPrompts);
}

void Setting_Perferences::OnSoundEffectClick() {
    GlobalSaveData* record = presenter ? presenter->GlobalSaveData : nullptr;
    if (!record) return;
    // The flag changes at once, while the audio may follow later. The record is therefore what the
    // delayed callback below goes by.
    record->SoundEffects = !record->SoundEffects;
    soundEffect.Show(record->SoundEffects);
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_setting_sound_effects);
    if (record->SoundEffects) {
        // Audio is opened before the click sound is played, as the sound would otherwise be
        // requested while sounds are still switched off.
        SetAudio(true);
        SAudioManager::PlaySound("sound_button");
        return;
    }
    // Later, so that the click can still be heard; the flag of that moment wins, so off and on
    // again within the delay leaves the sound on.
    auto delay = TW::RunTween(::Utils::GObjectTweenTarget::Of(soundEffect.button), TW::Delay(0.1f));
    if (delay) {
        delay->OnComplete([] {
            // Captures nothing and reads the record again, so it uses neither this component nor
            // the value from the time of the click.
            if (const GlobalSaveData* now = SettingDataManger::Instance().GlobalSaveData) SetAudio(now->SoundEffects);
        });
    }
}

void Setting_Perferences::OnShockEffectClick() {
    GlobalSaveData* record = presenter ? presenter->GlobalSaveData : nullptr;
    if (!record) return;
    record->ShockEffects = !record->ShockEffects;
    shockEffect.Show(record->ShockEffects);
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_setting_shock_effects);
    // A short vibration is the sample of the setting just turned on; turning it off gives none.
    if (record->ShockEffects) SVibrationManager::ShortVibrate();
}

}  // namespace Managers::UI::Dialogs::Settings::Module
