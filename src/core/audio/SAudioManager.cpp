/*
 * Plays the game's music, sounds and interface sounds through three audio sources added to the
 * manager's own object. The static play calls act on the registered instance and do nothing
 * without one. A key is first resolved to a clip, then the switches are checked and the clip goes
 * to its source; the limited forms also pass a per-key count first. The frame update ages those
 * counts, moves the music pitch and runs the timer behind the cover sound, so all three stand
 * still when frames do.
 */
#include "core/audio/SAudioManager.h"

#include <algorithm>

#include "core/audio/AudioClipAsset.h"
#include "core/res/ResManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "core/assets/AssetMap.h"

namespace {

constexpr float kCoverInterval = 1.0f;

// Saved at once, not at quit, so the choice outlives an abrupt end. The 1 written here is the
// value OnCreate tests for.
void StoreSwitch(const char* key, bool open) {
    auto& preferences = platform::Preferences::Instance();
    preferences.SetInt(key, open ? 1 : 0);
    preferences.Save();
}

}  // namespace

SAudioManager::~SAudioManager() {
    // A manager created later has taken over the registration, and the end of an older one must
    // not clear it.
    if (s_instance == this) s_instance = nullptr;
}

void SAudioManager::OnCreate() {
    s_instance = this;
    auto& object = Object();
    _musicPlayer = &object.AddComponent<platform::AudioSource>();
    _musicPlayer->SetLoop(true);
    // Music and interface sounds are exempt from the listener pause, so Pause() and PlayUISound
    // deal with them by hand; game sounds simply stop with the listener.
    _musicPlayer->SetIgnoreListenerPause(true);
    _soundPlayer = &object.AddComponent<platform::AudioSource>();
    _uiSoundPlayer = &object.AddComponent<platform::AudioSource>();
    _uiSoundPlayer->SetIgnoreListenerPause(true);

    const auto& preferences = platform::Preferences::Instance();
    // A switch never stored reads as 1, so both are on at a first start.
    _isMusicOpen = preferences.GetInt(S_PREF_MUSIC_OPEN, 1) == 1;
    _isSoundOpen = preferences.GetInt(S_PREF_SOUND_OPEN, 1) == 1;
}

// The setter passes on changes only, so the stored switch has to reach the UI toolkit here.
void SAudioManager::OnFirstFrame() { ApplyUISound(); }

void SAudioManager::OnFrame() {
    const float delta = platform::Time::DeltaTime();
    LimitItem::Decay(_limitSounds, delta);
    LimitItem::Decay(_uiLimitSounds, delta);
    if (_musicPitchTween.running && _musicPlayer) {
        TweenItem& tween = _musicPitchTween;
        // Capping the time at the duration makes the last step land on the end value. From 1 to 2
        // in 0.5 s, 0.1 s gives 1 + 1 * (0.1 / 0.5) = 1.2; a duration of 0 takes the end value on
        // the next frame without dividing.
        tween.passTime = std::min(tween.passTime + delta, tween.duration);
        tween.curValue = tween.duration > 0 ? tween.startValue + (tween.endValue - tween.startValue) *
                                                                     (tween.passTime / tween.duration)
                                            : tween.endValue;
        _musicPlayer->SetPitch(tween.curValue);
        if (tween.passTime >= tween.duration) tween.running = false;
    }
    timer.Update(delta);
}

// Null for an empty key, a key without an address or an asset that does not load. Nothing is
// logged here; callers that care report it.
SAudioManager::Clip SAudioManager::LoadClip(std::string_view key) {
    if (key.empty()) return nullptr;
    const EngineAssetAddress* address = Gen::AssetMap::GetAddress(key);
    if (!address) return nullptr;
    auto asset = ResManager::Instance().Load<AudioClipAsset>(address);
    return asset ? asset->Clip : nullptr;
}

void SAudioManager::PlaySound(std::string_view key) {
    if (s_instance) PlaySound(LoadClip(key));
}

void SAudioManager::PlaySound(const Clip& clip) {
    SAudioManager* self = s_instance;
    if (!self || !self->_isSoundOpen || !clip || !self->_soundPlayer) return;
    self->_soundPlayer->PlayOneShot(clip);
}

void SAudioManager::PlayUISound(std::string_view key) {
    if (s_instance) PlayUISound(LoadClip(key));
}

void SAudioManager::PlayUISound(const Clip& clip) {
    SAudioManager* self = s_instance;
    // This source ignores the listener pause, so the pause flag must be tested here; PlaySound
    // needs no such test.
    if (!self || !self->_isSoundOpen || !clip || !self->_uiSoundPlayer || self->_isPause) return;
    self->_uiSoundPlayer->PlayOneShot(clip);
}

void SAudioManager::PlaySoundCover() {
    // With sound off the flag stays clear, so the first draw after switching on is heard.
    if (isEnoughSoundCover || !s_instance || !s_instance->_isSoundOpen) return;
    PlaySound("sound_cover");
    isEnoughSoundCover = true;
    // Calls within the next second are dropped, so a run of covered cards gives one sound.
    timer.SetTimer(kCoverInterval, [] { isEnoughSoundCover = false; });
}

void SAudioManager::PlayMusic(std::string_view key) {
    if (!s_instance) return;
    Clip clip = LoadClip(key);
    if (!clip) {
        platform::Log::Error("AudioManager->PlayMusic not found audio:" + std::string(key));
        return;
    }
    PlayMusic(clip);
}

void SAudioManager::PlayMusic(const Clip& clip) {
    SAudioManager* self = s_instance;
    if (!self || !clip) return;
    // Remembered even with music off, so that switching it on later starts the latest clip asked
    // for.
    self->_currentMusicClip = clip;
    self->_currentMusicName = clip->Name();
    if (self->_isMusicOpen) self->RestartMusic();
}

void SAudioManager::RestartMusic() {
    if (!_musicPlayer || !_currentMusicClip) return;
    _musicPlayer->Stop();
    _musicPlayer->SetClip(_currentMusicClip);
    _musicPlayer->Play();
    _isMusicPlaying = true;
}

void SAudioManager::StopMusic() {
    if (_musicPlayer) _musicPlayer->Stop();
    _isMusicPlaying = false;
}

bool SAudioManager::TakeLimit(LimitItem::Map& items, const Clip& clip, std::string_view key, float duration,
                              int limit) {
    // Take comes last because it counts the play: a sound that is muted, missing or paused must
    // not use up its key's limit.
    return _isSoundOpen && clip && !_isPause && LimitItem::Take(items, key, duration, limit);
}

void SAudioManager::PlaySoundLimit(const Clip& clip, std::string_view key, float duration, int limit) {
    SAudioManager* self = s_instance;
    if (self && self->TakeLimit(self->_limitSounds, clip, key, duration, limit)) PlaySound(clip);
}

void SAudioManager::PlaySoundLimit(const Clip& clip, float duration, int limit) {
    // Counted under the clip's name, so it shares a limit with the key form only where key and
    // name are equal.
    if (clip) PlaySoundLimit(clip, clip->Name(), duration, limit);
}

void SAudioManager::PlaySoundLimit(std::string_view key, float duration, int limit) {
    if (!s_instance) return;
    Clip clip = LoadClip(key);
    if (!clip) {
        platform::Log::Error("AudioManager->not found audio:" + std::string(key));
        return;
    }
    PlaySoundLimit(clip, key, duration, limit);
}

void SAudioManager::PlayUISoundLimit(const Clip& clip, std::string_view key, float duration, int limit) {
    SAudioManager* self = s_instance;
    if (self && self->TakeLimit(self->_uiLimitSounds, clip, key, duration, limit)) PlayUISound(clip);
}

void SAudioManager::PlayUISoundLimit(const Clip& clip, float duration, int limit) {
    if (clip) PlayUISoundLimit(clip, clip->Name(), duration, limit);
}

void SAudioManager::PlayUISoundLimit(std::string_view key, float duration, int limit) {
    if (!s_instance) return;
    Clip clip = LoadClip(key);
    if (!clip) {
        platform::Log::Error("AudioManager->not found audio:" + std::string(key));
        return;
    }
    PlayUISoundLimit(clip, key, duration, limit);
}

// Asks without counting, and looks at neither the sound switch nor the pause.
bool SAudioManager::AllowPlaySoundLimit(std::string_view key) {
    return s_instance && LimitItem::Allow(s_instance->_limitSounds, key);
}

bool SAudioManager::AllowPlaySoundLimit(const Clip& clip) { return clip && AllowPlaySoundLimit(clip->Name()); }

bool SAudioManager::AllowPlayUISoundLimit(std::string_view key) {
    return s_instance && LimitItem::Allow(s_instance->_uiLimitSounds, key);
}

bool SAudioManager::AllowPlayUISoundLimit(const Clip& clip) { return clip && AllowPlayUISoundLimit(clip->Name()); }

void SAudioManager::PlayUIPackageSound(const std::string& url) {
    if (s_instance && UIToolkit.PackageSound) PlayUISound(UIToolkit.PackageSound(url));
}

void SAudioManager::Pause() {
    // Pauses do not nest: one Resume ends any number of Pause calls.
    if (_isPause) return;
    _isPause = true;
    if (_musicPlayer) _musicPlayer->Pause();
    platform::Audio::SetListenerPaused(true);
}

void SAudioManager::Resume() {
    if (!_isPause) return;
    _isPause = false;
    if (_musicPlayer) _musicPlayer->UnPause();
    platform::Audio::SetListenerPaused(false);
}

void SAudioManager::StopSound() {
    if (_soundPlayer) _soundPlayer->Stop();
}

void SAudioManager::MusicPitchTo(float value, float duration) {
    // Starting from the current value avoids a jump when a change is interrupted: at 1.5 on the
    // way from 1 to 2, a call for 1 goes down from 1.5.
    const float from = _musicPitchTween.curValue;
    _musicPitchTween = TweenItem{true, from, value, from, duration, 0};
}

void SAudioManager::isSoundOpen(bool value) {
    if (value == _isSoundOpen) return;
    _isSoundOpen = value;
    StoreSwitch(S_PREF_SOUND_OPEN, value);
    ApplyUISound();
}

void SAudioManager::isMusicOpen(bool value) {
    if (value == _isMusicOpen) return;
    _isMusicOpen = value;
    StoreSwitch(S_PREF_MUSIC_OPEN, value);
    if (value)
        RestartMusic();
    else
        StopMusic();
}

void SAudioManager::ApplyUISound() const {
    if (UIToolkit.SetInterfaceSound) UIToolkit.SetInterfaceSound(_isSoundOpen);
    if (!_isSoundOpen || !UIToolkit.StageSource) return;
    if (platform::AudioSource* stage = UIToolkit.StageSource()) stage->SetIgnoreListenerPause(true);
}

void SAudioManager::ResetForTests() {
    // Clearing the timer also drops the callback that would reset the cover flag, so the flag is
    // reset by hand.
    timer.Clear();
    isEnoughSoundCover = false;
}
