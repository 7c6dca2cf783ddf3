#pragma once

#include <cstdint>
#include <vector>

#include "sounds/SoundDesign.h"

namespace soundgen {

inline constexpr int kSampleRate = 44100;
// Every sound is scaled so its loudest sample sits at -6 dBFS.
inline constexpr double kPeakAmplitude = 0.5011872336272722;

// The design mixed into round(length * kSampleRate) mono samples, faded in and out at its edges
// and normalised to kPeakAmplitude. Noise is seeded from the key, so a design always renders to
// the same samples. A silent design gives all zeros.
std::vector<std::int16_t> Render(const SoundDesign& design);

}  // namespace soundgen
