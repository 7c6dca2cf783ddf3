#pragma once

namespace platform {

// How much of an image is shown: with a method other than None, the image shows the fill
// amount (0 to 1) of itself, cut across the method's direction and starting at the origin.
enum class FillMethod { None, Horizontal, Vertical };
// Left and Right go with Horizontal, Top and Bottom with Vertical.
enum class FillOrigin { Left, Right, Top, Bottom };

}  // namespace platform
