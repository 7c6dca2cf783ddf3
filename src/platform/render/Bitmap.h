#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Color.h"

struct SDL_Surface;

namespace platform {

// Pixels in memory (RGBA, 8 bits a channel), the source of a texture. Every bitmap has an id
// of its own, never reused, by which renderers cache its texture.
class Bitmap {
public:
    // Decodes a PNG; nothing, with the reason in `error`, when the bytes are not one.
    static std::shared_ptr<Bitmap> FromPng(std::string_view bytes, std::string* error);
    // Decodes a PNG reduced to width x height as its rows are read, each pixel the mean of those it
    // covers, so the full picture is never held (but an interlaced one, whole only after its last
    // pass); at its own size when it is not larger than that.
    static std::shared_ptr<Bitmap> FromPng(std::string_view bytes, int width, int height, std::string* error);
    // The width and height in a PNG's header; false when the bytes do not start like one.
    static bool PngSize(std::string_view bytes, int* width, int* height);
    // A transparent bitmap; nothing when the size is not positive or memory runs out.
    static std::shared_ptr<Bitmap> Create(int width, int height);
    // A rectangle with rounded corners, anti-aliased: `fill` inside a border of `borderWidth`.
    static std::shared_ptr<Bitmap> RoundedRect(int width, int height, Color fill, float borderWidth, Color borderColor,
                                               float radius);

    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int Width() const;
    int Height() const;
    uint64_t Id() const { return id_; }
    // Transparent black outside the bitmap.
    Color PixelAt(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // A copy stretched to width x height with linear filtering; nothing when the size is not positive.
    std::shared_ptr<Bitmap> Scaled(int width, int height) const;
    // A grey copy (luminance), alpha kept.
    std::shared_ptr<Bitmap> Grayscale() const;
    // Writes an RGBA PNG file; false, with the reason in `error`, when it cannot.
    bool SavePng(const std::string& path, std::string* error) const;

    SDL_Surface* Surface() const { return surface_; }

private:
    explicit Bitmap(SDL_Surface* surface);
    SDL_Surface* surface_;
    uint64_t id_;
};

}  // namespace platform
