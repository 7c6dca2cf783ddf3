/*
 * Renders the designs of the sound catalog and checks the results as samples: keys and order,
 * length, loudness, quiet edges, repeatability and pitch. Two helpers do the measuring, one
 * finding the loudest sample in a range and the other estimating the pitch. The combo test joins
 * them to the catalog by looking up level1 to level10 and comparing each measured pitch with a
 * note of the scale.
 */
#include "sounds/SoundCatalog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sounds/SoundSynth.h"

namespace {

using soundgen::kSampleRate;
using soundgen::SoundCatalog;
using soundgen::SoundDesign;

// Looks at count samples from first, cut off at the end of the sound. Samples are widened to int
// because the magnitude of -32768 doesn't fit in 16 bits.
int Peak(const std::vector<std::int16_t>& samples, std::size_t first, std::size_t count) {
    int peak = 0;
    for (std::size_t i = first; i < std::min(samples.size(), first + count); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

// Fundamental by autocorrelation over 2048 samples after the attack: the shortest lag between
// 300 Hz and 2500 Hz that correlates nearly as well as the best one, refined between samples.
double Fundamental(const std::vector<std::int16_t>& samples) {
    constexpr std::size_t kFrom = 441;
    constexpr std::size_t kWindow = 2048;
    // At 44100 Hz the lags run from 17 to 147 samples; a short lag means a high pitch.
    const std::size_t minLag = kSampleRate / 2500;
    const std::size_t maxLag = kSampleRate / 300;
    // The furthest sample read is kFrom + kWindow + maxLag. A shorter sound gives 0, which no
    // expected pitch matches.
    if (samples.size() < kFrom + kWindow + maxLag + 1) return 0;
    std::vector<double> correlation(maxLag + 2, 0.0);
    // One extra lag on either side gives the peak search and the refinement their neighbours.
    for (std::size_t lag = minLag - 1; lag <= maxLag + 1; ++lag) {
        for (std::size_t i = kFrom; i < kFrom + kWindow; ++i) {
            correlation[lag] += static_cast<double>(samples[i]) * samples[i + lag];
        }
    }
    const double best = *std::max_element(correlation.begin() + minLag, correlation.begin() + maxLag + 1);
    // Two periods correlate about as well as one, so the best lag alone could report a note an
    // octave too low. Walking up from the shortest lag stops at the first local peak within 90% of
    // the best.
    std::size_t lag = minLag;
    while (correlation[lag] < 0.9 * best || correlation[lag] < correlation[lag + 1]) ++lag;
    const double left = correlation[lag - 1], mid = correlation[lag], right = correlation[lag + 1];
    // Vertex of the parabola through the three points: 8, 10, 9 give 0.5 * -1 / -3, about 0.17 of
    // a sample towards the higher neighbour.
    const double shift = 0.5 * (left - right) / (left - 2 * mid + right);
    return kSampleRate / (static_cast<double>(lag) + shift);
}

TEST(SoundCatalogTest, HoldsEveryKeyOfTheAudioBundleInBundleOrder) {
    std::vector<std::string> expected{"sound_button", "sound_cover",     "sound_dithering",
                                      "sound_flip",   "sound_licensing", "sound_panel",
                                      "sound_result", "sound_winani",    "sound_winani2"};
    for (int n = 1; n <= 10; ++n) expected.push_back("level" + std::to_string(n));
    for (const char* key :
         {"CollectionUnlock", "ConditionChange", "ConditionCompleteUI", "ConditionShow", "JourneyProgressUp"}) {
        expected.push_back(key);
    }
    std::vector<std::string> keys;
    for (const SoundDesign& design : SoundCatalog()) keys.push_back(design.key);
    EXPECT_EQ(keys, expected);
}

TEST(SoundCatalogTest, EverySoundIsShortNormalisedAndStartsAndEndsInSilence) {
    const int target = static_cast<int>(std::lround(soundgen::kPeakAmplitude * 32767));
    const std::size_t edge = kSampleRate / 2000;  // half a millisecond
    for (const SoundDesign& design : SoundCatalog()) {
        SCOPED_TRACE(design.key);
        const std::vector<std::int16_t> samples = soundgen::Render(design);
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(std::lround(design.length * kSampleRate)));
        EXPECT_GT(design.length, 0.05);
        EXPECT_LE(design.length, 1.1);
        // One step of slack for rounding to whole samples.
        EXPECT_NEAR(Peak(samples, 0, samples.size()), target, 1);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        // A sound that jumped straight to full level would click, so the first and last half
        // millisecond stay under a quarter of the peak.
        EXPECT_LT(Peak(samples, 0, edge), target / 4);
        EXPECT_LT(Peak(samples, samples.size() - edge, edge), target / 4);
    }
}

TEST(SoundCatalogTest, FeedbackSoundsStayUnderFourTenthsOfASecond) {
    for (const SoundDesign& design : SoundCatalog()) {
        // Sounds not listed here, sound_winani2 among them, have to keep the shorter limit.
        const bool flourish = design.key == "sound_result" || design.key == "sound_winani" ||
                              design.key == "sound_licensing" || design.key == "ConditionCompleteUI" ||
                              design.key == "CollectionUnlock" || design.key == "JourneyProgressUp";
        if (!flourish) {
            EXPECT_LT(design.length, 0.4) << design.key;
        }
    }
}

TEST(SoundCatalogTest, RenderingIsDeterministicAndEverySoundIsDistinct) {
    std::set<std::vector<std::int16_t>> seen;
    for (const SoundDesign& design : SoundCatalog()) {
        const std::vector<std::int16_t> samples = soundgen::Render(design);
        EXPECT_EQ(soundgen::Render(design), samples) << design.key;
        // insert() reports false when identical samples are already in the set.
        EXPECT_TRUE(seen.insert(samples).second) << design.key << " sounds like an earlier one";
    }
}

TEST(SoundCatalogTest, ComboLevelsRiseThroughTheMajorPentatonicFromC5) {
    // C5 D5 E5 G5 A5 C6 D6 E6 G6 A6
    const double expected[] = {523.25, 587.33, 659.26, 783.99, 880.00, 1046.50, 1174.66, 1318.51, 1567.98, 1760.00};
    double previous = 0;
    for (int n = 1; n <= 10; ++n) {
        const std::string key = "level" + std::to_string(n);
        SCOPED_TRACE(key);
        // Iterators from separate SoundCatalog() calls are compared, so it has to return the same
        // container each time.
        const auto design = std::find_if(SoundCatalog().begin(), SoundCatalog().end(),
                                         [&](const SoundDesign& d) { return d.key == key; });
        ASSERT_NE(design, SoundCatalog().end());
        const double pitch = Fundamental(soundgen::Render(*design));
        // One percent is about 5 Hz at C5, well below the 6% of a semitone, so a neighbouring note
        // can't pass.
        EXPECT_NEAR(pitch, expected[n - 1], expected[n - 1] * 0.01);
        EXPECT_GT(pitch, previous * 1.05);
        previous = pitch;
    }
}

}  // namespace
