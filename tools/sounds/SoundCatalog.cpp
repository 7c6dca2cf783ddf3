#include "sounds/SoundCatalog.h"

#include <cmath>
#include <string>
#include <utility>

namespace soundgen {

namespace {

// Note frequencies in Hz.
constexpr double kG4 = 392.00;
constexpr double kC5 = 523.25;
constexpr double kD5 = 587.33;
constexpr double kE5 = 659.26;
constexpr double kG5 = 783.99;
constexpr double kA5 = 880.00;
constexpr double kB5 = 987.77;
constexpr double kC6 = 1046.50;
constexpr double kCs6 = 1108.73;
constexpr double kD6 = 1174.66;
constexpr double kE6 = 1318.51;
constexpr double kG6 = 1567.98;
constexpr double kA6 = 1760.00;
constexpr double kC7 = 2093.00;

// Timbres as harmonic amplitudes: a mellow mallet, a bright bell and a near-pure tone.
const std::vector<double> kMallet{1.0, 0.35, 0.12, 0.05};
const std::vector<double> kBell{1.0, 0.5, 0.3, 0.15, 0.08};
const std::vector<double> kSoft{1.0, 0.15};

Tone Note(double start, double frequency, double length, double decay, const std::vector<double>& timbre,
          double gain = 1) {
    Tone tone;
    tone.start = start;
    tone.frequency = frequency;
    tone.length = length;
    tone.decay = decay;
    tone.partials = timbre;
    tone.gain = gain;
    return tone;
}

Tone Glide(Tone tone, double endFrequency) {
    tone.endFrequency = endFrequency;
    return tone;
}

Noise Swish(double start, double length, double from, double to, double q, double attack, double decay,
            double gain = 1) {
    Noise noise;
    noise.start = start;
    noise.length = length;
    noise.frequency = from;
    noise.endFrequency = to;
    noise.q = q;
    noise.attack = attack;
    noise.decay = decay;
    noise.gain = gain;
    return noise;
}

SoundDesign Sound(std::string key, double length, std::vector<Tone> tones, std::vector<Noise> noises = {}) {
    return {std::move(key), length, std::move(tones), std::move(noises)};
}

// Card drawn from the stock, and buttons: a short woody tick.
SoundDesign Button() {
    return Sound("sound_button", 0.09, {Glide(Note(0, 1400, 0.08, 0.02, kSoft, 0.8), 1000)},
                 {Swish(0, 0.03, 3200, 3200, 1.5, 0.001, 0.008, 0.6)});
}

// Waste turned back onto the stock: a rising slide that settles with a soft thump.
SoundDesign Cover() {
    return Sound("sound_cover", 0.32, {Glide(Note(0.2, 220, 0.12, 0.05, kSoft, 0.5), 170)},
                 {Swish(0, 0.3, 800, 3500, 1.2, 0.08, 0.12)});
}

// A refused move shakes the cards: two low falling knocks with a little rattle.
SoundDesign Dithering() {
    return Sound(
        "sound_dithering", 0.3, {Note(0, kG4, 0.12, 0.05, kMallet), Note(0.13, 330, 0.16, 0.06, kMallet)},
        {Swish(0, 0.04, 1800, 1200, 2, 0.002, 0.015, 0.4), Swish(0.13, 0.04, 1600, 1000, 2, 0.002, 0.015, 0.4)});
}

// A card run takes off: a quick bright flick.
SoundDesign Flip() {
    return Sound("sound_flip", 0.14, {Note(0, 2000, 0.02, 0.006, kSoft, 0.2)},
                 {Swish(0, 0.13, 2500, 5000, 0.9, 0.01, 0.04)});
}

// The deal: eight card flicks in quick succession, the length of the deal animation.
SoundDesign Licensing() {
    std::vector<Noise> flicks;
    for (int i = 0; i < 8; ++i) {
        const double centre = 2200 + 150 * ((i * 5) % 7);
        const double gain = 1 - 0.04 * ((i * 3) % 5);
        flicks.push_back(Swish(0.07 * i, 0.06, centre, centre * 1.6, 1.1, 0.004, 0.02, gain));
    }
    return Sound("sound_licensing", 0.62, {}, std::move(flicks));
}

// A panel opens: a soft whoosh under an upward glide.
SoundDesign Panel() {
    return Sound("sound_panel", 0.26, {Glide(Note(0.04, 660, 0.2, 0.1, kSoft, 0.4), kA5)},
                 {Swish(0, 0.24, 600, 1800, 0.8, 0.06, 0.08, 0.5)});
}

// Auto-complete starts: a C major arpeggio ringing into its chord.
SoundDesign Result() {
    std::vector<Tone> notes;
    const double arpeggio[] = {kC5, kE5, kG5, kC6};
    for (int i = 0; i < 4; ++i) notes.push_back(Note(0.07 * i, arpeggio[i], 0.9 - 0.07 * i, 0.35, kMallet));
    return Sound("sound_result", 0.9, std::move(notes));
}

// The win: a pick-up run, then a full chord with a bell on top.
SoundDesign WinAni() {
    std::vector<Tone> notes;
    const double run[] = {kG4, kC5, kE5, kG5};
    for (int i = 0; i < 4; ++i) notes.push_back(Note(0.08 * i, run[i], 0.2, 0.08, kMallet, 0.8));
    for (double pitch : {kC5, kE5, kG5, kC6}) notes.push_back(Note(0.32, pitch, 0.78, 0.4, kMallet, 0.7));
    notes.push_back(Note(0.32, kE6, 0.78, 0.3, kBell, 0.4));
    return Sound("sound_winani", 1.1, std::move(notes));
}

// A card of the win animation takes flight: a short high sparkle.
SoundDesign WinAni2() {
    return Sound("sound_winani2", 0.3, {Note(0, kG6, 0.2, 0.07, kBell, 0.7), Note(0.05, kC7, 0.25, 0.08, kBell, 0.6)},
                 {Swish(0, 0.2, 6000, 8000, 1.5, 0.01, 0.06, 0.25)});
}

// Combo n of n = 1..10: the major pentatonic from C5 up two octaves' worth of steps.
SoundDesign Level(int n) {
    constexpr int kSteps[] = {0, 2, 4, 7, 9};
    const int index = n - 1;
    const double frequency = kC5 * std::pow(2.0, (12 * (index / 5) + kSteps[index % 5]) / 12.0);
    return Sound("level" + std::to_string(n), 0.3, {Note(0, frequency, 0.3, 0.12, kMallet)});
}

// The challenge banner appears: two notes up a fourth.
SoundDesign ConditionShow() {
    return Sound("ConditionShow", 0.38, {Note(0, kG5, 0.15, 0.08, kSoft), Note(0.09, kC6, 0.29, 0.12, kSoft)});
}

// The challenge counter moves: one chime over its lower octave.
SoundDesign ConditionChange() {
    return Sound("ConditionChange", 0.25, {Note(0, kE6, 0.25, 0.09, kBell, 0.7), Note(0, kE5, 0.25, 0.07, kSoft, 0.4)});
}

// The challenge is complete: a wide arpeggio landing on a bright chord.
SoundDesign ConditionCompleteUI() {
    std::vector<Tone> notes;
    const double arpeggio[] = {kC5, kE5, kG5, kC6, kE6};
    for (int i = 0; i < 5; ++i) notes.push_back(Note(0.06 * i, arpeggio[i], 0.25, 0.1, kMallet, 0.8));
    for (double pitch : {kC5, kG5, kC6, kE6}) notes.push_back(Note(0.3, pitch, 0.7, 0.35, kBell, 0.5));
    return Sound("ConditionCompleteUI", 1.0, std::move(notes));
}

// The Journey progress rises: three quick notes with a lift on the last.
SoundDesign JourneyProgressUp() {
    return Sound("JourneyProgressUp", 0.45,
                 {Note(0, kD5, 0.12, 0.06, kMallet), Note(0.08, kG5, 0.12, 0.06, kMallet),
                  Glide(Note(0.16, kB5, 0.29, 0.12, kMallet), kD6)});
}

// A collection piece unlocks: a shimmer opening onto an A major chord.
SoundDesign CollectionUnlock() {
    std::vector<Tone> notes;
    const double sparkle[] = {kA5, kCs6, kE6, kA6};
    for (int i = 0; i < 4; ++i) notes.push_back(Note(0.05 * i, sparkle[i], 0.2, 0.06, kBell, 0.5));
    for (double pitch : {kA5, kCs6, kE6}) notes.push_back(Note(0.22, pitch, 0.68, 0.3, kMallet, 0.7));
    return Sound("CollectionUnlock", 0.9, std::move(notes), {Swish(0, 0.3, 7000, 9000, 2, 0.03, 0.1, 0.15)});
}

std::vector<SoundDesign> BuildCatalog() {
    std::vector<SoundDesign> catalog{Button(), Cover(),  Dithering(), Flip(),   Licensing(),
                                     Panel(),  Result(), WinAni(),    WinAni2()};
    for (int n = 1; n <= 10; ++n) catalog.push_back(Level(n));
    for (auto* make : {CollectionUnlock, ConditionChange, ConditionCompleteUI, ConditionShow, JourneyProgressUp}) {
        catalog.push_back(make());
    }
    return catalog;
}

}  // namespace

const std::vector<SoundDesign>& SoundCatalog() {
    static const std::vector<SoundDesign> catalog = BuildCatalog();
    return catalog;
}

}  // namespace soundgen
