#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

struct Mix_Chunk;

namespace platform {

// Sound data ready for the mixer.
class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Nothing, with the reason in `error`, when the bytes are no WAV file the mixer reads. On a
    // device the samples are converted to its format (while the device is still opening, at the
    // clip's first play); the null back end keeps only the length, so a clip it made stays silent
    // should a device open later.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::string_view bytes, std::string* error = nullptr);

    const std::string& Name() const { return name_; }
    // Seconds.
    float Length() const { return length_; }

private:
    friend class AudioSource;
    AudioClip() = default;
    // The samples in the open device's format.
    bool Convert(std::string_view wav, std::string* error);

    std::string name_;
    float length_ = 0;
    Mix_Chunk* chunk_ = nullptr;
    std::string wav_;  // the file, while it waits for the device to open
};

// A component that plays clips, like a speaker on its scene object. One-shot plays overlap;
// Play() plays the source's own clip, looping when asked, in place of its previous one. A paused
// source, or one the paused listener holds, keeps its sounds paused. Destroying it silences it.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    void Play();
    // Ends every sound of the source, one-shots included.
    void Stop();
    void Pause();
    void UnPause();
    // Some sound of the source is on and not paused.
    bool IsPlaying() const;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    // Taken by the next Play().
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // 0 to 1; volume and mute reach the sounds already on.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    // Kept for the game to read; the mixer plays every clip at its own rate.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool IgnoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool ignore);
    bool Paused() const { return paused_; }

private:
    friend class Audio;
    // What the source sounds at: 0 when muted.
    float Level(float scale) const;
    bool Held() const;
    void Start(const std::shared_ptr<AudioClip>& clip, float volumeScale, bool loop, bool main);
    void Refresh();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    float pitch_ = 1;
    bool ignoreListenerPause_ = false;
    bool paused_ = false;
};

// The engine's audio. A windowed run starts opening the sound device (SDL_mixer, loaded then) at its
// first clip, on a thread of its own so no frame waits for it, but a play waits until it is open;
// headless, and when no device can be opened (one warning), a null back end records every play
// instead. At most 32 sounds play at once; a play while all of them sound is dropped. Main thread
// only.
class Audio {
public:
    struct Played {
        std::string clip;
        const AudioSource* source;
        float volume;  // as heard: 0 for a muted source
        double time;   // Time::TimeSinceStart() at the play
        bool loop;
    };

    // Headless (the default, so tests never open a device) always uses the null back end.
    static void SetHeadless(bool headless);
    // Sounds reach a device: only once a windowed run has opened it (never waits for the opening).
    static bool HasDevice();
    // The paused listener holds every source that does not ignore it.
    static void SetListenerPaused(bool paused);
    static bool ListenerPaused();
    // Every play the null back end took, in order.
    static const std::vector<Played>& Record();
    // Silences everything, closes the device and returns to a headless start with no record.
    static void ResetForTests();

private:
    friend class AudioClip;
    friend class AudioSource;
    static bool UseDevice();
};

}  // namespace platform
