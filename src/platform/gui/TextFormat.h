#pragma once

#include <string>

#include "platform/gui/FillType.h"
#include "platform/render/Color.h"

namespace platform {

// How a text field draws its text. An empty font name means the toolkit's default font
// (UIConfig::defaultFont); a font that is not registered falls back to the first one registered.
struct TextFormat {
    std::string font;
    float size = 30;
    Color color{0, 0, 0, 255};
    AlignType align = AlignType::Left;
    VertAlignType verticalAlign = VertAlignType::Top;
    float outline = 0;  // width of the outline around the glyphs; 0 draws none
    Color outlineColor{0, 0, 0, 255};

    bool operator==(const TextFormat&) const = default;
};

// How a text field's size follows its text.
enum class AutoSizeType {
    None,    // the size is kept; lines wrap at the width
    Both,    // one line per line break, and the size is the text's
    Height,  // lines wrap at the width, and the height is the text's
};

}  // namespace platform
