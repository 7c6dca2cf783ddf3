#include "platform/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

uint64_t NextId() {
    static uint64_t next = 0;
    return ++next;
}

uint8_t Luminance(Color c) { return static_cast<uint8_t>(std::lround(0.299f * c.r + 0.587f * c.g + 0.114f * c.b)); }

// Signed distance from p to a rectangle of half size (hx, hy) with corner radius r, centred at 0.
float RoundedBoxDistance(float px, float py, float hx, float hy, float r) {
    const float qx = std::fabs(px) - hx + r, qy = std::fabs(py) - hy + r;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

Bitmap::Bitmap(SDL_Surface* surface) : surface_(surface), id_(NextId()) {}

Bitmap::~Bitmap() { SDL_FreeSurface(surface_); }

std::shared_ptr<Bitmap> Bitmap::FromPng(std::string_view bytes, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return std::shared_ptr<Bitmap>(new Bitmap(loaded));
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    return std::shared_ptr<Bitmap>(new Bitmap(rgba));
}

std::shared_ptr<Bitmap> Bitmap::Create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_memset(surface->pixels, 0, static_cast<size_t>(surface->pitch) * height);
    return std::shared_ptr<Bitmap>(new Bitmap(surface));
}

std::shared_ptr<Bitmap> Bitmap::RoundedRect(int width, int height, Color fill, float borderWidth, Color borderColor,
                                            float radius) {
    auto bitmap = Create(width, height);
    if (!bitmap) return nullptr;
    const float hx = width * 0.5f, hy = height * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    const float border = std::clamp(borderWidth, 0.0f, std::min(hx, hy));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float d = RoundedBoxDistance(x + 0.5f - hx, y + 0.5f - hy, hx, hy, r);
            const float outer = std::clamp(0.5f - d, 0.0f, 1.0f);
            const float inner = border > 0 ? std::clamp(0.5f - (d + border), 0.0f, 1.0f) : outer;
            // Premultiplied sum of the fill (inside) and the border ring, then back to straight alpha.
            const float fa = inner * fill.a / 255.0f, ba = (outer - inner) * borderColor.a / 255.0f;
            const float alpha = fa + ba;
            if (alpha <= 0) continue;
            auto channel = [&](uint8_t f, uint8_t b) {
                return static_cast<uint8_t>(std::lround((f * fa + b * ba) / alpha));
            };
            bitmap->SetPixel(
                x, y,
                {channel(fill.r, borderColor.r), channel(fill.g, borderColor.g), channel(fill.b, borderColor.b),
                 static_cast<uint8_t>(std::lround(std::min(alpha, 1.0f) * 255))});
        }
    }
    return bitmap;
}

int Bitmap::Width() const { return surface_->w; }

int Bitmap::Height() const { return surface_->h; }

Color Bitmap::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
    uint8_t* p = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

std::shared_ptr<Bitmap> Bitmap::Scaled(int width, int height) const {
    auto scaled = Create(width, height);
    if (!scaled || SDL_SoftStretchLinear(surface_, nullptr, scaled->Surface(), nullptr) != 0) return nullptr;
    return scaled;
}

std::shared_ptr<Bitmap> Bitmap::Grayscale() const {
    auto gray = Create(Width(), Height());
    if (!gray) return nullptr;
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            const Color c = PixelAt(x, y);
            const uint8_t l = Luminance(c);
            gray->SetPixel(x, y, {l, l, l, c.a});
        }
    }
    return gray;
}

bool Bitmap::SavePng(const std::string& path, std::string* error) const {
    if (IMG_SavePNG(surface_, path.c_str()) == 0) return true;
    if (error) *error = IMG_GetError();
    return false;
}

}  // namespace platform
