#pragma once

#include <vector>

#include "cardart/ArtItem.h"

namespace cardart {

// Every image the UI packages name, in a fixed order: for the normal, night and eye-care styles in
// turn, the 52 faces (suits Spade, Diamond, Club, Heart, ranks 1 to 13), the back, the empty
// stock, column and foundation marks, the table, the tool bar and the score panel; then the four
// suit tip icons, the card glow and the dancing figure's parts; then the Journey's paintings, frames
// and activity pictures. Faces and backs belong to package "Common", the Journey's images to
// "Journey", the rest to "Main".
const std::vector<ArtItem>& ArtCatalog();

}  // namespace cardart
