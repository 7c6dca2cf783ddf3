#pragma once

#include <vector>

#include "cardart/ArtItem.h"

namespace cardart {

// The parts of the win animation's dancing figure ("Actor_Head", limbs, props), drawn white with
// soft grey shading so that the figure tints each part with its own colours; only the face's
// features and outlines stay dark. Package "Main".
std::vector<ArtItem> ActorParts();

}  // namespace cardart
