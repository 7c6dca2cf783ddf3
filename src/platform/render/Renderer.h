#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Color.h"
#include "platform/render/RendererKind.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

// Four corners in output pixels: top-left, top-right, bottom-right, bottom-left of what is drawn.
using Quad = std::array<Vec2, 4>;

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    // The smallest rectangle holding both; an empty one adds nothing.
    PixelRect United(const PixelRect& other) const;
    PixelRect Intersected(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

// The whole pixels that a quad touches.
PixelRect PixelBounds(const Quad& quad);

// A part of a bitmap in fractions of its size: (0, 0, 1, 1) is the whole of it.
struct UvRect {
    float left = 0, top = 0, right = 1, bottom = 1;
};

// Draws a frame through SDL's renderer, either into the window or, headless, into a software
// surface of the screen's size, so a screenshot is the same picture either way. Quads of any
// shape (moved, scaled, rotated) go through SDL_RenderGeometry, tinted and alpha-blended.
class Renderer {
public:
    // The software renderer also stands in when the accelerated one cannot be made.
    static std::unique_ptr<Renderer> ForWindow(SDL_Window* window, RendererKind kind, std::string* error);
    static std::unique_ptr<Renderer> Headless(int width, int height, std::string* error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Headless: replaces the surface when the screen size changes. Windowed: nothing to do.
    bool Resize(int width, int height);
    int Width() const;
    int Height() const;

    void Clear(Color color);
    void Present();
    // Writes the frame last drawn as a PNG.
    bool SavePng(const std::string& path, std::string* error) const;
    // A copy of the frame last drawn.
    std::shared_ptr<Bitmap> ReadBitmap() const;

    void FillQuad(const Quad& quad, Color color);
    // The whole bitmap stretched over the quad, multiplied by `tint`; `grayed` draws its grey copy.
    // Its texture is made on first use and kept while the bitmap lives.
    void DrawBitmap(const std::shared_ptr<Bitmap>& bitmap, const Quad& quad, Color tint, bool grayed = false);
    // Only the part `uv` of the bitmap, stretched over the quad.
    void DrawBitmap(const std::shared_ptr<Bitmap>& bitmap, const Quad& quad, const UvRect& uv, Color tint,
                    bool grayed = false);

    // Layers: drawing between PushLayer and PopLayer goes into a transparent texture of the given
    // size, with a clip stack of its own, instead of the output; PopLayer then draws that texture
    // smoothly stretched over `rect` of the output (what was drawn before), multiplied by `tint`;
    // with a `spread`, as the average of nine copies shifted by up to that many pixels each way
    // (exact where the layer is opaque; `tint` then only colours it).
    // False, with nothing pushed, when the texture cannot be made: draw straight to the output then.
    bool PushLayer(int width, int height);
    void PopLayer(const PixelRect& rect, Color tint, int spread = 0);

    // Clipping: each push narrows the drawable area to its intersection with the current one.
    void PushClip(const PixelRect& rect);
    void PopClip();
    // The drawable area now: the whole output when nothing is pushed.
    PixelRect CurrentClip() const;

    // Measuring: nothing is drawn, and the extent grows by the output pixels that drawing would
    // cover, within the clip. A layer cannot be measured: PushLayer fails, and EndMeasure then
    // answers false (the extent may fall short of what drawing covers).
    void BeginMeasure();
    bool EndMeasure();
    bool Measuring() const { return measuring_; }
    // The extent measured so far, replaced by `extent`.
    PixelRect ExchangeExtent(const PixelRect& extent);

    // A window drawn by the software renderer keeps its picture from frame to frame, so a frame
    // may redraw only a part of it.
    bool KeepsFrame() const { return window_ && software_; }
    // Until the next call, Clear, drawing and Present cover only `region` (none: the whole output).
    void SetFrameRegion(std::optional<PixelRect> region);

    // Fills and bitmaps drawn so far (measuring draws none).
    uint64_t DrawCount() const { return draws_; }

    // Textures kept for bitmaps, counting the copies at the sizes they were lately drawn at.
    size_t CachedTextureCount() const { return textures_.size() + scaled_.size(); }

    SDL_Renderer* Native() const { return renderer_; }

private:
    struct CachedTexture {
        std::weak_ptr<Bitmap> bitmap;
        SDL_Texture* texture = nullptr;
    };
    struct ScaledKey {
        uint64_t texture = 0;  // as the textures_ key
        int width = 0, height = 0;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const {
            return std::hash<uint64_t>()(k.texture) ^ (std::hash<int>()(k.width) << 1) ^
                   (std::hash<int>()(k.height) << 17);
        }
    };
    struct ScaledTexture {
        std::weak_ptr<Bitmap> bitmap;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        uint64_t lastUsed = 0;  // frame
    };
    struct Layer {
        SDL_Texture* texture = nullptr;
        SDL_Texture* previousTarget = nullptr;
        std::vector<PixelRect> clips;  // of what the layer was pushed over
    };

    Renderer() = default;
    SDL_Texture* TextureFor(const std::shared_ptr<Bitmap>& bitmap, bool grayed);
    // The bitmap scaled once to exactly width x height pixels, for a plain copy: the software back
    // end scales every pixel of every frame otherwise.
    const ScaledTexture* ScaledTextureFor(const std::shared_ptr<Bitmap>& bitmap, bool grayed, int width, int height);
    void DropTextures();
    void PruneTextures();
    void ApplyClip();
    void Measure(const Quad& quad);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    uint64_t draws_ = 0;
    std::unordered_map<uint64_t, CachedTexture> textures_;  // by bitmap id * 2 + grayed
    std::unordered_map<ScaledKey, ScaledTexture, ScaledKeyHash> scaled_;
    bool software_ = false;
    uint64_t frame_ = 0;
    std::vector<PixelRect> clips_;
    std::vector<Layer> layers_;
    std::optional<PixelRect> frameRegion_;
    bool measuring_ = false, measureSure_ = true;
    PixelRect extent_;
};

}  // namespace platform
