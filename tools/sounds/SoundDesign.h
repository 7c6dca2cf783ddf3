#pragma once

#include <string>
#include <vector>

namespace soundgen {

// A tone: harmonic partials over one fundamental, shaped by a short raised-cosine attack, an
// exponential decay and a short release at its end, so it never starts or stops with a click.
struct Tone {
    double start = 0;         // seconds from the start of the sound
    double length = 0.2;      // seconds; the release ends here
    double frequency = 440;   // Hz at the start
    double endFrequency = 0;  // Hz at the end, gliding exponentially; 0 keeps `frequency`
    double gain = 1;
    double attack = 0.004;              // seconds
    double decay = 0.1;                 // seconds to fall to 1/e; partial k (from 0) falls k + 1 times faster
    std::vector<double> partials{1.0};  // amplitude of harmonic k + 1
};

// Band-passed white noise, for slides, flicks and flips; same envelope as a tone.
struct Noise {
    double start = 0;
    double length = 0.1;
    double frequency = 3000;  // band centre, Hz at the start
    double endFrequency = 0;  // band centre at the end; 0 keeps `frequency`
    double q = 1;             // band width: centre / q
    double gain = 1;
    double attack = 0.004;
    double decay = 0.05;
};

// One sound file: its asset key, its length in seconds and the voices mixed into it.
struct SoundDesign {
    std::string key;
    double length = 0;
    std::vector<Tone> tones;
    std::vector<Noise> noises;
};

}  // namespace soundgen
