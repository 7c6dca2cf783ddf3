#pragma once

#include <vector>

#include "cardart/ArtItem.h"

namespace cardart {

// The parts of the win animation's dancing figure ("Actor_Head", limbs, props), drawn white and lit
// from the upper left in soft greys, so that the figure tints each part with its own colours and
// keeps the shading; only the face's features and outlines stay dark. Package "Main".
std::vector<ArtItem> ActorParts();

}  // namespace cardart
