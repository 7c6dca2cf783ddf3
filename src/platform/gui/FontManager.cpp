/*
 * Keeps one process-wide list of fonts, in which a font's index is its identity. Registering adds
 * an entry or replaces one in place and raises the generation; Resolve turns a name into an index,
 * FontForGlyph moves to another index when a character is lacking, and Face opens the font at that
 * index in a pixel size and caches it. The fallback joins the same list when FontForGlyph first
 * finds no registered font for a character. Entries leave the list only in ResetForTests, so
 * indexes hold until then.
 */
#include "platform/gui/FontManager.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <system_error>

#include "platform/engine/FileIO.h"
#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"
#include "platform/gui/UIConfig.h"

namespace platform {
namespace {

// Sizes at which glyphs are looked up; any size answers the same.
constexpr int kProbeSize = 16;

// The CJK font that Debian's fonts-wqy-microhei installs; an installed game ships a copy.
constexpr const char* kFallbackFileName = "wqy-microhei.ttc";
constexpr const char* kSystemFallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct Font {
    std::string name;
    std::shared_ptr<const void> keep;  // holds `bytes`, which TrueType faces read from while open
    std::string_view bytes;
    std::filesystem::path file;      // read from while open when there are no `bytes`
    std::map<int, TTF_Font*> faces;  // by pixel size

    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    // Runs before the members are destroyed, so the faces are closed while `keep` still holds the
    // bytes they read.
    ~Font() { CloseFaces(); }
    void CloseFaces() {
        for (auto& [size, face] : faces) TTF_CloseFont(face);
        faces.clear();
    }
};

// Registered fonts by name, then, once a character needs it, the fallback font, which no name reaches.
struct Registry {
    std::vector<std::unique_ptr<Font>> fonts;
    // -1 until the fallback is opened. Fonts registered later go behind it, so it need not be the
    // last entry.
    int fallback = -1;  // its index in `fonts`
    bool fallbackTried = false;
    std::filesystem::path fallbackFile;  // empty: shipped beside the program, else the system's
    uint64_t generation = 0;
};

Registry& Fonts() {
    static Registry registry;
    return registry;
}

// The stream does not copy the bytes, so they must outlive the face. The 1 hands the stream to
// SDL_ttf, which closes it with the face, or at once when opening fails.
TTF_Font* Open(std::string_view bytes, int pixelSize) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
}

TTF_Font* Open(const Font& font, int pixelSize) {
    return font.file.empty() ? Open(font.bytes, pixelSize) : TTF_OpenFont(font.file.c_str(), pixelSize);
}

bool IsRegistered(const Registry& registry, size_t index) { return static_cast<int>(index) != registry.fallback; }

// The error_code overload keeps exists() from throwing; a path that cannot be examined counts as
// absent and the system's file is taken.
std::filesystem::path FallbackFile(const Registry& registry) {
    if (!registry.fallbackFile.empty()) return registry.fallbackFile;
    const auto shipped = Paths::ShippedPath(std::string("fonts/") + kFallbackFileName);
    std::error_code ec;
    return std::filesystem::exists(shipped, ec) ? shipped : std::filesystem::path(kSystemFallbackFile);
}

// Opened from its file, which is read as glyphs are needed, so the game's start pays nothing for it.
int LoadFallback(Registry& registry) {
    if (registry.fallbackTried) return registry.fallback;
    // Set before the attempt, so a missing file is looked for and warned about once, not for each
    // character; later calls return -1 straight away.
    registry.fallbackTried = true;
    const auto file = FallbackFile(registry);
    auto font = std::make_unique<Font>();
    font->name = file.stem().string();
    font->file = file;
    TTF_Font* probe = Open(*font, kProbeSize);
    if (!probe) {
        Log::Warning("No fallback font at " + file.string() + ": characters the game's fonts lack are not drawn");
        return -1;
    }
    font->faces[kProbeSize] = probe;
    // The generation is not raised here: the fallback is added only behind existing fonts, so no
    // index changes.
    registry.fonts.push_back(std::move(font));
    registry.fallback = static_cast<int>(registry.fonts.size()) - 1;
    return registry.fallback;
}

}  // namespace

bool FontManager::RegisterFont(const std::string& name, std::string_view bytes, std::shared_ptr<const void> keep) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("Fonts cannot be drawn: " + std::string(TTF_GetError()));
        return false;
    }
    // Opened before the registry is touched, so bytes that are no font leave an earlier font of
    // that name in use.
    TTF_Font* probe = Open(bytes, kProbeSize);
    if (!probe) {
        Log::Error("Font \"" + name + "\" cannot be read: " + std::string(TTF_GetError()));
        return false;
    }
    Registry& registry = Fonts();
    // Entries with a file are passed over: registering a font under the fallback's name makes a
    // new entry instead of overwriting the fallback.
    auto it = std::find_if(registry.fonts.begin(), registry.fonts.end(),
                           [&](const auto& f) { return f->file.empty() && f->name == name; });
    if (it == registry.fonts.end()) {
        registry.fonts.push_back(std::make_unique<Font>());
        it = registry.fonts.end() - 1;
        (*it)->name = name;
    }
    Font& font = **it;
    // The old faces must go before `keep` is replaced, which may free the bytes they read.
    // Pointers that Face returned earlier for this font are invalid from here on.
    font.CloseFaces();
    font.keep = std::move(keep);
    font.bytes = bytes;
    font.faces[kProbeSize] = probe;
    ++registry.generation;
    return true;
}

bool FontManager::RegisterFontFile(const std::string& name, const std::string& path) {
    auto bytes = ReadFile(path);
    if (!bytes) {
        Log::Error("Font \"" + name + "\": no file " + path);
        return false;
    }
    auto kept = std::make_shared<const std::string>(std::move(*bytes));
    // The view points into the string on the heap, which stays where it is when the shared pointer
    // is moved into the call.
    const std::string_view view = *kept;
    return RegisterFont(name, view, std::move(kept));
}

bool FontManager::HasFont(std::string_view name) {
    const Registry& registry = Fonts();
    for (size_t i = 0; i < registry.fonts.size(); ++i)
        if (IsRegistered(registry, i) && registry.fonts[i]->name == name) return true;
    return false;
}

std::vector<std::string> FontManager::FontNames() {
    std::vector<std::string> names;
    for (const auto& font : Fonts().fonts) names.push_back(font->name);
    return names;
}

void FontManager::SetFallbackFontFile(const std::filesystem::path& file) { Fonts().fallbackFile = file; }

uint64_t FontManager::Generation() { return Fonts().generation; }

void FontManager::ResetForTests() {
    Registry& registry = Fonts();
    registry.fonts.clear();
    registry.fallback = -1;
    registry.fallbackTried = false;
    registry.fallbackFile.clear();
    ++registry.generation;
}

int FontManager::Resolve(std::string_view name) {
    Registry& registry = Fonts();
    if (registry.fonts.empty()) return -1;
    // The whole list is searched for the asked name before the default is tried, so a default font
    // at index 0 does not win over a match at index 3.
    for (std::string_view wanted : {name, std::string_view(UIConfig::defaultFont)}) {
        for (size_t i = 0; i < registry.fonts.size(); ++i)
            if (IsRegistered(registry, i) && registry.fonts[i]->name == wanted) return static_cast<int>(i);
    }
    return 0;  // the fallback comes after a registered font
}

int FontManager::FontForGlyph(int preferred, char32_t character) {
    Registry& registry = Fonts();
    const int count = static_cast<int>(registry.fonts.size());
    if (preferred < 0 || preferred >= count) return -1;
    // Registered fonts have had their probe face since RegisterFont, so asking them opens nothing.
    auto has = [&](int font) {
        TTF_Font* face = Face(font, kProbeSize);
        return face && TTF_GlyphIsProvided32(face, character);
    };
    if (has(preferred)) return preferred;
    for (int font = 0; font < count; ++font)
        if (font != preferred && font != registry.fallback && has(font)) return font;
    // Reached only when no registered font has the character. With fonts 0 and 1 and `preferred`
    // 1, the order is 1, 0, then the fallback, which becomes index 2.
    const int fallback = LoadFallback(registry);
    return fallback >= 0 && fallback != preferred && has(fallback) ? fallback : -1;
}

// The registry owns the face, so callers must not close it. A failed opening is not cached, and
// the next call tries again.
TTF_Font* FontManager::Face(int font, int pixelSize) {
    auto& fonts = Fonts().fonts;
    if (font < 0 || font >= static_cast<int>(fonts.size()) || pixelSize <= 0) return nullptr;
    Font& entry = *fonts[font];
    auto it = entry.faces.find(pixelSize);
    if (it != entry.faces.end()) return it->second;
    TTF_Font* face = Open(entry, pixelSize);
    if (face) entry.faces[pixelSize] = face;
    return face;
}

}  // namespace platform
