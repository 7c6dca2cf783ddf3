#pragma once

#include <vector>

#include "sounds/SoundDesign.h"

namespace soundgen {

// Every sound of the audio bundle, in bundle order: the base sounds, the combo series "level1" to
// "level10" on a rising pentatonic scale, then the Journey sounds.
const std::vector<SoundDesign>& SoundCatalog();

}  // namespace soundgen
