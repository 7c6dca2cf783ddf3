/*
 * Breaks styled runs into lines, orders each line for display, and draws the result into a bitmap.
 * Build finds the embedding levels over all runs at once, cuts the runs into tokens, fills lines
 * with them, then joins each line's segments into pieces and places these from left to right.
 * Align only shifts whole lines, and LinkAt and Render add that shift, so it has to come before
 * them to count. Render shapes the pieces anew at the scaled size but keeps the line breaks and
 * order that Build chose. Direction and script are settings on the font face, so both measuring
 * and drawing go through ShapingFace.
 */
#include "platform/gui/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/gui/FontManager.h"
#include "platform/gui/PackageItem.h"
#include "platform/gui/UIPackage.h"
#include "platform/gui/Utf8.h"

namespace platform {
namespace {

// The part of a token that shares font, style and level. A word whose colour changes in the middle
// holds two segments but is still one token, so no line breaks at the change.
struct Segment {
    std::string text;
    int font = -1;
    std::optional<Color> color;
    std::string link;
    uint8_t level = 0;  // bidirectional embedding level
};

// A unit of line breaking: a word, a run of spaces, a line break or an image.
struct Token {
    enum class Kind { Word, Space, Break, Image };
    Kind kind = Kind::Word;
    bool alone = false;  // an ideograph: lines may break on either side of it
    std::vector<Segment> segments;
    TextLayout::Image image;
    uint8_t imageLevel = 0;
    // Filled in after the token is complete, by Build or SplitCharacters; it decides line breaks
    // only, as the pieces are measured again.
    float width = 0;
};

Token MakeToken(Token::Kind kind, bool alone = false) {
    Token token;
    token.kind = kind;
    token.alone = alone;
    return token;
}

// Ideographs, kana and hangul: lines may break between any two of them.
bool BreaksAnywhere(char32_t c) {
    // These are whole blocks, so ideographic punctuation and full-width forms also count as units
    // of their own.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool RightToLeft(uint8_t level) { return level % 2 == 1; }

// The face at that size, set to shape a run of that level: an odd level runs right to left, in
// the Arabic script when it holds an Arabic letter.
TTF_Font* ShapingFace(int font, int pixelSize, std::string_view text, uint8_t level) {
    TTF_Font* face = FontManager::Face(font, pixelSize);
    if (!face) return nullptr;
    bool arabic = false;
    // Only a right-to-left run is searched, up to its first Arabic letter. Hebrew letters have
    // another type, so a purely Hebrew run keeps the general script code.
    if (RightToLeft(level))
        for (size_t pos = 0; pos < text.size() && !arabic;)
            arabic = fribidi_get_bidi_type(NextCodepoint(text, pos)) == FRIBIDI_TYPE_AL;
    // Both settings stay on the face until they are changed, so each call sets both; otherwise a
    // Latin run could be shaped with what an Arabic run left behind.
    TTF_SetFontDirection(face, RightToLeft(level) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(face, arabic ? "Arab" : "Zzzz");
    return face;
}

// Gives 0 for empty text, a missing face or a failed measurement, so such text takes no room in
// its line.
float Measure(const std::string& text, int font, int pixelSize, uint8_t level) {
    TTF_Font* face = ShapingFace(font, pixelSize, text, level);
    int w = 0, h = 0;
    if (!face || text.empty() || TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

float MeasureToken(const Token& token, int pixelSize) {
    if (token.kind == Token::Kind::Image) return token.image.width;
    float width = 0;
    for (const Segment& s : token.segments) width += Measure(s.text, s.font, pixelSize, s.level);
    return width;
}

void Append(Token& token, std::string_view bytes, int font, uint8_t level, const TextRun& run) {
    if (token.segments.empty()) {
        token.segments.push_back({"", font, run.color, run.link, level});
    } else {
        const Segment& last = token.segments.back();
        // A difference in font, colour, link or level starts a new segment, because each segment
        // has to be shaped and drawn in one go.
        if (last.font != font || last.color != run.color || last.link != run.link || last.level != level)
            token.segments.push_back({"", font, run.color, run.link, level});
    }
    token.segments.back().text += bytes;
}

// The embedding level of every character of the runs, in their order, an image counting as one
// object character; each paragraph takes its direction from its first strong character.
std::vector<uint8_t> BidiLevels(const std::vector<TextRun>& runs) {
    // Holds one entry for each code point, line breaks and carriage returns included, and one for
    // each image. Tokenize steps through the levels by the same count, so the two loops must agree
    // on what takes an entry.
    std::vector<FriBidiChar> text;
    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::Image) {
            text.push_back(0xFFFC);
            continue;
        }
        for (size_t pos = 0; pos < run.text.size();) text.push_back(NextCodepoint(run.text, pos));
    }
    std::vector<uint8_t> levels(text.size(), 0);
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> paragraph(text.size());
    for (size_t start = 0; start < text.size();) {
        size_t end = start;
        while (end < text.size() && text[end] != '\n') ++end;
        const auto length = static_cast<FriBidiStrIndex>(end - start);
        fribidi_get_bidi_types(&text[start], length, &types[start]);
        // A paragraph without right-to-left characters keeps level 0 throughout and skips the
        // algorithm.
        if (std::any_of(&types[start], &types[start] + length, [](FriBidiCharType t) { return FRIBIDI_IS_RTL(t); })) {
            fribidi_get_bracket_types(&text[start], length, &types[start], &brackets[start]);
            FriBidiParType direction = FRIBIDI_PAR_ON;
            // The result is 0 on failure, and the paragraph then stays at level 0. In a paragraph
            // that starts with Latin letters, these get level 0 and Hebrew ones level 1; in one
            // that starts with Hebrew, the Hebrew gets 1 and the Latin letters 2.
            if (fribidi_get_par_embedding_levels_ex(&types[start], &brackets[start], length, &direction,
                                                    &paragraph[start]) > 0)
                std::copy(&paragraph[start], &paragraph[start] + length, &levels[start]);
        }
        // Steps over the line break, which keeps level 0.
        start = end + 1;
    }
    return levels;
}

// One piece or image of a line, in the order of the text.
struct LineItem {
    bool image = false;
    // Into the line's images when `image` is set, otherwise into its pieces.
    size_t index = 0;
    uint8_t level = 0;
};

// Rule L2 of the bidirectional algorithm: from the highest level down to the lowest odd one,
// every run of items at that level or above is reversed.
void ReorderVisually(std::vector<LineItem>& items) {
    int highest = 0, lowestOdd = INT_MAX;
    for (const LineItem& item : items) {
        highest = std::max<int>(highest, item.level);
        if (RightToLeft(item.level)) lowestOdd = std::min<int>(lowestOdd, item.level);
    }
    // Items A B C D at levels 1 2 2 1 become A C B D at level 2, then D B C A at level 1: the line
    // runs right to left while B and C keep their left-to-right order. Without an odd level,
    // lowestOdd stays INT_MAX and nothing moves.
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t start = 0; start < items.size();) {
            if (items[start].level < level) {
                ++start;
                continue;
            }
            size_t end = start;
            while (end < items.size() && items[end].level >= level) ++end;
            std::reverse(items.begin() + static_cast<std::ptrdiff_t>(start),
                         items.begin() + static_cast<std::ptrdiff_t>(end));
            start = end;
        }
    }
}

std::optional<Token> ImageToken(const TextRun& run) {
    auto item = UIPackage::GetItemByURL(run.image);
    if (!item || item->type != ObjectType::Image) {
        Log::Warning("Text: no image item at " + run.image);
        return std::nullopt;
    }
    float w = item->width, h = item->height;
    // Without a given size the bitmap's own is used; if there is no bitmap, the item's width and
    // height stand.
    if (!item->sizeGiven)
        if (auto bitmap = item->Image()) {
            w = static_cast<float>(bitmap->Width());
            h = static_cast<float>(bitmap->Height());
        }
    Token token;
    token.kind = Token::Kind::Image;
    token.image = {item, run.link, 0, w, h};
    return token;
}

// Characters that no font has are added to `missing`, once each.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs, int baseFont, std::u32string& missing) {
    const std::vector<uint8_t> levels = BidiLevels(runs);
    size_t index = 0;
    std::vector<Token> tokens;
    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::Image) {
            if (auto token = ImageToken(run)) {
                token->imageLevel = levels[index];
                tokens.push_back(std::move(*token));
            }
            // An image that was left out still had an entry in the levels, so the index moves on
            // either way; otherwise every later character would take its neighbour's level.
            ++index;
            continue;
        }
        const std::string_view text = run.text;
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t start = pos;
            const char32_t c = NextCodepoint(text, pos);
            // Read before the checks for carriage return and line break, since those characters
            // have entries too.
            const uint8_t level = levels[index++];
            if (c == '\r') continue;
            if (c == '\n') {
                tokens.push_back(MakeToken(Token::Kind::Break));
                continue;
            }
            const bool space = c == ' ' || c == '\t';
            const Token::Kind kind = space ? Token::Kind::Space : Token::Kind::Word;
            const bool alone = !space && BreaksAnywhere(c);
            // A character joins the last token when both are of one kind and neither is an
            // ideograph, even across runs. "ab", two spaces and two ideographs give four tokens:
            // the word, one space token and each ideograph by itself.
            if (tokens.empty() || tokens.back().kind != kind || tokens.back().alone || alone)
                tokens.push_back(MakeToken(kind, alone));
            int font = FontManager::FontForGlyph(baseFont, c);
            if (font < 0) {
                if (missing.find(c) == std::u32string::npos) missing += c;
                font = baseFont;
            }
            // A tab is stored as one space; other characters keep their own bytes.
            Append(tokens.back(), space ? std::string_view(" ") : text.substr(start, pos - start), font, level, run);
        }
    }
    return tokens;
}

// A word longer than a line, as one token a character.
void SplitCharacters(const Token& word, int pixelSize, std::vector<Token>& out) {
    for (const Segment& segment : word.segments) {
        size_t pos = 0;
        while (pos < segment.text.size()) {
            const size_t start = pos;
            NextCodepoint(segment.text, pos);
            Token part = MakeToken(Token::Kind::Word, true);
            part.segments.push_back(
                {segment.text.substr(start, pos - start), segment.font, segment.color, segment.link, segment.level});
            // Measured singly to find the breaks; characters that land on the same line are joined
            // into one piece again in Build, so joining letters are still shaped together.
            part.width = MeasureToken(part, pixelSize);
            out.push_back(std::move(part));
        }
    }
}

// Reads only the glyphs' alpha, from the top byte of 32-bit ARGB pixels, and takes the colour from
// the argument. The target's bytes are in the order red, green, blue, alpha. Pixels that fall
// outside the target are skipped.
void Blend(Bitmap& target, SDL_Surface* glyphs, int left, int top, Color color) {
    SDL_Surface* out = target.Surface();
    for (int y = 0; y < glyphs->h; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= out->h) continue;
        const auto* src =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) + y * glyphs->pitch);
        uint8_t* row = static_cast<uint8_t*>(out->pixels) + ty * out->pitch;
        for (int x = 0; x < glyphs->w; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= out->w) continue;
            const float a = static_cast<float>(src[x] >> 24) / 255.0f * color.a / 255.0f;
            if (a <= 0) continue;
            uint8_t* p = row + tx * 4;
            const float da = p[3] / 255.0f;
            // Source-over with colours not multiplied by alpha, hence the division by the
            // resulting alpha; it is above 0 because `a` is. White at coverage 128 over opaque
            // black gives 128 in each colour and alpha 255.
            const float oa = a + da * (1 - a);
            auto mix = [&](uint8_t c, uint8_t d) {
                return static_cast<uint8_t>(std::lround((c * a + d * da * (1 - a)) / oa));
            };
            p[0] = mix(color.r, p[0]);
            p[1] = mix(color.g, p[1]);
            p[2] = mix(color.b, p[2]);
            p[3] = static_cast<uint8_t>(std::lround(oa * 255));
        }
    }
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const TextFormat& format, float wrapWidth) {
    TextLayout layout;
    const int baseFont = FontManager::Resolve(format.font);
    // Without a font the layout has no lines and no size.
    if (baseFont < 0) return layout;
    const int px = std::max(1, static_cast<int>(std::lround(format.size)));
    const bool wrapping = wrapWidth > 0;

    std::vector<Token> tokens;
    for (Token& token : Tokenize(runs, baseFont, layout.missing_)) {
        token.width = MeasureToken(token, px);
        if (wrapping && token.kind == Token::Kind::Word && token.width > wrapWidth)
            SplitCharacters(token, px, tokens);
        else
            tokens.push_back(std::move(token));
    }

    // The lines point into `tokens`, so that vector must not change from here on. Starting with
    // one line gives even empty text the height of a line.
    std::vector<std::vector<const Token*>> lines(1);
    float lineWidth = 0;
    bool wrapped = false;
    for (const Token& token : tokens) {
        if (token.kind == Token::Kind::Break) {
            lines.emplace_back();
            lineWidth = 0;
            wrapped = false;
            continue;
        }
        // Spaces at the start of a line are dropped only when wrapping began it; after a line
        // break they stay as an indent.
        if (token.kind == Token::Kind::Space && wrapped && lines.back().empty()) continue;
        // At a wrap width of 100, a word of 60, a space of 10 and a word of 40 come to 110, so the
        // second word starts a new line. A space never starts one, and the first token of a line
        // is taken whatever its width, so an image wider than the limit gets a line without an
        // empty one before it.
        if (wrapping && token.kind != Token::Kind::Space && !lines.back().empty() &&
            lineWidth + token.width > wrapWidth) {
            lines.emplace_back();
            lineWidth = 0;
            wrapped = true;
        }
        lines.back().push_back(&token);
        lineWidth += token.width;
    }

    float y = 0;
    // Trailing spaces are removed while the tokens are still in text order; once a right-to-left
    // line is reordered they would stand at its left and push the text over.
    for (auto& line : lines) {
        while (!line.empty() && line.back()->kind == Token::Kind::Space) line.pop_back();
        Line out;
        out.y = y;
        // Segments of one style and level become one piece; pieces and images then take their
        // places from left to right.
        std::vector<Piece> pieces;
        std::vector<Image> images;
        std::vector<LineItem> items;
        for (const Token* token : line) {
            if (token->kind == Token::Kind::Image) {
                images.push_back(token->image);
                items.push_back({true, images.size() - 1, token->imageLevel});
                continue;
            }
            for (const Segment& s : token->segments) {
                // Only direct neighbours in text order are joined, which is why this comes before
                // the reordering; an image between two segments keeps them apart.
                if (!items.empty() && !items.back().image) {
                    Piece& last = pieces[items.back().index];
                    if (last.font == s.font && last.color == s.color && last.link == s.link && last.level == s.level) {
                        last.text += s.text;
                        continue;
                    }
                }
                pieces.push_back({s.text, s.font, s.color, s.link, s.level});
                items.push_back({false, pieces.size() - 1, s.level});
            }
        }
        ReorderVisually(items);
        float cursor = 0;
        for (const LineItem& item : items) {
            if (item.image) {
                Image& image = images[item.index];
                image.x = cursor;
                cursor += image.width;
                out.images.push_back(std::move(image));
            } else {
                Piece& piece = pieces[item.index];
                piece.x = cursor;
                // Measured as joined text, since shaping and kerning across the old token borders
                // can make it differ from the sum of the tokens.
                piece.width = Measure(piece.text, piece.font, px, piece.level);
                cursor += piece.width;
                out.pieces.push_back(std::move(piece));
            }
        }
        out.width = cursor;

        float ascent = 0, descent = 0, gap = 0;
        auto account = [&](int font) {
            TTF_Font* face = FontManager::Face(font, px);
            if (!face) return;
            const float a = static_cast<float>(TTF_FontAscent(face)), d = static_cast<float>(-TTF_FontDescent(face));
            ascent = std::max(ascent, a);
            descent = std::max(descent, d);
            gap = std::max(gap, static_cast<float>(TTF_FontLineSkip(face)) - a - d);
        };
        // The base font counts in every line, so a line with no pieces still has a height.
        account(baseFont);
        for (const Piece& piece : out.pieces) account(piece.font);
        for (const Image& image : out.images) ascent = std::max(ascent, image.height);
        out.ascent = ascent;
        out.height = ascent + descent + gap;
        y += out.height;
        layout.width_ = std::max(layout.width_, out.width);
        layout.lines_.push_back(std::move(out));
    }
    layout.height_ = y;
    return layout;
}

// A line wider than the box gets a negative x: at 120 in a box of 100, centring gives -10 and
// right alignment -20.
void TextLayout::Align(float boxWidth, AlignType align) {
    for (Line& line : lines_) {
        switch (align) {
        case AlignType::Left: line.x = 0; break;
        case AlignType::Center: line.x = (boxWidth - line.width) / 2; break;
        case AlignType::Right: line.x = boxWidth - line.width; break;
        }
    }
}

std::string TextLayout::LinkAt(Vec2 p) const {
    for (const Line& line : lines_) {
        // The lower edge belongs to the next line, so a point on a shared border matches one line
        // only. Within a line a link reacts over the line's full height, not just over its glyphs
        // or image.
        if (p.y < line.y || p.y >= line.y + line.height) continue;
        for (const Piece& piece : line.pieces)
            if (!piece.link.empty() && p.x >= line.x + piece.x && p.x < line.x + piece.x + piece.width)
                return piece.link;
        for (const Image& image : line.images)
            if (!image.link.empty() && p.x >= line.x + image.x && p.x < line.x + image.x + image.width)
                return image.link;
    }
    return {};
}

std::shared_ptr<Bitmap> TextLayout::Render(float scale, const TextFormat& format, bool eightWayOutline,
                                           Vec2* origin) const {
    const int px = std::max(1, static_cast<int>(std::lround(format.size * scale)));
    struct Placed {
        SDL_Surface* surface;
        int x, y;
        Color color;
    };
    // The surfaces are kept until the end because the bitmap's size is known only once each piece
    // has been placed.
    std::vector<Placed> placed;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const Line& line : lines_) {
        const int baseline = static_cast<int>(std::lround((line.y + line.ascent) * scale));
        // A piece that follows the one before it, with no image between, starts where that one's
        // glyphs end at this size: the design widths scaled would open gaps between runs (a space
        // before the full stop after a link) or let them overlap.
        int pen = 0;
        // Pieces start at 0 or further right, so -1 never matches the first one.
        float penDesign = -1;
        for (const Piece& piece : line.pieces) {
            TTF_Font* face = ShapingFace(piece.font, px, piece.text, piece.level);
            if (!face) continue;
            // The exact comparison works because Build got the next piece's x from this same sum;
            // an image in between adds its width and breaks the match.
            const int x = piece.x == penDesign ? pen : static_cast<int>(std::lround((line.x + piece.x) * scale));
            int advance = 0;
            if (TTF_SizeUTF8(face, piece.text.c_str(), &advance, nullptr) != 0) advance = 0;
            pen = x + advance;
            penDesign = piece.x + piece.width;
            // Checked after the pen has moved, so a piece of spaces draws nothing but still pushes
            // the next piece along.
            if (piece.text.find_first_not_of(' ') == std::string::npos) continue;
            // Rendered in white because only the coverage is used; the same surface then serves
            // for the outline and the fill.
            SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, piece.text.c_str(), {255, 255, 255, 255});
            if (!rendered) continue;
            SDL_Surface* surface = rendered;
            if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
                surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(rendered);
                if (!surface) continue;
            }
            // Each surface starts at its own font's ascent above the baseline, so pieces in
            // different fonts stand on one line.
            const int y = baseline - TTF_FontAscent(face);
            placed.push_back({surface, x, y, piece.color.value_or(format.color)});
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + surface->w);
            bottom = std::max(bottom, y + surface->h);
        }
    }
    // `origin` is written only when a bitmap is returned.
    if (placed.empty()) return nullptr;
    // An outline that is asked for is at least one pixel wide: 1 unit at scale 0.25 rounds to 0
    // and is raised to 1.
    const int outline = format.outline > 0 ? std::max(1, static_cast<int>(std::lround(format.outline * scale))) : 0;
    auto bitmap = Bitmap::Create(right - left + 2 * outline, bottom - top + 2 * outline);
    if (bitmap) {
        // Moves the leftmost and topmost glyph pixels in by the outline's width. With left -3,
        // right 97 and an outline of 2, the bitmap is 104 wide, dx is 5 and the first glyph lands
        // at 2.
        const int dx = outline - left, dy = outline - top;
        if (outline > 0) {
            const int o = outline;
            std::vector<std::pair<int, int>> offsets{{-o, -o}, {o, -o}, {-o, o}, {o, o}};
            if (eightWayOutline) offsets.insert(offsets.end(), {{0, -o}, {0, o}, {-o, 0}, {o, 0}});
            // The outlines of all pieces are drawn before any fill, so that one piece's outline
            // does not cover its neighbour's glyphs.
            for (const Placed& p : placed)
                for (const auto& [ox, oy] : offsets)
                    Blend(*bitmap, p.surface, p.x + dx + ox, p.y + dy + oy, format.outlineColor);
        }
        for (const Placed& p : placed) Blend(*bitmap, p.surface, p.x + dx, p.y + dy, p.color);
        *origin = {static_cast<float>(left - outline) / scale, static_cast<float>(top - outline) / scale};
    }
    // Runs whether or not the bitmap could be created, as the surfaces belong to this function.
    for (const Placed& p : placed) SDL_FreeSurface(p.surface);
    return bitmap;
}

}  // namespace platform
