#include "sounds/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string_view>

namespace soundgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kRelease = 0.005;     // seconds every voice takes to fall silent at its end
constexpr double kEdgeFadeIn = 0.002;  // seconds, applied to the whole mix
constexpr double kEdgeFadeOut = 0.010;

// Rises from 0 to 1 over `width` samples without a corner at either end.
double RaisedCosine(double position, double width) {
    if (width <= 0 || position >= width) return 1;
    if (position <= 0) return 0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * position / width);
}

// The voice's level `t` seconds into a voice of `length` seconds, before the decay.
double Envelope(double t, double length, double attack) {
    const double release = std::min(kRelease, length / 2);
    return RaisedCosine(t, attack) * RaisedCosine(length - t, release);
}

// Exponential glide from `from` to `to` (0: no glide) at `fraction` of the way.
double Glide(double from, double to, double fraction) {
    if (to <= 0 || to == from) return from;
    return from * std::pow(to / from, fraction);
}

// The voice's span in the mix, clipped to it.
struct Span {
    std::size_t first = 0;
    std::size_t count = 0;
};

Span VoiceSpan(double start, double length, std::size_t mixSize) {
    const auto first = static_cast<std::size_t>(std::lround(std::max(0.0, start) * kSampleRate));
    if (first >= mixSize || length <= 0) return {};
    const auto count = static_cast<std::size_t>(std::lround(length * kSampleRate));
    return {first, std::min(count, mixSize - first)};
}

void AddTone(std::vector<double>& mix, const Tone& tone) {
    const Span span = VoiceSpan(tone.start, tone.length, mix.size());
    for (std::size_t k = 0; k < tone.partials.size(); ++k) {
        const double harmonic = static_cast<double>(k + 1);
        const double decay = tone.decay / harmonic;
        double phase = 0;
        for (std::size_t i = 0; i < span.count; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double frequency = harmonic * Glide(tone.frequency, tone.endFrequency, t / tone.length);
            // A partial above the audible band would fold back as a stray tone.
            if (frequency < 0.45 * kSampleRate) {
                mix[span.first + i] += tone.gain * tone.partials[k] * Envelope(t, tone.length, tone.attack) *
                                       std::exp(-t / decay) * std::sin(phase);
            }
            phase = std::fmod(phase + kTwoPi * frequency / kSampleRate, kTwoPi);
        }
    }
}

// xorshift32: the same noise on every platform, unlike the standard distributions.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}

    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    std::uint32_t state_;
};

std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

// Band-pass of a topology-preserving state-variable filter: stable while the centre moves, unit
// gain at the centre.
void AddNoise(std::vector<double>& mix, const Noise& noise, std::uint32_t seed) {
    const Span span = VoiceSpan(noise.start, noise.length, mix.size());
    NoiseSource source(seed);
    const double damping = 1.0 / std::max(noise.q, 0.1);
    double ic1 = 0;
    double ic2 = 0;
    for (std::size_t i = 0; i < span.count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double centre =
            std::min(Glide(noise.frequency, noise.endFrequency, t / noise.length), 0.45 * kSampleRate);
        const double g = std::tan(std::numbers::pi * centre / kSampleRate);
        const double a1 = 1 / (1 + g * (g + damping));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = source.Next() - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        mix[span.first + i] +=
            noise.gain * damping * v1 * Envelope(t, noise.length, noise.attack) * std::exp(-t / noise.decay);
    }
}

}  // namespace

std::vector<std::int16_t> Render(const SoundDesign& design) {
    const auto size = static_cast<std::size_t>(std::lround(std::max(0.0, design.length) * kSampleRate));
    std::vector<double> mix(size, 0.0);
    for (const Tone& tone : design.tones) AddTone(mix, tone);
    const std::uint32_t seed = Fnv1a(design.key);
    for (std::size_t n = 0; n < design.noises.size(); ++n) {
        AddNoise(mix, design.noises[n], seed + static_cast<std::uint32_t>(n) * 0x9e3779b9u);
    }

    const double fadeIn = kEdgeFadeIn * kSampleRate;
    const double fadeOut = kEdgeFadeOut * kSampleRate;
    double peak = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const double fromEnd = static_cast<double>(size - 1 - i);
        mix[i] *= RaisedCosine(static_cast<double>(i), fadeIn) * RaisedCosine(fromEnd, fadeOut);
        peak = std::max(peak, std::abs(mix[i]));
    }

    std::vector<std::int16_t> samples(size, 0);
    if (peak <= 0) return samples;
    const double scale = kPeakAmplitude * 32767 / peak;
    for (std::size_t i = 0; i < size; ++i) samples[i] = static_cast<std::int16_t>(std::lround(mix[i] * scale));
    return samples;
}

}  // namespace soundgen
