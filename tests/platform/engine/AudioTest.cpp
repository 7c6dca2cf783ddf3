/*
 * Exercises clip decoding, source playback, pausing and the opening of the sound device. Clips are
 * built from WAV bytes made in memory, so no sound files are needed. While headless, or when no
 * device can be opened, plays go into Audio::Record and sounds end by the engine clock, which the
 * tests move by hand. The last tests leave headless mode, where the first clip starts the opening
 * of the device and a play waits until that is done. Scene, clock and audio are shared statics,
 * and the fixture's listener gathers warnings from all of them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/App.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "support/MissingLibrary.h"
#include "support/ScopedEnv.h"

namespace platform {
namespace {

// Appends the low bytes of value, least significant first, as WAV headers store numbers. For
// example, 8000 is 0x1F40, so two bytes give 40 1F and four give 40 1F 00 00.
void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit PCM WAV file of silence.
std::string Wav(int rate, int channels, int frames) {
    // Two bytes per sample and one sample per channel in each frame: 22050 stereo frames make
    // 88200 bytes.
    const uint32_t data = static_cast<uint32_t>(frames * channels * 2);
    std::string out = "RIFF";
    // The size field leaves out the tag and itself. The header is 44 bytes long, so 36 of them
    // remain, plus the samples.
    PutLE(out, 36 + data, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);
    PutLE(out, static_cast<uint32_t>(channels), 2);
    PutLE(out, static_cast<uint32_t>(rate), 4);
    // Bytes per second, followed by bytes per frame and bits per sample. All three must agree with
    // the rate and channel count above, or a reader may refuse the file or work out a wrong
    // length.
    PutLE(out, static_cast<uint32_t>(rate * channels * 2), 4);
    PutLE(out, static_cast<uint32_t>(channels * 2), 2);
    PutLE(out, 16, 2);
    out += "data";
    PutLE(out, data, 4);
    out.append(data, '\0');
    return out;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        source = &Speaker();
        // The lambda holds this, so TearDown must remove it before the fixture is destroyed.
        // Otherwise the next log line would write into a dead object.
        token = Log::AddListener([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Warning) warnings.push_back(text);
        });
    }
    void TearDown() override { Log::RemoveListener(token); }

    // The scene owns the object, so the reference, and the source pointer taken from it, are good
    // only until the scene is reset.
    static AudioSource& Speaker() { return Scene::Instance().CreateObject("speaker").AddComponent<AudioSource>(); }
    // Rounds the length down to whole frames at 8000 Hz, so 0.5 s becomes 4000 frames. The check
    // is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    static std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
        auto clip = AudioClip::FromWav(name, Wav(8000, 1, static_cast<int>(seconds * 8000)));
        EXPECT_NE(clip, nullptr);
        return clip;
    }
    // Starts a new frame that is the given time later. No real time passes, which makes the ends
    // of sounds exact and the tests quick.
    static void Advance(float seconds) { Time::BeginFrame(seconds); }

    AudioSource* source = nullptr;
    std::vector<std::string> warnings;
    int token = 0;
};

struct WavCase {
    int rate, channels, frames;
    float seconds;
};

class AudioClipLengthTest : public AudioTest, public ::testing::WithParamInterface<WavCase> {};

TEST_P(AudioClipLengthTest, ReadsTheLengthOfAWav) {
    const WavCase& c = GetParam();
    std::string error;
    auto clip = AudioClip::FromWav("tone", Wav(c.rate, c.channels, c.frames), &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Name(), "tone");
    // The length is frames divided by rate, whatever the channel count: 22050 stereo frames at
    // 22050 Hz last 1 s, not 2.
    EXPECT_NEAR(clip->Length(), c.seconds, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioClipLengthTest,
                         ::testing::Values(WavCase{8000, 1, 4000, 0.5f}, WavCase{22050, 2, 22050, 1.0f},
                                           WavCase{44100, 1, 4410, 0.1f}));

TEST_F(AudioTest, FromWavRefusesWhatIsNoReadableWav) {
    const std::string wav = Wav(8000, 1, 800);
    // The first 36 bytes end just after the format chunk, so the header is complete but no samples
    // are announced. The 24-byte cut below stops inside the format chunk, after its first four
    // bytes.
    std::string noData = wav.substr(0, 36);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"only the tag", "RIFF"},
        {"another RIFF kind", "RIFF\x10\0\0\0AVI LIST\0\0\0\0"},
        {"an Ogg stream", "OggS" + std::string(40, '\0')},
        {"cut in the format chunk", wav.substr(0, 24)},
        {"no data chunk", noData},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(AudioClip::FromWav("bad", c.bytes, &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST_F(AudioTest, TheNullBackEndRecordsEachPlayAsHeard) {
    auto flip = Clip("flip", 0.2f);
    Advance(0.5f);
    source->SetVolume(0.8f);
    // The heard volume is the source's times the shot's: 0.8 * 0.5 = 0.4.
    source->PlayOneShot(flip, 0.5f);
    source->SetMute(true);
    source->PlayOneShot(flip);
    source->SetMute(false);
    // A null clip, and Play without a clip, are ignored without a record. That leaves three
    // entries from the five play calls.
    source->PlayOneShot(nullptr);
    source->Play();  // no clip of its own
    source->SetClip(Clip("theme", 2));
    source->SetLoop(true);
    source->Play();

    const auto& record = Audio::Record();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].clip, "flip");
    EXPECT_EQ(record[0].source, source);
    EXPECT_FLOAT_EQ(record[0].volume, 0.4f);
    EXPECT_DOUBLE_EQ(record[0].time, 0.5);
    EXPECT_FALSE(record[0].loop);
    EXPECT_EQ(record[1].clip, "flip");
    EXPECT_EQ(record[1].volume, 0.0f) << "a muted source plays unheard";
    EXPECT_EQ(record[2].clip, "theme");
    EXPECT_FLOAT_EQ(record[2].volume, 0.8f);
    EXPECT_TRUE(record[2].loop);
    EXPECT_FALSE(Audio::HasDevice());
}

TEST_F(AudioTest, SoundsLastTheirLengthUnlessLoopedAndStopEndsThemAll) {
    auto shot = Clip("shot", 0.5f);
    source->PlayOneShot(shot);
    EXPECT_TRUE(source->IsPlaying());
    // The shot lasts 0.5 s: it still sounds at 0.4 s and is over at 0.6 s.
    Advance(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    Advance(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetClip(shot);
    source->SetLoop(true);
    source->Play();
    // The one-shot ends long before the 10 s are up, so only the loop can keep the source playing.
    // Stop must then end the loop as well.
    source->PlayOneShot(shot);
    Advance(10);
    EXPECT_TRUE(source->IsPlaying()) << "a looping sound goes on";
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    Advance(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, PlayReplacesTheSourcesOwnSoundButNotItsOneShots) {
    auto theme = Clip("theme", 1);
    source->SetClip(theme);
    source->Play();
    source->PlayOneShot(Clip("shot", 3));
    Advance(0.5f);
    // At 0.5 s "other" takes the place of "theme" and ends at 0.6 s. At 0.7 s only the one-shot,
    // which runs until 3 s, keeps the source playing, and at 3.2 s that is over too.
    source->SetClip(Clip("other", 0.1f));
    source->Play();
    Advance(0.2f);
    EXPECT_TRUE(source->IsPlaying()) << "the one-shot still sounds";
    Advance(2.5f);
    EXPECT_FALSE(source->IsPlaying()) << "the first Play was replaced, not kept beside the second";
}

TEST_F(AudioTest, ThePausedListenerHoldsOnlySourcesThatDoNotIgnoreIt) {
    AudioSource& ui = Speaker();
    ui.SetIgnoreListenerPause(true);
    auto shot = Clip("shot", 5);
    source->PlayOneShot(shot);
    ui.PlayOneShot(shot);

    Audio::SetListenerPaused(true);
    EXPECT_TRUE(Audio::ListenerPaused());
    // IsPlaying is false for a held sound as well as for a finished one. The sound is kept, since
    // it plays again once the listener is resumed.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(ui.IsPlaying());
    ui.Pause();
    EXPECT_FALSE(ui.IsPlaying()) << "a paused source is paused whatever the listener";
    Audio::SetListenerPaused(false);
    EXPECT_TRUE(source->IsPlaying());
    // A source's own pause is separate from the listener's: resuming the listener does not lift
    // it, only UnPause does.
    EXPECT_FALSE(ui.IsPlaying());
    ui.UnPause();
    EXPECT_TRUE(ui.IsPlaying());
}

TEST_F(AudioTest, ThirtyTwoSoundsAtOnceAndADestroyedSourceFreesItsChannels) {
    auto shot = Clip("shot", 1);
    // The clock stands still during the loop, so no sound ends and no channel comes free between
    // the plays.
    for (int i = 0; i < 33; ++i) source->PlayOneShot(shot);
    EXPECT_EQ(Audio::Record().size(), 32u) << "the 33rd is dropped while all channels sound";

    Speaker();
    // From here the fixture's source pointer dangles, so the test goes on with a new speaker. Its
    // play can be recorded only if the 32 channels were given back, because the clock still has
    // not moved.
    Scene::Instance().ResetForTests();  // destroys both sources
    AudioSource* other = &Speaker();
    other->PlayOneShot(shot);
    EXPECT_EQ(Audio::Record().size(), 33u);
    EXPECT_TRUE(other->IsPlaying());
}

TEST_F(AudioTest, AWindowedRunOpensTheDeviceFromItsFirstClipAndAPlayWaitsForIt) {
    // SDL's dummy driver opens like a real device but needs no sound hardware. It must be set
    // before the device opens.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Clip("before", 1);
    EXPECT_FALSE(Audio::HasDevice()) << "headless never opens the device";

    Audio::SetHeadless(false);
    EXPECT_FALSE(Audio::HasDevice()) << "not before the first clip";
    // Made while the device opens: converted at its first play.
    auto first = Clip("first", 2);
    EXPECT_NEAR(first->Length(), 2.0f, 1e-3);
    source->PlayOneShot(first);
    ASSERT_TRUE(Audio::HasDevice()) << "the play waited for the device";
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(Audio::Record().empty()) << "the device plays, the null back end records";

    // This clip is made with the device already open, unlike "first". Both kinds must play on the
    // device and leave the record empty.
    auto clip = Clip("tone", 2);
    EXPECT_NEAR(clip->Length(), 2.0f, 1e-3) << "the length survives the conversion to the device's format";
    source->Stop();
    source->PlayOneShot(clip);
    source->PlayOneShot(first);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(Audio::Record().empty());
    Audio::SetListenerPaused(true);
    EXPECT_FALSE(source->IsPlaying());
    Audio::SetListenerPaused(false);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AudioTest, QuittingWhileTheDeviceOpensWaitsForItBeforeSdlQuits) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AppConfig config;
    config.headless = true;
    config.frames = 1;
    std::string error;
    ASSERT_TRUE(App::Instance().Start(config, &error)) << error;
    // Only audio leaves headless mode; the app stays headless. The clip below then starts the
    // opening, and with a single frame to run the quit may come while it is still going on.
    Audio::SetHeadless(false);
    Clip("tone", 1);
    EXPECT_EQ(App::Instance().Run(), 0);
    EXPECT_TRUE(Audio::HasDevice()) << "the quit waited for the opening";
    EXPECT_TRUE(warnings.empty());
    // Drops the device, so the second half starts an opening of its own.
    Audio::ResetForTests();

    // Reset in the middle of an opening waits for it too.
    Audio::SetHeadless(false);
    Clip("tone", 1);
    Audio::ResetForTests();
    EXPECT_FALSE(Audio::HasDevice());
}

TEST_F(AudioTest, WithoutTheMixerLibraryAWindowedRunWarnsOnceAndRecords) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    // The dummy driver would work, so the missing mixer library is the only thing that can fail
    // here. Audio must then fall back to recording plays.
    MissingLibrary missing("libSDL2_mixer-2.0.so.0");
    Audio::SetHeadless(false);
    auto clip = Clip("tone", 1);
    source->PlayOneShot(clip);
    source->PlayOneShot(Clip("again", 1));
    EXPECT_FALSE(Audio::HasDevice());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("No sound device"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("libklondike-not-installed.so.0"), std::string::npos) << warnings[0];
    ASSERT_EQ(Audio::Record().size(), 2u) << "no play is lost";
    EXPECT_EQ(Audio::Record()[0].clip, "tone");
    EXPECT_EQ(Audio::Record()[1].clip, "again");
}

TEST_F(AudioTest, WithoutADeviceAWindowedRunWarnsOnceAndRecords) {
    // SDL knows no driver of this name, so here the libraries load and the opening itself fails.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Audio::SetHeadless(false);
    auto clip = Clip("tone", 1);
    // A second clip after the failure must not bring a second warning. It is never played, so the
    // record holds only "tone".
    Clip("again", 1);
    source->PlayOneShot(clip);
    EXPECT_FALSE(Audio::HasDevice());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("No sound device"), std::string::npos) << warnings[0];
    ASSERT_EQ(Audio::Record().size(), 1u);
    EXPECT_EQ(Audio::Record()[0].clip, "tone");
}

}  // namespace
}  // namespace platform
