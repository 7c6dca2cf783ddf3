#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/audio/LimitItem.h"
#include "core/audio/UISoundHooks.h"
#include "core/timer/STimer.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"

// Plays the game's sounds and music and keeps the sound and music switches in the preferences
// store. The application root adds it at start-up; the static calls act on that instance and do
// nothing before it exists.
class SAudioManager : public platform::Component {
public:
    using Clip = std::shared_ptr<platform::AudioClip>;
    using LimitSoundItem = LimitItem;

    // The music pitch's linear ramp.
    struct TweenItem {
        bool running = false;
        float startValue = 0;
        float endValue = 0;
        float curValue = 1;
        float duration = 0;
        float passTime = 0;
    };

    static constexpr const char* S_PREF_MUSIC_OPEN = "S_PREF_MUSIC_OPEN";
    static constexpr const char* S_PREF_SOUND_OPEN = "S_PREF_SOUND_OPEN";

    static inline SAudioManager* s_instance = nullptr;
    static inline Utils::STimer timer;
    // The cover sound played less than a second ago.
    static inline bool isEnoughSoundCover = false;
    static inline UISoundHooks UIToolkit;

    ~SAudioManager() override;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // By asset key: nothing for an empty key, one without an address, or no clip.
    static void PlaySound(std::string_view key);
    static void PlaySound(const Clip& clip);
    static void PlayUISound(std::string_view key);
    static void PlayUISound(const Clip& clip);
    // "sound_cover", at most once a second.
    static void PlaySoundCover();

    static void PlayMusic(std::string_view key);
    static void PlayMusic(const Clip& clip);
    void StopMusic();

    // At most `limit` plays of one key within `duration` seconds. Keyed by the key given, by the
    // clip's name, or by the asset key.
    static void PlaySoundLimit(const Clip& clip, std::string_view key, float duration, int limit);
    static void PlaySoundLimit(const Clip& clip, float duration, int limit);
    static void PlaySoundLimit(std::string_view key, float duration, int limit);
    static void PlayUISoundLimit(const Clip& clip, std::string_view key, float duration, int limit);
    static void PlayUISoundLimit(const Clip& clip, float duration, int limit);
    static void PlayUISoundLimit(std::string_view key, float duration, int limit);
    static bool AllowPlaySoundLimit(std::string_view key);
    static bool AllowPlaySoundLimit(const Clip& clip);
    static bool AllowPlayUISoundLimit(std::string_view key);
    static bool AllowPlayUISoundLimit(const Clip& clip);

    // A sound item of a UI package, on the UI-sound source.
    static void PlayUIPackageSound(const std::string& url);

    void Pause();
    void Resume();
    void StopSound();
    void MusicPitchTo(float value, float duration);

    bool isSoundOpen() const { return _isSoundOpen; }
    void isSoundOpen(bool value);
    bool isMusicOpen() const { return _isMusicOpen; }
    void isMusicOpen(bool value);

    // Clears the cover-sound flag and the manager's timers.
    static void ResetForTests();

    platform::AudioSource* _musicPlayer = nullptr;
    platform::AudioSource* _soundPlayer = nullptr;
    platform::AudioSource* _uiSoundPlayer = nullptr;
    Clip _currentMusicClip;
    bool _isMusicOpen = true;
    bool _isSoundOpen = true;
    TweenItem _musicPitchTween;
    LimitItem::Map _limitSounds;
    LimitItem::Map _uiLimitSounds;
    bool _isMusicPlaying = false;
    bool _isPause = false;
    std::string _currentMusicName;

private:
    static Clip LoadClip(std::string_view key);
    // The clip may play under the limits of `items` now; counts the play.
    bool TakeLimit(LimitItem::Map& items, const Clip& clip, std::string_view key, float duration, int limit);
    void ApplyUISound() const;
    void RestartMusic();
};
