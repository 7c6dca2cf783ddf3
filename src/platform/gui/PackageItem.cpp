/*
 * Loads a package item's picture on demand and caches it in several forms. ReadImageFile and
 * Decode turn the PNG into image_ at full size, or straight into drawn_ at a smaller one, and
 * ImageAt swaps between the two. Fail sets imageFailed_, which is not cleared here, so a broken
 * file is read and logged once. Shapes take a separate path and are rasterised by ShapeImage into
 * a short list of sizes.
 */
#include "platform/gui/PackageItem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/gui/GRoot.h"

namespace platform {
namespace {
constexpr size_t kShapeSizesKept = 8;
}

std::optional<std::string> PackageItem::ReadImageFile() const {
    std::optional<std::string> bytes = resolver && *resolver ? (*resolver)(file) : std::nullopt;
    if (!bytes) Fail("no such file");
    return bytes;
}

std::shared_ptr<Bitmap> PackageItem::Decode(const std::string& bytes, int pixelWidth, int pixelHeight) const {
    std::string error;
    auto bitmap = Bitmap::FromPng(bytes, pixelWidth, pixelHeight, &error);
    if (!bitmap) Fail(error);
    return bitmap;
}

void PackageItem::Fail(const std::string& error) const {
    imageFailed_ = true;
    Log::Error("UI package: image \"" + file + "\" of " + URL() + " cannot be loaded: " + error);
}

std::shared_ptr<Bitmap> PackageItem::Image() const {
    if (image_ || imageFailed_ || type != ObjectType::Image || file.empty()) return image_;
    if (auto bytes = ReadImageFile()) image_ = Decode(*bytes, 0, 0);
    if (image_) imageSize_ = {static_cast<float>(image_->Width()), static_cast<float>(image_->Height())};
    return image_;
}

std::shared_ptr<Bitmap> PackageItem::ImageAt(int pixelWidth, int pixelHeight) const {
    // A copy at least as large on both axes is reused, even after a failure: 100x50 serves a
    // request for 80x40, but not one for 120x40.
    if (drawn_ && drawn_->Width() >= pixelWidth && drawn_->Height() >= pixelHeight) return drawn_;
    if (!image_ && !imageFailed_ && type == ObjectType::Image && !file.empty()) {
        auto bytes = ReadImageFile();
        if (!bytes) return nullptr;
        int fullWidth = 0, fullHeight = 0;
        // Both axes must be below the full size, otherwise the full decode below is used.
        if (Bitmap::PngSize(*bytes, &fullWidth, &fullHeight) && pixelWidth < fullWidth && pixelHeight < fullHeight) {
            // Decoded straight at the size drawn: the full picture is never held.
            auto scaled = Decode(*bytes, std::max(pixelWidth, drawn_ ? drawn_->Width() : 1),
                                 std::max(pixelHeight, drawn_ ? drawn_->Height() : 1));
            if (!scaled) return nullptr;
            // The size comes from the PNG itself, not the scaled copy, so ImageSize stays right
            // without a full decode.
            imageSize_ = {static_cast<float>(fullWidth), static_cast<float>(fullHeight)};
            return drawn_ = std::move(scaled);
        }
        image_ = Decode(*bytes, 0, 0);
        if (image_) imageSize_ = {static_cast<float>(image_->Width()), static_cast<float>(image_->Height())};
    }
    auto full = Image();
    if (!full || pixelWidth >= full->Width() || pixelHeight >= full->Height()) return full;
    auto scaled = full->Scaled(std::max(pixelWidth, drawn_ ? drawn_->Width() : 1),
                               std::max(pixelHeight, drawn_ ? drawn_->Height() : 1));
    if (!scaled) return full;
    drawn_ = std::move(scaled);
    image_.reset();  // decoded again only when asked for at full size
    return drawn_;
}

Vec2 PackageItem::ImageSize() const {
    if (imageSize_.x <= 0 && !imageFailed_) Image();
    return imageSize_;
}

std::shared_ptr<Bitmap> PackageItem::ShapeImage(float designWidth, float designHeight) const {
    if (!shape || designWidth <= 0 || designHeight <= 0) return nullptr;
    // At the screen's pixels rather than the design's: the window shows the UI scaled, and a shape
    // drawn at its design size would hold, and shade, every pixel of it.
    const float rootScale = GRoot::Instance().ContentScaleFactor();
    const float scale = rootScale > 0 ? rootScale : 1;
    // A tiny shape still gets one pixel. At scale 1.5, 100x40 units become 150x60 pixels and a
    // border of 2 becomes 3.
    const int w = std::max(1, static_cast<int>(std::lround(designWidth * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(designHeight * scale)));
    auto it = std::find_if(shapes_.begin(), shapes_.end(),
                           [&](const auto& b) { return b->Width() == w && b->Height() == h; });
    if (it != shapes_.end()) return *it;
    auto bitmap =
        Bitmap::RoundedRect(w, h, shape->fill, shape->border * scale, shape->borderColor, shape->radius * scale);
    if (!bitmap) return nullptr;
    // Drops the size added first; a hit does not move an entry back. Holders of the dropped bitmap
    // keep it alive.
    if (shapes_.size() >= kShapeSizesKept) shapes_.erase(shapes_.begin());
    shapes_.push_back(bitmap);
    return bitmap;
}

}  // namespace platform
