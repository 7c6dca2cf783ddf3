#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/gui/RichText.h"
#include "platform/gui/TextFormat.h"
#include "platform/render/Bitmap.h"

namespace platform {

class PackageItem;

// A text field's runs laid out in lines, in design units at the format's size: each line holds
// pieces of one font and style, and inline images. It is measured once and drawn at any scale.
class TextLayout {
public:
    struct Piece {
        std::string text;
        int font = -1;  // of the font registry
        std::optional<Color> color;
        std::string link;
        uint8_t level = 0;       // bidirectional embedding level: an odd one runs right to left
        float x = 0, width = 0;  // from the line's start
    };
    struct Image {
        std::shared_ptr<const PackageItem> item;
        std::string link;
        float x = 0, width = 0, height = 0;  // from the line's start; the bottom sits on the baseline
    };
    // Pieces and images stand in their order from left to right.
    struct Line {
        std::vector<Piece> pieces;
        std::vector<Image> images;
        float x = 0, y = 0;  // x from the alignment
        float width = 0, height = 0, ascent = 0;
    };

    // Lines break at line breaks and, when `wrapWidth` is positive, between the words that would
    // pass it (a word longer than a line breaks between characters). Spaces that end a line take
    // no room. An image that names no image item is left out with a warning. Each line is then
    // ordered by the Unicode bidirectional algorithm, each paragraph (text between line breaks)
    // taking its direction from its first strong character, and each piece is shaped in its
    // direction and script.
    static TextLayout Build(const std::vector<TextRun>& runs, const TextFormat& format, float wrapWidth);

    // Places each line in a box of that width.
    void Align(float boxWidth, AlignType align);

    // The characters that no font has, drawn as the font's missing-glyph box; in text order.
    const std::u32string& MissingGlyphs() const { return missing_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    const std::vector<Line>& Lines() const { return lines_; }
    // The link at a point of the layout's box; empty when there is none.
    std::string LinkAt(Vec2 point) const;

    // The glyphs at `scale` pixels a design unit, each piece in its colour (the format's when it
    // has none) over the outline, if the format has one; `origin` is where the bitmap's corner
    // lies in the layout's box, in design units. Nothing when there are no glyphs.
    std::shared_ptr<Bitmap> Render(float scale, const TextFormat& format, bool eightWayOutline, Vec2* origin) const;

private:
    std::vector<Line> lines_;
    std::u32string missing_;
    float width_ = 0, height_ = 0;
};

}  // namespace platform
