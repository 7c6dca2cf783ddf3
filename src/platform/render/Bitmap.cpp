#include "platform/render/Bitmap.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <optional>
#include <vector>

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

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// What a read keeps across libpng's error jump: on the heap, so nothing the jump skips is lost.
struct PngRead {
    std::string_view bytes;
    size_t offset = 0;
    std::string error;
    SDL_Surface* surface = nullptr;
    std::vector<png_byte> rows;  // one source row, or the whole picture when it is interlaced
    std::vector<png_bytep> rowPointers;
    std::vector<uint64_t> sums;  // RGBA sums of the source rows falling on the output row
    std::vector<int> firstColumn;
};

void ReadPngBytes(png_structp png, png_bytep out, size_t count) {
    auto* read = static_cast<PngRead*>(png_get_io_ptr(png));
    if (read->bytes.size() - read->offset < count) png_error(png, "the PNG data ends early");
    std::memcpy(out, read->bytes.data() + read->offset, count);
    read->offset += count;
}

void OnPngError(png_structp png, png_const_charp message) {
    static_cast<PngRead*>(png_get_error_ptr(png))->error = message ? message : "bad PNG data";
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Source rows of RGBA (or of RGB when `opaque`), `sourceWidth` wide, reduced into the surface:
// output pixel (x, y) is the mean of the source pixels whose index maps onto it. `nextRow(y)` gives
// source row y, asked for in order.
template <bool opaque, typename NextRow>
void Reduce(PngRead& read, int sourceWidth, int sourceHeight, NextRow nextRow) {
    constexpr int kChannels = opaque ? 3 : 4;
    SDL_Surface* out = read.surface;
    const int width = out->w, height = out->h;
    read.sums.assign(static_cast<size_t>(width) * 4, 0);
    auto& firstColumn = read.firstColumn;  // output column x covers source columns [first[x], first[x + 1])
    firstColumn.resize(width + 1);
    for (int x = 0; x <= width; ++x)
        firstColumn[x] = static_cast<int>((static_cast<int64_t>(x) * sourceWidth + width - 1) / width);
    int outY = 0, rowsSummed = 0;
    for (int y = 0; y < sourceHeight; ++y) {
        const png_byte* p = nextRow(y);
        uint64_t* sum = read.sums.data();
        for (int x = 0; x < width; ++x, sum += 4) {
            uint32_t r = 0, g = 0, b = 0, a = 0;
            for (int n = firstColumn[x + 1] - firstColumn[x]; n > 0; --n, p += kChannels) {
                if constexpr (opaque) {
                    r += p[0];
                    g += p[1];
                    b += p[2];
                } else {
                    // Colours weighed by their alpha, so clear pixels lend no colour to their neighbours.
                    r += p[0] * p[3];
                    g += p[1] * p[3];
                    b += p[2] * p[3];
                    a += p[3];
                }
            }
            sum[0] += r;
            sum[1] += g;
            sum[2] += b;
            sum[3] += a;
        }
        ++rowsSummed;
        const int nextOutY =
            y + 1 < sourceHeight ? static_cast<int>(static_cast<int64_t>(y + 1) * height / sourceHeight) : height;
        if (nextOutY == outY) continue;
        auto* dst = static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(outY) * out->pitch;
        sum = read.sums.data();
        for (int x = 0; x < width; ++x, dst += 4, sum += 4) {
            const double count = static_cast<double>(firstColumn[x + 1] - firstColumn[x]) * rowsSummed;
            const double weight = opaque ? count : static_cast<double>(sum[3]);
            const double toColour = weight > 0 ? 1.0 / weight : 0.0;
            for (int c = 0; c < 3; ++c) dst[c] = static_cast<uint8_t>(static_cast<double>(sum[c]) * toColour + 0.5);
            dst[3] = opaque ? 255 : static_cast<uint8_t>(static_cast<double>(sum[3]) / count + 0.5);
        }
        std::fill(read.sums.begin(), read.sums.end(), 0);
        rowsSummed = 0;
        outY = nextOutY;
    }
}

template <bool opaque>
void Reduce(png_structp png, PngRead& read, int sourceWidth, int sourceHeight, bool interlaced) {
    if (!interlaced) {
        // Streamed: one source row at a time.
        return Reduce<opaque>(read, sourceWidth, sourceHeight, [png, &read](int) {
            png_read_row(png, read.rows.data(), nullptr);
            return read.rows.data();
        });
    }
    png_read_image(png, read.rowPointers.data());
    Reduce<opaque>(read, sourceWidth, sourceHeight, [&read](int y) { return read.rowPointers[y]; });
}

// libpng straight into RGBA, the picture reduced to at most width x height (0: its own size). Its
// transforms bring every colour type and depth to 8-bit RGB(A): palettes, grey, 16 bits and tRNS
// transparency. An interlaced picture is whole only after its last pass, so it is read whole first.
SDL_Surface* DecodePng(std::string_view bytes, int width, int height, std::string* error) {
    auto read = std::make_unique<PngRead>();
    read->bytes = bytes;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, read.get(), OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        if (error) *error = "out of memory";
        return nullptr;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        SDL_FreeSurface(read->surface);
        if (error) *error = read->error;
        return nullptr;
    }
    png_set_read_fn(png, read.get(), ReadPngBytes);
    // The bundle is trusted to be whole; the checksum is a tenth of the decoding time.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    const int sourceWidth = static_cast<int>(png_get_image_width(png, info));
    const int sourceHeight = static_cast<int>(png_get_image_height(png, info));
    const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    const bool reduce = width > 0 && height > 0 && width < sourceWidth && height < sourceHeight;
    // A reduced picture with no alpha at all is summed from its RGB rows as they are.
    const bool opaque =
        (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (!(reduce && opaque)) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    if (interlaced) png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const size_t channels = reduce && opaque ? 3 : 4;
    const size_t rowBytes = static_cast<size_t>(sourceWidth) * channels;
    if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row layout");
    read->surface = SDL_CreateRGBSurfaceWithFormat(0, reduce ? width : sourceWidth, reduce ? height : sourceHeight, 32,
                                                   SDL_PIXELFORMAT_RGBA32);
    if (!read->surface) png_error(png, "out of memory");
    SDL_Surface* out = read->surface;
    read->rowPointers.resize(sourceHeight);
    if (!reduce) {
        for (int y = 0; y < sourceHeight; ++y)
            read->rowPointers[y] = static_cast<png_bytep>(out->pixels) + static_cast<size_t>(y) * out->pitch;
        png_read_image(png, read->rowPointers.data());
    } else {
        read->rows.resize(interlaced ? rowBytes * sourceHeight : rowBytes);
        for (int y = 0; interlaced && y < sourceHeight; ++y) read->rowPointers[y] = read->rows.data() + y * rowBytes;
        if (opaque)
            Reduce<true>(png, *read, sourceWidth, sourceHeight, interlaced);
        else
            Reduce<false>(png, *read, sourceWidth, sourceHeight, interlaced);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return read->surface;
}

}  // namespace

Bitmap::Bitmap(SDL_Surface* surface) : surface_(surface), id_(NextId()) {}

Bitmap::~Bitmap() { SDL_FreeSurface(surface_); }

std::shared_ptr<Bitmap> Bitmap::FromPng(std::string_view bytes, std::string* error) {
    return FromPng(bytes, 0, 0, error);
}

std::shared_ptr<Bitmap> Bitmap::FromPng(std::string_view bytes, int width, int height, std::string* error) {
    int w = 0, h = 0;
    if (!PngSize(bytes, &w, &h)) {
        if (error) *error = "not a PNG picture";
        return nullptr;
    }
    SDL_Surface* surface = DecodePng(bytes, width, height, error);
    return surface ? std::shared_ptr<Bitmap>(new Bitmap(surface)) : nullptr;
}

bool Bitmap::PngSize(std::string_view bytes, int* width, int* height) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || bytes.substr(12, 4) != "IHDR")
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const uint32_t w = BigEndian32(p + 16), h = BigEndian32(p + 20);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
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
    // The colour at a signed distance from the outline; none where the pixel stays clear.
    auto shade = [&](float d) -> std::optional<Color> {
        const float outer = std::clamp(0.5f - d, 0.0f, 1.0f);
        const float inner = border > 0 ? std::clamp(0.5f - (d + border), 0.0f, 1.0f) : outer;
        // Premultiplied sum of the fill (inside) and the border ring, then back to straight alpha.
        const float fa = inner * fill.a / 255.0f, ba = (outer - inner) * borderColor.a / 255.0f;
        const float alpha = fa + ba;
        if (alpha <= 0) return std::nullopt;
        auto channel = [&](uint8_t f, uint8_t b) {
            return static_cast<uint8_t>(std::lround((f * fa + b * ba) / alpha));
        };
        return Color{channel(fill.r, borderColor.r), channel(fill.g, borderColor.g), channel(fill.b, borderColor.b),
                     static_cast<uint8_t>(std::lround(std::min(alpha, 1.0f) * 255))};
    };
    // Past the border's inner edge every pixel is the plain fill: shaded once, not per pixel.
    const float insideFrom = -0.5f - border;
    const std::optional<Color> inside = shade(insideFrom);
    // The shape is symmetric about both axes: one quarter is shaded and mirrored into the others.
    for (int y = 0; y < (height + 1) / 2; ++y) {
        for (int x = 0; x < (width + 1) / 2; ++x) {
            const float d = RoundedBoxDistance(x + 0.5f - hx, y + 0.5f - hy, hx, hy, r);
            const std::optional<Color> color = d <= insideFrom ? inside : shade(d);
            if (!color) continue;
            bitmap->SetPixel(x, y, *color);
            bitmap->SetPixel(width - 1 - x, y, *color);
            bitmap->SetPixel(x, height - 1 - y, *color);
            bitmap->SetPixel(width - 1 - x, height - 1 - y, *color);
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
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface_->w);
    image.height = static_cast<png_uint_32>(surface_->h);
    image.format = PNG_FORMAT_RGBA;
    // On failure libpng removes what it wrote of the file.
    if (png_image_write_to_file(&image, path.c_str(), 0, surface_->pixels, surface_->pitch, nullptr)) return true;
    if (error) *error = path + ": " + image.message;
    return false;
}

}  // namespace platform
