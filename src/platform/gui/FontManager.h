#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace platform {

// The fonts that text fields draw with, registered by name from TrueType font files' bytes.
// A text format's font name resolves to that font, else to the default font (UIConfig), else to
// the first font registered; a character that the resolved font lacks is drawn with the first
// other registered font that has it, else with the fallback font (a CJK font), opened from its
// file only when a character first needs it.
class FontManager {
public:
    // Registers (or replaces) the font of that name, read from `bytes`, which `keep` keeps valid:
    // the font holds it while it is registered. False, logged, for bytes that are no font.
    static bool RegisterFont(const std::string& name, std::string_view bytes, std::shared_ptr<const void> keep);
    // The same, reading the font file at a path.
    static bool RegisterFontFile(const std::string& name, const std::string& path);
    static bool HasFont(std::string_view name);
    // The names of the fonts by index; the fallback, once opened, is named by its file's stem.
    static std::vector<std::string> FontNames();
    // The fallback font's file when it is next opened (at start, or after ResetForTests); empty
    // means the copy shipped in "fonts/" beside the program, else the one Debian installs.
    static void SetFallbackFontFile(const std::filesystem::path& file);
    // Raised by one whenever the registered fonts change, so that text laid out before is laid out again.
    static uint64_t Generation();
    static void ResetForTests();

    // The index of the font a name resolves to; -1 while no font is registered, which is no fault:
    // a text laid out before the fonts come is laid out again when they do (Generation).
    static int Resolve(std::string_view name);
    // The font that draws the character: `preferred`, or the first other font that has it; -1
    // when no font has it.
    static int FontForGlyph(int preferred, char32_t character);
    // The font open at a size in pixels; nullptr when it cannot be opened.
    static _TTF_Font* Face(int font, int pixelSize);
};

}  // namespace platform
