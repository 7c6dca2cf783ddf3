#include "platform/engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {

// Sounds at once; a play while all of them sound is dropped.
constexpr int kChannels = 32;

enum class BackEnd { Undecided, Device, Null };

// One mixer channel; the null back end keeps the same slots and times them by the clip's length.
struct Channel {
    std::shared_ptr<AudioClip> clip;  // held while it sounds: freeing a chunk halts it
    AudioSource* source = nullptr;
    float scale = 1;
    double start = 0;
    bool loop = false;
    bool main = false;  // started by Play()
    bool onDevice = false;
};

struct State {
    bool headless = true;
    BackEnd backEnd = BackEnd::Undecided;
    bool listenerPaused = false;
    Channel channels[kChannels];
    std::vector<Audio::Played> record;
};

// Never destroyed: the scene's sources are destroyed at exit, possibly after this file's statics.
State& S() {
    static State* state = new State;
    return *state;
}

bool Sounding(int i) {
    const Channel& c = S().channels[i];
    if (!c.clip) return false;
    if (c.onDevice) return Mix_Playing(i) != 0;
    return c.loop || Time::TimeSinceStart() < c.start + c.clip->Length();
}

void Release(int i) {
    Channel& c = S().channels[i];
    if (c.onDevice) Mix_HaltChannel(i);
    c = Channel{};
}

int MixVolume(float level) { return static_cast<int>(std::lround(level * MIX_MAX_VOLUME)); }

float SampleSeconds(Uint32 bytes, int frequency, Uint16 format, int channels) {
    const int frame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8;
    return frame > 0 && frequency > 0 ? static_cast<float>(static_cast<double>(bytes) / frame / frequency) : 0.0f;
}

bool OpenDevice(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    return true;
}

}  // namespace

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string_view bytes, std::string* error) {
    auto fail = [error](std::string reason) -> std::shared_ptr<AudioClip> {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    // The mixer would take other formats too; the null back end reads only WAV, so both refuse the same.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return fail("not a WAV file");
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return fail("too large");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail(SDL_GetError());

    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->name_ = std::move(name);
    if (Audio::UseDevice()) {
        clip->chunk_ = Mix_LoadWAV_RW(rw, 1);
        if (!clip->chunk_) return fail(Mix_GetError());
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        clip->length_ = SampleSeconds(clip->chunk_->alen, frequency, format, channels);
        return clip;
    }
    SDL_AudioSpec wavSpec{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &wavSpec, &samples, &size)) return fail(SDL_GetError());
    clip->length_ = SampleSeconds(size, wavSpec.freq, wavSpec.format, wavSpec.channels);
    SDL_FreeWAV(samples);
    return clip;
}

AudioSource::~AudioSource() { Stop(); }

float AudioSource::Level(float scale) const { return mute_ ? 0.0f : std::clamp(volume_ * scale, 0.0f, 1.0f); }

bool AudioSource::Held() const { return paused_ || (S().listenerPaused && !ignoreListenerPause_); }

void AudioSource::Start(const std::shared_ptr<AudioClip>& clip, float volumeScale, bool loop, bool main) {
    int free = 0;
    while (free < kChannels && Sounding(free)) ++free;
    if (free == kChannels) return;
    Release(free);
    Channel& c = S().channels[free];
    c = Channel{clip, this, volumeScale, Time::TimeSinceStart(), loop, main, clip->chunk_ && Audio::HasDevice()};
    if (!c.onDevice) {
        S().record.push_back({clip->Name(), this, Level(volumeScale), c.start, loop});
        return;
    }
    Mix_Volume(free, MixVolume(Level(volumeScale)));
    if (Mix_PlayChannel(free, clip->chunk_, loop ? -1 : 0) < 0) {
        Log::Warning("Cannot play " + clip->Name() + ": " + Mix_GetError());
        c = Channel{};
        return;
    }
    if (Held()) Mix_Pause(free);
}

void AudioSource::Refresh() {
    for (int i = 0; i < kChannels; ++i) {
        const Channel& c = S().channels[i];
        if (c.source != this || !c.onDevice) continue;
        Mix_Volume(i, MixVolume(Level(c.scale)));
        if (Held())
            Mix_Pause(i);
        else
            Mix_Resume(i);
    }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (clip) Start(clip, volumeScale, false, false);
}

void AudioSource::Play() {
    for (int i = 0; i < kChannels; ++i)
        if (S().channels[i].source == this && S().channels[i].main) Release(i);
    if (clip_) Start(clip_, 1, loop_, true);
}

void AudioSource::Stop() {
    for (int i = 0; i < kChannels; ++i)
        if (S().channels[i].source == this) Release(i);
}

void AudioSource::Pause() {
    paused_ = true;
    Refresh();
}

void AudioSource::UnPause() {
    paused_ = false;
    Refresh();
}

bool AudioSource::IsPlaying() const {
    if (Held()) return false;
    for (int i = 0; i < kChannels; ++i)
        if (S().channels[i].source == this && Sounding(i)) return true;
    return false;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Refresh();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Refresh();
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
    ignoreListenerPause_ = ignore;
    Refresh();
}

void Audio::SetHeadless(bool headless) { S().headless = headless; }

bool Audio::HasDevice() { return !S().headless && S().backEnd == BackEnd::Device; }

bool Audio::UseDevice() {
    State& s = S();
    if (s.headless) return false;
    if (s.backEnd == BackEnd::Undecided) {
        std::string error;
        s.backEnd = OpenDevice(error) ? BackEnd::Device : BackEnd::Null;
        if (s.backEnd == BackEnd::Null) Log::Warning("No sound device (" + error + "); playing without sound");
    }
    return s.backEnd == BackEnd::Device;
}

void Audio::SetListenerPaused(bool paused) {
    S().listenerPaused = paused;
    for (const Channel& c : S().channels)
        if (c.source) c.source->Refresh();
}

bool Audio::ListenerPaused() { return S().listenerPaused; }

const std::vector<Audio::Played>& Audio::Record() { return S().record; }

void Audio::ResetForTests() {
    State& s = S();
    for (int i = 0; i < kChannels; ++i) Release(i);
    s.record.clear();
    s.listenerPaused = false;
    if (s.backEnd == BackEnd::Device) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.backEnd = BackEnd::Undecided;
    s.headless = true;
}

}  // namespace platform
