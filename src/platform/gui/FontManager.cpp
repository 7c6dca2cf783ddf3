#include "platform/gui/FontManager.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/engine/FileIO.h"
#include "platform/engine/Log.h"
#include "platform/gui/UIConfig.h"

namespace platform {
namespace {

// Sizes at which glyphs are looked up; any size answers the same.
constexpr int kProbeSize = 16;

struct Font {
    std::string name;
    std::shared_ptr<const void> keep;  // holds `bytes`, which TrueType faces read from while open
    std::string_view bytes;
    std::map<int, TTF_Font*> faces;  // by pixel size

    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font() { CloseFaces(); }
    void CloseFaces() {
        for (auto& [size, face] : faces) TTF_CloseFont(face);
        faces.clear();
    }
};

struct Registry {
    std::vector<std::unique_ptr<Font>> fonts;
    uint64_t generation = 0;
};

Registry& Fonts() {
    static Registry registry;
    return registry;
}

TTF_Font* Open(std::string_view bytes, int pixelSize) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
}

}  // namespace

bool FontManager::RegisterFont(const std::string& name, std::string_view bytes, std::shared_ptr<const void> keep) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("Fonts cannot be drawn: " + std::string(TTF_GetError()));
        return false;
    }
    TTF_Font* probe = Open(bytes, kProbeSize);
    if (!probe) {
        Log::Error("Font \"" + name + "\" cannot be read: " + std::string(TTF_GetError()));
        return false;
    }
    Registry& registry = Fonts();
    auto it =
        std::find_if(registry.fonts.begin(), registry.fonts.end(), [&](const auto& f) { return f->name == name; });
    if (it == registry.fonts.end()) {
        registry.fonts.push_back(std::make_unique<Font>());
        it = registry.fonts.end() - 1;
        (*it)->name = name;
    }
    Font& font = **it;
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
    const std::string_view view = *kept;
    return RegisterFont(name, view, std::move(kept));
}

bool FontManager::HasFont(std::string_view name) {
    const auto& fonts = Fonts().fonts;
    return std::any_of(fonts.begin(), fonts.end(), [&](const auto& f) { return f->name == name; });
}

std::vector<std::string> FontManager::FontNames() {
    std::vector<std::string> names;
    for (const auto& font : Fonts().fonts) names.push_back(font->name);
    return names;
}

uint64_t FontManager::Generation() { return Fonts().generation; }

void FontManager::ResetForTests() {
    Registry& registry = Fonts();
    registry.fonts.clear();
    ++registry.generation;
}

int FontManager::Resolve(std::string_view name) {
    Registry& registry = Fonts();
    if (registry.fonts.empty()) return -1;
    for (std::string_view wanted : {name, std::string_view(UIConfig::defaultFont)}) {
        for (size_t i = 0; i < registry.fonts.size(); ++i)
            if (registry.fonts[i]->name == wanted) return static_cast<int>(i);
    }
    return 0;
}

int FontManager::FontForGlyph(int preferred, char32_t character) {
    const int count = static_cast<int>(Fonts().fonts.size());
    if (preferred < 0 || preferred >= count) return preferred;
    auto has = [&](int font) {
        TTF_Font* face = Face(font, kProbeSize);
        return face && TTF_GlyphIsProvided32(face, character);
    };
    if (has(preferred)) return preferred;
    for (int font = 0; font < count; ++font)
        if (font != preferred && has(font)) return font;
    return preferred;
}

TTF_Font* FontManager::Face(int font, int pixelSize) {
    auto& fonts = Fonts().fonts;
    if (font < 0 || font >= static_cast<int>(fonts.size()) || pixelSize <= 0) return nullptr;
    Font& entry = *fonts[font];
    auto it = entry.faces.find(pixelSize);
    if (it != entry.faces.end()) return it->second;
    TTF_Font* face = Open(entry.bytes, pixelSize);
    if (face) entry.faces[pixelSize] = face;
    return face;
}

}  // namespace platform
