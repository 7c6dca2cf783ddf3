/*
 * Feeds small hand-made designs to the renderer and inspects the samples that come back. Tones and
 * noises are placed at known times, so silence, sound and fades can be looked for at exact
 * positions; other cases compare whole renderings to show what the key and the high partials
 * change.
 */
#include "sounds/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace {

using soundgen::kSampleRate;
using soundgen::Noise;
using soundgen::SoundDesign;
using soundgen::Tone;

// Rounds to the nearest sample, so that lengths and positions agree with the renderer's.
std::size_t At(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

// last is an end index, itself excluded, and not a count.
int Peak(const std::vector<std::int16_t>& samples, std::size_t first, std::size_t last) {
    int peak = 0;
    for (std::size_t i = first; i < std::min(last, samples.size()); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

TEST(SoundSynthTest, VoicesSoundOnlyWithinTheirOwnSpan) {
    Tone tone;
    tone.start = 0.1;
    tone.length = 0.05;
    tone.decay = 1;
    Noise noise;
    noise.start = 0.25;
    noise.length = 0.05;
    const std::vector<std::int16_t> samples = soundgen::Render({"spans", 0.4, {tone}, {noise}});

    ASSERT_EQ(samples.size(), At(0.4));
    EXPECT_EQ(Peak(samples, 0, At(0.1)), 0);
    // Measured 10 ms inside the voice, away from its rise and fall.
    EXPECT_GT(Peak(samples, At(0.11), At(0.14)), 1000);
    // The extra sample leaves room for rounding at the voice's end.
    EXPECT_EQ(Peak(samples, At(0.15) + 1, At(0.25)), 0);
    EXPECT_GT(Peak(samples, At(0.26), At(0.29)), 1000);
    EXPECT_EQ(Peak(samples, At(0.3) + 1, samples.size()), 0);
}

TEST(SoundSynthTest, VoicesRunningPastTheEndAreCutAndStillFadeOut) {
    Tone tone;
    tone.start = 0.05;
    tone.length = 1;
    tone.decay = 10;
    const std::vector<std::int16_t> samples = soundgen::Render({"cut", 0.1, {tone}, {}});
    ASSERT_EQ(samples.size(), At(0.1));
    EXPECT_EQ(samples.back(), 0);
    // 22 samples are about half a millisecond: a tone cut at 0.1 s must already be nearly silent
    // there.
    EXPECT_LT(Peak(samples, samples.size() - 22, samples.size()), 2000);
}

TEST(SoundSynthTest, SilentOrEmptyDesignsGiveZeros) {
    Tone late;
    late.start = 1;  // after the end
    const std::vector<std::int16_t> silent = soundgen::Render({"silent", 0.1, {late}, {}});
    EXPECT_EQ(silent, std::vector<std::int16_t>(At(0.1), 0));
    EXPECT_TRUE(soundgen::Render({"empty", 0, {}, {}}).empty());
    EXPECT_TRUE(soundgen::Render({"negative", -1, {Tone{}}, {}}).empty());
}

TEST(SoundSynthTest, NoiseFollowsItsKeyAsSeed) {
    Noise noise;
    noise.length = 0.1;
    const auto a = soundgen::Render({"a", 0.1, {}, {noise}});
    EXPECT_EQ(soundgen::Render({"a", 0.1, {}, {noise}}), a);
    // The two designs differ in nothing but the key, so the key must seed the noise.
    EXPECT_NE(soundgen::Render({"b", 0.1, {}, {noise}}), a);
}

TEST(SoundSynthTest, PartialsAboveTheAudibleBandAreLeftOut) {
    Tone high;
    high.frequency = 15000;
    high.length = 0.1;
    high.partials = {1.0};
    Tone withHarmonics = high;
    withHarmonics.partials = {1.0, 0.5, 0.5};  // 30 kHz and 45 kHz would fold back
    // Equality also shows that the dropped partials don't lower the level of the one that remains.
    EXPECT_EQ(soundgen::Render({"x", 0.1, {withHarmonics}, {}}), soundgen::Render({"x", 0.1, {high}, {}}));
}

}  // namespace
