#pragma once

namespace platform {

// How a loader fits its content into its own size.
enum class FillType {
    None,              // the content's own size
    Scale,             // scaled to fit inside, aspect kept
    ScaleMatchHeight,  // scaled to the loader's height, aspect kept
    ScaleMatchWidth,   // scaled to the loader's width, aspect kept
    ScaleFree,         // stretched to the loader's size
    ScaleNoBorder,     // scaled to cover the loader, aspect kept
};

enum class AlignType { Left, Center, Right };
enum class VertAlignType { Top, Middle, Bottom };

}  // namespace platform
