/*
 * Draws tinted quads and bitmaps through an SDL renderer, made either for a window or over a
 * surface in memory. FillQuad and DrawBitmap send upright rectangles through plain fills and
 * copies when SDL draws in software, and hand other shapes to SDL as triangles. Textures are made
 * on first draw and cached by bitmap id, then destroyed once their bitmap is gone or the SDL
 * renderer is replaced. Clips, offscreen layers and the frame region share one rule for the active
 * clip, reapplied whenever one of them changes. Between BeginMeasure and EndMeasure the same draw
 * calls gather the area they would touch instead of drawing.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {
namespace {

SDL_Color ToSdl(Color c) { return {c.r, c.g, c.b, c.a}; }

// Corners run top left, top right, bottom right, bottom left, matching the order of `uv`. The
// colour goes on all four vertices, so it tints a texture, or is the fill itself when `texture` is
// null.
void DrawQuadGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad, Color color,
                      const UvRect& part = {}) {
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    const SDL_FPoint uv[4] = {
        {part.left, part.top}, {part.right, part.top}, {part.right, part.bottom}, {part.left, part.bottom}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {{quad[i].x, quad[i].y}, ToSdl(color), uv[i]};
    SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
}

// The pixel rectangle of a quad that is an upright, unmirrored rectangle; none for any other shape.
std::optional<SDL_Rect> AxisAlignedRect(const Quad& quad) {
    // Tolerates float error left by transforms: edges at 10.000 and 10.004 still count as aligned.
    constexpr float kSlack = 0.01f;
    auto same = [](float a, float b) { return std::abs(a - b) < kSlack; };
    if (!same(quad[0].y, quad[1].y) || !same(quad[1].x, quad[2].x) || !same(quad[2].y, quad[3].y) ||
        !same(quad[3].x, quad[0].x))
        return std::nullopt;
    // Edges are rounded, not the size, so two quads sharing an edge meet without a gap or overlap.
    // A quad from 10.4 to 20.6 gives left 10, right 21 and width 11.
    const int left = static_cast<int>(std::lround(quad[0].x)), top = static_cast<int>(std::lround(quad[0].y));
    const int right = static_cast<int>(std::lround(quad[2].x)), bottom = static_cast<int>(std::lround(quad[2].y));
    // A half turn or a mirror image passes the alignment test but has its corners swapped, and
    // ends here. So does a quad too thin to cover a pixel after rounding.
    if (right <= left || bottom <= top) return std::nullopt;
    return SDL_Rect{left, top, right - left, bottom - top};
}

// Expects 4 bytes a pixel with alpha last. Rows are stepped by pitch, which may exceed w * 4.
bool IsOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
            if (row[x * 4 + 3] != 255) return false;  // RGBA32: alpha is the fourth byte
    }
    return true;
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The index SDL_CreateRenderer takes for the software driver; -1, when it is not listed, lets SDL
// pick the first driver that fits the flags.
int SoftwareDriverIndex() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "software") return i;
    }
    return -1;
}

}  // namespace

// An empty side is ignored, so a union can start from an empty rectangle without dragging in the
// origin. {10, 10, 5, 5} with {20, 12, 5, 5} gives {10, 10, 15, 7}.
PixelRect PixelRect::United(const PixelRect& other) const {
    if (other.Empty()) return *this;
    if (Empty()) return other;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width), bottom = std::max(y + height, other.y + other.height);
    return {left, top, right - left, bottom - top};
}

// Rectangles that do not meet give a size of 0, never a negative one: spans 0 to 10 and 20 to 30
// give left 20, right 10, width 0.
PixelRect PixelRect::Intersected(const PixelRect& other) const {
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width), bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// An accelerated renderer that cannot be created falls back to software, so the kind asked for is
// not necessarily the kind made. Null is returned when that fails too.
std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, RendererKind kind, std::string* error) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->window_ = window;
    if (kind == RendererKind::Accelerated)
        r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r->renderer_) {
        // SDL would otherwise put the software renderer's window surface on a GL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r->renderer_ = SDL_CreateRenderer(window, SoftwareDriverIndex(), SDL_RENDERER_SOFTWARE);
    }
    if (!r->renderer_) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // Blending is the resting state of the draw colour: code that switches it off must switch it
    // back on, since untextured geometry relies on it.
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    // Asked of SDL rather than taken from `kind`, because of the fallback above. It selects the
    // rectangle paths in FillQuad and DrawBitmap.
    r->software_ = IsSoftware(r->renderer_);
    return r;
}

// With no window set, Resize does the whole setup: it creates the surface and the software
// renderer that draws into it.
std::unique_ptr<Renderer> Renderer::Headless(int width, int height, std::string* error) {
    std::unique_ptr<Renderer> r(new Renderer());
    if (!r->Resize(width, height)) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    return r;
}

Renderer::~Renderer() {
    while (!layers_.empty()) PopLayer({}, {});
    // Textures go before the renderer that owns them, and the surface last, because the software
    // renderer draws into it.
    DropTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool Renderer::Resize(int width, int height) {
    // A window's output follows the window, and Width and Height ask SDL for it, so there is
    // nothing to rebuild.
    if (window_) return true;
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    while (!layers_.empty()) PopLayer({}, {});
    // The new surface and renderer are both made before the old ones are released, so a failure
    // leaves the old pair in place. The old picture is not carried over.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return false;
    }
    // Textures belong to the renderer they were made by.
    DropTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = surface;
    renderer_ = renderer;
    software_ = true;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The new renderer starts without a clip, while clips_ and frameRegion_ outlive the change.
    ApplyClip();
    return true;
}

// SDL reports the size of the current render target, so inside a layer this is the layer's width.
int Renderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Also counts frames, the clock by which scaled copies age.
void Renderer::Clear(Color color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    if (frameRegion_) {
        // Clearing ignores the clip.
        const SDL_Rect rect{frameRegion_->x, frameRegion_->y, frameRegion_->width, frameRegion_->height};
        // Blending is off so that a translucent colour replaces the old pixels, as a real clear
        // would, instead of mixing with them.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &rect);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderClear(renderer_);
    }
    // A frame begins: scaled copies not drawn for a second (the sizes a card passed through while
    // it turned) are dropped.
    constexpr uint64_t kKeepFrames = 60;
    // The sweep runs on every 60th frame, so a copy goes 61 to 120 frames after its last use. One
    // last drawn in frame 70 is 50 frames old at 120 and stays, then 110 old at 180 and goes.
    if (++frame_ % kKeepFrames != 0) return;
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->second.bitmap.expired() || frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::Present() {
    if (frameRegion_ && KeepsFrame()) {
        // Only the redrawn part goes to the window.
        SDL_RenderFlush(renderer_);
        const SDL_Rect rect{frameRegion_->x, frameRegion_->y, frameRegion_->width, frameRegion_->height};
        SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    } else {
        SDL_RenderPresent(renderer_);
    }
    // A texture whose bitmap died during the frame lingers until here. It cannot be mistaken for
    // another's, because bitmap ids are not reused.
    PruneTextures();
}

// Limits clearing, and drawing outside layers, to `region`, cut to the output; no value means the
// whole output.
void Renderer::SetFrameRegion(std::optional<PixelRect> region) {
    if (region) region = region->Intersected({0, 0, Width(), Height()});
    frameRegion_ = region;
    // With a layer open its own clip stays in force, and PopLayer applies the region when the last
    // layer closes.
    if (layers_.empty()) ApplyClip();
}

// From here until EndMeasure the draw calls add to extent_ and put nothing on the target.
void Renderer::BeginMeasure() {
    measuring_ = true;
    measureSure_ = true;
    extent_ = {};
}

// False when a layer was asked for while measuring, since its content was not measured. The extent
// is cleared here, so it has to be taken with ExchangeExtent first.
bool Renderer::EndMeasure() {
    measuring_ = false;
    extent_ = {};
    return measureSure_;
}

// Hands out the extent so far and puts another in its place, so a caller can measure one part
// alone and then restore the outer total.
PixelRect Renderer::ExchangeExtent(const PixelRect& extent) { return std::exchange(extent_, extent); }

// Cut to the current clip, because pixels outside it would not be touched. A box {10, 10, 5, 5}
// grows to {9, 9, 7, 7} before the cut.
void Renderer::Measure(const Quad& quad) {
    const PixelRect box = PixelBounds(quad);
    // A pixel of margin for the rounding of corners.
    const PixelRect touched{box.x - 1, box.y - 1, box.width + 2, box.height + 2};
    extent_ = extent_.United(touched.Intersected(CurrentClip()));
}

// Rounds outwards, so partly covered pixels are included: a span from 1.2 to 3.5 gives x 1 and
// width 3.
PixelRect PixelBounds(const Quad& quad) {
    float left = quad[0].x, right = quad[0].x, top = quad[0].y, bottom = quad[0].y;
    for (const Vec2& p : quad) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

std::shared_ptr<Bitmap> Renderer::ReadBitmap() const {
    auto shot = Bitmap::Create(Width(), Height());
    if (!shot) return nullptr;
    SDL_Surface* s = shot->Surface();
    // Asks for RGBA32, the layout bitmaps use, so SDL converts from the target's own format.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) return nullptr;
    return shot;
}

bool Renderer::SavePng(const std::string& path, std::string* error) const {
    auto shot = ReadBitmap();
    if (!shot) {
        if (error) *error = SDL_GetError();
        return false;
    }
    return shot->SavePng(path, error);
}

void Renderer::FillQuad(const Quad& quad, Color color) {
    // Tested before measuring, so an invisible quad does not widen the extent either.
    if (color.a == 0) return;
    if (measuring_) return Measure(quad);
    ++draws_;
    if (const auto rect = software_ ? AxisAlignedRect(quad) : std::nullopt) {
        // An opaque rectangle overwrites what is under it, so it needs no blending.
        SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &*rect);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    DrawQuadGeometry(renderer_, nullptr, quad, color);
}

void Renderer::DrawBitmap(const std::shared_ptr<Bitmap>& bitmap, const Quad& quad, Color tint, bool grayed) {
    if (!bitmap || tint.a == 0) return;
    if (measuring_) return Measure(quad);
    ++draws_;
    if (const auto rect = software_ ? AxisAlignedRect(quad) : std::nullopt) {
        // A copy already at the target size spares the software renderer from scaling on each
        // draw. If it cannot be made, the quad is drawn from the full texture below.
        if (const ScaledTexture* scaled = ScaledTextureFor(bitmap, grayed, rect->w, rect->h)) {
            // Only when neither the pixels nor the tint let anything show through can the copy
            // skip blending.
            const bool copy = scaled->opaque && tint.a == 255;
            SDL_SetTextureBlendMode(scaled->texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // The cached texture is shared by all draws of this size, so the tint is set anew each
            // time.
            SDL_SetTextureColorMod(scaled->texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(scaled->texture, tint.a);
            SDL_RenderCopy(renderer_, scaled->texture, nullptr, &*rect);
            return;
        }
    }
    if (SDL_Texture* texture = TextureFor(bitmap, grayed)) DrawQuadGeometry(renderer_, texture, quad, tint);
}

void Renderer::DrawBitmap(const std::shared_ptr<Bitmap>& bitmap, const Quad& quad, const UvRect& uv, Color tint,
                          bool grayed) {
    if (!bitmap || tint.a == 0) return;
    if (measuring_) return Measure(quad);
    ++draws_;
    // Scaled copies hold the whole bitmap at one size, so a part of it is drawn from the full
    // texture.
    if (SDL_Texture* texture = TextureFor(bitmap, grayed)) DrawQuadGeometry(renderer_, texture, quad, tint, uv);
}

// Redirects drawing to a transparent texture with its own origin. True must be matched by a
// PopLayer; after false nothing has changed on the target and there is no layer to pop.
bool Renderer::PushLayer(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (measuring_) {
        // The caller gets no layer to draw into, so the extent may miss its content, and
        // EndMeasure reports that.
        measureSure_ = false;
        return false;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return false;
    // The outer clips are in the outer target's coordinates, so they are set aside until PopLayer.
    Layer layer{texture, SDL_GetRenderTarget(renderer_), std::move(clips_)};
    clips_.clear();
    if (SDL_SetRenderTarget(renderer_, texture) != 0) {
        clips_ = std::move(layer.clips);
        SDL_DestroyTexture(texture);
        return false;
    }
    layers_.push_back(std::move(layer));
    // Comes after the push, since ApplyClip ignores the frame region while a layer is open.
    ApplyClip();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    return true;
}

void Renderer::PopLayer(const PixelRect& rect, Color tint, int spread) {
    if (layers_.empty()) return;
    Layer layer = std::move(layers_.back());
    // Removed before ApplyClip runs, so that closing the outermost layer brings the frame region
    // back. The target is restored first because SDL keeps a clip for each target.
    layers_.pop_back();
    SDL_SetRenderTarget(renderer_, layer.previousTarget);
    clips_ = std::move(layer.clips);
    ApplyClip();
    if (!rect.Empty() && tint.a > 0) {
        // What the layer holds is already blended over transparency, so its colours carry their
        // alpha: compose it premultiplied where the back end allows.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        Color mod = tint;
        if (SDL_SetTextureBlendMode(layer.texture, premultiplied) == 0) {
            // Premultiplied blending adds colours at full strength, so the tint's alpha must be
            // worked into them: red 200 at alpha 128 becomes 200 * 128 / 255 = 100.
            auto times = [&](uint8_t c) { return static_cast<uint8_t>(c * tint.a / 255); };
            mod = {times(tint.r), times(tint.g), times(tint.b), tint.a};
        } else {
            // Ordinary blending multiplies colours by alpha itself, so here the tint's colours
            // stay as they are.
            SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_BLEND);
        }
        SDL_SetTextureScaleMode(layer.texture, SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(layer.texture, mod.r, mod.g, mod.b);
        if (spread <= 0) {
            SDL_SetTextureAlphaMod(layer.texture, tint.a);
            const SDL_Rect target{rect.x, rect.y, rect.width, rect.height};
            SDL_RenderCopy(renderer_, layer.texture, nullptr, &target);
        } else {
            // Nine copies shifted by up to `spread` pixels each way; copy k is laid over the
            // first k - 1 at 1/k of its strength, which leaves their average where they are opaque.
            int copy = 0;
            for (int dy : {0, -spread, spread}) {
                for (int dx : {0, -spread, spread}) {
                    ++copy;
                    SDL_SetTextureAlphaMod(layer.texture, static_cast<uint8_t>(std::lround(255.0 / copy)));
                    const SDL_Rect target{rect.x + dx, rect.y + dy, rect.width, rect.height};
                    SDL_RenderCopy(renderer_, layer.texture, nullptr, &target);
                }
            }
        }
    }
    SDL_DestroyTexture(layer.texture);
}

// The full-size texture of a bitmap, made on first use; null when it cannot be made. Pixels set on
// the bitmap after that do not reach the cached texture.
SDL_Texture* Renderer::TextureFor(const std::shared_ptr<Bitmap>& bitmap, bool grayed) {
    // Colour and grey versions get neighbouring keys: id 7 gives 14 and 15.
    const uint64_t key = bitmap->Id() * 2 + (grayed ? 1 : 0);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second.texture;
    std::shared_ptr<Bitmap> source = grayed ? bitmap->Grayscale() : bitmap;
    if (!source) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, source->Surface());
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Remembers the caller's bitmap, not the grey copy, which is released on return and would make
    // the entry look expired at once.
    textures_[key] = {bitmap, texture};
    return texture;
}

// The result points into scaled_, so it holds until the entry is erased. Null sends the caller to
// the full-size texture.
const Renderer::ScaledTexture* Renderer::ScaledTextureFor(const std::shared_ptr<Bitmap>& bitmap, bool grayed, int width,
                                                          int height) {
    const ScaledKey key{bitmap->Id() * 2 + (grayed ? 1 : 0), width, height};
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    std::shared_ptr<Bitmap> source = grayed ? bitmap->Grayscale() : bitmap;
    if (!source || !source->Surface()) return nullptr;
    SDL_Surface* from = source->Surface();
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sized) return nullptr;
    bool done = false;
    if (from->w == width && from->h == height) {
        // A raw copy: blending onto the empty surface would darken the half-transparent pixels.
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetSurfaceBlendMode(from, &mode);
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        done = SDL_BlitSurface(from, nullptr, sized, nullptr) == 0;
        SDL_SetSurfaceBlendMode(from, mode);
    } else {
        // SDL's linear stretch needs both surfaces in the same 32-bit format, so the conversion to
        // the output's format comes afterwards.
        done = SDL_SoftStretchLinear(from, nullptr, sized, nullptr) == 0;
    }
    // Checked before the conversion, because IsOpaque relies on the RGBA32 byte order.
    const bool opaque = done && IsOpaque(sized);
    // In the output's own format the software blitter copies and blends on its fast paths.
    SDL_Surface* native = done ? SDL_ConvertSurfaceFormat(sized, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(sized);
    SDL_Texture* texture = native ? SDL_CreateTextureFromSurface(renderer_, native) : nullptr;
    if (native) SDL_FreeSurface(native);
    if (!texture) return nullptr;
    return &(scaled_[key] = {bitmap, texture, opaque, frame_});
}

// Has to run while the renderer that made the textures still exists.
void Renderer::DropTextures() {
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    for (auto& [key, entry] : scaled_) SDL_DestroyTexture(entry.texture);
    scaled_.clear();
}

void Renderer::PruneTextures() {
    auto prune = [](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (it->second.bitmap.expired()) {
                SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    prune(textures_);
    prune(scaled_);
}

// Stored already cut to the enclosing clip, so the top of the stack alone is the active clip and a
// nested clip cannot reach outside its parent.
void Renderer::PushClip(const PixelRect& rect) {
    clips_.push_back(rect.Intersected(CurrentClip()));
    ApplyClip();
}

void Renderer::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    ApplyClip();
}

// Top of the stack first, then the frame region, which counts only outside layers, then the whole
// current target.
PixelRect Renderer::CurrentClip() const {
    if (!clips_.empty()) return clips_.back();
    if (frameRegion_ && layers_.empty()) return *frameRegion_;
    return {0, 0, Width(), Height()};
}

// Brings SDL's clip in line with CurrentClip; needed after a change to clips_, layers_,
// frameRegion_ or the render target.
void Renderer::ApplyClip() {
    if (clips_.empty() && frameRegion_ && layers_.empty()) {
        const SDL_Rect rect{frameRegion_->x, frameRegion_->y, frameRegion_->width, frameRegion_->height};
        SDL_RenderSetClipRect(renderer_, &rect);
        return;
    }
    if (clips_.empty()) {
        // A null rectangle turns clipping off, leaving the whole target open.
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& c = clips_.back();
    const SDL_Rect rect{c.x, c.y, c.width, c.height};
    SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace platform
