#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace platform {
namespace {

SDL_Color ToSdl(Color c) { return {c.r, c.g, c.b, c.a}; }

void DrawQuadGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad, Color color,
                      const UvRect& part = {}) {
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    const SDL_FPoint uv[4] = {{part.left, part.top}, {part.right, part.top}, {part.right, part.bottom},
                              {part.left, part.bottom}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {{quad[i].x, quad[i].y}, ToSdl(color), uv[i]};
    SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
}

}  // namespace

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, std::string* error) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->window_ = window;
    r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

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
    DropTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool Renderer::Resize(int width, int height) {
    if (window_) return true;
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    while (!layers_.empty()) PopLayer({}, {});
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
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
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ApplyClip();
    return true;
}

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

void Renderer::Clear(Color color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void Renderer::Present() {
    SDL_RenderPresent(renderer_);
    PruneTextures();
}

std::shared_ptr<Bitmap> Renderer::ReadBitmap() const {
    auto shot = Bitmap::Create(Width(), Height());
    if (!shot) return nullptr;
    SDL_Surface* s = shot->Surface();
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
    if (color.a == 0) return;
    DrawQuadGeometry(renderer_, nullptr, quad, color);
}

void Renderer::DrawBitmap(const std::shared_ptr<Bitmap>& bitmap, const Quad& quad, Color tint, bool grayed) {
    if (!bitmap || tint.a == 0) return;
    if (SDL_Texture* texture = TextureFor(bitmap, grayed)) DrawQuadGeometry(renderer_, texture, quad, tint);
}

void Renderer::DrawBitmap(const std::shared_ptr<Bitmap>& bitmap, const Quad& quad, const UvRect& uv, Color tint,
                          bool grayed) {
    if (!bitmap || tint.a == 0) return;
    if (SDL_Texture* texture = TextureFor(bitmap, grayed)) DrawQuadGeometry(renderer_, texture, quad, tint, uv);
}

bool Renderer::PushLayer(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return false;
    Layer layer{texture, SDL_GetRenderTarget(renderer_), std::move(clips_)};
    clips_.clear();
    if (SDL_SetRenderTarget(renderer_, texture) != 0) {
        clips_ = std::move(layer.clips);
        SDL_DestroyTexture(texture);
        return false;
    }
    layers_.push_back(std::move(layer));
    ApplyClip();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    return true;
}

void Renderer::PopLayer(const PixelRect& rect, Color tint) {
    if (layers_.empty()) return;
    Layer layer = std::move(layers_.back());
    layers_.pop_back();
    SDL_SetRenderTarget(renderer_, layer.previousTarget);
    clips_ = std::move(layer.clips);
    ApplyClip();
    if (!rect.Empty() && tint.a > 0) {
        // What the layer holds is already blended over transparency, so its colours carry their
        // alpha: compose it premultiplied where the back end allows.
        const SDL_BlendMode premultiplied =
            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                       SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        Color mod = tint;
        if (SDL_SetTextureBlendMode(layer.texture, premultiplied) == 0) {
            auto times = [&](uint8_t c) { return static_cast<uint8_t>(c * tint.a / 255); };
            mod = {times(tint.r), times(tint.g), times(tint.b), tint.a};
        } else {
            SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_BLEND);
        }
        SDL_SetTextureScaleMode(layer.texture, SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(layer.texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(layer.texture, tint.a);
        const SDL_Rect target{rect.x, rect.y, rect.width, rect.height};
        SDL_RenderCopy(renderer_, layer.texture, nullptr, &target);
    }
    SDL_DestroyTexture(layer.texture);
}

SDL_Texture* Renderer::TextureFor(const std::shared_ptr<Bitmap>& bitmap, bool grayed) {
    const uint64_t key = bitmap->Id() * 2 + (grayed ? 1 : 0);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second.texture;
    std::shared_ptr<Bitmap> source = grayed ? bitmap->Grayscale() : bitmap;
    if (!source) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, source->Surface());
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures_[key] = {bitmap, texture};
    return texture;
}

void Renderer::DropTextures() {
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
    textures_.clear();
}

void Renderer::PruneTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.bitmap.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::PushClip(const PixelRect& rect) {
    const PixelRect current = CurrentClip();
    const int left = std::max(rect.x, current.x), top = std::max(rect.y, current.y);
    const int right = std::min(rect.x + rect.width, current.x + current.width);
    const int bottom = std::min(rect.y + rect.height, current.y + current.height);
    clips_.push_back({left, top, std::max(right - left, 0), std::max(bottom - top, 0)});
    ApplyClip();
}

void Renderer::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    ApplyClip();
}

PixelRect Renderer::CurrentClip() const {
    if (!clips_.empty()) return clips_.back();
    return {0, 0, Width(), Height()};
}

void Renderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& c = clips_.back();
    const SDL_Rect rect{c.x, c.y, c.width, c.height};
    SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace platform
