#include "platform/engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <future>
#include <optional>
#include <utility>

#include "platform/engine/App.h"
#include "platform/engine/LibraryLog.h"
#include "platform/engine/Log.h"
#include "platform/engine/SharedLibrary.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {

// Sounds at once; a play while all of them sound is dropped.
constexpr int kChannels = 32;

// SDL_mixer's functions: it is opened when a windowed run's audio starts, not linked, so a start
// (and any headless run) does not load it and the many decoders it pulls in.
struct Mixer {
    static constexpr const char* FileName = "libSDL2_mixer-2.0.so.0";

    decltype(Mix_OpenAudio)* openAudio = nullptr;
    decltype(Mix_AllocateChannels)* allocateChannels = nullptr;
    decltype(Mix_CloseAudio)* closeAudio = nullptr;
    decltype(Mix_QuerySpec)* querySpec = nullptr;
    decltype(Mix_LoadWAV_RW)* loadWav = nullptr;
    decltype(Mix_FreeChunk)* freeChunk = nullptr;
    decltype(Mix_PlayChannelTimed)* playChannelTimed = nullptr;
    decltype(Mix_Playing)* playing = nullptr;
    decltype(Mix_HaltChannel)* haltChannel = nullptr;
    decltype(Mix_Volume)* volume = nullptr;
    decltype(Mix_Pause)* pause = nullptr;
    decltype(Mix_Resume)* resume = nullptr;
};

// The mixer open on the sound device, or why not.
struct OpenedDevice {
    std::optional<Mixer> mixer;
    std::string error;
};

// Undecided until the first clip of a windowed run, which starts Opening the device on a thread
// of its own: the library load and the device open take long enough to show in the first frame.
enum class BackEnd { Undecided, Opening, Device, Null };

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
    std::future<OpenedDevice> opening;  // while Opening
    int shutdownHook = 0;               // waits for the opening: SDL must not quit under it
    Mixer mixer;                        // once Device
    bool listenerPaused = false;
    Channel channels[kChannels];
    std::vector<Audio::Played> record;
};

// Never destroyed: the scene's sources are destroyed at exit, possibly after this file's statics.
State& S() {
    static State* state = new State;
    return *state;
}

OpenedDevice OpenMixer() {
    OpenedDevice opened;
    SharedLibrary file(Mixer::FileName);
    Mixer mix;
    const bool bound =
        file.Bind(mix.openAudio, "Mix_OpenAudio") && file.Bind(mix.allocateChannels, "Mix_AllocateChannels") &&
        file.Bind(mix.closeAudio, "Mix_CloseAudio") && file.Bind(mix.querySpec, "Mix_QuerySpec") &&
        file.Bind(mix.loadWav, "Mix_LoadWAV_RW") && file.Bind(mix.freeChunk, "Mix_FreeChunk") &&
        file.Bind(mix.playChannelTimed, "Mix_PlayChannelTimed") && file.Bind(mix.playing, "Mix_Playing") &&
        file.Bind(mix.haltChannel, "Mix_HaltChannel") && file.Bind(mix.volume, "Mix_Volume") &&
        file.Bind(mix.pause, "Mix_Pause") && file.Bind(mix.resume, "Mix_Resume");
    if (!bound) {
        opened.error = file.Error();
        return opened;
    }
    // A failed open is told once, below; ALSA's account of it goes to the log file.
    LibraryLog::TakeSoundLibraryErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        opened.error = SDL_GetError();
        return opened;
    }
    if (mix.openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        opened.error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return opened;
    }
    mix.allocateChannels(kChannels);
    opened.mixer = mix;
    return opened;
}

// The opening's thread.
OpenedDevice OpenDevice() {
    OpenedDevice opened = OpenMixer();
    // SDL frees a thread's error text only on threads of its own.
    SDL_TLSCleanup();
    return opened;
}

// Takes the opening's outcome once it is there; with `wait`, waits for it.
void Settle(bool wait) {
    State& s = S();
    if (s.backEnd != BackEnd::Opening) return;
    if (!wait && s.opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    OpenedDevice opened = s.opening.get();
    s.backEnd = opened.mixer ? BackEnd::Device : BackEnd::Null;
    if (opened.mixer)
        s.mixer = *opened.mixer;
    else
        Log::Warning("No sound device (" + opened.error + "); playing without sound");
}

bool Sounding(int i) {
    const Channel& c = S().channels[i];
    if (!c.clip) return false;
    if (c.onDevice) return S().mixer.playing(i) != 0;
    return c.loop || Time::TimeSinceStart() < c.start + c.clip->Length();
}

void Release(int i) {
    Channel& c = S().channels[i];
    if (c.onDevice) S().mixer.haltChannel(i);
    c = Channel{};
}

int MixVolume(float level) { return static_cast<int>(std::lround(level * MIX_MAX_VOLUME)); }

float SampleSeconds(Uint32 bytes, int frequency, Uint16 format, int channels) {
    const int frame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8;
    return frame > 0 && frequency > 0 ? static_cast<float>(static_cast<double>(bytes) / frame / frequency) : 0.0f;
}

}  // namespace

AudioClip::~AudioClip() {
    if (chunk_) S().mixer.freeChunk(chunk_);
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

    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->name_ = std::move(name);
    if (Audio::UseDevice()) {
        std::string reason;
        if (!clip->Convert(bytes, &reason)) return fail(reason);
        return clip;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail(SDL_GetError());
    SDL_AudioSpec wavSpec{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &wavSpec, &samples, &size)) return fail(SDL_GetError());
    clip->length_ = SampleSeconds(size, wavSpec.freq, wavSpec.format, wavSpec.channels);
    SDL_FreeWAV(samples);
    // Converted at its first play, once the device is open.
    if (S().backEnd == BackEnd::Opening) clip->wav_.assign(bytes);
    return clip;
}

bool AudioClip::Convert(std::string_view bytes, std::string* error) {
    const Mixer& mix = S().mixer;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    chunk_ = rw ? mix.loadWav(rw, 1) : nullptr;
    if (!chunk_) {
        *error = SDL_GetError();
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    mix.querySpec(&frequency, &format, &channels);
    length_ = SampleSeconds(chunk_->alen, frequency, format, channels);
    return true;
}

AudioSource::~AudioSource() { Stop(); }

float AudioSource::Level(float scale) const { return mute_ ? 0.0f : std::clamp(volume_ * scale, 0.0f, 1.0f); }

bool AudioSource::Held() const { return paused_ || (S().listenerPaused && !ignoreListenerPause_); }

void AudioSource::Start(const std::shared_ptr<AudioClip>& clip, float volumeScale, bool loop, bool main) {
    // A play never goes missing while the device is still opening: it waits for it.
    Settle(true);
    if (!clip->wav_.empty()) {
        const std::string wav = std::exchange(clip->wav_, {});
        std::string error;
        if (Audio::HasDevice() && !clip->Convert(wav, &error)) {
            Log::Warning("Cannot play " + clip->Name() + ": " + error);
            return;
        }
    }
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
    const Mixer& mix = S().mixer;
    mix.volume(free, MixVolume(Level(volumeScale)));
    if (mix.playChannelTimed(free, clip->chunk_, loop ? -1 : 0, -1) < 0) {
        Log::Warning("Cannot play " + clip->Name() + ": " + SDL_GetError());
        c = Channel{};
        return;
    }
    if (Held()) mix.pause(free);
}

void AudioSource::Refresh() {
    for (int i = 0; i < kChannels; ++i) {
        const Channel& c = S().channels[i];
        if (c.source != this || !c.onDevice) continue;
        S().mixer.volume(i, MixVolume(Level(c.scale)));
        if (Held())
            S().mixer.pause(i);
        else
            S().mixer.resume(i);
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

bool Audio::HasDevice() {
    Settle(false);
    return !S().headless && S().backEnd == BackEnd::Device;
}

bool Audio::UseDevice() {
    State& s = S();
    if (s.headless) return false;
    if (s.backEnd == BackEnd::Undecided) {
        s.backEnd = BackEnd::Opening;
        s.opening = std::async(std::launch::async, &OpenDevice);
        s.shutdownHook = App::Instance().AddShutdownHook([] { Settle(true); });
    }
    return HasDevice();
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
    Settle(true);
    App::Instance().RemoveHook(s.shutdownHook);
    for (int i = 0; i < kChannels; ++i) Release(i);
    s.record.clear();
    s.listenerPaused = false;
    if (s.backEnd == BackEnd::Device) {
        s.mixer.closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.backEnd = BackEnd::Undecided;
    s.headless = true;
}

}  // namespace platform
